#include "scenes/maps/combat.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/guns_arena.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
namespace kit = eng::kit;
using guns::kCentre;
using guns::kHalf;
using guns::onFloor;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_2_Combat";

const glm::vec4 kCourtyard = pal::rgb(226, 190, 132);
const glm::vec4 kFlagstone = pal::rgb(206, 168, 116);
const glm::vec4 kAdobe = pal::rgb(214, 152, 96);
const glm::vec4 kAdobeDark = pal::rgb(172, 110, 70);
const glm::vec4 kSandbag = pal::rgb(196, 170, 118);
const glm::vec4 kCactus = pal::rgb(96, 156, 82);
const glm::vec4 kStone = pal::rgb(170, 156, 140);

eng::MeshPtr share(const kit::MeshBuilder& b, float gradient = 0.25f) {
  return std::make_shared<const eng::Mesh>(kit::tinted(b.build(), glm::vec4(1), gradient));
}

/// The courtyard's floor: sand with a ring of flagstones, and the desert out to the horizon.
void buildGround(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "Desert",
               std::make_shared<const eng::Mesh>(kit::ground({400, 400}, pal::kSand, 60, 0.25f)),
               {.at = kCentre - glm::vec3(0, 0.05f, 0)});
  props::place(scene, "Dunes", kit.hillRing(70, 160, pal::kSandDark),
               {.at = kCentre - glm::vec3(0, 0.2f, 0)});
  kit::MeshBuilder court;
  court.add(kit::roundedBox({2 * kHalf.x + 2, 0.1f, 2 * kHalf.y + 2}, 0.05f, kFlagstone, 1), {0, 0.0f, 0});
  court.add(kit::roundedBox({2 * kHalf.x - 2, 0.1f, 2 * kHalf.y - 2}, 0.05f, kCourtyard, 1), {0, 0.02f, 0});
  // A painted star in the middle, where the fight meets.
  for (int k = 0; k < 4; ++k)
    court.add(kit::roundedBox({7, 0.1f, 0.5f}, 0.05f, pal::kFlagRed, 1), {0, 0.04f, 0}, {0, 45.0f * k, 0});
  court.add(kit::cylinder(1.4f, 0.1f, kFlagstone, 16), {0, 0.06f, 0});
  props::place(scene, "Courtyard", share(court, 0.05f), {.at = kCentre});
}

eng::MeshPtr wallMesh(float length, float height) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({length, height, 1.6f}, 0.2f, kAdobe), {0, height / 2, 0});
  // Battlements along the top.
  for (float x = -length / 2 + 0.8f; x < length / 2; x += 2.2f)
    b.add(kit::roundedBox({1.2f, 0.9f, 1.6f}, 0.15f, kAdobeDark), {x, height + 0.4f, 0});
  return share(b);
}

eng::MeshPtr towerMesh(glm::vec4 flag) {
  kit::MeshBuilder b;
  b.add(kit::cylinder(2.2f, 9, kAdobe, 16, 0.2f), {0, 4.5f, 0});
  b.add(kit::cylinder(2.6f, 1, kAdobeDark, 16, 0.15f), {0, 9.3f, 0});
  b.add(kit::cylinder(0.08f, 4, pal::kWoodDark, 6), {0, 11.5f, 0});
  b.add(kit::roundedBox({1.8f, 1.1f, 0.08f}, 0.03f, flag), {0.95f, 12.8f, 0});
  return share(b);
}

/// The fort round the courtyard: high walls behind and to the sides, a low sandbag line in front
/// so that the camera sees over it, and towers flying the four colours at the corners.
void buildFort(eng::Scene& scene) {
  const float backZ = -kHalf.y - 1.4f, sideX = kHalf.x + 1.4f;
  props::place(scene, "FortWallBack", wallMesh(2 * sideX + 4, 6), {.at = kCentre + glm::vec3(0, 0, backZ)});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "FortWallSide", wallMesh(2 * kHalf.y + 4, 4),
                 {.at = kCentre + glm::vec3(side * sideX, 0, 0), .yaw = 90});
  kit::MeshBuilder bags;
  for (float x = -sideX; x <= sideX; x += 1.3f)
    for (int row = 0; row < 2; ++row)
      bags.add(kit::capsule(0.32f, 0.6f, row ? pal::lighter(kSandbag, 0.1f) : kSandbag, 8),
               {x + row * 0.65f, 0.3f + row * 0.5f, 0}, {0, 0, 90});
  props::place(scene, "SandbagLine", share(bags), {.at = kCentre + glm::vec3(0, 0, kHalf.y + 1.0f)});
  const glm::vec3 corners[] = {
      {sideX, 0, kHalf.y + 1}, {-sideX, 0, kHalf.y + 1}, {sideX, 0, backZ}, {-sideX, 0, backZ}};
  for (int k = 0; k < 4; ++k)
    props::place(scene, "FortTower", towerMesh(pal::player(game::kSlots[k]).base),
                 {.at = kCentre + corners[k]});
  // A gate house in the back wall.
  kit::MeshBuilder gate;
  gate.add(kit::roundedBox({8, 8, 2.4f}, 0.3f, kAdobeDark), {0, 4, 0});
  gate.add(kit::roundedBox({4, 5, 0.3f}, 0.1f, pal::kWoodDark), {0, 2.5f, 1.25f});
  gate.add(kit::roundedBox({9, 0.8f, 2.8f}, 0.2f, kAdobe), {0, 8.4f, 0});
  props::place(scene, "FortGate", share(gate), {.at = kCentre + glm::vec3(0, 0, backZ - 0.3f)});
}

eng::MeshPtr cactusMesh(int variant) {
  kit::MeshBuilder b;
  const float h = 3.2f + variant * 0.8f;
  b.add(kit::capsule(0.45f, h, kCactus, 10), {0, h / 2 + 0.45f, 0});
  b.add(kit::capsule(0.3f, 1.1f, kCactus, 8), {0.75f, h * 0.55f, 0});
  b.add(kit::capsule(0.3f, 0.5f, kCactus, 8), {0.5f, h * 0.42f, 0}, {0, 0, 90});
  if (variant % 2) {
    b.add(kit::capsule(0.28f, 0.9f, kCactus, 8), {-0.7f, h * 0.7f, 0});
    b.add(kit::capsule(0.28f, 0.4f, kCactus, 8), {-0.45f, h * 0.6f, 0}, {0, 0, 90});
  }
  b.add(kit::sphere(0.22f, pal::kFlowerPink, 6), {0, h + 0.9f, 0});
  return share(b);
}

/// Cacti, rocks, palms and a camel-less market stall out in the sand beyond the walls.
void buildDesert(eng::Scene& scene, PropKit& kit) {
  const glm::vec3 cacti[] = {{-34, 0, -6}, {32, 0, -10},  {-40, 0, 12}, {38, 0, 16},   {-30, 0, 24},
                             {28, 0, 26},  {-12, 0, -26}, {14, 0, -30}, {-48, 0, -20}, {50, 0, -4}};
  int n = 0;
  for (const glm::vec3& at : cacti)
    props::place(scene, "Cactus", cactusMesh(n % 3), {.at = kCentre + at, .yaw = 37.0f * n, .scale = 1.2f}),
        ++n;
  const glm::vec3 rocks[] = {{-26, 0, 18}, {24, 0, -22}, {-44, 0, 2},
                             {44, 0, 30},  {0, 0, -34},  {-20, 0, -30}};
  n = 0;
  for (const glm::vec3& at : rocks)
    props::place(scene, "Rock", kit.rock(n % 3),
                 {.at = kCentre + at, .yaw = 50.0f * n, .scale = 2.2f + n % 2}),
        ++n;
  const glm::vec3 palms[] = {{-30, 0, -14}, {30, 0, -16}, {-36, 0, 30}, {34, 0, 34}};
  n = 0;
  for (const glm::vec3& at : palms)
    props::place(scene, "Palm", kit.tree(props::TreeKind::Round, n), {.at = kCentre + at, .scale = 1.6f}),
        ++n;
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Barrel", kit.barrel(),
                 {.at = kCentre + glm::vec3(24 + (k % 2) * 1.2f, 0, 4 + k * 1.1f)});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Crate", kit.crate(1.4f),
                 {.at = kCentre + glm::vec3(-25, 0, -2 + k * 1.6f), .yaw = 10.0f * k});
}

eng::MeshPtr stoneBlock() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({2.6f, 2.2f, 1.4f}, 0.25f, kStone), {0, 1.1f, 0});
  b.add(kit::roundedBox({2.8f, 0.3f, 1.6f}, 0.1f, pal::darker(kStone, 0.2f)), {0, 0.15f, 0});
  return share(b);
}

/// Cover: crates that one bullet breaks, stone blocks that stop everything.
void buildCover(eng::Scene& scene, PropKit& kit) {
  const glm::vec3 stones[] = {{-9, 0, -4}, {9, 0, 4}, {-9, 0, 5}, {9, 0, -5}};
  int n = 0;
  for (const glm::vec3& at : stones)
    guns::placeCover(scene, stoneBlock(), onFloor(at.x, at.z), n++ % 2 ? 0 : 90, false);
  const glm::vec3 crates[] = {{0, 0, -6}, {0, 0, 6}, {-15, 0, 0}, {15, 0, 0},
                              {-4, 0, 0}, {4, 0, 0}, {-6, 0, -8}, {6, 0, 8}};
  n = 0;
  for (const glm::vec3& at : crates)
    guns::placeCover(scene, kit.crate(1.6f), onFloor(at.x, at.z), 20.0f * n++, true);
}

}  // namespace

void buildCombat(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kDesertFort, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildGround(scene, kit);
  guns::buildArenaBody(scene);
  buildFort(scene);
  buildDesert(scene, kit);
  buildCover(scene, kit);
  const match::MatchParts parts = match::buildMatch(scene, guns::arenaRecipe());
  guns::armPlayers(scene, parts, /*tankMode=*/false);
  guns::addHint(scene, parts, "guns.hintCombat");
}

}  // namespace scenes
