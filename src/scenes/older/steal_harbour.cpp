// Steal: a harbour quay with two piles of cash sacks by the warehouses and four boats moored at
// the far edge, one in each colour. A player who bumps into a pile takes a sack, crosses the road
// where two delivery vans keep driving by, and brings it aboard a boat: the point goes to the
// boat's colour, whoever brings it. A van that catches a player knocks it out, sack and all, and
// the player is back on its feet where it fell three seconds later.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/tweens.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/far_shore.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Steal";

// The quay: from the warehouses (-z) to its edge over the water (+z); the road crosses it.
constexpr float kHalfWidth = 19;
constexpr float kBack = -12, kEdge = 7;
constexpr float kRoadNear = -4.6f, kRoadFar = 0.6f;
constexpr float kLaneRight = -3.3f, kLaneLeft = -0.7f;  // the vans' lanes, each driving its way
constexpr float kVanTravel = 36;                        // from off the picture to off the other side
constexpr float kVanTime = 4.2f;                        // seconds a crossing
constexpr float kSeaLevel = -1.2f;
// Blue, Red, Green, Yellow: the outer two wide of the score badges in the top corners.
constexpr std::array<float, 4> kBoatX{-16.5f, 6, -6, 16.5f};
constexpr std::array<float, 2> kPileX{-5.5f, 5.5f};
constexpr float kPileZ = -9.2f;

constexpr glm::vec4 kQuayStone = pal::rgb(184, 176, 160);
constexpr glm::vec4 kQuayStoneDark = pal::rgb(140, 132, 118);
constexpr glm::vec4 kPlanks = pal::rgb(176, 128, 82);
constexpr glm::vec4 kBurlap = pal::rgb(214, 182, 126);
constexpr glm::vec4 kBurlapDark = pal::rgb(172, 140, 90);
constexpr glm::vec4 kHull = pal::rgb(244, 242, 234);
constexpr glm::vec4 kHullBottom = pal::rgb(70, 82, 104);
constexpr glm::vec4 kWarehouse = pal::rgb(206, 170, 128);

/// A sack of cash: a round burlap sack, tied at the neck, with a green money band.
eng::Mesh sackMesh(float s) {
  MeshBuilder b;
  b.add(eng::kit::sphere(0.55f * s, kBurlap, 6), {0, 0.5f * s, 0}, {0, 0, 0}, {1, 0.85f, 1});
  b.add(eng::kit::cylinder(0.2f * s, 0.25f * s, kBurlapDark, 8), {0, 1.0f * s, 0});
  b.add(eng::kit::sphere(0.17f * s, kBurlap, 4), {0, 1.18f * s, 0});
  b.add(eng::kit::cylinder(0.57f * s, 0.16f * s, pal::kCashGreen, 10), {0, 0.5f * s, 0});
  b.add(eng::kit::roundedBox({0.3f * s, 0.3f * s, 0.05f * s}, 0.03f * s, pal::kCashBand, 1),
        {0, 0.52f * s, -0.56f * s});
  return b.build();
}

/// A pile of sacks on a pallet: the "Bag" that hands out a sack at every bump.
void buildPile(eng::Scene& scene, glm::vec3 at) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2.6f, 0.3f, 2.2f}, 0.05f, pal::kWood, 1), {0, 0.15f, 0});
  for (float x : {-0.8f, 0.0f, 0.8f})
    b.add(eng::kit::roundedBox({0.2f, 0.05f, 2.2f}, 0.02f, pal::kWoodDark, 1), {x, 0.32f, 0});
  constexpr std::array<glm::vec3, 6> kSacks{{{-0.65f, 0.3f, -0.5f},
                                             {0.6f, 0.3f, -0.5f},
                                             {-0.6f, 0.3f, 0.55f},
                                             {0.65f, 0.3f, 0.5f},
                                             {0, 1.0f, 0},
                                             {0.1f, 0.3f, 0}}};
  for (std::size_t k = 0; k < kSacks.size(); ++k) {
    eng::Mesh sack = sackMesh(k == 4 ? 1.1f : 0.95f);
    b.add(sack, kSacks[k], {0, float(k) * 47, 0});
  }
  eng::Object& pile = props::place(scene, "Bag", props::share(b.build(), 0.15f), {.at = at});
  pile.add<eng::BoxCollider>(glm::vec3(2.6f, 2.2f, 2.2f)).setCentre({0, 1.1f, 0});
}

/// A moored boat in a colour, bow toward the sea: hull, deck, cabin and mast.
eng::MeshPtr boatMesh(game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const std::vector<glm::vec2> plan{{-1.8f, -3.2f}, {1.8f, -3.2f}, {1.9f, 1.4f}, {0, 4.0f}, {-1.9f, 1.4f}};
  const std::vector<glm::vec2> deck{
      {-1.55f, -3.0f}, {1.55f, -3.0f}, {1.65f, 1.3f}, {0, 3.6f}, {-1.65f, 1.3f}};
  MeshBuilder b;
  b.add(eng::kit::extrusion(plan, 0.7f, kHullBottom, 0.06f), {0, -0.35f, 0}, {-90, 0, 0});
  b.add(eng::kit::extrusion(plan, 0.8f, c.base, 0.08f), {0, 0.4f, 0}, {-90, 0, 0});
  b.add(eng::kit::extrusion(deck, 0.08f, pal::kWood, 0), {0, 0.82f, 0}, {-90, 0, 0});
  b.add(eng::kit::roundedBox({2.2f, 1.4f, 2.0f}, 0.15f, kHull, 2), {0, 1.55f, 0.2f});
  b.add(eng::kit::roundedBox({2.4f, 0.18f, 2.3f}, 0.06f, c.dark, 1), {0, 2.3f, 0.2f});
  b.add(eng::kit::roundedBox({2.25f, 0.4f, 0.1f}, 0.04f, pal::kGlass, 1), {0, 1.8f, -0.8f});
  b.add(eng::kit::cylinder(0.08f, 3.2f, pal::kWoodDark, 6), {0, 3.6f, 1.0f});
  b.add(eng::kit::sphere(0.14f, c.light, 4), {0, 5.2f, 1.0f});
  b.add(eng::kit::cylinder(0.35f, 0.25f, pal::kMetalDark, 10), {1.1f, 1.0f, -2.2f});
  return props::share(b.build(), 0.12f);
}

/// The boats on the water, each with its gangway onto the quay and, in front of it on the quay, a
/// mat in its colour over the volume where a sack is delivered. Returns the volumes by slot.
std::array<eng::Object*, 4> buildBoats(eng::Scene& scene) {
  std::array<eng::Object*, 4> volumes{};
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    const float x = kBoatX[i];
    eng::Object& boat = props::place(scene, fmt::format("Boat_{}", game::colourWord(slot)), boatMesh(slot),
                                     {.at = {x, kSeaLevel + 0.3f, kEdge + 4.8f}});
    boat.setLocalScale(glm::vec3(1.1f));
    MeshBuilder plank;
    plank.add(eng::kit::roundedBox({1.4f, 0.12f, 2.6f}, 0.04f, kPlanks, 1), {0, 0, 0}, {-8, 0, 0});
    for (float side : {-0.7f, 0.7f})
      plank.add(eng::kit::cylinder(0.05f, 0.8f, pal::kWoodDark, 6), {side, 0.4f, 0});
    props::place(scene, "Gangway", props::share(plank.build(), 0.1f), {.at = {x, 0.1f, kEdge + 1.2f}});
    MeshBuilder mat;
    mat.add(eng::kit::roundedBox({4.2f, 0.04f, 2.6f}, 0.3f, pal::player(slot).base, 2), {0, 0.02f, 0});
    mat.add(eng::kit::roundedBox({3.6f, 0.05f, 2.0f}, 0.25f, pal::player(slot).light, 2), {0, 0.04f, 0});
    props::place(scene, "BoatMat", props::share(mat.build(), 0), {.at = {x, 0, kEdge - 1.5f}});
    eng::Object& volume = scene.create(fmt::format("boatTrigger_{}", game::colourWord(slot)));
    volume.setStatic(true);
    volume.setPosition({x, 1.5f, kEdge - 1.2f});
    volume.add<eng::BoxCollider>(glm::vec3(4.2f, 3, 2.4f)).setTrigger(true);
    volumes[i] = &volume;
  }
  return volumes;
}

/// The quay's stone top, the road across it, the bollards and the unseen walls at its sides.
void buildQuay(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder top;
  const float depth = kEdge - kBack + 6;
  const float middle = (kEdge + kBack - 6) / 2;
  top.add(eng::kit::roundedBox({140, 0.06f, kRoadFar - kRoadNear}, 0.02f, pal::kAsphalt, 1),
          {0, 0.03f, (kRoadNear + kRoadFar) / 2});
  for (float x = -68; x < 68; x += 4)
    top.add(eng::kit::roundedBox({2, 0.02f, 0.22f}, 0.01f, pal::kRoadLine, 1),
            {x, 0.07f, (kRoadNear + kRoadFar) / 2});
  for (float z : {kRoadNear - 0.15f, kRoadFar + 0.15f})
    top.add(eng::kit::roundedBox({140, 0.1f, 0.3f}, 0.03f, pal::kConcrete, 1), {0, 0.05f, z});
  top.add(eng::kit::roundedBox({140, 0.04f, depth}, 0.02f, kQuayStone, 1), {0, -0.02f, middle});
  // Paving joints, so that the wide stone reads as a quay.
  for (float z = kBack - 4; z < kEdge; z += 2.2f)
    if (z < kRoadNear - 0.4f || z > kRoadFar + 0.4f)
      top.add(eng::kit::roundedBox({140, 0.01f, 0.06f}, 0, kQuayStoneDark, 1), {0, 0.005f, z});
  top.add(eng::kit::roundedBox({140, 2.4f, 0.6f}, 0.1f, kQuayStoneDark, 1), {0, -1.2f, kEdge + 0.3f});
  eng::Object& quay = props::place(scene, "Quay", props::share(top.build(), 0.1f));
  quay.add<eng::BoxCollider>(glm::vec3(140, 1, depth)).setCentre({0, -0.5f, middle});

  MeshBuilder bollards;
  for (float x = -30; x <= 30; x += 3)
    if (std::fabs(std::fmod(std::fabs(x) + 100, 9.0f) - 4.5f) > 1.5f) {
      bollards.add(eng::kit::cylinder(0.22f, 0.55f, pal::kMetalDark, 8), {x, 0.28f, kEdge - 0.25f});
      bollards.add(eng::kit::cylinder(0.3f, 0.1f, pal::kMetalDark, 8), {x, 0.58f, kEdge - 0.25f});
    }
  props::place(scene, "Bollards", props::share(bollards.build(), 0.2f));

  auto wall = [&](glm::vec3 centre, glm::vec3 size) {
    eng::Object& w = scene.create("QuayWall");
    w.setStatic(true);
    w.setPosition(centre);
    w.add<eng::BoxCollider>(size);
  };
  wall({0, 1.5f, kEdge + 0.4f}, {2 * kHalfWidth + 2, 3, 0.8f});
  wall({0, 1.5f, kBack - 0.5f}, {2 * kHalfWidth + 2, 3, 1});
  for (float side : {-1.0f, 1.0f})
    wall({side * (kHalfWidth + 0.5f), 1.5f, (kBack + kEdge) / 2}, {1, 3, kEdge - kBack});

  // Stacks of crates and barrels at both ends mark where the quay stops.
  for (float side : {-1.0f, 1.0f}) {
    for (int k = 0; k < 4; ++k)
      props::place(
          scene, "Crate", kit.crate(1.3f),
          {.at = {side * (kHalfWidth + 1.2f), 0.65f, kBack + 1.5f + float(k) * 1.5f}, .yaw = float(k * 17)});
    props::place(scene, "Crate", kit.crate(1.1f),
                 {.at = {side * (kHalfWidth + 1.2f), 1.85f, kBack + 2.2f}, .yaw = 30});
    for (int k = 0; k < 2; ++k)
      props::place(scene, "Barrel", kit.barrel(),
                   {.at = {side * (kHalfWidth + 1.0f), 0, kRoadFar + 1.5f + float(k) * 1.3f}});
    props::place(scene, "Lamp", kit.lampPost(4.6f),
                 {.at = {side * (kHalfWidth - 0.5f), 0, kRoadNear - 0.9f}});
  }
}

/// Warehouses at both ends of the quay, their doors open toward the sacks, and goods on the
/// near side of the quay, all low enough that the camera sees over them.
void buildWarehouses(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 2; ++k) {
      const float z = kBack + 1 - float(k) * 11;
      const float h = 8 + float(k) * 2;
      const float x = side * (kHalfWidth + 7.5f);
      const glm::vec4 wall = k == 0 ? kWarehouse : pal::kWallBrick;
      b.add(eng::kit::roundedBox({12, h, 10}, 0.2f, wall, 1), {x, h / 2, z});
      b.add(eng::kit::roundedBox({12.6f, 0.5f, 10.6f}, 0, pal::kRoofSlate, 1), {x, h + 0.25f, z});
      b.add(eng::kit::roundedBox({0.2f, 4.2f, 4}, 0, pal::kWoodDark, 1), {x - side * 6.05f, 2.1f, z});
      b.add(eng::kit::roundedBox({0.3f, 0.3f, 4.4f}, 0, pal::kWood, 1), {x - side * 6.1f, 4.35f, z});
      for (float wz : {-3.2f, 3.2f})
        b.add(eng::kit::roundedBox({0.15f, 1.2f, 1.6f}, 0, pal::kGlass, 1),
              {x - side * 6.05f, h - 2.4f, z + wz});
    }
  // Rails along the near side of the quay, where the goods trains come in.
  for (float z : {kBack - 3.2f, kBack - 1.8f})
    b.add(eng::kit::roundedBox({140, 0.12f, 0.16f}, 0, pal::kMetalDark, 1), {0, 0.06f, z});
  for (float x = -40; x < 40; x += 1.6f)
    b.add(eng::kit::roundedBox({0.5f, 0.06f, 2.2f}, 0, pal::kWoodDark, 1), {x, 0.02f, kBack - 2.5f});
  props::place(scene, "Warehouses", props::share(b.build(), 0.25f));
  for (int k = 0; k < 3; ++k)
    props::place(scene, "Crate", kit.crate(1.1f),
                 {.at = {-15 + float(k) * 6 + float(k % 2), 0.55f, kBack - 5.5f - float(k % 3)},
                  .yaw = float(k * 29)});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Barrel", kit.barrel(),
                 {.at = {-9 + float(k) * 6.5f, 0, kBack - 7.5f + float(k % 2)}});
}

/// The two vans: triggers that drive across the road for ever, each its own way.
void buildVans(eng::Scene& scene) {
  struct Lane {
    std::string_view name;
    float z, from, yaw;
    cars::Style style;
  };
  const std::array<Lane, 2> lanes{{
      {"car_Right",
       kLaneRight,
       -kVanTravel,
       -90,
       {cars::Kind::Van, pal::rgb(236, 238, 240), pal::rgb(60, 64, 76)}},
      {"car_Left",
       kLaneLeft,
       kVanTravel,
       90,
       {cars::Kind::Pickup, pal::rgb(236, 166, 58), pal::rgb(70, 60, 52)}},
  }};
  for (const Lane& lane : lanes) {
    eng::Object& van = cars::build(scene, std::string(lane.name), lane.style);
    van.setPosition({lane.from, 0, lane.z});
    van.setEuler({0, lane.yaw, 0});
    auto& body = van.add<eng::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    const glm::vec3 size = cars::sizeOf(lane.style.kind);
    auto& box = van.add<eng::BoxCollider>(glm::vec3(size.x, size.y, size.z));
    box.setCentre({0, size.y / 2, 0});
    box.setTrigger(true);
    if (eng::Tweens* tweens = scene.services().tweens)
      tweens->move(van, {-lane.from, 0, lane.z}, kVanTime, {.ease = eng::Ease::Linear, .loops = -1});
  }
}

/// Beyond the boats the open sea, a lighthouse on a breakwater, and gulls' clouds.
void buildSeaside(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({30, 1.6f, 3}, 0.3f, pal::kRock, 2), {-30, kSeaLevel + 0.5f, 34});
  b.add(eng::kit::cylinder(1.4f, 8, pal::kWallCream, 14), {-16, kSeaLevel + 5, 34});
  for (int k = 0; k < 3; ++k)
    b.add(eng::kit::cylinder(1.45f, 0.9f, pal::kFlagRed, 14), {-16, kSeaLevel + 2.5f + float(k) * 2.4f, 34});
  b.add(eng::kit::cylinder(1.0f, 1.2f, pal::kLampLight, 10), {-16, kSeaLevel + 9.6f, 34});
  b.add(eng::kit::cone(1.3f, 1.1f, pal::kFlagRed, 12), {-16, kSeaLevel + 10.8f, 34});
  props::place(scene, "Breakwater", props::share(b.build(), 0.2f));
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 110) - 55, 26 + float(k % 3) * 4, 60 + float(k * 19 % 30)}, .scale = 3});
}

}  // namespace

void buildSteal(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSeaside, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildQuay(scene, kit);
  buildWarehouses(scene, kit);
  for (float x : kPileX) buildPile(scene, {x, 0, kPileZ});
  const std::array<eng::Object*, 4> boats = buildBoats(scene);
  buildVans(scene);
  buildSeaside(scene, kit);

  StealRecipe recipe;
  recipe.yard.gameType = kGame;
  recipe.yard.endWord = "steal";
  // Between the piles, clear of the sticks in the bottom corners.
  recipe.yard.starts = {glm::vec3{-1.8f, 0, -10}, glm::vec3{1.8f, 0, -10}, glm::vec3{-1.8f, 0, -7},
                        glm::vec3{1.8f, 0, -7}};
  recipe.yard.startYaw = {0, 0, 0, 0};
  recipe.yard.matchSteps = 60;
  recipe.yard.camera = {.anchor = {0, 0, 0}, .tilt = 54, .distance = 36, .fieldOfView = 44};
  recipe.carried = [](eng::Scene&, eng::Object& head, game::Slot) {
    head.add<eng::MeshRenderer>(props::share(sackMesh(0.9f), 0.15f));
  };
  StealYard yard = buildStealYard(scene, recipe);
  setScorePoints(yard, boats);
  // Each bot fetches from the pile on its side of the quay.
  const std::vector<eng::Object*> piles = scene.findAll("Bag");
  if (piles.size() == kPileX.size())
    for (std::size_t i = 0; i < 4; ++i)
      yard.players[i]->thisPlayer_TargetCash = piles[recipe.yard.starts[i].x < 0 ? 0 : 1]->ref();
  maps::addHint(scene, yard.yard.parts, "hint.steal.older");
  kit::addFarShore(scene, {.level = kSeaLevel, .rise = 60});
}

}  // namespace scenes::older
