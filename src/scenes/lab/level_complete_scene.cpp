// The level-complete panel on its own: a gold ring that draws itself round a cream medal, the
// title, three stars, a reward of gold on turning rays, and a next button that counts down.
// Nothing in the game opens it; the two buttons below it (and, under --dev-keys, the keypad's 1
// and 2) show and hide it.
#include <cmath>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "match/level_complete_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

using namespace palette;

constexpr float kTurn = 6.2831853f;
const std::string kRing = "level_complete_ring", kMedal = "level_complete_medal";
const std::string kRays = "level_complete_rays";
// The sides are chosen so that the ring covers the medal's edge. The 280 ring sprite drawn at 500
// puts its gold band between radius 193 and 236, while the 250 medal sprite drawn at 470 ends at
// about 227. Change one side and the other must follow, or a gap opens between them.
constexpr float kRingSide = 500, kMedalSide = 470, kRaysSide = 300;
constexpr glm::vec2 kNext{300, 92};

void paintRing(eng::Canvas2D& c) {
  // A thick gold band with a dark rim on both sides; the medal shows through its middle.
  const glm::vec2 centre = glm::vec2(c.size()) * 0.5f;
  // On a 280 canvas the radius is 120, and the wider stroke adds 17 outside it. That reaches 137
  // of 140, so the rim is not cut off at the canvas edge.
  c.circle(centre, centre.x - 20);
  // Both strokes follow the same circle, so the order matters: the gold goes over the wider dark
  // stroke and leaves (34 - 24) / 2 = 5 of it showing on either side.
  c.stroke(kOutline, 34);
  c.stroke(kGold, 24);
}

void paintMedal(eng::Canvas2D& c) {
  const glm::vec2 centre = glm::vec2(c.size()) * 0.5f;
  c.circle(centre, centre.x - 4);
  c.fillVertical(rgb(255, 246, 222), rgb(240, 210, 160), 0, float(c.size().y));
}

void paintRays(eng::Canvas2D& c) {
  const glm::vec2 centre = glm::vec2(c.size()) * 0.5f;
  constexpr int kCount = 14;
  for (int i = 0; i < kCount; ++i) {
    // Each ray is centred on angle a and reaches w to both sides. With 14 rays a step is about
    // 25.7 degrees and w about 7.7, so a ray spans 15.4 degrees and a gap of 10.3 follows it.
    const float a = kTurn * float(i) / kCount, w = kTurn / kCount * 0.3f;
    c.moveTo(centre);
    // The two outer corners lie half a canvas width from the centre, which just reaches the edge.
    // This counts on a square canvas, since centre.x serves for both axes.
    c.lineTo(centre + centre.x * glm::vec2(std::cos(a - w), std::sin(a - w)));
    c.lineTo(centre + centre.x * glm::vec2(std::cos(a + w), std::sin(a + w)));
    c.close();
    c.fill({1, 0.7f, 0.2f, 0.5f});
  }
}

// A name that the Ui already knows is left alone, so building the scene again with the same Ui
// does not register its sprites twice.
void registerSprites(eng::Ui& ui) {
  if (!ui.sprite(kRing)) ui.registerSprite(kRing, {.size = {280, 280}, .paint = paintRing});
  if (!ui.sprite(kMedal)) ui.registerSprite(kMedal, {.size = {250, 250}, .paint = paintMedal});
  if (!ui.sprite(kRays)) ui.registerSprite(kRays, {.size = {256, 256}, .paint = paintRays});
}

// Hands back the sprite rather than its object, so that the caller can go on to set fill or colour
// and still reach the object through it.
eng::Sprite& picture(eng::Scene& scene, eng::Object& parent, const std::string& name,
                     const std::string& sprite, glm::vec2 at, float side) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition({at, 0});
  auto& s = o.add<eng::Sprite>(sprite);
  s.size = glm::vec2(side);
  return s;
}

/// An alpha group under `parent`, that takes no touches of its own.
eng::Panel& group(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at = {0, 0}) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition({at, 0});
  auto& panel = o.add<eng::Panel>();
  panel.blocksTouches = false;
  return panel;
}

void buildReward(eng::Scene& scene, eng::Object& panel, game::LevelCompleteController& c) {
  eng::Panel& reward = group(scene, panel, "completeReward", {0, -10});
  // The controller holds the group and not its single pictures, so one alpha on it can fade the
  // rays, coin and amount together.
  c.completeReward = reward.object().getRef<eng::Widget>();
  eng::Sprite& rays = picture(scene, reward.object(), "completeRewardBackground", kRays, {0, 0}, kRaysSide);
  c.completeRewardBackground = rays.object().ref();
  // The same sprite at 210 instead of 300, a little fainter. It is an object of its own with its
  // own reference, so it can turn independently of the larger one.
  eng::Sprite& rays2 =
      picture(scene, reward.object(), "completeRewardBackground2", kRays, {0, 0}, kRaysSide * 0.7f);
  rays2.colour = {1, 1, 1, 0.8f};
  c.completeRewardBackground2 = rays2.object().ref();
  kit::icon(scene, &reward.object(), "RewardCoin", theme::Icon::Coin, {-50, 0}, 96);
  eng::Label& amount = kit::label(scene, &reward.object(), "RewardAmount", "+100", {50, 0}, 56, {150, 70});
  amount.colour = lighter(kGold, 0.3f);

  eng::Panel& baits = group(scene, panel, "baitsContainer", {0, 120});
  c.baitsContainer = baits.object().getRef<eng::Widget>();
  // For i = 0, 1, 2 the stars stand at x = -84, 0 and 84. The middle one sits 14 higher and
  // measures 78 against 64.
  for (int i = 0; i < 3; ++i)
    kit::icon(scene, &baits.object(), "Star" + std::to_string(i + 1), theme::Icon::Star,
              {(float(i) - 1) * 84, i == 1 ? 14.0f : 0.0f}, i == 1 ? 78 : 64);
}

void buildNextButton(eng::Scene& scene, eng::Object& panel, game::LevelCompleteController& c) {
  eng::Panel& next = group(scene, panel, "nextButton", {0, -236});
  // The alpha belongs to the group, so the button, its band and both texts start out unseen
  // together.
  next.alpha = 0;
  c.nextButton = next.object().getRef<eng::Widget>();
  // The button gets no text of its own, because two labels that share its middle are added below.
  eng::Button& button = kit::button(scene, &next.object(), "NextButton", "", {0, 0}, kNext, theme::Face::Go);
  // The click holds a weak reference and looks it up on each press, so a press after the
  // controller is gone does nothing.
  button.addClick("NextButton", [ref = c.object().getRef<game::LevelCompleteController>()] {
    if (auto* lc = ref.get()) lc->NextButton();
  });
  // The countdown runs as a darker band over the button, emptying from the right.
  eng::Object& fill = scene.create("nextButtonFill", &button.object());
  auto& band = fill.add<eng::Sprite>(theme::kBackdrop);
  // 300 x 92 becomes 276 x 72, which leaves a margin of 12 at the sides and 10 above and below,
  // inside the button's face.
  band.size = kNext - glm::vec2(24, 20);
  band.colour = {0, 0, 0, 0.28f};
  band.fill = eng::FillMode::Horizontal;
  c.nextButtonFill = fill.getRef<eng::Sprite>();
  eng::Label& text = kit::label(scene, &button.object(), "nextButtonText", kit::TextKey{"levelcomplete.next"},
                                {0, 0}, 38, {260, 60});
  // Both labels lie at the same spot, so only one may be visible at a time. This one starts clear
  // and the other keeps its alpha.
  text.alpha = 0;
  c.nextButtonText = text.object().getRef<eng::Label>();
  eng::Label& ad = kit::label(scene, &button.object(), "nextButtonAdText",
                              kit::TextKey{"levelcomplete.double"}, {0, 0}, 30, {260, 60});
  c.nextButtonAdText = ad.object().getRef<eng::Label>();
}

/// Shows the panel once the scene has started, as if a level had just been won.
class ShowOnStart : public eng::Cloneable<ShowOnStart> {
 public:
  eng::Ref<game::LevelCompleteController> panel;
  // Show runs here and not in the build function, when the references the controller needs have
  // all been filled in.
  void start() override {
    if (auto* p = panel.get()) p->Show();
  }
};

}  // namespace

void buildLevelCompleteScene(eng::Scene& scene) {
  // Comes before any picture is made, since the pictures below refer to these sprites by name.
  // Without a Ui service the registration is skipped and the objects are still built.
  if (eng::Ui* ui = scene.services().ui) registerSprites(*ui);
  eng::Object& ui = scene.create("2D UI");
  eng::Object& backdrop = scene.create("Backdrop", &ui);
  auto& sky = backdrop.add<eng::Sprite>(theme::kBackdrop);
  sky.size = {3200, 1800};
  sky.colour = rgb(92, 150, 214);

  // The host is a sibling of the panel, not its parent or child. Switching the panel off therefore
  // leaves the controller active and able to open it again.
  eng::Object& host = scene.create("LevelComplete", &ui);
  auto& c = host.add<game::LevelCompleteController>();

  eng::Object& panel = scene.create("levelCompletePanel", &ui);
  panel.add<eng::Panel>().blocksTouches = false;
  c.panel = panel.ref();
  eng::Object& dim = scene.create("uiBackground", &panel);
  auto& dimPanel = dim.add<eng::Panel>();
  dimPanel.blocksTouches = false;
  auto& shade = scene.create("Shade", &dim).add<eng::Sprite>(theme::kBackdrop);
  // The same size as the backdrop, so the dimming covers all of it.
  shade.size = {3200, 1800};
  shade.colour = {0.05f, 0.04f, 0.12f, 0.45f};
  c.uiBackground = dim.getRef<eng::Widget>();

  eng::Sprite& medal = picture(scene, panel, "completeBody", kMedal, {0, 0}, kMedalSide);
  medal.fill = eng::FillMode::Vertical;
  // An empty fill hides the medal although its object is active. It appears as the fill amount
  // rises towards 1, and the ring below works the same way round its circle.
  medal.fillAmount = 0;
  c.completeBody = medal.object().getRef<eng::Sprite>();
  eng::Sprite& ring = picture(scene, panel, "completeOutline", kRing, {0, 0}, kRingSide);
  ring.fill = eng::FillMode::Radial;
  ring.fillAmount = 0;
  c.completeOutline = ring.object().getRef<eng::Sprite>();
  buildReward(scene, panel, c);
  eng::Label& title =
      kit::label(scene, &panel, "completeText", kit::TextKey{"levelcomplete.title"}, {0, 292}, 64, {760, 90});
  title.colour = lighter(kGold, 0.35f);
  title.alpha = 0;
  // The title is hidden twice, by its alpha and by being inactive. Both have to change before it
  // can be seen.
  title.object().setActive(false);
  c.completeText = title.object().getRef<eng::Label>();
  buildNextButton(scene, panel, c);
  // Switched off last, after its children are built and their references handed to the controller.
  panel.setActive(false);

  // The scene's own controls, below the panel and clear of it.
  eng::Button& show = kit::button(scene, &ui, "ShowButton", kit::TextKey{"levelcomplete.show"}, {-470, -300},
                                  {240, 80}, theme::Face::Primary, theme::Icon::Play);
  show.addClick("Show", [ref = host.getRef<game::LevelCompleteController>()] {
    if (auto* lc = ref.get()) lc->Show();
  });
  eng::Button& hide = kit::button(scene, &ui, "HideButton", kit::TextKey{"levelcomplete.hide"}, {470, -300},
                                  {240, 80}, theme::Face::Secondary, theme::Icon::Close);
  hide.addClick("Hide", [ref = host.getRef<game::LevelCompleteController>()] {
    if (auto* lc = ref.get()) lc->Hide();
  });
  // Sits on the host because the panel it opens is inactive at this point.
  host.add<ShowOnStart>().panel = host.getRef<game::LevelCompleteController>();
}

}  // namespace scenes
