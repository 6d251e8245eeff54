#include "scenes/maps/moto_cross.h"

#include <array>
#include <cmath>
#include <memory>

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

constexpr std::string_view kGame = "_234Players_Map_8_MotoCross";

// Five corners round a farm, in the way of travel: along the near side to the right on screen.
const std::vector<glm::vec2> kCorners{{30, 18}, {-30, 18}, {-37, -5}, {0, -21}, {37, -5}};
constexpr float kBend = 11, kWidth = 13;

constexpr glm::vec4 kStraw = pal::rgb(236, 200, 96);
constexpr glm::vec4 kStrawDark = pal::rgb(214, 168, 70);
constexpr glm::vec4 kMeadow = pal::rgb(132, 176, 80);
constexpr glm::vec4 kField = pal::rgb(186, 170, 86);
constexpr glm::vec4 kBarnRed = pal::rgb(186, 62, 50);

using props::share;

/// A dirt mound of the infield: a low lathe, darker at its foot.
eng::Mesh mound(float radius, float height) {
  return eng::kit::lathe(
      {{0, -0.2f}, {radius, -0.2f}, {radius * 0.7f, height * 0.5f}, {radius * 0.3f, height}, {0, height}},
      pal::kDirt, 14);
}

/// The farm: a meadow out to the hills, ploughed fields, a barn and silo, a windmill, round bales
/// and mounds of dirt in the infield, fences and trees.
void dressFarm(eng::Scene& scene, PropKit& kit) {
  // Far wider than the view, and all but flat: coarse cells.
  props::place(scene, "Meadow", share(eng::kit::ground({420, 420}, kMeadow, 15, 0.06f), 0),
               {.at = {0, -0.01f, 0}});
  props::place(scene, "Hills", kit.hillRing(110, 180, pal::kGrassDark), {.at = {0, -0.05f, 0}});
  eng::kit::MeshBuilder fields;
  for (int k = 0; k < 5; ++k)
    fields.add(eng::kit::roundedBox({14, 0.05f, 26}, 0, k % 2 ? kField : pal::kGrassLight),
               {-64 + 15.0f * k, 0, -62});
  for (int k = 0; k < 12; ++k)
    fields.add(eng::kit::roundedBox({0.4f, 0.08f, 26}, 0, pal::kDirtDark), {-70 + 6.3f * k, 0.02f, -62});
  props::place(scene, "Fields", share(fields.build(), 0));

  // The barn and silo on the far side.
  eng::kit::MeshBuilder barn;
  barn.add(eng::kit::roundedBox({14, 7, 9}, 0.2f, kBarnRed), {0, 3.5f, 0});
  barn.add(eng::kit::extrusion({{-7.6f, 0}, {7.6f, 0}, {0, 4}}, 10, pal::kRoofSlate, 0.1f), {0, 7, 0});
  barn.add(eng::kit::roundedBox({4, 5, 0.2f}, 0.1f, pal::kWallCream), {0, 2.5f, 4.55f});
  barn.add(eng::kit::roundedBox({3.4f, 4.4f, 0.22f}, 0.05f, pal::kWoodDark), {0, 2.3f, 4.6f});
  barn.add(eng::kit::cylinder(3, 12, pal::kMetal, 16), {11, 6, -1});
  barn.add(eng::kit::sphere(3, pal::kMetalDark, 10), {11, 12, -1});
  props::place(scene, "Barn", share(barn.build()), {.at = {30, 0, -48}});

  // A windmill on a hill to the left.
  eng::kit::MeshBuilder mill;
  mill.add(eng::kit::cylinder(1.6f, 10, pal::kWallCream, 12), {0, 5, 0});
  mill.add(eng::kit::cone(2.2f, 3, pal::kRoofRed, 12), {0, 10, 0});
  for (int k = 0; k < 4; ++k)
    mill.add(eng::kit::roundedBox({0.6f, 7, 0.15f}, 0.05f, pal::kWood), {0, 10, 2},
             {0, 0, 45.0f + 90.0f * k});
  props::place(scene, "Windmill", share(mill.build()), {.at = {-62, 0, -36}, .yaw = 20});

  // In the infield: dirt mounds with round bales, and the riders' flags.
  const std::array<glm::vec3, 4> mounds{{{-16, 0, 6}, {10, 0, 2}, {-4, 0, -10}, {24, 0, -4}}};
  int n = 0;
  for (const glm::vec3& at : mounds)
    props::place(scene, "Mound", share(mound(4.5f + float(n % 2), 1.6f + 0.4f * float(n)), 0.25f),
                 {.at = at, .yaw = 30.0f * float(n)}),
        ++n;
  eng::kit::MeshBuilder bales;
  const glm::vec3 balesAt[] = {{-24, 0, -4}, {-22, 0, -1}, {2, 0, 10}, {18, 0, 8}, {30, 0, 4}, {-8, 0, 14}};
  for (const glm::vec3& at : balesAt)
    bales.add(eng::kit::cylinder(1.1f, 1.4f, kStraw, 14, 0.2f), at + glm::vec3(0, 1.1f, 0), {0, 0, 90});
  props::place(scene, "RoundBales", share(bales.build()));
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 5),
                 {.at = {-12.0f + 8 * k, 0, -2}});

  // Round the track: fences, trees, and a few spectators' lamps.
  for (float x = -56; x <= 56; x += 8) props::place(scene, "Fence", kit.fence(8), {.at = {x, 0, -38}});
  for (float x = -100; x <= 100; x += 13)
    props::place(scene, "Tree", kit.tree(n % 2 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                 {.at = {x + 4.0f * float(n % 3), 0, -86 + 6.0f * float(n % 2)},
                  .yaw = 33.0f * float(n),
                  .scale = 1.7f}),
        ++n;
  for (float x : {-64.0f, -58.0f, 60.0f, 66.0f})
    for (float z : {-20.0f, 0.0f, 18.0f})
      props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n++), {.at = {x, 0, z}, .scale = 1.5f});
  const glm::vec3 clouds[] = {{-50, 42, -140}, {30, 48, -160}, {90, 40, -120}};
  for (const glm::vec3& at : clouds) props::place(scene, "Cloud", kit.cloud(n++ % 3), {.at = at, .scale = 4});
}

}  // namespace

race::RaceRecipe motoCrossRecipe() {
  race::RaceRecipe r;
  r.game = kGame;
  r.hint = "hint.motocross";
  r.vehicle = race::Vehicle::Bike;
  r.track = race::roundedLoop(kCorners, kBend, kWidth);
  r.look = {.road = pal::kDirt,
            .roadEdge = pal::kDirtDark,
            .kerbA = pal::kDirtDark,
            .kerbB = pal::kDirt,
            .wallA = kStraw,
            .wallB = kStrawDark,
            .wallHeight = 1.6f,
            .tyreWalls = false,
            .dust = pal::rgb(190, 150, 100, 0.8f)};
  const race::Track& t = r.track;
  // One gate in the middle of every bend, the last on the near straight before the grid.
  r.checkpoints = {race::distanceNear(t, kCorners[1]),
                   race::distanceNear(t, kCorners[2]),
                   race::distanceNear(t, kCorners[3]),
                   race::distanceNear(t, kCorners[4]),
                   race::distanceNear(t, kCorners[0]) + race::trackLength(t),
                   race::distanceNear(t, {12, 18})};
  r.grid = race::distanceNear(t, {3, 18});
  r.finish = race::distanceNear(t, {-6, 18});
  r.camera.anchor = {0, 0, 2};
  r.camera.tilt = 40;
  // Over the cars as near as they read at a glance, backing off as they spread round the loop.
  r.camera.distance = 42;
  r.camera.fieldOfView = 44;
  r.circuitFarthest = 100;
  return r;
}

void buildMotoCross(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kFarmyard, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  dressFarm(scene, kit);
  race::buildRace(scene, motoCrossRecipe());
}

}  // namespace scenes
