// Run-away: a walled quarry yard in the desert, with a rock cannon at one end. The cannon fires
// boulders across the yard, one every few seconds; the runners steer with their sticks and dodge,
// a boulder that hits one knocks it out, and the last one standing wins.
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/run_away_controller.h"
#include "games/arena/run_away_walls.h"
#include "games/street/run_away_ball.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "RunAway";

// The yard: the cannon stands at its +x end (the right of the picture) and fires along -x.
constexpr float kHalfLength = 15.5f, kHalfWidth = 9;
constexpr float kWallHeight = 2.2f, kWallThickness = 1;
constexpr glm::vec3 kMuzzle{kHalfLength - 3.2f, 1.3f, 0};
constexpr float kRockRadius = 1.15f;
constexpr float kRockMass = 2.6f;  // the cannon's push sends it across in about two seconds

constexpr glm::vec4 kQuarryFloor = pal::rgb(222, 188, 138);
constexpr glm::vec4 kQuarryDust = pal::rgb(206, 168, 116);
constexpr glm::vec4 kSandstone = pal::rgb(198, 140, 92);
constexpr glm::vec4 kSandstoneDark = pal::rgb(160, 104, 66);
constexpr glm::vec4 kCactus = pal::rgb(92, 150, 84);

/// One wall: a solid block of sandstone with a darker cap, named for what it does to rocks.
void wall(eng::Scene& scene, const std::string& name, glm::vec3 centre, glm::vec3 size) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox(size, 0.2f, kSandstone), {0, 0, 0});
  b.add(eng::kit::roundedBox({size.x + 0.2f, 0.3f, size.z + 0.2f}, 0.1f, kSandstoneDark), {0, size.y / 2, 0});
  eng::Object& o = props::place(scene, name, props::share(b.build(), 0.25f), {.at = centre});
  o.add<eng::BoxCollider>(size);
  o.add<game::RunAway_Walls>();
}

/// The floor, the four walls and the yard's volume.
void buildYardFloor(eng::Scene& scene) {
  MeshBuilder floor;
  floor.add(eng::kit::roundedBox({2 * kHalfLength, 0.4f, 2 * kHalfWidth}, 0.1f, kQuarryFloor), {0, -0.2f, 0});
  // Worn tracks where the boulders roll, and dust round the muzzle.
  for (int k = -2; k <= 2; ++k)
    floor.add(eng::kit::roundedBox({2 * kHalfLength - 3, 0.02f, 0.5f}, 0.01f, kQuarryDust),
              {-1.5f, 0.01f, float(k) * 2.8f});
  floor.add(eng::kit::cylinder(2.6f, 0.03f, kQuarryDust, 20), {kMuzzle.x - 1, 0.015f, 0});
  eng::Object& ground = props::place(scene, "Ground", props::share(floor.build(), 0.1f));
  ground.add<eng::BoxCollider>(glm::vec3(2 * kHalfLength, 0.4f, 2 * kHalfWidth)).setCentre({0, -0.2f, 0});

  const float y = kWallHeight / 2, t = kWallThickness;
  const float side = 2 * kHalfLength + 2 * t;
  wall(scene, "wallCollider_", {0, y, kHalfWidth + t / 2}, {side, kWallHeight, t});
  wall(scene, "wallCollider_", {0, y, -kHalfWidth - t / 2}, {side, kWallHeight, t});
  wall(scene, "wallColliderBackward", {-kHalfLength - t / 2, y, 0}, {t, kWallHeight, 2 * kHalfWidth});
  wall(scene, "YardWallCannon", {kHalfLength + t / 2, y, 0}, {t, kWallHeight, 2 * kHalfWidth});

  eng::Object& yard = scene.create("ColSphere");
  yard.setStatic(true);
  yard.setPosition({0, 2, 0});
  yard.add<eng::BoxCollider>(glm::vec3(2 * kHalfLength + 1, 6, 2 * kHalfWidth + 1)).setTrigger(true);

  eng::Object& muzzle = scene.create(std::string(game::RunAwayController::kSpawnPoint));
  muzzle.setPosition(kMuzzle);
}

/// The rock cannon at the yard's end: a black barrel on a wooden carriage, and a pile of shot.
void buildCannon(eng::Scene& scene, props::PropKit& kit) {
  const glm::vec3 at{kMuzzle.x + 1.5f, 0, 0};
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2.8f, 0.7f, 1.8f}, 0.12f, pal::kWoodDark), at + glm::vec3(0, 0.75f, 0));
  for (float z : {-1.05f, 1.05f})
    b.add(eng::kit::cylinder(0.75f, 0.25f, pal::kWood, 16, 0.05f), at + glm::vec3(-0.2f, 0.75f, z),
          {90, 0, 0});
  // The barrel, pointing along -x over the yard, with a muzzle ring.
  b.add(eng::kit::cylinder(0.62f, 2.8f, pal::kMetalDark, 18, 0.08f), at + glm::vec3(-0.9f, 1.35f, 0),
        {0, 0, -80});
  b.add(eng::kit::cylinder(0.74f, 0.3f, pal::kMetal, 18), at + glm::vec3(-2.25f, 1.6f, 0), {0, 0, -80});
  b.add(eng::kit::sphere(0.55f, pal::kMetalDark, 10), at + glm::vec3(0.6f, 1.2f, 0));
  props::place(scene, "RockCannon", props::share(b.build(), 0.2f));
  for (int k = 0; k < 5; ++k)
    props::place(scene, "ShotPile", kit.rock(k),
                 {.at = {kHalfLength + 2.2f + 0.6f * float(k % 2), 0.4f, 5.5f + 0.7f * float(k / 2)},
                  .yaw = float(k * 61),
                  .scale = 0.7f});
}

/// Red desert out to the hills: mesas, boulders, cacti and a few crates by the walls.
void buildDesert(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Desert", props::share(eng::kit::ground({400, 400}, pal::kSand, 30, 0.08f), 0),
               {.at = {0, -0.05f, 0}});
  props::place(scene, "Hills", kit.hillRing(60, 180, pal::kSandDark), {.at = {0, -0.05f, 0}});
  MeshBuilder mesas, cacti;
  for (int k = 0; k < 9; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 9 + 0.3f;
    const float r = 46 + 8 * std::sin(float(k) * 1.9f);
    const float h = 6 + 3 * float(k % 3);
    const glm::vec3 p{std::cos(a) * r, 0, std::sin(a) * r + 10};
    mesas.add(eng::kit::cylinder(5 + float(k % 2) * 2, h, kSandstone, 9), p + glm::vec3(0, h / 2, 0));
    mesas.add(eng::kit::cylinder(5.4f + float(k % 2) * 2, 0.8f, kSandstoneDark, 9), p + glm::vec3(0, h, 0));
  }
  for (int k = 0; k < 16; ++k) {
    const float a = float(k) * 2.3f;
    const float r = 24 + float(k % 5) * 3.5f;
    const glm::vec3 p{std::cos(a) * r, 0, std::sin(a) * r * 0.8f + 4};
    const float h = 1.8f + 0.4f * float(k % 3);
    cacti.add(eng::kit::capsule(0.35f, h, kCactus, 8), p + glm::vec3(0, h / 2 + 0.3f, 0));
    cacti.add(eng::kit::capsule(0.22f, 0.8f, kCactus, 8), p + glm::vec3(0.5f, h * 0.6f, 0), {0, 0, -30});
  }
  props::place(scene, "Mesas", props::share(mesas.build(), 0.3f));
  props::place(scene, "Cacti", props::share(cacti.build(), 0.2f));
  for (int k = 0; k < 14; ++k) {
    const float a = float(k) * 2.7f + 0.4f;
    const float r = 21 + float(k % 4) * 4;
    props::place(
        scene, "DesertRock", kit.rock(k),
        {.at = {std::cos(a) * r, 0.3f, std::sin(a) * r * 0.8f}, .yaw = float(k * 47), .scale = 1.6f});
  }
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Crate", kit.crate(1.2f),
                 {.at = {-kHalfLength - 2.2f, 0.6f, -6 + 4 * float(k)}, .yaw = float(k * 23)});
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 41 % 120) - 60, 30 + float(k % 3) * 4, 70 + float(k * 17 % 40)}, .scale = 3});
}

/// A boulder for the cannon: a heavy round body with the hurting ball's component.
eng::Object& buildRockTemplate(eng::Scene& scene, props::PropKit& kit, int variant) {
  eng::Object& rock = scene.create("RockPrefab");
  rock.setRotation(glm::quatLookAt(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)));  // it flies along -x
  auto& body = rock.add<eng::RigidBody>();
  body.setMass(kRockMass);
  body.setDrag(0.05f);
  // Smooth, so that it glides on across the yard instead of coming to rest in it.
  rock.add<eng::SphereCollider>(kRockRadius).setFriction(0);
  rock.add<game::runAwayBall>();
  eng::Object& look = scene.create("Look", &rock);
  look.add<eng::MeshRenderer>(kit.rock(variant));
  look.setLocalScale(glm::vec3(kRockRadius * 1.15f));
  rock.setActive(false);
  return rock;
}

}  // namespace

void buildRunAway(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kDesertFort, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildYardFloor(scene);
  buildCannon(scene, kit);
  buildDesert(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "RunAway";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::RunAwayController>();
  };
  // Blue and Green on the near and far side of the yard's left half, Red and Yellow nearer the
  // middle; all face the cannon.
  recipe.starts = {glm::vec3{-10, 0, -4}, glm::vec3{-3, 0, -4}, glm::vec3{-10, 0, 4}, glm::vec3{-3, 0, 4}};
  recipe.startYaw = {90, 90, 90, 90};
  recipe.sticks = true;
  recipe.scoreBadges = false;  // nobody scores: the last one standing wins
  recipe.rule = game::ArenaReferee::Rule::LastOneLeft;
  recipe.endWord = "runAway";
  recipe.matchSteps = 60;
  recipe.camera = {.anchor = {0, 0, 0.5f}, .tilt = 56, .distance = 36, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);

  auto& thrower = dynamic_cast<game::RunAwayController&>(*yard.players[0]);
  for (int variant : {1, 3}) thrower.rockPrefabs.push_back(buildRockTemplate(scene, kit, variant).ref());
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.runaway.older");
}

}  // namespace scenes::older
