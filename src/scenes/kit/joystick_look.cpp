/*
 * Builds an on-screen stick as a small tree of scene objects: a root that carries the joystick, a
 * ring with optional key labels, and a knob that the root refers to. Both pictures are painted by
 * code and registered under fixed names, which the ring and the knob then use to name their
 * sprites. The platform check stands apart: the builder does not run it, so a caller passes its
 * answer in through the placement.
 */
#include "scenes/kit/joystick_look.h"

#include <array>
#include <string>

#include "engine/platform/controls.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace scenes::kit {
namespace {

constexpr float kBaseSize = 220;
constexpr float kKnobSize = 96;
/// The knob travels this far from the centre at a full push.
constexpr float kTravel = 70;
constexpr float kKeyFont = 22;
constexpr glm::vec4 kRing{1, 1, 1, 0.22f};
constexpr glm::vec4 kRingRim{1, 1, 1, 0.55f};

constexpr const char* kBaseSprite = "joystickBase";
constexpr const char* kKnobSprite = "joystickKnob";

void registerLooks(eng::Ui& ui) {
  // A second stick finds the name taken and registers nothing.
  if (!ui.sprite(kBaseSprite))
    ui.registerSprite(kBaseSprite, {.size = {128, 128}, .paint = [](eng::Canvas2D& c) {
                                      // Radius 60 in a 128-unit square leaves 4 units on each side
                                      // for the rim's stroke.
                                      c.circle({64, 64}, 60);
                                      c.fill(kRing);
                                      c.circle({64, 64}, 60);
                                      c.stroke(kRingRim, 4);
                                    }});
  if (!ui.sprite(kKnobSprite))
    ui.registerSprite(kKnobSprite, {.size = {96, 96}, .paint = [](eng::Canvas2D& c) {
                                      c.circle({48, 52}, 40);
                                      c.fill({0, 0, 0, 0.35f});
                                      c.blur(4);
                                      c.circle({48, 46}, 38);
                                      // The gradient spans just the body, 46 - 38 = 8 to 46 + 38 =
                                      // 84, so it must move with the circle. White and greys leave
                                      // the hue to the slot's tint.
                                      c.fillVertical({1, 1, 1, 1}, {0.82f, 0.82f, 0.86f, 1}, 8, 84);
                                      c.circle({48, 46}, 38);
                                      c.stroke({0.12f, 0.1f, 0.18f, 0.8f}, 3);
                                    }});
}

/// A key's name as a label shows it: arrows for the arrow keys, the keypad's digits alone.
std::string shortKey(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kArrows{
      {{"Up", "↑"}, {"Down", "↓"}, {"Left", "←"}, {"Right", "→"}}};
  for (auto [key, arrow] : kArrows)
    if (name == key) return std::string(arrow);
  // The trailing space belongs to the prefix: "Keypad 8" becomes "8", while "W" passes through
  // unchanged.
  constexpr std::string_view kPad = "Keypad ";
  if (name.starts_with(kPad)) name.remove_prefix(kPad.size());
  return std::string(name);
}

void keyLabels(eng::Scene& scene, eng::Object& visual, game::Slot slot) {
  const eng::KeyCluster& keys = eng::kKeyClusters[game::index(slot)];
  // 220 / 2 + 16 = 126, so each label is centred 16 units outside the ring's square.
  const float r = kBaseSize / 2 + 16;
  const std::array<std::pair<std::string_view, glm::vec2>, 4> kAround{
      {{keys.up, {0, r}}, {keys.down, {0, -r}}, {keys.left, {-r, 0}}, {keys.right, {r, 0}}}};
  for (auto [key, at] : kAround) {
    eng::Object& o = scene.create("Key", &visual);
    o.setLocalPosition({at, 0});
    auto& label = o.add<eng::Label>(shortKey(key), kKeyFont);
    label.size = {60, 32};
    label.colour = glm::vec4(game::screenColour(slot), 1);
  }
}

}  // namespace

bool keysWorthShowing(const eng::Scene& scene) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): only read
  const eng::Device* device = const_cast<eng::Scene&>(scene).services().device;
  const std::string platform = device ? device->platform() : "";
  // Exact names, case included: a platform called anything else shows its keys.
  return platform != "Android" && platform != "iOS";
}

game::VeskelJoystick& joystick(eng::Scene& scene, eng::Object* parent, game::Slot slot, JoystickPlace place) {
  if (eng::Ui* ui = scene.services().ui) registerLooks(*ui);
  eng::Object& root = scene.create(game::joystickName(slot), parent);
  root.setLocalPosition({place.offset, 0});
  auto& stick = root.add<game::VeskelJoystick>();
  stick.size = glm::vec2(kBaseSize);  // the rectangle a finger hits
  stick.pivot = {0.5f, 0.5f};
  stick.anchor = place.anchor;
  stick.shape = game::VeskelJoystick::Shape::Circle;
  // At a full push the knob's painted body reaches 70 + 38 = 108, just within the base's
  // half-width of 110.
  stick.radius = kTravel;

  eng::Object& visual = scene.create("Visual", &root);
  visual.add<eng::Sprite>(kBaseSprite).size = glm::vec2(kBaseSize);
  if (place.showKeys) keyLabels(scene, visual, slot);

  // A sibling of the ring, not its child, so that moving the knob leaves the ring and labels where
  // they are.
  eng::Object& handle = scene.create("Handle", &root);
  auto& knob = handle.add<eng::Sprite>(kKnobSprite);
  knob.size = glm::vec2(kKnobSize);
  // 15% towards white: a channel of 0.2 becomes 0.2 * 0.85 + 0.15 = 0.32.
  knob.colour = glm::vec4(glm::mix(game::screenColour(slot), glm::vec3(1), 0.15f), 1);
  stick.handle = handle.ref();
  return stick;
}

}  // namespace scenes::kit
