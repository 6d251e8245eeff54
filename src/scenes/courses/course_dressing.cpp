// The scenery round a course: the land or water far below the drop, and on both sides, out to the
// edge of the picture, the things of its setting. None of it has a collider: a fall ends in the
// out-of-bounds volume long before the ground.
#include <array>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/courses/course_parts.h"
#include "scenes/kit/props.h"

namespace scenes::courses {
namespace {

using namespace eng::kit;
namespace pal = palette;
using props::PropKit;
using props::TreeKind;

constexpr float kBelow = -9;     // the ground under the course
constexpr float kSideNear = 13;  // the nearest scenery to the centre line
constexpr float kSideFar = 34;
constexpr float kSpacing = 7;  // between things along each side

// This place's props are shaded by 0.25f unless a call says otherwise.
eng::MeshPtr share(eng::Mesh mesh, float gradient = 0.25f) { return props::share(std::move(mesh), gradient); }

/// A tall block of flats with rows of lit and dark windows.
eng::MeshPtr building(int variant) {
  constexpr std::array<glm::vec4, 4> kWalls{pal::kWallCream, pal::kWallBrick, pal::kConcrete,
                                            pal::rgb(150, 180, 210)};
  const float h = 10.0f + 4.0f * static_cast<float>(variant % 3);
  MeshBuilder b;
  b.add(roundedBox({7, h, 7}, 0.3f, kWalls[variant % 4]), {0, h / 2, 0});
  b.add(roundedBox({7.4f, 0.6f, 7.4f}, 0.2f, pal::kRoofSlate), {0, h + 0.3f, 0});
  for (float y = 2; y < h - 1; y += 2.2f)
    for (int k = -1; k <= 1; ++k)
      for (float face : {-1.0f, 1.0f}) {
        const glm::vec4 glass = (static_cast<int>(y) + k + variant) % 3 ? pal::kGlass : pal::kLampLight;
        b.add(roundedBox({1.2f, 1.2f, 0.1f}, 0.05f, glass, 1), {2.2f * k, y, face * 3.55f});
        b.add(roundedBox({0.1f, 1.2f, 1.2f}, 0.05f, glass, 1), {face * 3.55f, y, 2.2f * k});
      }
  return share(b.build(), 0.15f);
}

eng::MeshPtr cactus() {
  MeshBuilder b;
  const glm::vec4 green = pal::rgb(92, 160, 84);
  b.add(capsule(0.5f, 3, green, 8), {0, 2, 0});
  b.add(capsule(0.3f, 1, green, 8), {0.8f, 2.4f, 0}, {0, 0, -70});
  b.add(capsule(0.3f, 0.8f, green, 8), {-0.75f, 1.8f, 0}, {0, 0, 70});
  return share(b.build());
}

eng::MeshPtr snowman() {
  MeshBuilder b;
  b.add(sphere(1.1f, pal::kSnow), {0, 1, 0});
  b.add(sphere(0.75f, pal::kSnow), {0, 2.5f, 0});
  b.add(cone(0.14f, 0.7f, pal::kConeOrange, 8), {0, 2.55f, -0.7f}, {-90, 0, 0});
  b.add(cylinder(0.5f, 0.6f, pal::kOutline, 12), {0, 3.3f, 0});
  return share(b.build());
}

eng::MeshPtr hayBale() {
  MeshBuilder b;
  b.add(cylinder(1, 1.6f, pal::rgb(232, 196, 96), 14, 0.15f), {0, 1, 0}, {0, 0, 90});
  return share(b.build());
}

eng::MeshPtr barn() {
  MeshBuilder b;
  b.add(roundedBox({8, 5, 6}, 0.2f, pal::kWallBrick), {0, 2.5f, 0});
  b.add(extrusion({{-4.6f, 0}, {4.6f, 0}, {0, 3}}, 6.6f, pal::kRoofSlate, 0.1f), {0, 5, 0});
  b.add(roundedBox({3, 3.4f, 0.2f}, 0.1f, pal::kGoalWhite), {0, 1.7f, -3.05f});
  return share(b.build());
}

eng::MeshPtr candy(int variant) {
  MeshBuilder b;
  const glm::vec4 top = variant % 2 ? pal::kCandyPink : pal::kMintGreen;
  b.add(cylinder(0.25f, 4, pal::kGoalWhite, 10), {0, 2, 0});
  b.add(sphere(1.5f, top, 12), {0, 4.6f, 0});
  b.add(cylinder(1.52f, 0.3f, pal::kGoalWhite, 16), {0, 4.6f, 0});
  return share(b.build());
}

eng::MeshPtr lavaRock(int variant) {
  MeshBuilder b;
  b.add(cone(2.4f + variant % 2, 4.0f + 2.0f * (variant % 3), pal::kRockDark, 7), {0, 0, 0});
  b.add(sphere(0.5f, pal::kLava, 6), {0, 4.0f + 2.0f * (variant % 3), 0});
  return share(b.build(), 0.4f);
}

/// One thing for a spot along the side: the setting's own mix.
struct Thing {
  eng::MeshPtr mesh;
  float scale = 1;
};

/// The setting's own shapes, made once per course.
struct OwnShapes {
  std::array<eng::MeshPtr, 4> buildings{building(0), building(1), building(2), building(3)};
  std::array<eng::MeshPtr, 3> lavaRocks{lavaRock(0), lavaRock(1), lavaRock(2)};
  std::array<eng::MeshPtr, 2> sweets{candy(0), candy(1)};
  eng::MeshPtr cactus = scenes::courses::cactus(), snowman = scenes::courses::snowman();
  eng::MeshPtr bale = hayBale(), shed = barn();
};

Thing thingFor(Dressing d, PropKit& kit, const OwnShapes& own, int n) {
  switch (d) {
    case Dressing::Meadow:
      if (n % 5 == 0) return {kit.bush(n), 1.6f};
      return {kit.tree(n % 3 ? TreeKind::Round : TreeKind::Pine, n), 1.6f};
    case Dressing::Beach:
      if (n % 3 == 0) return {kit.rock(n), 2.5f};
      return {kit.tree(TreeKind::Round, n), 1.3f};
    case Dressing::Farm:
      if (n % 7 == 3) return {own.shed, 1};
      if (n % 3 == 0) return {own.bale, 1.2f};
      if (n % 3 == 1) return {kit.crate(1.4f), 1};
      return {kit.tree(TreeKind::Round, n), 1.5f};
    case Dressing::Canyon:
      if (n % 3 == 0) return {own.cactus, 1.2f};
      return {kit.rock(n), 3.5f + static_cast<float>(n % 3)};
    case Dressing::Snow:
      if (n % 6 == 2) return {own.snowman, 1.2f};
      if (n % 4 == 0) return {kit.rock(n), 2.5f};
      return {kit.tree(TreeKind::Pine, n), 1.8f};
    case Dressing::City:
      return {own.buildings[n % 4], 1};
    case Dressing::Park:
      if (n % 2) return {own.sweets[n % 4 / 2], 1.3f};
      return {kit.lampPost(), 1.4f};
    case Dressing::Volcano:
      return {own.lavaRocks[n % 3], 1.2f};
    case Dressing::Night:
      if (n % 4 == 1) return {kit.lampPost(), 1.5f};
      return {kit.tree(TreeKind::Pine, n), 1.8f};
  }
  return {kit.rock(n), 2};
}

}  // namespace

void dressCourse(eng::Scene& scene, const Setting& setting, float length, PropKit& kit) {
  const Dressing d = setting.dressing;
  const float roughness =
      d == Dressing::Beach || d == Dressing::Volcano || d == Dressing::Night ? 0.08f : 0.3f;
  const OwnShapes own;
  eng::Object& below = props::place(
      scene, "Below",
      std::make_shared<const eng::Mesh>(ground({700, length + 500}, setting.below, 90, roughness)),
      {.at = {0, kBelow, -length / 2}});
  if (setting.dressing == Dressing::Volcano)
    if (auto* r = below.get<eng::MeshRenderer>()) r->material.glow = 0.35f;

  // Along both sides, staggered, a near row and a far one.
  int n = 0;
  for (float z = 20; z > -length - 40; z -= kSpacing) {
    for (float side : {-1.0f, 1.0f}) {
      for (int row = 0; row < 2; ++row) {
        const float wobble = std::sin(static_cast<float>(n) * 2.3f) * 2.5f;
        const float x =
            side * ((row == 0 ? kSideNear : kSideFar) + wobble + 3.0f * static_cast<float>(n % 3));
        const Thing t = thingFor(d, kit, own, n);
        props::place(scene, "Scenery", t.mesh,
                     {.at = {x, kBelow, z + (row ? kSpacing / 2 : 0)},
                      .yaw = 37.0f * static_cast<float>(n),
                      .scale = t.scale});
        ++n;
      }
    }
  }
  // Clouds over the far end.
  for (int k = 0; k < 8; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3),
                 {.at = {-60.0f + 17.0f * static_cast<float>(k), 22.0f + 4.0f * static_cast<float>(k % 3),
                         -length - 60.0f + 8.0f * static_cast<float>(k % 2)},
                  .scale = 3.0f + static_cast<float>(k % 2)});
}

}  // namespace scenes::courses
