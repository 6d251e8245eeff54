// PumpUp: a balloon stand at the seaside. Each player works a pump on the boardwalk, and every
// tap of its button swells its balloon; a balloon blown past the size the stand can hold pops,
// and a fresh one is tied on. When the time is up, the most balloons popped wins.
#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tap_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "PumpUp";

// Blue and Green on the left of the picture, Red and Yellow on the right, as their buttons are.
constexpr std::array<float, 4> kStandX{-10.5f, 10.5f, -3.5f, 3.5f};
constexpr float kPumpSide = 1.5f;        // the pump beside its player, on the outer side
constexpr float kBalloonHeight = 6.2f;   // the balloon's middle, over the pump
constexpr float kBalloonRadius = 0.45f;  // at scale 1
constexpr float kPopScale = 6.5f;        // 2.9 units round at most: clear of the next, 7 away
constexpr float kDeckZ = 0;

constexpr glm::vec4 kBoard = pal::rgb(206, 156, 102);
constexpr glm::vec4 kStripeA = pal::rgb(250, 246, 236);

glm::vec3 pumpAt(std::size_t i) {
  return {kStandX[i] + (kStandX[i] < 0 ? -kPumpSide : kPumpSide), 0, kDeckZ + 1.6f};
}

/// A balloon of the colour: a round body, a knot and a string down to its pump.
eng::MeshPtr balloonLook(game::Slot slot) {
  MeshBuilder b;
  const glm::vec4 colour = pal::player(slot).base;
  b.add(eng::kit::sphere(kBalloonRadius, colour, 16), {0, 0, 0});
  b.add(eng::kit::sphere(kBalloonRadius * 0.35f, pal::lighter(colour, 0.55f), 8),
        {-kBalloonRadius * 0.35f, kBalloonRadius * 0.4f, -kBalloonRadius * 0.75f});
  b.add(eng::kit::cone(0.08f, 0.12f, colour, 6), {0, -kBalloonRadius - 0.03f, 0});
  return props::share(b.build(), 0.25f);
}

/// The boardwalk, the stand's striped awning and counter behind the players, and a pump at each.
void buildStand(eng::Scene& scene) {
  MeshBuilder m;
  m.add(roundedBox({34, 0.5f, 9}, 0.1f, kBoard), {0, -0.25f, kDeckZ + 1});
  for (int k = 0; k < 17; ++k)
    m.add(roundedBox({0.06f, 0.02f, 8.8f}, 0, pal::darker(kBoard, 0.15f)),
          {-16 + 2.0f * float(k), 0.005f, 1});
  // The stand behind: a counter, posts and a striped awning in the four colours.
  m.add(roundedBox({32, 1.6f, 1.4f}, 0.2f, pal::kWallCream), {0, 0.8f, kDeckZ + 5});
  for (float x = -15.5f; x <= 15.6f; x += 7.75f)
    m.add(eng::kit::cylinder(0.22f, 10, pal::kWoodDark, 8), {x, 5, kDeckZ + 5.2f});
  for (int k = 0; k < 16; ++k)
    m.add(roundedBox({2, 0.3f, 3.2f}, 0.1f,
                     k % 2 ? kStripeA : pal::player(game::kSlots[std::size_t(k / 4)]).base),
          {-15 + 2 * float(k), 10.2f, kDeckZ + 4.2f}, {-18, 0, 0});
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3 at = pumpAt(i);
    const glm::vec4 colour = pal::player(game::kSlots[i]).base;
    m.add(roundedBox({1.2f, 0.2f, 1.2f}, 0.06f, pal::kMetalDark), at + glm::vec3(0, 0.1f, 0));
    m.add(eng::kit::cylinder(0.28f, 2.2f, colour, 12), at + glm::vec3(0, 1.2f, 0));
    m.add(eng::kit::cylinder(0.05f, kBalloonHeight - 2.7f, pal::kGoalWhite, 5),
          at + glm::vec3(0, 2.3f + (kBalloonHeight - 2.7f) / 2, 0));
  }
  eng::Object& deck = props::place(scene, "Boardwalk", props::share(m.build(), 0.12f));
  deck.add<eng::BoxCollider>(glm::vec3(34, 0.5f, 9)).setCentre({0, -0.25f, kDeckZ + 1});
}

/// The beach before the deck and the sea behind the stand, with palms, parasols and gulls' rocks.
void buildBeach(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Beach", props::share(eng::kit::ground({300, 120}, pal::kSand, 30, 0.04f), 0),
               {.at = {0, -0.5f, -40}});
  props::place(scene, "Sea", props::share(eng::kit::ground({400, 300}, pal::kWater, 40, 0.02f), 0),
               {.at = {0, -0.6f, 160}});
  MeshBuilder parasols;
  for (int k = 0; k < 6; ++k) {
    const glm::vec3 at{(k % 2 ? 1.0f : -1.0f) * (21 + 4.5f * float(k / 2)), -0.5f, -4 + 3 * float(k / 2)};
    parasols.add(eng::kit::cylinder(0.1f, 3.2f, pal::kGoalWhite, 6), at + glm::vec3(0, 1.6f, 0));
    parasols.add(eng::kit::cone(1.8f, 0.8f, pal::player(game::kSlots[std::size_t(k % 4)]).base, 12),
                 at + glm::vec3(0, 3.4f, 0));
  }
  props::place(scene, "Parasols", props::share(parasols.build(), 0.2f));
  for (int k = 0; k < 10; ++k) {
    const float x = -40 + 9 * float(k);
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, k),
                 {.at = {x, -0.5f, 18 + float(k % 3) * 5}, .yaw = float(k * 31), .scale = 1.5f});
    props::place(scene, "Rock", kit.rock(k), {.at = {x + 3, -0.55f, 30 + float(k % 2) * 6}, .scale = 1.6f});
  }
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3), {.at = {-40 + 20 * float(k), 32, 90}, .scale = 3});
}

}  // namespace

void buildPumpUp(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildStand(scene);
  buildBeach(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  for (std::size_t i = 0; i < 4; ++i) {
    recipe.starts[i] = {kStandX[i], 0, kDeckZ + 1.6f};
    recipe.startYaw[i] = kStandX[i] < 0 ? 210.0f : 150.0f;  // to the camera, half turned to the pump
  }
  recipe.endWord = "pumpUp";
  recipe.matchSteps = 30;
  recipe.camera = {.anchor = {0, 4.2f, 1}, .tilt = 14, .distance = 30, .fieldOfView = 44};
  TapYard tap = buildTapYard(scene, recipe, /*press=*/0, /*grip=*/1);
  tap.tally->popScale = kPopScale;
  // The balloon hangs over the pump, not on the figure; an absent colour has none.
  const int present = tap.yard.referee->presentCount(scene.services().store->get(game::keys::playerCount));
  for (std::size_t i = 0; i < std::size_t(present); ++i)
    tap.players[i]->thisBalloon = props::place(scene, "Balloon", balloonLook(game::kSlots[i]),
                                               {.at = pumpAt(i) + glm::vec3(0, kBalloonHeight, 0)})
                                      .ref();
  wearHats(scene, tap.yard, kGame);
  maps::addHint(scene, tap.yard.parts, "hint.pumpup");
}

}  // namespace scenes::older
