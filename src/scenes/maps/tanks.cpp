#include "scenes/maps/tanks.h"

#include <cmath>
#include <memory>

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

constexpr std::string_view kGame = "_234Players_Map_3_Tanks";

const glm::vec4 kMud = pal::rgb(150, 112, 78);
const glm::vec4 kMudDark = pal::rgb(118, 86, 60);
const glm::vec4 kConcreteTrap = pal::rgb(180, 178, 170);
const glm::vec4 kOlive = pal::rgb(96, 112, 66);
const glm::vec4 kOliveDark = pal::rgb(70, 82, 50);
const glm::vec4 kOilRed = pal::rgb(196, 64, 48);
const glm::vec4 kStripe = pal::rgb(250, 214, 60);
const glm::vec4 kScrub = pal::rgb(150, 160, 92);  // the range's dry grass
const glm::vec4 kScrubDark = pal::rgb(118, 128, 74);
const glm::vec4 kSandbag = pal::rgb(176, 160, 112);
const glm::vec4 kPuddle = pal::rgb(112, 118, 116);
const glm::vec4 kTargetWhite = pal::rgb(246, 242, 230);

/// Churned dirt with tread marks, a painted border, and grass and pine hills beyond.
void buildGround(eng::Scene& scene, PropKit& kit) {
  guns::layLand(scene, kit, kScrub, kScrubDark, 60);
  kit::MeshBuilder yard = guns::floorSlab(kMudDark, kMud, 3);
  // Tread marks that sweep across the yard, crossing where the tanks have turned.
  const guns::Tracks treads[] = {
      {.from = {-kHalf.x + 2, 4}, .yaw = 60, .turn = 70, .length = 30, .gauge = 1.3f},
      {.from = {kHalf.x - 2, -3}, .yaw = -70, .turn = -80, .length = 28, .gauge = 1.3f},
      {.from = {-6, -kHalf.y + 1}, .yaw = 20, .turn = 100, .length = 22, .gauge = 1.3f},
      {.from = {10, kHalf.y - 2}, .yaw = 190, .turn = -60, .length = 16, .gauge = 1.3f}};
  for (const guns::Tracks& t : treads) guns::addTracks(yard, t, kMudDark);
  // Puddles in the ruts.
  const glm::vec3 puddles[] = {{-12, 0, 6}, {13, 0, -4}, {-3, 0, -7}, {6, 0, 7}};
  for (const glm::vec3& at : puddles) {
    yard.add(kit::cylinder(1.3f, 0.05f, kMudDark, 14), at + glm::vec3(0, 0.04f, 0), {0, 25 * at.x, 0},
             {1.5f, 1, 1});
    yard.add(kit::cylinder(1.0f, 0.06f, kPuddle, 14), at + glm::vec3(0, 0.05f, 0), {0, 25 * at.x, 0},
             {1.5f, 1, 1});
  }
  // Hazard stripes along the front edge.
  for (float x = -kHalf.x; x < kHalf.x; x += 2)
    yard.add(kit::roundedBox({1, 0.1f, 0.6f}, 0, kStripe), {x + 0.5f, 0.04f, kHalf.y - 0.6f});
  props::place(scene, "TrainingYard", guns::shareMesh(yard, 0.05f), {.at = kCentre});
}

eng::MeshPtr bermMesh(float length) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({length, 3.2f, 3}, 1.2f, kMudDark, 3), {0, 1.2f, 0});
  b.add(kit::roundedBox({length - 1, 1.2f, 2.2f}, 0.5f, kScrubDark, 2), {0, 2.6f, 0});
  return guns::shareMesh(b);
}

eng::MeshPtr tentMesh(glm::vec4 colour) {
  kit::MeshBuilder b;
  b.add(kit::extrusion({{-2.2f, 0}, {2.2f, 0}, {0, 2.4f}}, 4, colour, 0.05f));
  b.add(kit::roundedBox({1, 1.6f, 0.1f}, 0, pal::darker(colour, 0.4f)), {0, 0.8f, 2.02f});  // a flap
  return guns::shareMesh(b);
}

/// A round target on two legs: white and red rings.
eng::MeshPtr targetMesh() {
  kit::MeshBuilder b;
  for (float x : {-0.7f, 0.7f})
    b.add(kit::roundedBox({0.14f, 2.2f, 0.14f}, 0.03f, pal::kWoodDark, 1), {x, 1.1f, 0});
  const glm::vec4 rings[] = {kTargetWhite, kOilRed, kTargetWhite, kOilRed};
  for (int k = 0; k < 4; ++k)
    b.add(kit::cylinder(1.2f - 0.3f * float(k), 0.1f, rings[k], 16), {0, 2.2f, 0.1f + 0.03f * float(k)},
          {90, 0, 0});
  return guns::shareMesh(b, 0);
}

/// A round-roofed shed with its doors open on a dark inside.
eng::MeshPtr hangarMesh() {
  kit::MeshBuilder b;
  b.add(kit::cylinder(4, 12, kOlive, 16, 0.2f), {0, 0, 0}, {90, 0, 0});
  b.add(kit::cylinder(3.3f, 0.2f, pal::darker(kOliveDark, 0.5f), 16), {0, 0, 6.02f}, {90, 0, 0});
  for (float x : {-2.6f, 2.6f})
    b.add(kit::roundedBox({1.6f, 3.6f, 0.2f}, 0.05f, kOliveDark, 1), {x, 1.8f, 6.4f}, {0, x * 10, 0});
  b.add(kit::roundedBox({9, 0.3f, 13}, 0.1f, pal::kConcrete, 1), {0, 0.1f, 0});
  return guns::shareMesh(b);
}

/// Earth berms behind and beside the yard, a watchtower, tents and pines round about.
void buildCamp(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "BermBack", bermMesh(2 * kHalf.x + 8), {.at = kCentre + glm::vec3(0, 0, -kHalf.y - 2)});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "BermSide", bermMesh(2 * kHalf.y + 2),
                 {.at = kCentre + glm::vec3(side * (kHalf.x + 2), 0, 0), .yaw = 90});
  props::place(scene, "BarbedFence", guns::barbedFence(2 * kHalf.x + 6),
               {.at = kCentre + glm::vec3(0, 0, kHalf.y + 1.4f)});
  // Sandbags along the berms' crests, and targets on the back one.
  props::place(scene, "BermSandbags", guns::sandbagWall(2 * kHalf.x + 4, 2, kSandbag),
               {.at = kCentre + glm::vec3(0, 3.1f, -kHalf.y - 2.6f)});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "BermSandbags", guns::sandbagWall(2 * kHalf.y - 2, 2, kSandbag),
                 {.at = kCentre + glm::vec3(side * (kHalf.x + 2.6f), 3.1f, 0), .yaw = 90});
  for (float x : {-17.0f, -6.0f, 17.0f})
    props::place(scene, "RangeTarget", targetMesh(), {.at = kCentre + glm::vec3(x, 3.6f, -kHalf.y - 3.4f)});
  props::place(scene, "Watchtower", guns::watchtower(kOliveDark),
               {.at = kCentre + glm::vec3(kHalf.x + 6, 0, -kHalf.y - 4)});
  props::place(scene, "Watchtower", guns::watchtower(kOliveDark),
               {.at = kCentre + glm::vec3(-kHalf.x - 6, 0, -kHalf.y - 4)});
  const glm::vec3 tents[] = {{-30, 0, -2}, {-31, 0, 8}, {30, 0, 4}, {31, 0, -8}};
  int n = 0;
  for (const glm::vec3& at : tents)
    props::place(scene, "Tent", tentMesh(n % 2 ? kOlive : kOliveDark), {.at = kCentre + at, .yaw = 90}), ++n;
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 6),
                 {.at = kCentre + glm::vec3(-12 + 8 * k, 2.5f, -kHalf.y - 2.2f)});
  // The motor pool out on the right, and a supply dump under a net on the left.
  props::place(scene, "Hangar", hangarMesh(), {.at = kCentre + glm::vec3(33, 0, -16), .yaw = -20});
  props::place(scene, "CamouflageNet", guns::camouflageNet({8, 6}, kOlive),
               {.at = kCentre + glm::vec3(-kHalf.x - 9, 0, -4), .yaw = 8});
  for (int k = 0; k < 6; ++k)
    props::place(
        scene, "AmmoBox", guns::ammoBox(),
        {.at = kCentre + glm::vec3(-kHalf.x - 11 + (k % 3) * 1.5f, 0.7f * float(k / 3), -5 + (k % 2) * 0.3f),
         .yaw = 90});
  // In front of the wire, under the sticks: tyres, boxes and sandbag nests.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 dump = kCentre + glm::vec3(side * (kHalf.x - 3), 0, kHalf.y + 4.5f);
    props::place(scene, "TyreHeap", guns::tyreHeap(6), {.at = dump});
    props::place(scene, "AmmoBox", guns::ammoBox(), {.at = dump + glm::vec3(-side * 3, 0, 0.5f), .yaw = 10});
    props::place(scene, "Crate", kit.crate(1.3f),
                 {.at = dump + glm::vec3(-side * 5, 0, -0.2f), .yaw = 25 * side});
    props::place(scene, "SandbagNest", guns::sandbagWall(4, 2, kSandbag),
                 {.at = dump + glm::vec3(-side * 10, 0, 0.8f), .yaw = 8 * side});
  }
  n = 0;
  for (int k = 0; k < 34; ++k) {
    const float a = glm::radians(10.0f * k + 5);
    const float r = 40 + (k % 3) * 7;
    const glm::vec3 at{std::cos(a) * r * 1.2f, 0, std::sin(a) * r * 0.8f};
    if (at.z > 10) continue;  // keep the camera's side open
    props::place(scene, "Pine", kit.tree(props::TreeKind::Pine, k),
                 {.at = kCentre + at, .scale = 1.6f + (k % 2) * 0.4f});
  }
}

eng::MeshPtr tankTrap() {
  kit::MeshBuilder b;
  for (float yaw : {0.0f, 60.0f, 120.0f})
    b.add(kit::roundedBox({2.4f, 0.4f, 0.4f}, 0.08f, kConcreteTrap, 1), {0, 0.9f, 0}, {35, yaw, 25});
  b.add(kit::roundedBox({1.6f, 0.3f, 1.6f}, 0.1f, pal::darker(kConcreteTrap, 0.2f), 1), {0, 0.15f, 0});
  return guns::shareMesh(b);
}

/// Drums of a metre across, seen from high up: ten sides read as round, and the lower ones' rims,
/// mostly under the top one, are sharp. The bands keep their fourteen sides, as the widest parts
/// they give the stack's box its size.
eng::MeshPtr barrelStack() {
  kit::MeshBuilder b;
  for (glm::vec3 at : {glm::vec3(-0.55f, 0, 0), glm::vec3(0.55f, 0, 0), glm::vec3(0, 0, 0.8f)}) {
    b.add(kit::cylinder(0.5f, 1.3f, kOilRed, 10), at + glm::vec3(0, 0.65f, 0));
    b.add(kit::cylinder(0.52f, 0.08f, pal::darker(kOilRed, 0.3f), 14), at + glm::vec3(0, 0.9f, 0));
  }
  b.add(kit::cylinder(0.5f, 1.3f, kStripe, 10, 0.06f), {0, 1.95f, 0.3f});
  return guns::shareMesh(b);
}

/// Cover: concrete traps that stop shells, barrel stacks that one shell bursts.
void buildCover(eng::Scene& scene) {
  const glm::vec3 traps[] = {{-8, 0, -3}, {8, 0, 3}, {-8, 0, 5}, {8, 0, -5}, {0, 0, -8}};
  for (const glm::vec3& at : traps)
    guns::placeCover(scene, tankTrap(), onFloor(at.x, at.z), 30 * at.x, false);
  const glm::vec3 stacks[] = {{-14, 0, 0}, {14, 0, 0}, {-3, 0, -6}, {3, 0, 6}, {-4, 0, 5}, {4, 0, -5}};
  int n = 0;
  for (const glm::vec3& at : stacks)
    guns::placeCover(scene, barrelStack(), onFloor(at.x, at.z), 40.0f * n++, true);
}

}  // namespace

void buildTanks(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildGround(scene, kit);
  guns::buildArenaBody(scene);
  buildCamp(scene, kit);
  buildCover(scene);
  const match::MatchParts parts = match::buildMatch(scene, guns::arenaRecipe());
  guns::armPlayers(scene, parts, /*tankMode=*/true);
  guns::addHint(scene, parts, "guns.hintTanks");
}

}  // namespace scenes
