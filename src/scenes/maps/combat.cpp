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
#include "scenes/maps/guns_dressing.h"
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

const glm::vec4 kCourtyard = pal::rgb(222, 176, 118);
const glm::vec4 kPathStone = pal::rgb(236, 220, 190);
const glm::vec4 kFlagstone = pal::rgb(206, 168, 116);
const glm::vec4 kAdobe = pal::rgb(214, 152, 96);
const glm::vec4 kAdobeDark = pal::rgb(172, 110, 70);
const glm::vec4 kSandbag = pal::rgb(196, 170, 118);
const glm::vec4 kCactus = pal::rgb(96, 156, 82);
const glm::vec4 kStone = pal::rgb(170, 156, 140);

/// The courtyard's floor: sand with a ring of flagstones, and the desert out to the horizon.
void buildGround(eng::Scene& scene, PropKit& kit) {
  guns::layLand(scene, kit, pal::kSand, pal::kSandDark, 70);
  kit::MeshBuilder court = guns::floorSlab(kFlagstone, kCourtyard, 2);
  // Flagstones from the gate to the middle, drifts of paler sand, and the tracks of a jeep.
  for (int k = 0; k < 7; ++k)
    court.add(
        kit::roundedBox({2.2f, 0.08f, 1.1f}, 0.2f, k % 2 ? kPathStone : pal::darker(kPathStone, 0.06f), 1),
        {(k % 2) * 0.5f - 0.25f, 0.05f, -kHalf.y + 1.2f + 1.3f * float(k)}, {0, 6.0f * float(k % 3) - 6, 0});
  const glm::vec3 drifts[] = {{-14, 0, -6}, {12, 0, 6}, {-6, 0, 7}, {16, 0, -7}, {-17, 0, 6}, {5, 0, -3}};
  int n = 0;
  for (const glm::vec3& at : drifts)
    court.add(kit::cylinder(1.6f + float(n % 3) * 0.7f, 0.06f, pal::lighter(kCourtyard, 0.14f), 14),
              at + glm::vec3(0, 0.07f, 0), {0, 0, 0}, {1.6f, 1, 1}),
        ++n;
  guns::addTracks(court, {.from = {-kHalf.x + 1, 7.5f}, .yaw = 80, .turn = 40, .length = 24, .gauge = 1.5f},
                  pal::darker(kCourtyard, 0.2f));
  guns::addTracks(court, {.from = {kHalf.x - 1, -8}, .yaw = -100, .turn = -30, .length = 18, .gauge = 1.5f},
                  pal::darker(kCourtyard, 0.2f));
  // A painted star in the middle, where the fight meets.
  for (int k = 0; k < 4; ++k)
    court.add(kit::roundedBox({7, 0.1f, 0.5f}, 0, pal::kFlagRed), {0, 0.04f, 0}, {0, 45.0f * k, 0});
  court.add(kit::cylinder(1.4f, 0.1f, kFlagstone, 16), {0, 0.06f, 0});
  props::place(scene, "Courtyard", guns::shareMesh(court, 0.05f), {.at = kCentre});
}

eng::MeshPtr wallMesh(float length, float height) {
  kit::MeshBuilder b;
  // One step of round: the walls' edges are a few pixels across from the camera.
  b.add(kit::roundedBox({length, height, 1.6f}, 0.2f, kAdobe, 1), {0, height / 2, 0});
  b.add(kit::roundedBox({length + 0.1f, 0.8f, 1.8f}, 0.2f, kAdobeDark, 1), {0, 0.4f, 0});
  // Battlements along the top, and the ends of the roof beams poking through below them.
  for (float x = -length / 2 + 0.8f; x < length / 2; x += 2.2f) {
    b.add(kit::roundedBox({1.2f, 0.9f, 1.6f}, 0.15f, kAdobeDark, 1), {x, height + 0.4f, 0});
    b.add(kit::cylinder(0.16f, 2.3f, pal::kWoodDark, 6), {x + 1.1f, height - 0.9f, 0}, {90, 0, 0});
  }
  return guns::shareMesh(b);
}

eng::MeshPtr towerMesh(glm::vec4 flag) {
  kit::MeshBuilder b;
  b.add(kit::cylinder(2.2f, 9, kAdobe, 16, 0.2f), {0, 4.5f, 0});
  b.add(kit::cylinder(2.6f, 1, kAdobeDark, 16, 0.15f), {0, 9.3f, 0});
  b.add(kit::cylinder(0.08f, 4, pal::kWoodDark, 6), {0, 11.5f, 0});
  b.add(kit::roundedBox({1.8f, 1.1f, 0.08f}, 0, flag), {0.95f, 12.8f, 0});  // cloth: sharp
  return guns::shareMesh(b);
}

/// The fort round the courtyard: high walls behind and to the sides, a low sandbag line in front
/// so that the camera sees over it, and towers flying the four colours at the corners.
void buildFort(eng::Scene& scene) {
  const float backZ = -kHalf.y - 1.4f, sideX = kHalf.x + 1.4f;
  props::place(scene, "FortWallBack", wallMesh(2 * sideX + 4, 6), {.at = kCentre + glm::vec3(0, 0, backZ)});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "FortWallSide", wallMesh(2 * kHalf.y + 4, 4),
                 {.at = kCentre + glm::vec3(side * sideX, 0, 0), .yaw = 90});
  props::place(scene, "SandbagLine", guns::sandbagWall(2 * sideX + 1, 2, kSandbag),
               {.at = kCentre + glm::vec3(0, 0, kHalf.y + 1.0f)});
  // Banners in the four colours down the inside of the back wall, either side of the gate, and
  // bunting strung from the corner towers to the gate house.
  kit::MeshBuilder banners;
  const float bannerXs[] = {-15, -8, 8, 15};
  for (int k = 0; k < 4; ++k) {
    const glm::vec4 cloth = pal::player(game::kSlots[k]).base;
    const float x = bannerXs[k];
    // Sharp: cloth a few centimetres thick.
    banners.add(kit::roundedBox({1.6f, 3.0f, 0.1f}, 0, cloth), {x, 3.4f, 0});
    banners.add(kit::roundedBox({1.8f, 0.3f, 0.14f}, 0.04f, pal::kWoodDark, 1), {x, 4.95f, 0});
    banners.add(kit::extrusion({{-0.8f, 0}, {0.8f, 0}, {0, -0.7f}}, 0.1f, cloth), {x, 1.9f, 0});
    banners.add(kit::cylinder(0.36f, 0.12f, pal::kGold, 12), {x, 3.6f, 0.07f}, {90, 0, 0});
  }
  constexpr int kPennants = 12;
  for (float side : {-1.0f, 1.0f}) {
    const float from = side * (sideX - 1), to = side * 4.6f;
    glm::vec2 last{from, 8.6f};
    for (int k = 1; k <= kPennants; ++k) {
      const float t = float(k) / kPennants;
      const glm::vec2 at{from + (to - from) * t, 8.6f - 1.4f * std::sin(glm::radians(180 * t))};
      const glm::vec2 d = at - last;
      banners.add(kit::roundedBox({glm::length(d) + 0.05f, 0.05f, 0.05f}, 0, pal::kWoodDark),
                  {(at.x + last.x) / 2, (at.y + last.y) / 2, 0.9f},
                  {0, 0, glm::degrees(std::atan2(d.y, d.x))});
      if (k < kPennants)
        banners.add(
            kit::extrusion({{-0.3f, 0}, {0.3f, 0}, {0, -0.6f}}, 0.05f, pal::player(game::kSlots[k % 4]).base),
            {at.x, at.y, 0.9f});
      last = at;
    }
  }
  props::place(scene, "FortBanners", guns::shareMesh(banners, 0),
               {.at = kCentre + glm::vec3(0, 0, backZ + 0.85f)});
  const glm::vec3 corners[] = {
      {sideX, 0, kHalf.y + 1}, {-sideX, 0, kHalf.y + 1}, {sideX, 0, backZ}, {-sideX, 0, backZ}};
  for (int k = 0; k < 4; ++k)
    props::place(scene, "FortTower", towerMesh(pal::player(game::kSlots[k]).base),
                 {.at = kCentre + corners[k]});
  // A gate house in the back wall.
  kit::MeshBuilder gate;
  // At the far side of the picture: one step of round on its edges.
  gate.add(kit::roundedBox({8, 8, 2.4f}, 0.3f, kAdobeDark, 1), {0, 4, 0});
  gate.add(kit::roundedBox({4, 5, 0.3f}, 0.1f, pal::kWoodDark, 1), {0, 2.5f, 1.25f});
  gate.add(kit::roundedBox({9, 0.8f, 2.8f}, 0.2f, kAdobe, 1), {0, 8.4f, 0});
  props::place(scene, "FortGate", guns::shareMesh(gate), {.at = kCentre + glm::vec3(0, 0, backZ - 0.3f)});
}

eng::MeshPtr cactusMesh(int variant) {
  kit::MeshBuilder b;
  const float h = 3.2f + variant * 0.8f;
  // Out in the sand beyond the walls, thirty units and more from the camera: few rounds.
  b.add(kit::capsule(0.45f, h, kCactus, 6), {0, h / 2 + 0.45f, 0});
  b.add(kit::capsule(0.3f, 1.1f, kCactus, 4), {0.75f, h * 0.55f, 0});
  b.add(kit::capsule(0.3f, 0.5f, kCactus, 4), {0.5f, h * 0.42f, 0}, {0, 0, 90});
  if (variant % 2) {
    b.add(kit::capsule(0.28f, 0.9f, kCactus, 4), {-0.7f, h * 0.7f, 0});
    b.add(kit::capsule(0.28f, 0.4f, kCactus, 4), {-0.45f, h * 0.6f, 0}, {0, 0, 90});
  }
  b.add(kit::sphere(0.22f, pal::kFlowerPink, 6), {0, h + 0.9f, 0});
  return guns::shareMesh(b);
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
  // Out in front of the sandbags: wire, a supply dump at either end, and lookouts on the sides.
  const float frontZ = kHalf.y + 4.2f;
  props::place(scene, "BarbedFence", guns::barbedFence(2 * kHalf.x + 12),
               {.at = kCentre + glm::vec3(0, 0, frontZ)});
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 dump = kCentre + glm::vec3(side * (kHalf.x + 5.5f), 0, kHalf.y + 2.5f);
    props::place(scene, "TyreHeap", guns::tyreHeap(5), {.at = dump + glm::vec3(side * 2.4f, 0, 1.6f)});
    props::place(scene, "Crate", kit.crate(1.5f), {.at = dump, .yaw = 15 * side});
    props::place(scene, "Crate", kit.crate(1.2f), {.at = dump + glm::vec3(0.1f, 1.5f, 0), .yaw = -10 * side});
    props::place(scene, "AmmoBox", guns::ammoBox(),
                 {.at = dump + glm::vec3(-side * 1.8f, 0, 0.6f), .yaw = 80});
    props::place(scene, "AmmoBox", guns::ammoBox(),
                 {.at = dump + glm::vec3(-side * 1.6f, 0.7f, 0.5f), .yaw = 95});
    props::place(scene, "Watchtower", guns::watchtower(pal::kFlagRed),
                 {.at = kCentre + glm::vec3(side * (kHalf.x + 8), 0, -2)});
    props::place(scene, "SandbagNest", guns::sandbagWall(4, 3, kSandbag),
                 {.at = kCentre + glm::vec3(side * (kHalf.x + 5), 0, -9), .yaw = 90});
  }
  // The market's awning, off to the left.
  props::place(scene, "Awning", guns::camouflageNet({6, 4}, pal::rgb(222, 120, 80)),
               {.at = kCentre + glm::vec3(-29, 0, 6), .yaw = 12});
}

eng::MeshPtr stoneBlock() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({2.6f, 2.2f, 1.4f}, 0.25f, kStone, 2), {0, 1.1f, 0});
  b.add(kit::roundedBox({2.8f, 0.3f, 1.6f}, 0.1f, pal::darker(kStone, 0.2f), 1), {0, 0.15f, 0});
  return guns::shareMesh(b);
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
