/*
 * Runs the menu's small scene components, each acting from its own object. The gradient keeps two
 * colours and passes changes to them through draw, which fills the texture and gives it to the
 * sprite; update repeats this every frame, so colours assigned straight to the fields show too.
 * The hand hint and the list anchor are sequences that wait before they act. The touch detector
 * climbs the parents to its tile and hands that to the menu controller.
 */
#include "app/menu_widgets.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

constexpr float kColourStep = 0.01f;
constexpr float kShadowDrop = 0.1f;
constexpr glm::vec3 kUp{0, 1, 0};

// Lands exactly on the target once within a step, so a channel cannot swing around it: 0.2 towards
// 0.5 gives 0.21, 0.495 gives 0.5.
float stepTowards(float from, float to) {
  if (std::abs(to - from) <= kColourStep) return to;
  return from + (to > from ? kColourStep : -kColourStep);
}

glm::vec4 randomColour(eng::Random& r) { return {r.value(), r.value(), r.value(), 1}; }

/// A list or a group: where a tile's own hierarchy ends.
bool holdsTiles(const eng::Object& o) {
  const eng::Widget* w = o.get<eng::Widget>();
  return !w || dynamic_cast<const eng::Panel*>(w) || dynamic_cast<const eng::ScrollList*>(w);
}

}  // namespace

// The gradient.

void GradientBackground::awake() {
  if (auto* image = object().get<eng::Sprite>()) image->colour = glm::vec4(1);
  backgroundTexture = std::make_shared<eng::Texture>(1, kRows);
  backgroundTexture->clamp = true;
  backgroundTexture->bilinear = true;
  if (initOnAwake) SetColor(startColor, endColor);
}

void GradientBackground::update() {
  const eng::Input* input = scene().services().input;
  if (input && input->keyDown("U")) {
    eng::Random& r = scene().looksRandom();
    SetColor(randomColour(r), randomColour(r));
  }
  SetColor(startColor, endColor);
}

void GradientBackground::SetColor(glm::vec4 color1, glm::vec4 color2) {
  startColor = color1;
  endColor = color2;
  draw(color1, color2);
}

void GradientBackground::draw(glm::vec4 color1, glm::vec4 color2) {
  // Before awake there is no texture; SetColor has stored the colours by then, and a later update
  // draws them.
  if (!backgroundTexture) return;
  eng::Texture& t = *backgroundTexture;
  const std::vector<std::uint8_t> before = t.rgba;
  // Dividing by kRows - 1 makes the last row reach color2 fully: row 0 mixes 0/8, row 4 is half
  // and half, row 8 is 8/8.
  for (int row = 0; row < kRows; ++row)
    t.setPixel(0, row, glm::mix(color1, color2, float(row) / float(kRows - 1)));
  // Written every frame, sent to the screen only when a pixel changed.
  if (t.rgba != before) t.touch();
  if (auto* image = object().get<eng::Sprite>(); image && image->image != backgroundTexture)
    image->image = backgroundTexture;
}

void GradientBackground::setColorRand() {
  // One index serves both lists, so a shorter endColors leaves the colours as they are.
  if (startColors.empty() || endColors.size() < startColors.size()) return;
  const auto i =
      static_cast<std::size_t>(scene().looksRandom().range(0, static_cast<int>(startColors.size())));
  SetColor(startColors[i], endColors[i]);
}

// A fade takes repeated calls. The comparison comes before the step, so the call that lands on the
// targets still returns false.
bool GradientBackground::OverrideColor(glm::vec4 color1, glm::vec4 color2) {
  if (startColor == color1 && endColor == color2) return true;
  TransitionFromTo(startColor, color1, startColor);
  TransitionFromTo(endColor, color2, endColor);
  draw(startColor, endColor);
  return false;
}

bool GradientBackground::TransitionFromTo(glm::vec4 from, glm::vec4 to, glm::vec4& result) {
  // `from` is a copy, so OverrideColor may pass one colour as both source and result.
  result = {stepTowards(from.x, to.x), stepTowards(from.y, to.y), stepTowards(from.z, to.z), from.w};
  return from == to;
}

// Turns the hand a quarter and back, then starts itself again under the same name. The handle is
// read anew after each wait because the hand may be gone by then.
eng::Sequence GradientBackground::tutNum() {
  co_await eng::seconds(tutTime);
  if (eng::Object* hand = HandComponentHor.get())
    hand->setLocalRotation(hand->localRotation() * glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
  co_await eng::seconds(tutTime);
  if (eng::Object* hand = HandComponentHor.get())
    hand->setLocalRotation(hand->localRotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  startSequence("tutNum", tutNum());
}

// The shadow.

void DropShadow::update() {
  eng::Object& o = object();
  // Without this reset the drop would add up, 0.1 lower every frame.
  o.setLocalPosition(zeropos);
  o.setPosition(o.position() - kShadowDrop * kUp);
}

// The anchor.

void H_ScrollListMenu::start() { startSequence("adopt", adopt()); }

eng::Sequence H_ScrollListMenu::adopt() {
  co_await eng::endOfFrame();
  if (eng::Object* list = scene().find(thisUIObjName); list && list != &object())
    object().setParent(list, /*keepWorld=*/false);
}

// The tile detector.

eng::Object& uiSlider_InputDetect::tileOf() const {
  // From a label in a picture in a tile in a scroll list, the climb stops at the tile. A parent
  // without a widget also ends it.
  eng::Object* tile = &object();
  while (tile->parent() && !holdsTiles(*tile->parent())) tile = tile->parent();
  return *tile;
}

void uiSlider_InputDetect::OnPointerDown() {
  spdlog::debug("hebe");
  if (MenuController* m = mController.get()) m->selectGame(&tileOf());
}

// Analytics.

void H_Analytic::start() { scene().services().store->set(menu::keys::isAnalyticsStatus_Live, 0); }

}  // namespace game
