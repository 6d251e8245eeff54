// Tanks: a small training ground of churned mud inside sandbag walls. Four one-button tanks turn
// in place until their button is held, then fire a shell and drive straight along their barrel;
// one shell or a touch of a spinning saw wrecks a tank, and the last tank left wins.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/tank_bullet.h"
#include "games/arena/tank_controller.h"
#include "games/guns/wheel_spin.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/guns_arena.h"
#include "scenes/maps/guns_dressing.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tank_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Tanks";

constexpr glm::vec2 kHalf{15, 10};  // the ground inside its walls
constexpr float kWallHeight = 4;    // the walls that stop shells, higher than a barrel
constexpr float kWallThickness = 4;
constexpr glm::vec2 kStart{10, 6};  // the tanks start in the corners

constexpr glm::vec4 kMud = pal::rgb(150, 112, 78);
constexpr glm::vec4 kMudDark = pal::rgb(118, 86, 60);
constexpr glm::vec4 kScrub = pal::rgb(150, 160, 92);
constexpr glm::vec4 kScrubDark = pal::rgb(118, 128, 74);
constexpr glm::vec4 kSandbag = pal::rgb(176, 160, 112);
constexpr glm::vec4 kBlock = pal::rgb(180, 178, 170);
constexpr glm::vec4 kSteel = pal::rgb(200, 206, 214);
constexpr glm::vec4 kHazard = pal::rgb(250, 214, 60);

/// The ground: a mud yard with tread marks, the land and hills beyond, and the body of both.
void buildGround(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, kScrub, 40, 0.2f), 0),
               {.at = {0, -0.3f, 0}});  // its bumps stay under the yard
  props::place(scene, "Hills", kit.hillRing(40, 130, kScrubDark), {.at = {0, -0.2f, 0}});
  MeshBuilder yard;
  yard.add(eng::kit::roundedBox({2 * kHalf.x + 3, 0.1f, 2 * kHalf.y + 3}, 0.05f, kMudDark, 1),
           {0, -0.04f, 0});
  yard.add(eng::kit::roundedBox({2 * kHalf.x, 0.1f, 2 * kHalf.y}, 0.05f, kMud, 1), {0, -0.02f, 0});
  const guns::Tracks treads[] = {
      {.from = {-kHalf.x + 2, 3}, .yaw = 60, .turn = 70, .length = 24, .gauge = 1.4f},
      {.from = {kHalf.x - 2, -2}, .yaw = -70, .turn = -80, .length = 22, .gauge = 1.4f},
      {.from = {-4, -kHalf.y + 1}, .yaw = 20, .turn = 100, .length = 18, .gauge = 1.4f}};
  for (const guns::Tracks& t : treads) guns::addTracks(yard, t, kMudDark);
  props::place(scene, "TrainingGround", props::share(yard.build(), 0.05f));

  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setTag(std::string(game::TankBullet::kMapCollider));
  ground.add<eng::BoxCollider>(glm::vec3(400, 1, 400)).setCentre({0, -0.5f, 0});
}

/// The four walls that stop shells and tanks, each behind a sandbag wall (a low one on the
/// camera's side, so that nothing hides the ground).
void buildWalls(eng::Scene& scene) {
  struct Wall {
    glm::vec3 at;
    glm::vec3 size;
  };
  // Thicker than a shell's step, so that none slips through.
  constexpr float t = kWallThickness;
  const Wall walls[] = {{{0, 0, kHalf.y + t / 2}, {2 * (kHalf.x + t), kWallHeight, t}},
                        {{0, 0, -kHalf.y - t / 2}, {2 * (kHalf.x + t), kWallHeight, t}},
                        {{kHalf.x + t / 2, 0, 0}, {t, kWallHeight, 2 * (kHalf.y + t)}},
                        {{-kHalf.x - t / 2, 0, 0}, {t, kWallHeight, 2 * (kHalf.y + t)}}};
  for (const Wall& w : walls) {
    eng::Object& o = scene.create("TankWall");
    o.setStatic(true);
    o.setTag(std::string(game::TankBullet::kMapCollider));
    o.setPosition(w.at);
    o.add<eng::BoxCollider>(w.size).setCentre({0, w.size.y / 2, 0});
  }
  props::place(scene, "Sandbags", guns::sandbagWall(2 * kHalf.x + 2, 3, kSandbag),
               {.at = {0, 0, kHalf.y + 0.6f}});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "Sandbags", guns::sandbagWall(2 * kHalf.y + 2, 3, kSandbag),
                 {.at = {side * (kHalf.x + 0.6f), 0, 0}, .yaw = 90});
  props::place(scene, "Sandbags", guns::sandbagWall(2 * kHalf.x + 2, 1, kSandbag),
               {.at = {0, 0, -kHalf.y - 0.6f}});
}

eng::MeshPtr blockMesh() {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2.4f, 1.6f, 2.4f}, 0.15f, kBlock, 2), {0, 0.8f, 0});
  for (float y : {0.5f, 1.1f})
    b.add(eng::kit::roundedBox({2.46f, 0.14f, 2.46f}, 0.04f, kHazard, 1), {0, y, 0});
  return props::share(b.build(), 0.2f);
}

/// Cover: concrete blocks that stop shells, and crates that one shell breaks.
void buildCover(eng::Scene& scene, props::PropKit& kit) {
  const glm::vec3 blocks[] = {{-5, 0, 0}, {5, 0, 0}, {0, 0, 5.5f}, {0, 0, -5.5f}};
  for (const glm::vec3& at : blocks)
    props::place(scene, "ConcreteBlock", blockMesh(),
                 {.at = at, .yaw = 0, .collision = props::Collision::Box})
        .setTag(std::string(game::TankBullet::kMapCollider));
  const glm::vec3 crates[] = {{-10, 0, 0}, {10, 0, 0}, {-3, 0, 7.5f}, {3, 0, -7.5f}, {-6, 0, -6}, {6, 0, 6}};
  int n = 0;
  for (const glm::vec3& at : crates)
    props::place(scene, "Crate", kit.crate(1.5f),
                 {.at = at, .yaw = 35.0f * float(n++), .collision = props::Collision::Box})
        .setTag(std::string(game::TankBullet::kMapDestroyable));
}

/// A spinning saw on a striped post: its blade turns about the post's x axis.
void buildChainsaw(eng::Scene& scene, glm::vec3 at, float yaw) {
  eng::Object& saw = scene.create("Chainsaw");
  saw.setPosition(at);
  saw.setEuler({0, yaw, 0});
  saw.add<eng::BoxCollider>(glm::vec3(0.6f, 2.6f, 2.6f)).setCentre({0, 1.3f, 0});
  MeshBuilder post;
  post.add(eng::kit::roundedBox({0.5f, 0.4f, 1.2f}, 0.08f, kHazard, 1), {0, 0.2f, 0});
  post.add(eng::kit::cylinder(0.16f, 1.4f, pal::kConcrete, 8), {-0.35f, 0.7f, 0});
  props::place(scene, "SawPost", props::share(post.build(), 0.2f), {}, &saw);
  MeshBuilder blade;
  blade.add(eng::kit::cylinder(1.1f, 0.08f, kSteel, 24), {0, 0, 0}, {0, 0, 90});
  for (int k = 0; k < 12; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 12;
    blade.add(eng::kit::cone(0.14f, 0.3f, kSteel, 4), {0, std::sin(a) * 1.2f, std::cos(a) * 1.2f},
              {glm::degrees(a), 0, 0});
  }
  blade.add(eng::kit::cylinder(0.25f, 0.14f, pal::kConcrete, 10), {0, 0, 0}, {0, 0, 90});
  // Not placed as scenery: it turns.
  eng::Object& spin = scene.create("Blade", &saw);
  spin.setLocalPosition({0, 1.4f, 0});
  spin.add<eng::MeshRenderer>(props::share(blade.build(), 0));
  spin.add<game::guns::WheelSpin>().degreesPerSecond = 720;
}

/// The camp round the ground: watchtowers, ammo boxes, tyres, flags and pines out to the hills.
void buildCamp(eng::Scene& scene, props::PropKit& kit) {
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Watchtower", guns::watchtower(kScrubDark),
                 {.at = {side * (kHalf.x + 5), 0, kHalf.y + 4}});
    props::place(scene, "TyreHeap", guns::tyreHeap(5), {.at = {side * (kHalf.x + 4), 0, -kHalf.y + 2}});
    props::place(scene, "AmmoBox", guns::ammoBox(), {.at = {side * (kHalf.x + 3), 0, 2}, .yaw = 90});
    props::place(scene, "AmmoBox", guns::ammoBox(), {.at = {side * (kHalf.x + 3.2f), 0, 3.4f}, .yaw = 80});
  }
  props::place(scene, "BarbedFence", guns::barbedFence(2 * kHalf.x + 10), {.at = {0, 0, -kHalf.y - 3}});
  props::place(scene, "CamouflageNet", guns::camouflageNet({8, 6}, kScrubDark),
               {.at = {-kHalf.x - 10, 0, 6}});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[std::size_t(k)]).base, 6),
                 {.at = {-9 + 6.0f * float(k), 0, kHalf.y + 2.5f}});
  for (int k = 0; k < 40; ++k) {
    const float a = glm::radians(9.0f * float(k) + 4);
    const float r = 30 + float(k % 3) * 6;
    props::place(scene, "Pine", kit.tree(props::TreeKind::Pine, k),
                 {.at = {std::cos(a) * r * 1.3f, 0, std::sin(a) * r}, .scale = 1.6f + float(k % 2) * 0.4f});
  }
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 120) - 60, 34 + float(k % 3) * 4, 70 + float(k * 13 % 40)}, .scale = 3});
}

}  // namespace

void buildTanksArena(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildGround(scene, kit);
  buildWalls(scene);
  buildCover(scene, kit);
  buildChainsaw(scene, {-kHalf.x + 1.2f, 0, 0}, 0);
  buildChainsaw(scene, {kHalf.x - 1.2f, 0, 0}, 0);
  buildCamp(scene, kit);

  YardRecipe recipe = tankYardRecipe(
      kGame, "tank", kStart,
      {.mesh = guns::tankHullMesh,
       .shadowMesh = guns::tankHullStandIn(),
       .scale = 1.3f,
       .lift = 0.74f,
       .barrel = {0, 0.3f, -0.78f},
       .hudHeight = 2.6f,
       .addShell = [](eng::Object& o) -> game::TankBullet& { return o.add<game::TankBullet>(); }});
  recipe.objectName = "Tank";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::TankController>();
  };
  recipe.bodySize = {2.4f, 1.4f, 3.4f};
  Yard yard = buildYard(scene, recipe);
  maps::addHint(scene, yard.parts, "hint.tanks.older");
}

}  // namespace scenes::older
