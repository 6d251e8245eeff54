#include "scenes/maps/tanks.h"

#include <cmath>
#include <memory>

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

constexpr std::string_view kGame = "_234Players_Map_3_Tanks";

const glm::vec4 kMud = pal::rgb(150, 112, 78);
const glm::vec4 kMudDark = pal::rgb(118, 86, 60);
const glm::vec4 kConcreteTrap = pal::rgb(180, 178, 170);
const glm::vec4 kOlive = pal::rgb(96, 112, 66);
const glm::vec4 kOliveDark = pal::rgb(70, 82, 50);
const glm::vec4 kOilRed = pal::rgb(196, 64, 48);
const glm::vec4 kStripe = pal::rgb(250, 214, 60);

eng::MeshPtr share(const kit::MeshBuilder& b, float gradient = 0.25f) {
  return std::make_shared<const eng::Mesh>(kit::tinted(b.build(), glm::vec4(1), gradient));
}

/// Churned dirt with tread marks, a painted border, and grass and pine hills beyond.
void buildGround(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "Meadow",
               std::make_shared<const eng::Mesh>(kit::ground({400, 400}, pal::kGrass, 60, 0.2f)),
               {.at = kCentre - glm::vec3(0, 0.05f, 0)});
  props::place(scene, "Hills", kit.hillRing(60, 150, pal::kGrassDark),
               {.at = kCentre - glm::vec3(0, 0.2f, 0)});
  kit::MeshBuilder yard;
  yard.add(kit::roundedBox({2 * kHalf.x + 3, 0.1f, 2 * kHalf.y + 3}, 0.05f, kMudDark, 1), {0, 0, 0});
  yard.add(kit::roundedBox({2 * kHalf.x, 0.1f, 2 * kHalf.y}, 0.05f, kMud, 1), {0, 0.02f, 0});
  // Tread marks that sweep across the yard in two arcs.
  for (int arc = 0; arc < 2; ++arc)
    for (int k = 0; k < 26; ++k) {
      const float a = glm::radians(-70.0f + k * 5.5f);
      const float r = arc ? 13.0f : 8.0f;
      const glm::vec3 at{std::sin(a) * r * 1.5f, 0.05f, (arc ? -1.0f : 1.0f) * (std::cos(a) * r - r * 0.6f)};
      for (float side : {-0.6f, 0.6f})
        yard.add(kit::roundedBox({0.35f, 0.06f, 0.9f}, 0.02f, kMudDark, 1),
                 at + glm::vec3(std::cos(a) * side, 0, 0), {0, glm::degrees(a) + 90, 0});
    }
  // Hazard stripes along the front edge.
  for (float x = -kHalf.x; x < kHalf.x; x += 2)
    yard.add(kit::roundedBox({1, 0.1f, 0.6f}, 0.03f, kStripe, 1), {x + 0.5f, 0.04f, kHalf.y - 0.6f});
  props::place(scene, "TrainingYard", share(yard, 0.05f), {.at = kCentre});
}

eng::MeshPtr bermMesh(float length) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({length, 3.2f, 3}, 1.2f, kMudDark, 3), {0, 1.2f, 0});
  b.add(kit::roundedBox({length - 1, 1.2f, 2.2f}, 0.5f, pal::kGrassDark, 2), {0, 2.6f, 0});
  return share(b);
}

eng::MeshPtr towerMesh() {
  kit::MeshBuilder b;
  for (float x : {-1.2f, 1.2f})
    for (float z : {-1.2f, 1.2f})
      b.add(kit::roundedBox({0.3f, 8, 0.3f}, 0.05f, pal::kWoodDark, 1), {x, 4, z});
  b.add(kit::roundedBox({3.4f, 1.6f, 3.4f}, 0.1f, pal::kWood, 1), {0, 8.6f, 0});
  b.add(kit::cone(2.6f, 1.6f, kOliveDark, 4), {0, 9.4f, 0}, {0, 45, 0});
  return share(b);
}

eng::MeshPtr tentMesh(glm::vec4 colour) {
  kit::MeshBuilder b;
  b.add(kit::extrusion({{-2.2f, 0}, {2.2f, 0}, {0, 2.4f}}, 4, colour, 0.05f));
  b.add(kit::roundedBox({1, 1.6f, 0.1f}, 0.02f, pal::darker(colour, 0.4f)), {0, 0.8f, 2.02f});
  return share(b);
}

/// Earth berms behind and beside the yard, a watchtower, tents and pines round about.
void buildCamp(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "BermBack", bermMesh(2 * kHalf.x + 8), {.at = kCentre + glm::vec3(0, 0, -kHalf.y - 2)});
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "BermSide", bermMesh(2 * kHalf.y + 2),
                 {.at = kCentre + glm::vec3(side * (kHalf.x + 2), 0, 0), .yaw = 90});
  kit::MeshBuilder rail;
  for (float x = -kHalf.x - 2; x <= kHalf.x + 2; x += 2.5f) {
    rail.add(kit::roundedBox({0.2f, 1.1f, 0.2f}, 0.04f, pal::kWood, 1), {x, 0.55f, 0});
    rail.add(kit::roundedBox({2.5f, 0.14f, 0.1f}, 0.03f, pal::kWoodDark, 1), {x + 1.25f, 0.85f, 0});
  }
  props::place(scene, "FrontRail", share(rail), {.at = kCentre + glm::vec3(0, 0, kHalf.y + 1.2f)});
  props::place(scene, "Watchtower", towerMesh(), {.at = kCentre + glm::vec3(kHalf.x + 6, 0, -kHalf.y - 4)});
  props::place(scene, "Watchtower", towerMesh(), {.at = kCentre + glm::vec3(-kHalf.x - 6, 0, -kHalf.y - 4)});
  const glm::vec3 tents[] = {{-30, 0, -2}, {-31, 0, 8}, {30, 0, 4}, {31, 0, -8}};
  int n = 0;
  for (const glm::vec3& at : tents)
    props::place(scene, "Tent", tentMesh(n % 2 ? kOlive : kOliveDark), {.at = kCentre + at, .yaw = 90}), ++n;
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 6),
                 {.at = kCentre + glm::vec3(-12 + 8 * k, 2.5f, -kHalf.y - 2.2f)});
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
  return share(b);
}

eng::MeshPtr barrelStack(PropKit& kit) {
  (void)kit;
  kit::MeshBuilder b;
  for (glm::vec3 at : {glm::vec3(-0.55f, 0, 0), glm::vec3(0.55f, 0, 0), glm::vec3(0, 0, 0.8f)}) {
    b.add(kit::cylinder(0.5f, 1.3f, kOilRed, 14, 0.06f), at + glm::vec3(0, 0.65f, 0));
    b.add(kit::cylinder(0.52f, 0.08f, pal::darker(kOilRed, 0.3f), 14), at + glm::vec3(0, 0.9f, 0));
  }
  b.add(kit::cylinder(0.5f, 1.3f, kStripe, 14, 0.06f), {0, 1.95f, 0.3f});
  return share(b);
}

/// Cover: concrete traps that stop shells, barrel stacks that one shell bursts.
void buildCover(eng::Scene& scene, PropKit& kit) {
  const glm::vec3 traps[] = {{-8, 0, -3}, {8, 0, 3}, {-8, 0, 5}, {8, 0, -5}, {0, 0, 0}};
  for (const glm::vec3& at : traps)
    guns::placeCover(scene, tankTrap(), onFloor(at.x, at.z), 30 * at.x, false);
  const glm::vec3 stacks[] = {{-14, 0, 0}, {14, 0, 0}, {-3, 0, -6}, {3, 0, 6}, {-4, 0, 5}, {4, 0, -5}};
  int n = 0;
  for (const glm::vec3& at : stacks)
    guns::placeCover(scene, barrelStack(kit), onFloor(at.x, at.z), 40.0f * n++, true);
}

}  // namespace

void buildTanks(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildGround(scene, kit);
  guns::buildArenaBody(scene);
  buildCamp(scene, kit);
  buildCover(scene, kit);
  const match::MatchParts parts = match::buildMatch(scene, guns::arenaRecipe());
  guns::armPlayers(scene, parts, /*tankMode=*/true);
  guns::addHint(scene, parts, "guns.hintTanks");
}

}  // namespace scenes
