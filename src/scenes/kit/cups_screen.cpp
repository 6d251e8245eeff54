#include "scenes/kit/cups_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/sprite.h"
#include "match/progress/achievements.h"
#include "match/progress/cup_motion.h"
#include "scenes/kit/cup_models.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::kit {
namespace {

using game::Achievements;
namespace gc = game::cups;

/// The stage stands far off the menus' worlds and the wardrobe's stages, on a layer of its own.
constexpr int kStageLayer = 21;
constexpr glm::vec3 kStage{3000, 0, 0};
/// The podium's steps: second place on the left, the winner in the middle, third on the right.
constexpr glm::vec3 kStepTops{1.3f, 1.8f, 1.0f};
constexpr float kStepGap = 3.1f;
/// The cups stand with their upright axis along their own z, so that the half turn of an enlarged
/// cup turns it about that axis. They face away at rest: the half turn shows their front.
constexpr glm::vec3 kUpright{-90, 0, 0};
/// An enlarged cup, on the left of the window.
constexpr glm::vec3 kEnlargedAt{-3.6f, 0.45f, -1.5f};
constexpr float kEnlargedHeight = 4.8f;  // every enlarged cup stands about this tall

constexpr glm::vec2 kView{940, 440}, kViewAt{0, -28};
constexpr float kViewDepth = 10, kInformationDepth = 5;
constexpr glm::vec2 kCloseAt{555, 285};
/// The claim markers stand in a row under the window, one under each step of the podium.
constexpr float kMarkerY = -284;
const glm::vec4 kTextColour{1, 0.95f, 0.75f, 1};

/// Gold and XP (hundredths of a level) by cup: the first page is met at once, the last pays most.
constexpr std::array<int, gc::kCupCount> kGold{100,  100,  500,  150,  200,  250,  300,  200,  400,  500,
                                               600,  750,  800,  700,  700,  900,  900,  1000, 1200, 1000,
                                               1000, 1500, 1200, 1250, 2000, 1500, 1500, 2500, 2000, 3000};
constexpr std::array<int, gc::kCupCount> kXp{20, 25,  100, 30,  40,  40,  60,  40,  75,  50,
                                             60, 70,  80,  70,  70,  80,  80,  90,  90,  90,
                                             90, 100, 90,  100, 100, 100, 100, 100, 100, 100};

/// The canvas x of each slot's cup in the window.
float slotX(int slot) { return (float(slot) - 1) * 232; }

eng::Object& stageCamera(eng::Scene& scene, eng::Object& stage) {
  eng::Object& eye = scene.create("CupsCamera", &stage);
  eye.setLocalPosition({0, 3.5f, -11.5f});
  eye.lookAt(stage.position() + glm::vec3(0, 2.7f, 0));
  auto& camera = eye.add<eng::Camera>();
  camera.cullingMask = 1u << kStageLayer;
  camera.fieldOfView = 32;
  camera.clearToSky = false;
  return eye;
}

/// Cup `n`: the named object that is touched and moved, and below it the drawn model that turns
/// and pulses.
eng::Object& cupObject(eng::Scene& scene, eng::Object& stage, int n, const scenes::cups::CupModel& model,
                       eng::TexturePtr look) {
  const int slot = (n - 1) % gc::kPerPage;
  eng::Object& cup = scene.create(Achievements::kTouchNames[static_cast<std::size_t>(n - 1)], &stage);
  cup.setLayer(kStageLayer);
  cup.setLocalPosition({(float(slot) - 1) * kStepGap, kStepTops[slot], 0});
  cup.setLocalEuler(kUpright);
  const float scale = std::min(1.0f, 3.4f / model.height);  // the tall ones are brought down to size
  cup.setLocalScale(glm::vec3(scale));
  auto& collider = cup.add<eng::CylinderCollider>(model.radius, model.height, 2);
  collider.setCentre({0, 0, model.height * 0.5f});

  eng::Object& drawn = scene.create("Model", &cup);
  drawn.setLayer(kStageLayer);
  drawn.setLocalRotation(glm::inverse(eng::eulerToQuat(kUpright)) * eng::eulerToQuat({0, 180, 0}));
  eng::Material material;
  material.texture = std::move(look);
  material.shininess = 0.75f;
  drawn.add<eng::MeshRenderer>(model.mesh, material);
  drawn.add<game::CupSpin>().axis = {0, 1, 0};
  drawn.add<game::CupPulse>();
  return cup;
}

void buildStage(eng::Scene& scene, Achievements& a) {
  eng::Object& stage = scene.create("CupsStage");
  stage.setPosition(kStage);
  stage.setLayer(kStageLayer);
  eng::Object& podium = scene.create("Podium_Big", &stage);
  podium.setLayer(kStageLayer);
  podium.add<eng::MeshRenderer>(scenes::cups::podium(kStepTops, kStepGap));
  a.Podium_Big = podium.ref();
  for (int n = 1; n <= gc::kCupCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    a.textures[i] = scenes::cups::cupTexture(n);
  }
  a.textures[gc::kCupCount] = scenes::cups::notEarnedTexture();
  for (int n = 1; n <= gc::kCupCount; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const scenes::cups::CupModel model = scenes::cups::cupModel(n);
    eng::Object& cup = cupObject(scene, stage, n, model, a.textures[gc::kCupCount]);
    a.kupalarDizisi[i] = cup.ref();
    a.cupsEndPositions[i] = kEnlargedAt;
    a.cupsEndScale[i] = glm::vec3(kEnlargedHeight / model.height);
    a.cupsExplanationHeader[i] = fmt::format("cups.{}.title", n);
    a.cupsExplanation[i] = fmt::format("cups.{}.text", n);
    a.cupsGold[i] = kGold[i];
    a.cupsXp[i] = kXp[i];
  }
  a.uicam = stageCamera(scene, stage).getRef<eng::Camera>();
}

/// Under each cup: a gift while its reward is not claimed, a tick once it is.
void buildSlotMarkers(eng::Scene& scene, eng::Object& card, Achievements& a) {
  for (int k = 0; k < gc::kPerPage; ++k) {
    const auto s = static_cast<std::size_t>(k);
    eng::Object& waiting = scene.create(fmt::format("locked_{}", k + 1), &card);
    waiting.setLocalPosition({slotX(k), kMarkerY, 0});
    auto& pill = waiting.add<eng::Sprite>("pill");
    pill.size = {110, 56};
    pill.colour = palette::kPanelFillDeep;
    kit::icon(scene, &waiting, "Gift", theme::Icon::Gift, {0, 2}, 44);
    a.locked[s] = waiting.ref();

    eng::Object& claimed = scene.create(fmt::format("unlocked_{}", k + 1), &card);
    claimed.setLocalPosition({slotX(k), kMarkerY, 0});
    auto& done = claimed.add<eng::Sprite>("pill");
    done.size = {110, 56};
    done.colour = palette::rgb(60, 170, 90);
    eng::Object& tick = scene.create("Tick", &claimed);
    auto& mark = tick.add<eng::Sprite>("check");
    mark.size = {40, 40};
    mark.colour = palette::kText;
    claimed.setActive(false);
    a.unlocked[s] = claimed.ref();
  }
}

/// The panel of an enlarged cup: the coloured disc behind the cup on the left, and on the right
/// the title, the explanation, the rewards and the claim.
eng::Button& buildInformation(eng::Scene& scene, eng::Object& card, Achievements& a,
                              const std::string& name) {
  eng::Object& info = scene.create(name, &card);
  auto& sheet = info.add<eng::Panel>();
  sheet.size = kCupsCard;
  sheet.background = true;
  sheet.alpha = 0;
  sheet.depth = static_cast<int>(kInformationDepth);
  a.cupsInformationUpdated = info.ref();

  eng::Object& disc = scene.create("openClosedBgObj", &info);
  disc.setLocalPosition({-300, -20, 0});
  auto& glow = disc.add<eng::Sprite>("circle");
  glow.size = {470, 470};
  glow.colour = a.closedBGColor;
  a.openClosedBgObj = disc.ref();
  eng::Object& rays = scene.create("Rays", &disc);
  auto& shine = rays.add<eng::Sprite>("menu_shine");
  shine.size = {560, 560};

  eng::Label& title = kit::label(scene, &info, "cupsExplanationHeaderText", "", {270, 215}, 44, {560, 64});
  title.colour = palette::lighter(palette::kGold, 0.3f);
  a.cupsExplanationHeaderText = title.object().ref();
  eng::Label& text = kit::label(scene, &info, "cupsExplanationText", "", {270, 75}, 28, {560, 190});
  text.wrap = true;
  text.colour = kTextColour;
  a.cupsExplanationText = text.object().ref();

  eng::Object& gold = scene.create("cupsGoldd", &info);
  gold.setLocalPosition({170, -70, 0});
  kit::icon(scene, &gold, "Coin", theme::Icon::Coin, {-60, 0}, 60);
  a.cupsGoldText = kit::label(scene, &gold, "cupsGoldText", "", {35, 0}, 40, {130, 56}).object().ref();
  a.cupsGoldd = gold.ref();
  eng::Object& xp = scene.create("cupsXpp", &info);
  xp.setLocalPosition({380, -70, 0});
  kit::icon(scene, &xp, "Star", theme::Icon::Star, {-60, 0}, 60);
  a.cupsXpText = kit::label(scene, &xp, "cupsXpText", "", {35, 0}, 40, {130, 56}).object().ref();
  a.cupsXpp = xp.ref();
  for (eng::Object* group : {&gold, &xp}) group->setActive(false);

  eng::Button& claim = kit::button(scene, &info, "claimReward", kit::TextKey{"cups.claim"}, {270, -195},
                                   {300, 100}, theme::Face::Go, theme::Icon::Gift);
  auto* achievements = &a;
  claim.addClick("claimRewardClick", [achievements] { achievements->claimRewardClick(); });
  claim.object().setActive(false);
  a.claimReward = claim.object().ref();
  eng::Object& claimed = scene.create("claimReward2", &info);
  claimed.setLocalPosition({270, -195, 0});
  auto& band = claimed.add<eng::Sprite>(theme::buttonSprite(theme::Face::Disabled));
  band.size = {300, 90};
  band.sliced = true;
  kit::label(scene, &claimed, "Label", kit::TextKey{"cups.claimed"}, {20, 4}, 34, {220, 50});
  kit::icon(scene, &claimed, "Tick", theme::Icon::Cup, {-110, 4}, 48);
  claimed.setActive(false);
  a.claimReward2 = claimed.ref();

  eng::Button& close = kit::iconButton(scene, &info, "Close", theme::Icon::Close, kCloseAt, 84);
  info.setActive(false);
  return close;
}

}  // namespace

CupsScreen buildCupsScreen(eng::Scene& scene, eng::Object& card, Achievements& a, const std::string& title,
                           const std::string& information) {
  buildStage(scene, a);
  eng::Object& titleRow = scene.create("Title", &card);
  titleRow.setLocalPosition({-330, 262, 0});
  kit::icon(scene, &titleRow, "Icon", theme::Icon::Trophy, {-150, 0}, 64);
  kit::label(scene, &titleRow, "Label", kit::TextKey{title}, {40, 0}, 50, {330, 70});

  eng::Object& window = scene.create("CupsView", &card);
  window.setLocalPosition({kViewAt, 0});
  auto& view = window.add<eng::FigureView>();
  view.size = kView;
  view.camera = a.uicam;
  view.depth = static_cast<int>(kViewDepth);
  // A soft sky behind the podium, under the window.
  eng::Object& backdrop = scene.create("CupsBackdrop", &card);
  backdrop.setLocalPosition({kViewAt, 0});
  auto& sky = backdrop.add<eng::Sprite>(theme::kPanelCream);
  sky.size = kView + glm::vec2(20);
  sky.sliced = true;
  sky.colour = palette::lighter(palette::kPanelRim, 0.55f);
  // Rays of glory behind the winner's step.
  eng::Object& glory = scene.create("CupsGlory", &card);
  glory.setLocalPosition({kViewAt, 0});
  auto& rays = glory.add<eng::Sprite>("menu_shine");
  rays.size = glm::vec2(kView.y - 10);
  rays.colour = palette::lighter(palette::kGold, 0.5f);

  buildSlotMarkers(scene, card, a);

  auto* achievements = &a;
  eng::Button& prev = kit::button(scene, &card, "prevbutton", "<", {-535, -28}, {96, 130});
  prev.addClick("prevPageMode", [achievements] { achievements->prevPageMode(); });
  prev.object().setActive(false);  // the first page has no page before it
  a.prevbutton = prev.object().ref();
  eng::Button& next = kit::button(scene, &card, "nextbutton", ">", {535, -28}, {96, 130});
  next.addClick("nextPageMode", [achievements] { achievements->nextPageMode(); });
  a.nextbutton = next.object().ref();
  a.cupsConter =
      kit::label(scene, &card, "cupsConter", fmt::format("1 / {}", a.cupRange), {455, -284}, 34, {180, 50})
          .object()
          .ref();

  eng::Button& close = kit::iconButton(scene, &card, "Close", theme::Icon::Close, kCloseAt, 84);
  eng::Button& closeInformation = buildInformation(scene, card, a, information);
  return {*a.cupsInformationUpdated, close, closeInformation};
}

}  // namespace scenes::kit
