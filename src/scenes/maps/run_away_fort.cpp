#include "scenes/maps/run_away_fort.h"

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "games/course/ball_cannon.h"
#include "games/street/run_away_ball.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_pieces.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::run_away {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr glm::vec4 kSandstone = pal::rgb(226, 180, 120);
constexpr glm::vec4 kSandstoneDark = pal::rgb(190, 140, 92);
constexpr glm::vec4 kCourtyard = pal::rgb(238, 210, 156);
constexpr glm::vec4 kTile = pal::rgb(222, 190, 136);
constexpr float kWallHeight = 4.5f, kParapet = 1.1f, kWall = 1.4f;
constexpr std::string_view kBallName = "BallPrefab_2";  // the impact sensor knows its copies
constexpr float kCooldownMin = 4, kCooldownMax = 7;

using props::share;

void slab(MeshBuilder& m, glm::vec3 low, glm::vec3 high, glm::vec4 colour, float radius = 0) {
  m.add(roundedBox(high - low, radius, colour), (low + high) * 0.5f);
}

/// A wall along x or z between two corners, topped with merlons.
void battlement(MeshBuilder& m, glm::vec3 low, glm::vec3 high) {
  slab(m, low, high, kSandstone, 0.15f);
  const bool alongX = high.x - low.x > high.z - low.z;
  const float length = alongX ? high.x - low.x : high.z - low.z;
  for (float t = 0.6f; t < length - 0.4f; t += 1.8f) {
    const glm::vec3 at = alongX ? glm::vec3(low.x + t, high.y, low.z) : glm::vec3(low.x, high.y, low.z + t);
    const glm::vec3 size =
        alongX ? glm::vec3(0.9f, 0.8f, high.z - low.z) : glm::vec3(high.x - low.x, 0.8f, 0.9f);
    slab(m, at, at + size, kSandstoneDark, 0.1f);
  }
}

/// An invisible-or-not collider box between two corners.
void wallCollider(eng::Scene& scene, std::string name, glm::vec3 low, glm::vec3 high) {
  eng::Object& wall = scene.create(std::move(name));
  wall.setStatic(true);
  wall.setPosition((low + high) * 0.5f);
  wall.add<eng::BoxCollider>(high - low);
}

void buildCourtyard(eng::Scene& scene) {
  MeshBuilder m;
  const float x0 = kMinX - 2, x1 = kMaxX + 2, z0 = kMinZ - 2, z1 = kMaxZ + 2;
  slab(m, {x0 - 0.5f, 0, z0 - 0.5f}, {x1 + 0.5f, kFloorY - 0.05f, z1 + 0.5f}, kSandstoneDark, 0.3f);
  slab(m, {x0, kFloorY - 0.1f, z0}, {x1, kFloorY, z1}, kCourtyard);
  // Paving in a chequer of two sands.
  for (float x = kMinX; x < kMaxX; x += 3)
    for (float z = kMinZ; z < kMaxZ; z += 3)
      if ((int((x - kMinX) / 3) + int((z - kMinZ) / 3)) % 2)
        slab(m, {x + 0.1f, kFloorY, z + 0.1f}, {x + 2.9f, kFloorY + 0.02f, z + 2.9f}, kTile);
  const float top = kFloorY + kWallHeight;
  battlement(m, {x0, kFloorY, z0 - kWall}, {x1, top, z0});                  // far, at -z
  battlement(m, {x1, kFloorY, z0 - kWall}, {x1 + kWall, top, z1 + kWall});  // the balls' end, at +x
  battlement(m, {x0 - kWall, kFloorY, z0 - kWall}, {x0, top, z1 + kWall});  // the cannons' wall, at -x
  slab(m, {x0, kFloorY, z1}, {x1, kFloorY + kParapet, z1 + 0.8f}, kSandstone, 0.15f);  // near, kept low
  // Towers at the corners, with flags.
  for (float x : {x0 - kWall / 2, x1 + kWall / 2})
    for (float z : {z0 - kWall / 2, z1 + kWall / 2}) {
      m.add(eng::kit::cylinder(2.2f, top + 2.5f, kSandstone, 14, 0.2f), {x, (top + 2.5f) / 2, z});
      m.add(eng::kit::cone(2.6f, 2.4f, pal::kRoofRed, 14), {x, top + 2.5f, z});
    }
  props::place(scene, "Courtyard", share(m.build(), 0.1f));

  eng::Object& floor = scene.create("Ground");
  floor.setStatic(true);
  floor.setLayer(game::layers::kGround);
  floor.setPosition({(x0 + x1) / 2, kFloorY - 0.5f, (z0 + z1) / 2});
  floor.add<eng::BoxCollider>(glm::vec3(x1 - x0, 1, z1 - z0)).setFriction(1);

  // The walls that stop players and balls; the balls end at the +x one. The near wall's collider
  // stands taller than its parapet, so that it hides nobody and still holds the courtyard.
  const float high = kFloorY + kWallHeight + 2;
  wallCollider(scene, "wallCollider_", {x0, kFloorY, z0 - kWall}, {x1, high, z0});
  wallCollider(scene, "wallCollider_", {x0, kFloorY, z1}, {x1, high, z1 + 0.8f});
  wallCollider(scene, "wallCollider_", {x0 - kWall, kFloorY, z0}, {x0, high, z1});
  wallCollider(scene, std::string(game::runAwayBall::kFarWall), {x1, kFloorY, z0}, {x1 + kWall, high, z1});
}

/// The desert round the fort: sand to the horizon, dunes, palms, tents and a camel of crates.
void buildDesert(eng::Scene& scene, props::PropKit& kit) {
  const glm::vec3 centre{(kMinX + kMaxX) / 2, 0, (kMinZ + kMaxZ) / 2};
  props::place(scene, "Sand",
               std::make_shared<const eng::Mesh>(eng::kit::ground({400, 400}, pal::kSand, 40, 0.1f)),
               {.at = centre});
  props::place(scene, "Dunes", kit.hillRing(60, 180, pal::kSandDark), {.at = centre});
  MeshBuilder palms;
  const glm::vec3 spots[] = {{-66, 0, 70}, {-70, 0, 92},  {-12, 0, 74}, {-8, 0, 96},
                             {-40, 0, 64}, {-60, 0, 112}, {-18, 0, 114}};
  int n = 0;
  for (const glm::vec3& at : spots) {
    const float h = 7 + float(n % 3);
    palms.add(eng::kit::cylinder(0.35f, h, pal::kBark, 8), at + glm::vec3(0, h / 2, 0),
              {0, 0, n % 2 ? 6.0f : -6.0f});
    for (int k = 0; k < 6; ++k)
      palms.add(roundedBox({0.5f, 0.15f, 3.2f}, 0.07f, pal::kLeaf), at + glm::vec3(0, h, 0),
                {-25, 60.0f * float(k), 0});
    ++n;
  }
  props::place(scene, "Palms", share(palms.build()));
  MeshBuilder tents;
  const glm::vec4 cloth[] = {pal::rgb(236, 110, 90), pal::rgb(250, 240, 220), pal::rgb(120, 160, 210)};
  const glm::vec3 tentSpots[] = {{-70, 0, 80}, {-10, 0, 84}, {-52, 0, 66}, {-26, 0, 66}};
  n = 0;
  for (const glm::vec3& at : tentSpots) tents.add(eng::kit::cone(4, 4.5f, cloth[n++ % 3], 6), at);
  props::place(scene, "Tents", share(tents.build()));
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Crate", kit.crate(1.4f),
                 {.at = {-16.0f + float(k % 2), 0, 104.0f + 1.5f * float(k)}});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3), {.at = {-90.0f + 40 * float(k), 34, 10}, .scale = 3});
}

}  // namespace

void placeCannons(eng::Scene& scene) {
  for (float z : kCannonLines) {
    eng::Object& cannon =
        courses::placeBallCannon(scene, {.at = {kCannonX, kFloorY, z}, .yaw = 90}, kBallName);
    auto* gun = cannon.get<game::BallCannon>();
    if (!gun) continue;
    // Not before GO: the first ball comes at least 1 s + the shortest wait after the start.
    gun->cooldownMin = kCooldownMin;
    gun->cooldownMax = kCooldownMax;
    if (eng::Object* ball = gun->ballPrefab.get()) ball->add<game::runAwayBall>();
  }
}

void buildFort(eng::Scene& scene, props::PropKit& kit) {
  buildCourtyard(scene);
  buildDesert(scene, kit);
}

}  // namespace scenes::run_away
