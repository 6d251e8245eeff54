// War ships: a harbour basin between stone quays, open to the sea on the far side. Four gunboats
// turn on the spot until their button is held, then fire from the bow gun and steam straight
// ahead; one shell sinks a ship, and the last one afloat wins.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/tank_bullet.h"
#include "games/arena/tank_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tank_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "WarShips";

constexpr glm::vec2 kBasin{16, 10};   // the basin's half-size, inside the quays
constexpr float kWaterLevel = 0.35f;  // a ship's body rests on y = 0, its hull a little under this
constexpr float kQuayTop = 1.6f;
constexpr float kWallHeight = 4;
constexpr glm::vec2 kStart{10, 5.5f};

constexpr glm::vec4 kQuay = pal::rgb(178, 170, 156);
constexpr glm::vec4 kQuayDark = pal::rgb(132, 126, 116);
constexpr glm::vec4 kHullBottom = pal::rgb(150, 52, 44);
constexpr glm::vec4 kDeck = pal::rgb(226, 222, 210);
constexpr glm::vec4 kGrey = pal::rgb(128, 138, 150);
constexpr glm::vec4 kGreyDark = pal::rgb(84, 92, 104);
constexpr glm::vec4 kBuoyRed = pal::rgb(220, 64, 52);

/// A gunboat in a colour, bow along -z: hull, deck, bridge, funnel and the bow gun.
eng::MeshPtr shipMesh(game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const std::vector<glm::vec2> plan{{-0.8f, 1.9f}, {0.8f, 1.9f}, {0.85f, -0.6f}, {0, -2.4f}, {-0.85f, -0.6f}};
  const std::vector<glm::vec2> deck{
      {-0.65f, 1.75f}, {0.65f, 1.75f}, {0.7f, -0.6f}, {0, -2.1f}, {-0.7f, -0.6f}};
  MeshBuilder b;
  // The plan lies in xy and is laid flat: its y runs along z, the depth up the hull.
  b.add(eng::kit::extrusion(plan, 0.35f, kHullBottom, 0.04f), {0, 0.17f, 0}, {90, 0, 0});
  b.add(eng::kit::extrusion(plan, 0.5f, c.base, 0.06f), {0, 0.6f, 0}, {90, 0, 0});
  b.add(eng::kit::extrusion(deck, 0.06f, c.light, 0), {0, 0.86f, 0}, {90, 0, 0});
  b.add(eng::kit::roundedBox({1.0f, 0.7f, 1.1f}, 0.12f, kGrey, 2), {0, 1.2f, 0.6f});
  b.add(eng::kit::roundedBox({0.9f, 0.22f, 0.5f}, 0.06f, kGreyDark, 1), {0, 1.48f, 0.3f});  // the windows
  b.add(eng::kit::cylinder(0.22f, 0.7f, c.dark, 10, 0.03f), {0, 1.6f, 1.25f});
  b.add(eng::kit::cylinder(0.23f, 0.12f, kGreyDark, 10), {0, 2.0f, 1.25f});
  b.add(eng::kit::cylinder(0.36f, 0.26f, kGrey, 12, 0.05f), {0, 1.02f, -0.9f});
  b.add(eng::kit::cylinder(0.1f, 1.1f, kGreyDark, 8, 0.02f), {0, 1.08f, -1.45f}, {90, 0, 0});
  b.add(eng::kit::sphere(0.12f, c.light, 4), {0, 1.65f, 0.75f});  // the mast's lamp
  return props::share(b.build(), 0.1f);
}

eng::MeshPtr quayMesh(glm::vec3 size) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox(size, 0.1f, kQuayDark, 1), {0, size.y / 2 - 1, 0});
  b.add(eng::kit::roundedBox({size.x, 0.12f, size.z}, 0.04f, kQuay, 1), {0, size.y - 1 + 0.03f, 0});
  return props::share(b.build(), 0.25f);
}

/// The basin: water out to the horizon, the sea bed that carries the ships, and the quays round
/// three sides with the unseen wall of the harbour mouth, all stopping shells.
void buildBasin(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Sea", props::share(eng::kit::ground({600, 600}, pal::kWater, 40, 0.05f), 0),
               {.at = {0, kWaterLevel, 0}});
  eng::Object& bed = scene.create("SeaBed");
  bed.setStatic(true);
  bed.add<eng::BoxCollider>(glm::vec3(200, 1, 200)).setCentre({0, -0.5f, 0});

  struct Quay {
    glm::vec3 at, size;
  };
  const Quay quays[] = {{{0, 0, kBasin.y + 3}, {2 * kBasin.x + 12, kQuayTop + 1, 6}},
                        {{kBasin.x + 3, 0, -2}, {6, kQuayTop + 1, 2 * kBasin.y + 4}},
                        {{-kBasin.x - 3, 0, -2}, {6, kQuayTop + 1, 2 * kBasin.y + 4}}};
  for (const Quay& q : quays) {
    eng::Object& o = props::place(scene, "Quay", quayMesh(q.size), {.at = q.at});
    o.setTag(std::string(game::TankBullet::kMapCollider));
    o.add<eng::BoxCollider>(glm::vec3(q.size.x, kWallHeight + 1, q.size.z))
        .setCentre({0, kWallHeight / 2 - 0.5f, 0});
  }
  eng::Object& mouth = scene.create("HarbourMouth");
  mouth.setStatic(true);
  mouth.setTag(std::string(game::TankBullet::kMapCollider));
  // Thicker than a shell's step, so that none slips through.
  mouth.setPosition({0, 0, -kBasin.y - 2});
  mouth.add<eng::BoxCollider>(glm::vec3(2 * kBasin.x, kWallHeight, 4)).setCentre({0, kWallHeight / 2, 0});

  // Bollards and tyres along the quays' edges.
  MeshBuilder edge;
  for (float x = -kBasin.x + 1; x < kBasin.x; x += 4)
    edge.add(eng::kit::cylinder(0.22f, 0.5f, kGreyDark, 8), {x, kQuayTop, kBasin.y + 0.6f});
  for (float side : {-1.0f, 1.0f})
    for (float z = -kBasin.y + 1; z < kBasin.y; z += 4) {
      edge.add(eng::kit::cylinder(0.22f, 0.5f, kGreyDark, 8), {side * (kBasin.x + 0.6f), kQuayTop, z});
      edge.add(eng::kit::cylinder(0.45f, 0.25f, pal::rgb(46, 44, 48), 10),
               {side * (kBasin.x + 0.05f), 0.9f, z + 2}, {0, 0, 90});
    }
  props::place(scene, "QuayEdge", props::share(edge.build(), 0.1f));

  // Breakwaters out in the sea on either side of the mouth, with a light at each head.
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Breakwater", quayMesh({4, 2, 18}),
                 {.at = {side * (kBasin.x + 3), 0, -kBasin.y - 12}});
    MeshBuilder light;
    light.add(eng::kit::cylinder(0.8f, 4, side < 0 ? kBuoyRed : pal::kGrass, 12, 0.1f), {0, 1, 0});
    light.add(eng::kit::cylinder(0.9f, 0.3f, kDeck, 12), {0, 3, 0});
    light.add(eng::kit::cone(0.9f, 1, kGreyDark, 12), {0, 5, 0});
    props::place(scene, "HarbourLight", props::share(light.build(), 0.2f),
                 {.at = {side * (kBasin.x + 3), 0, -kBasin.y - 20}});
  }
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 120) - 60, 34 + float(k % 3) * 4, 70 + float(k * 13 % 40)}, .scale = 3});
}

eng::MeshPtr warehouseMesh(glm::vec4 wall, glm::vec4 roof) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({8, 5, 6}, 0.1f, wall, 1), {0, 2.5f, 0});
  b.add(eng::kit::extrusion({{-4.4f, 0}, {4.4f, 0}, {0, 1.8f}}, 6.4f, roof, 0.05f), {0, 5, 0});
  b.add(eng::kit::roundedBox({2.4f, 3, 0.1f}, 0.05f, pal::darker(wall, 0.4f)), {0, 1.5f, -3.02f});
  return props::share(b.build(), 0.2f);
}

eng::MeshPtr craneMesh() {
  MeshBuilder b;
  for (float x : {-1.2f, 1.2f})
    for (float z : {-1.2f, 1.2f})
      b.add(eng::kit::roundedBox({0.3f, 7, 0.3f}, 0.05f, pal::kStraw, 1), {x, 3.5f, z});
  b.add(eng::kit::roundedBox({3, 1.2f, 3}, 0.1f, pal::kStraw, 1), {0, 7.5f, 0});
  b.add(eng::kit::roundedBox({0.5f, 0.5f, 11}, 0.05f, pal::kStraw, 1), {0, 8.4f, -3.5f});
  b.add(eng::kit::cylinder(0.04f, 3, kGreyDark, 4), {0, 5.4f, -8.5f});
  return props::share(b.build(), 0.2f);
}

/// The harbour round the basin: warehouses and cranes on the quays, crates and barrels, and
/// buoys on the water that one shell bursts.
void buildHarbour(eng::Scene& scene, props::PropKit& kit) {
  const glm::vec4 walls[] = {pal::rgb(196, 110, 80), pal::rgb(214, 196, 150), pal::rgb(120, 150, 170)};
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Warehouse", warehouseMesh(walls[k % 3], k % 2 ? pal::kRoofSlate : pal::kRoofRed),
                 {.at = {-15 + 10.0f * float(k), kQuayTop, kBasin.y + 9}});
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Crane", craneMesh(),
                 {.at = {side * (kBasin.x + 3.5f), kQuayTop, 4}, .yaw = side * 90});
    for (int k = 0; k < 3; ++k)
      props::place(scene, "Crate", kit.crate(1.2f),
                   {.at = {side * (kBasin.x + 4 + float(k % 2)), kQuayTop, -6 + 1.4f * float(k)},
                    .yaw = 20.0f * float(k)});
    props::place(scene, "Barrel", kit.barrel(), {.at = {side * (kBasin.x + 2), kQuayTop, -8}});
  }
  for (int k = 0; k < 30; ++k) {
    const float a = glm::radians(6.0f * float(k) + 10);
    props::place(scene, "Tree", kit.tree(k % 3 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = {std::cos(a) * 40, kQuayTop, kBasin.y + 16 + std::sin(a) * 8}, .scale = 1.6f});
  }
  MeshBuilder land;
  land.add(eng::kit::roundedBox({160, kQuayTop + 1, 50}, 0.2f, pal::kGrass, 1),
           {0, kQuayTop / 2 - 0.6f, kBasin.y + 30});
  props::place(scene, "Shore", props::share(land.build(), 0.2f));
  props::place(scene, "Hills", kit.hillRing(60, 200, pal::kGrass), {.at = {0, kQuayTop - 0.3f, 40}});

  // Buoys and floating barrels in the basin: cover that one shell bursts.
  MeshBuilder buoy;
  buoy.add(eng::kit::cylinder(0.6f, 1.4f, kBuoyRed, 12, 0.1f), {0, 0.7f, 0});
  buoy.add(eng::kit::cylinder(0.62f, 0.25f, kDeck, 12), {0, 1.0f, 0});
  buoy.add(eng::kit::cone(0.4f, 0.8f, kBuoyRed, 10), {0, 1.4f, 0});
  const eng::MeshPtr buoyLook = props::share(buoy.build(), 0.2f);
  const glm::vec3 buoys[] = {{-5, 0, 0}, {5, 0, 0}, {0, 0, 4.5f}, {0, 0, -4.5f}, {-11, 0, 0}, {11, 0, 0}};
  for (const glm::vec3& at : buoys)
    props::place(scene, "Buoy", buoyLook, {.at = at, .collision = props::Collision::Box})
        .setTag(std::string(game::TankBullet::kMapDestroyable));
}

}  // namespace

void buildWarShipsArena(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSeaside, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildBasin(scene, kit);
  buildHarbour(scene, kit);

  YardRecipe recipe = tankYardRecipe(
      kGame, "warShips", kStart,
      {.mesh = shipMesh,
       .lift = -0.1f,
       .barrel = {0, 0.08f, -0.57f},  // the muzzle just off the bow
       .hudHeight = 3,
       .addShell = [](eng::Object& o) -> game::TankBullet& { return o.add<game::WarShipCannon>(); },
       .tankFiring = "cannonFire"});
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::WarShipController>();
  };
  recipe.bodySize = {1.8f, 1.4f, 4.2f};
  Yard yard = buildYard(scene, recipe);
  maps::addHint(scene, yard.parts, "hint.warships.older");
}

}  // namespace scenes::older
