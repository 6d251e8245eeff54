// Seed: a walled vegetable garden with beds of freshly dug seed spots. Whoever steps onto a spot
// first plants it: a sunflower shoots up out of the soil there, and the point is theirs. Spots do
// not come back: the top score at time-out wins. The garden lies three units down, where the
// plants stop rising.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Seed";

constexpr float kLevel = -3;        // the garden's ground, where the plants come to rest
constexpr glm::vec2 kHalf{18, 10};  // inside the walls
// The beds keep clear of the sticks in the bottom corners.
constexpr int kColumns = 7, kRows = 6;
constexpr glm::vec2 kSpotGap{3.5f, 3.0f};
constexpr float kBedsShift = 1.2f;  // toward the back wall

constexpr glm::vec4 kSoil = pal::rgb(120, 84, 58);
constexpr glm::vec4 kSoilDark = pal::rgb(96, 64, 44);
constexpr glm::vec4 kLawn = pal::rgb(132, 190, 96);
constexpr glm::vec4 kGravel = pal::rgb(214, 204, 184);
constexpr glm::vec4 kBrick = pal::rgb(180, 96, 70);
constexpr glm::vec4 kPetal = pal::rgb(255, 206, 40);
constexpr glm::vec4 kSeedHead = pal::rgb(110, 70, 40);
constexpr glm::vec4 kStem = pal::rgb(80, 150, 60);

glm::vec3 onGround(float x, float z, float up = 0) { return {x, kLevel + up, z}; }

/// A sunflower standing on its origin: stem, two leaves, a ring of petals round its seed head,
/// facing the camera. Forty of them grow in a match, so each is kept to a few shapes.
eng::MeshPtr sunflowerMesh() {
  MeshBuilder b;
  b.add(eng::kit::cylinder(0.09f, 2.6f, kStem, 5), {0, 1.3f, 0});
  for (float side : {-1.0f, 1.0f})
    b.add(eng::kit::sphere(0.3f, pal::kLeaf, 3), {side * 0.3f, 1.0f, 0}, {0, 0, side * 30},
          {1.4f, 0.25f, 0.7f});
  b.add(eng::kit::cylinder(0.8f, 0.08f, kPetal, 9), {0, 2.7f, -0.05f}, {90, 0, 0});
  b.add(eng::kit::cylinder(0.38f, 0.2f, kSeedHead, 9), {0, 2.7f, -0.12f}, {90, 0, 0});
  return props::share(b.build(), 0.15f);
}

/// A seed spot: a dug mound with a small marker stick, and the volume over it.
void buildSpot(eng::Scene& scene, glm::vec3 at, const eng::MeshPtr& look) {
  eng::Object& spot = scene.create("SeedSource");
  spot.setTag("seedSources_");
  spot.setPosition(at);
  spot.setStatic(true);
  spot.add<eng::MeshRenderer>(look);
  auto& volume = spot.add<eng::BoxCollider>(glm::vec3(1.5f, 2.5f, 1.5f));
  volume.setCentre({0, 1.25f, 0});
  volume.setTrigger(true);
  spot.add<game::seedSourceController>();
}

eng::MeshPtr moundMesh() {
  MeshBuilder b;
  b.add(eng::kit::sphere(0.62f, kSoilDark, 5), {0, 0.02f, 0}, {0, 0, 0}, {1, 0.35f, 1});
  b.add(eng::kit::cylinder(0.04f, 0.9f, pal::kWood, 4), {0.35f, 0.45f, 0.25f});
  b.add(eng::kit::roundedBox({0.34f, 0.26f, 0.04f}, 0, pal::kFlowerWhite, 1), {0.35f, 0.9f, 0.23f});
  return props::share(b.build(), 0.1f);
}

/// The lawn, the gravel paths, the beds of soil with their spots, and the walls round the garden.
void buildGarden(eng::Scene& scene) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2 * kHalf.x, 0.1f, 2 * kHalf.y}, 0.05f, kLawn, 1), onGround(0, 0, -0.05f));
  const float width = float(kColumns - 1) * kSpotGap.x;
  for (int r = 0; r < kRows; ++r) {
    const float z = (float(r) - float(kRows - 1) / 2) * kSpotGap.y + kBedsShift;
    b.add(eng::kit::roundedBox({width + 2.2f, 0.12f, 1.9f}, 0.06f, kSoil, 1), onGround(0, z, 0.01f));
  }
  b.add(eng::kit::roundedBox({width + 4, 0.04f, 1.2f}, 0.02f, kGravel, 1),
        onGround(0, -kHalf.y + 1.6f, 0.02f));
  eng::Object& garden = props::place(scene, "Garden", props::share(b.build(), 0.05f));
  garden.add<eng::BoxCollider>(glm::vec3(200, 1, 200)).setCentre(onGround(0, 0, -0.5f));

  const eng::MeshPtr mound = moundMesh();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const float x = (float(c) - float(kColumns - 1) / 2) * kSpotGap.x;
      const float z = (float(r) - float(kRows - 1) / 2) * kSpotGap.y + kBedsShift;
      buildSpot(scene, onGround(x, z, 0.06f), mound);
    }

  // Brick walls with a cap; the near one is low, for the camera to see over.
  MeshBuilder walls;
  auto wall = [&](glm::vec3 centre, glm::vec3 size) {
    walls.add(eng::kit::roundedBox(size, 0.08f, kBrick, 1), centre + glm::vec3(0, size.y / 2, 0));
    walls.add(eng::kit::roundedBox({size.x + 0.2f, 0.2f, size.z + 0.2f}, 0.05f, pal::kConcrete, 1),
              centre + glm::vec3(0, size.y, 0));
    eng::Object& w = scene.create("GardenWall");
    w.setStatic(true);
    w.setPosition(centre + glm::vec3(0, 1.5f, 0));
    w.add<eng::BoxCollider>(glm::vec3(size.x, 3, size.z));
  };
  wall(onGround(0, kHalf.y + 0.4f), {2 * kHalf.x + 1.6f, 2.2f, 0.8f});
  wall(onGround(0, -kHalf.y - 0.4f), {2 * kHalf.x + 1.6f, 0.8f, 0.8f});
  wall(onGround(kHalf.x + 0.4f, 0), {0.8f, 1.4f, 2 * kHalf.y});
  wall(onGround(-kHalf.x - 0.4f, 0), {0.8f, 1.4f, 2 * kHalf.y});
  props::place(scene, "Walls", props::share(walls.build(), 0.2f));
}

/// Beyond the walls: a greenhouse and a shed at the back, fruit trees, hedges and the fields.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Fields", props::share(eng::kit::ground({300, 300}, pal::kGrass, 30, 0.06f), 0),
               {.at = onGround(0, 0, -0.12f)});
  props::place(scene, "Hills", kit.hillRing(70, 170), {.at = onGround(0, 0, -0.12f)});
  MeshBuilder house;
  house.add(eng::kit::roundedBox({9, 4, 5}, 0.1f, pal::lighter(pal::kGlass, 0.3f), 1),
            onGround(-9, kHalf.y + 4.5f, 2));
  house.add(eng::kit::extrusion({{-4.6f, 0}, {4.6f, 0}, {0, 2}}, 5.2f, pal::kGlass, 0.04f),
            onGround(-9, kHalf.y + 4.5f + 2.6f, 4));
  house.add(eng::kit::roundedBox({5, 3.6f, 4}, 0.1f, pal::kWood, 1), onGround(9, kHalf.y + 4, 1.8f));
  house.add(eng::kit::extrusion({{-2.8f, 0}, {2.8f, 0}, {0, 1.6f}}, 4.4f, pal::kRoofRed, 0.04f),
            onGround(9, kHalf.y + 4 + 2.2f, 3.6f));
  house.add(eng::kit::roundedBox({1.2f, 2.2f, 0.1f}, 0.05f, pal::kWoodDark, 1),
            onGround(9, kHalf.y + 1.95f, 1.1f));
  props::place(scene, "GreenhouseAndShed", props::share(house.build(), 0.2f));
  int n = 0;
  for (float x = -34; x <= 34; x += 6.5f) {
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n++),
                 {.at = onGround(x, kHalf.y + 11 + std::sin(x) * 2), .scale = 1.4f});
    if (std::fabs(x) > 20)
      props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n++),
                   {.at = onGround(x, -kHalf.y + 4 + std::cos(x) * 3), .scale = 1.3f});
  }
  for (int k = 0; k < 10; ++k)
    props::place(
        scene, "Hedge", kit.bush(k),
        {.at = onGround(-30 + float(k) * 6.6f, -kHalf.y - 3, 0), .yaw = float(k * 40), .scale = 1.9f});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Cloud", kit.cloud(k),
                 {.at = onGround(float(k * 31 % 90) - 45, 30 + float(k % 2) * 4, 70), .scale = 3});
}

}  // namespace

void buildSeed(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kFarmyard, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildGarden(scene);
  buildSurroundings(scene, kit);

  eng::Object& plant = scene.create("Sunflower");
  plant.setPosition(onGround(0, 0, -40));
  plant.add<eng::MeshRenderer>(sunflowerMesh());
  plant.setActive(false);

  StealRecipe recipe;
  recipe.yard.gameType = kGame;
  recipe.yard.endWord = "seed";
  // The spots do not come back: a short match, over about when the last of them is planted.
  recipe.yard.matchSteps = 30;
  recipe.yard.starts = {onGround(-2, -kHalf.y + 1.6f), onGround(2, -kHalf.y + 1.6f),
                        onGround(-6, -kHalf.y + 1.6f), onGround(6, -kHalf.y + 1.6f)};
  recipe.yard.startYaw = {0, 0, 0, 0};
  recipe.yard.camera = {.anchor = onGround(0, 0.5f), .tilt = 56, .distance = 36, .fieldOfView = 44};
  StealYard yard = buildStealYard(scene, recipe);
  for (game::StealController* p : yard.players) p->thisSeedSource = plant.ref();
  maps::addHint(scene, yard.yard.parts, "hint.seed");
}

}  // namespace scenes::older
