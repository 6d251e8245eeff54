#include "scenes/maps/racing.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/race_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_7_Racing";

// A kart circuit: two long straights and four round bends, about 170 units a lap.
constexpr float kHalfX = 30, kHalfZ = 18, kBend = 13, kWidth = 13;

constexpr glm::vec4 kInfield = pal::rgb(112, 180, 86);
constexpr glm::vec4 kStripe = pal::rgb(128, 192, 96);
constexpr glm::vec4 kKerbRed = pal::rgb(226, 58, 52);

using props::share;

/// Mown grass out to the hills, a pit building, stands full of people along the far straight,
/// flags in the players' colours, trees and clouds.
void dressCircuit(eng::Scene& scene, PropKit& kit) {
  // Far wider than the view, and all but flat: coarse cells.
  props::place(scene, "Field", share(eng::kit::ground({420, 420}, pal::kGrass, 15, 0.05f), 0),
               {.at = {0, -0.01f, 0}});
  eng::kit::MeshBuilder stripes;
  for (int k = -4; k <= 4; ++k)
    if (k % 2 == 0) stripes.add(eng::kit::quad({3.5f, 22}, kStripe), {7.0f * k, 0.004f, 0}, {90, 0, 0});
  props::place(scene, "InfieldStripes", share(stripes.build(), 0));
  props::place(scene, "Infield",
               share(eng::kit::roundedBox({2 * (kHalfX - 9), 0.02f, 2 * (kHalfZ - 9)}, 0, kInfield), 0),
               {.at = {0, 0.0f, 0}});
  props::place(scene, "Hills", kit.hillRing(120, 190, pal::kGrassDark), {.at = {0, -0.05f, 0}});

  // The far side: stands along the straight, the pit lane building at its end.
  const float farZ = -kHalfZ - kWidth / 2 - 6;
  props::place(scene, "Stand", kit.stand(46, 6), {.at = {-6, 0, farZ}, .yaw = 180});
  // At the far edge of play: its walls and roof in one step of round, its doors sharp.
  eng::kit::MeshBuilder pits;
  pits.add(eng::kit::roundedBox({16, 4, 6}, 0.3f, pal::kWallCream, 1), {0, 2, 0});
  pits.add(eng::kit::roundedBox({17, 0.5f, 7}, 0.2f, kKerbRed, 1), {0, 4.25f, 0});
  for (int k = 0; k < 4; ++k)
    pits.add(eng::kit::roundedBox({3, 2.6f, 0.1f}, 0, pal::kMetalDark), {-6 + 4.0f * k, 1.4f, 3.02f});
  pits.add(eng::kit::cylinder(0.15f, 4, pal::kMetal, 8), {7, 6.2f, 0});
  props::place(scene, "PitBuilding", share(pits.build()), {.at = {30, 0, farZ - 2}});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 6),
                 {.at = {-30.0f + 16 * k, 0, farZ + 2.5f}});

  // Round the outside: trees and lamps, kept off the road and out of the near view.
  int n = 0;
  for (float x = -100; x <= 100; x += 14) {
    for (float z : {-70.0f, -88.0f}) {
      props::place(scene, "Tree", kit.tree(n % 3 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                   {.at = {x + 5.0f * float(n % 2), 0, z}, .yaw = 37.0f * float(n), .scale = 1.6f});
      ++n;
    }
  }
  for (float x : {-62.0f, -56.0f, 56.0f, 62.0f, 68.0f})
    for (float z : {-30.0f, -10.0f, 10.0f}) {
      props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n),
                   {.at = {x, 0, z + 3.0f * float(n % 3)}, .yaw = 20.0f * float(n), .scale = 1.4f});
      ++n;
    }
  for (float x : {-20.0f, 0.0f, 20.0f})
    props::place(scene, "Lamp", kit.lampPost(7), {.at = {x, 0, farZ + 4}});
  const glm::vec3 clouds[] = {{-60, 40, -140}, {20, 46, -160}, {80, 38, -120}, {-110, 44, -100}};
  for (const glm::vec3& at : clouds) props::place(scene, "Cloud", kit.cloud(n++ % 3), {.at = at, .scale = 4});
  // The middle of the infield: a tyre heap and cones.
  for (int k = 0; k < 6; ++k)
    props::place(scene, "Cone", kit.trafficCone(), {.at = {-14.0f + 5.6f * k, 0, 0}, .scale = 1.4f});
}

}  // namespace

race::RaceRecipe racingRecipe() {
  race::RaceRecipe r;
  r.game = kGame;
  r.hint = "hint.racing";
  r.vehicle = race::Vehicle::Kart;
  // Corners in the way of travel: along the near straight to the right on screen (world -x).
  r.track = race::roundedLoop({{kHalfX, kHalfZ}, {-kHalfX, kHalfZ}, {-kHalfX, -kHalfZ}, {kHalfX, -kHalfZ}},
                              kBend, kWidth);
  r.look = {.road = pal::kAsphalt,
            .roadEdge = pal::kRoadLine,
            .kerbA = kKerbRed,
            .kerbB = pal::kGoalWhite,
            .wallA = kKerbRed,
            .wallB = pal::kGoalWhite,
            .wallHeight = 1.7f,
            .tyreWalls = true,
            .dust = pal::rgb(200, 200, 204, 0.7f)};
  // The lap starts at the first bend's start; a bend is a quarter circle.
  const float bend = 3.14159265f / 2 * kBend, straight = 2 * (kHalfX - kBend), side = 2 * (kHalfZ - kBend);
  const float nearStraight = bend, secondBend = bend + straight, thirdBend = secondBend + bend + side;
  const float farStraight = thirdBend + bend, fourthBend = farStraight + straight;
  r.checkpoints = {secondBend + bend / 2,
                   thirdBend + bend / 2,
                   farStraight + straight / 2,
                   fourthBend + bend / 2,
                   fourthBend + bend + side + bend / 2,
                   nearStraight + straight * 0.2f};
  r.grid = nearStraight + straight * 0.4f;
  r.finish = nearStraight + straight * 0.6f;
  r.camera.anchor = {0, 0, 3};
  r.camera.tilt = 40;
  // Over the cars as near as they read at a glance, backing off as they spread round the loop.
  r.camera.distance = 42;
  r.camera.fieldOfView = 44;
  r.circuitFarthest = 100;
  return r;
}

void buildRacing(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  dressCircuit(scene, kit);
  race::buildRace(scene, racingRecipe());
}

}  // namespace scenes
