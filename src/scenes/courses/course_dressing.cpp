// The scenery round a course: the land or water far below the drop, and on both sides, out to the
// edge of the picture, the things of its setting. None of it has a collider: a fall ends in the
// out-of-bounds volume long before the ground.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/courses/course_parts.h"
#include "scenes/kit/far_shore.h"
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
// The far hills' least height over the land below: over every camera on the course.
constexpr float kHorizonRise = 45;

// This place's props are shaded by 0.25f unless a call says otherwise.
eng::MeshPtr share(eng::Mesh mesh, float gradient = 0.25f) { return props::share(std::move(mesh), gradient); }

/// A window pane proud of a wall that faces +z: its face and the top that catches the sun. Its back
/// is in the wall, its underside faces the ground, and its sides are under a pixel from the course.
eng::Mesh pane(glm::vec4 glass) {
  constexpr float kSide = 1.2f, kDepth = 0.1f;
  MeshBuilder b;
  b.add(quad({kSide, kSide}, glass), {0, 0, kDepth / 2});
  b.add(quad({kSide, kDepth}, glass), {0, kSide / 2, 0}, {-90, 0, 0});
  return b.build();
}

/// A block's four walls, by the way each faces in the block's own frame.
constexpr std::array<glm::vec3, 4> kWallFacing{glm::vec3(0, 0, -1), glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0),
                                               glm::vec3(1, 0, 0)};

/// The walls of a block at `x` across the course, turned by `yawDegrees`, that no camera on the
/// course ever sees, one bit a wall. The course runs along -z, its middle at most `reach` off
/// x = 0, and its camera follows the players on it, looking ahead without turning: a wall seen
/// from none of those places within 65 degrees of ahead (wider than any screen shows, for the
/// block's own width) would show none of its windows.
unsigned hiddenWalls(float x, float yawDegrees, float reach) {
  const float spread = reach + 6;     // the players' spread about the middle, and the camera's
  constexpr float kBlockHalf = 3.6f;  // to the panes on the walls
  const float widest = std::tan(glm::radians(65.0f));
  const glm::quat turn = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  unsigned hidden = 0;
  for (std::size_t wall = 0; wall < kWallFacing.size(); ++wall) {
    const glm::vec3 out = turn * kWallFacing[wall];
    const glm::vec3 along{out.z, 0, -out.x};
    bool seen = false;
    for (float edge = -1; edge <= 1 && !seen; edge += 1) {
      const glm::vec3 point = glm::vec3(x, 0, 0) + out * kBlockHalf + along * (edge * kBlockHalf);
      for (float cx = -spread; cx <= spread && !seen; cx += 1)
        for (float back = 0.5f; back < 400 && !seen; back *= 1.5f) {
          const glm::vec3 camera{cx, 0, point.z + back};
          const glm::vec3 look = point - camera;
          seen = glm::dot(out, -look) > 0 && std::abs(look.x) <= back * widest;
        }
    }
    if (!seen) hidden |= 1u << wall;
  }
  return hidden;
}

/// A tall block of flats with rows of lit and dark windows, none on the walls in `hidden`.
eng::MeshPtr building(int variant, unsigned hidden) {
  constexpr std::array<glm::vec4, 4> kWalls{pal::kWallCream, pal::kWallBrick, pal::kConcrete,
                                            pal::rgb(150, 180, 210)};
  const float h = 10.0f + 4.0f * static_cast<float>(variant % 3);
  // A block stands a dozen units from the course at the nearest: one step of round on its edges
  // reads as well as three.
  MeshBuilder b;
  b.add(roundedBox({7, h, 7}, 0.3f, kWalls[variant % 4], 1), {0, h / 2, 0});
  b.add(roundedBox({7.4f, 0.6f, 7.4f}, 0.2f, pal::kRoofSlate, 1), {0, h + 0.3f, 0});
  const eng::Mesh lit = pane(pal::kLampLight), dark = pane(pal::kGlass);
  for (float y = 2; y < h - 1; y += 2.2f)
    for (int k = -1; k <= 1; ++k)
      for (float face : {-1.0f, 1.0f}) {
        const eng::Mesh& glass = (static_cast<int>(y) + k + variant) % 3 ? dark : lit;
        const unsigned side = face > 0 ? 1 : 0;  // the bit of the wall along z; along x, two more
        // Sharp panes: a round of a few centimetres shows nothing from the course.
        if (!(hidden & (1u << side)))
          b.add(glass, {2.2f * k, y, face * 3.55f}, {0, face > 0 ? 0.0f : 180.0f, 0});
        if (!(hidden & (1u << (side + 2)))) b.add(glass, {face * 3.55f, y, 2.2f * k}, {0, face * 90, 0});
      }
  return share(b.build(), 0.15f);
}

eng::MeshPtr cactus() {
  MeshBuilder b;
  const glm::vec4 green = pal::rgb(92, 160, 84);
  b.add(capsule(0.5f, 3, green, 6), {0, 2, 0});
  b.add(capsule(0.3f, 1, green, 6), {0.8f, 2.4f, 0}, {0, 0, -70});
  b.add(capsule(0.3f, 0.8f, green, 6), {-0.75f, 1.8f, 0}, {0, 0, 70});
  return share(b.build());
}

eng::MeshPtr snowman() {
  MeshBuilder b;
  b.add(sphere(1.1f, pal::kSnow, 9), {0, 1, 0});
  b.add(sphere(0.75f, pal::kSnow, 8), {0, 2.5f, 0});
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
  b.add(roundedBox({8, 5, 6}, 0.2f, pal::kWallBrick, 1), {0, 2.5f, 0});
  b.add(extrusion({{-4.6f, 0}, {4.6f, 0}, {0, 3}}, 6.6f, pal::kRoofSlate, 0.1f), {0, 5, 0});
  b.add(roundedBox({3, 3.4f, 0.2f}, 0.1f, pal::kGoalWhite, 1), {0, 1.7f, -3.05f});
  return share(b.build());
}

eng::MeshPtr candy(int variant) {
  MeshBuilder b;
  const glm::vec4 top = variant % 2 ? pal::kCandyPink : pal::kMintGreen;
  b.add(cylinder(0.25f, 4, pal::kGoalWhite, 10), {0, 2, 0});
  b.add(sphere(1.5f, top, 9), {0, 4.6f, 0});
  b.add(cylinder(1.52f, 0.3f, pal::kGoalWhite, 16), {0, 4.6f, 0});
  return share(b.build());
}

/// A red and white cane, hooked at the top.
eng::MeshPtr candyCane() {
  constexpr glm::vec4 kCaneRed = pal::rgb(226, 60, 72);
  MeshBuilder b;
  for (int k = 0; k < 8; ++k)
    b.add(cylinder(0.35f, 0.62f, k % 2 ? pal::kGoalWhite : kCaneRed, 8), {0, 0.31f + 0.6f * float(k), 0});
  // The hook: round pieces along a half circle over the top of the stick, joints hidden.
  constexpr glm::vec2 kHookCentre{0.8f, 4.8f};
  for (int k = 0; k < 6; ++k) {
    const float degrees = 180.0f - 35.0f * float(k), a = glm::radians(degrees);
    const glm::vec2 at = kHookCentre + 0.8f * glm::vec2(std::cos(a), std::sin(a));
    b.add(capsule(0.35f, 0.3f, k % 2 ? kCaneRed : pal::kGoalWhite, 4), {at, 0}, {0, 0, degrees});
  }
  return share(b.build(), 0.1f);
}

/// A heap of sugared gum drops in fruit colours.
eng::MeshPtr gumDrops() {
  constexpr std::array<glm::vec4, 3> kFruit{pal::rgb(255, 168, 60), pal::rgb(250, 226, 90),
                                            pal::rgb(176, 130, 230)};
  MeshBuilder b;
  const glm::vec3 drops[] = {{0, 0, 0}, {1.6f, 0, 0.6f}, {0.6f, 0, -1.5f}};
  for (int k = 0; k < 3; ++k)
    b.add(sphere(1.1f - 0.2f * float(k), kFruit[static_cast<std::size_t>(k)], 7), drops[k], {}, {1, 0.9f, 1});
  return share(b.build(), 0.2f);
}

/// A little volcano: a cone with a crater, a pool of lava in it and a flow down one side.
eng::MeshPtr lavaRock(int variant) {
  const float r = 2.4f + float(variant % 2), h = 4.0f + 2.0f * float(variant % 3);
  MeshBuilder b;
  b.add(lathe({{r, 0}, {r * 0.55f, h * 0.75f}, {r * 0.38f, h}, {r * 0.26f, h * 0.92f}, {0, h * 0.92f}},
              pal::kRockDark, 7));
  b.add(cylinder(r * 0.27f, 0.1f, pal::kLava, 8), {0, h * 0.93f, 0});
  // The flow: flat tongues lying on the lower slope, widening as they run down it.
  const float rise = h * 0.75f, run = r * 0.45f;
  const float slope = glm::degrees(std::atan2(rise, run)), along = std::hypot(rise, run) / 3;
  for (int k = 0; k < 3; ++k) {
    const float t = (float(k) + 0.5f) / 3;  // from the top of the slope down
    const float y = rise * (1 - t), radius = r - run * (1 - t);
    b.add(roundedBox({0.45f + 0.2f * float(k), 0.1f, along}, 0.04f, pal::kLava, 1), {0, y, radius + 0.02f},
          {slope, 0, 0});
  }
  return share(b.build(), 0.4f);
}

/// Cooled crust drifting on the lava, with a boulder or two on it.
eng::MeshPtr crust(int variant) {
  MeshBuilder b;
  b.add(cylinder(2.6f + 0.6f * float(variant % 2), 0.5f, pal::darker(pal::kRockDark, 0.15f), 6, 0.15f),
        {0, 0.1f, 0}, {0, 0, 0}, {1.4f, 1, 1});
  b.add(sphere(0.9f, pal::kRockDark, 6), {0.8f, 0.5f, 0.3f}, {0, 0, 0}, {1, 0.8f, 1});
  if (variant % 2) b.add(sphere(0.6f, pal::kRockDark, 6), {-1.3f, 0.4f, -0.4f});
  return share(b.build(), 0.3f);
}

/// One thing for a spot along the side: the setting's own mix.
struct Thing {
  eng::MeshPtr mesh;
  float scale = 1;
};

/// The setting's own shapes, made once per course.
struct OwnShapes {
  /// A block of each kind for each set of walls left bare, made as the spots along the course
  /// ask for them.
  std::map<unsigned, eng::MeshPtr> buildings;
  eng::MeshPtr block(int variant, unsigned hidden) {
    eng::MeshPtr& made = buildings[unsigned(variant) * 16 + hidden];
    if (!made) made = building(variant, hidden);
    return made;
  }
  std::array<eng::MeshPtr, 3> lavaRocks{lavaRock(0), lavaRock(1), lavaRock(2)};
  std::array<eng::MeshPtr, 2> crusts{crust(0), crust(1)};
  std::array<eng::MeshPtr, 2> sweets{candy(0), candy(1)};
  eng::MeshPtr cane = candyCane(), drops = gumDrops();
  eng::MeshPtr cactus = scenes::courses::cactus(), snowman = scenes::courses::snowman();
  eng::MeshPtr bale = hayBale(), shed = barn();
};

/// `x` and `reach`: where the spot is across the course, and how far the course strays.
Thing thingFor(Dressing d, PropKit& kit, OwnShapes& own, int n, float x, float reach) {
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
      return {own.block(n % 4, hiddenWalls(x, 37.0f * static_cast<float>(n), reach)), 1};
    case Dressing::Park:
      // Lollipops, canes and gum drops; a lamp now and then for the dusk.
      if (n % 2) return {own.sweets[n % 4 / 2], 1.3f};
      if (n % 8 == 0) return {kit.lampPost(), 1.4f};
      if (n % 4 == 2) return {own.cane, 1.2f};
      return {own.drops, 1.3f};
    case Dressing::Volcano:
      if (n % 3 == 1) return {own.crusts[n % 2], 1.3f};
      return {own.lavaRocks[n % 3], 1.2f};
    case Dressing::Night:
      if (n % 4 == 1) return {kit.lampPost(), 1.5f};
      return {kit.tree(TreeKind::Pine, n), 1.8f};
  }
  return {kit.rock(n), 2};
}

/// The least and the most x of the course's middle between `zNear` and `zFar` (zFar < zNear); off
/// either end, that end's.
glm::vec2 acrossBetween(const std::vector<glm::vec2>& centre, float zNear, float zFar) {
  glm::vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
    const glm::vec2 a = centre[i], b = centre[i + 1];
    if (std::max(a.y, b.y) < zFar || std::min(a.y, b.y) > zNear) continue;
    range = {std::min({range.x, a.x, b.x}), std::max({range.y, a.x, b.x})};
  }
  if (range.x <= range.y) return range;
  const glm::vec2 end = zFar > centre.front().y ? centre.front() : centre.back();
  return {end.x, end.x};
}

}  // namespace

void dressCourse(eng::Scene& scene, const Setting& setting, float length,
                 const std::vector<glm::vec2>& centre, PropKit& kit) {
  float reach = 0;
  for (const glm::vec2 p : centre) reach = std::max(reach, std::abs(p.x));
  const Dressing d = setting.dressing;
  const float roughness =
      d == Dressing::Beach || d == Dressing::Volcano || d == Dressing::Night ? 0.08f : 0.3f;
  OwnShapes own;
  eng::Object& below = props::place(
      scene, "Below",
      std::make_shared<const eng::Mesh>(ground({700, length + 500}, setting.below, 40, roughness)),
      {.at = {0, kBelow, -length / 2}});
  // Glowing lava is not merged with the still scenery, so it would cast into the sun's map anew each
  // picture; nothing lies under it to shade.
  if (setting.dressing == Dressing::Volcano)
    if (auto* r = below.get<eng::MeshRenderer>()) {
      r->material.glow = 0.35f;
      r->castShadows = false;
    }

  // Along both sides, staggered, a near row and a far one.
  int n = 0;
  for (float z = 20; z > -length - 40; z -= kSpacing) {
    for (float side : {-1.0f, 1.0f}) {
      for (int row = 0; row < 2; ++row) {
        const float wobble = std::sin(static_cast<float>(n) * 2.3f) * 2.5f;
        const float at = z + (row ? kSpacing / 2 : 0);
        const glm::vec2 middle = acrossBetween(centre, at + kSpacing, at - kSpacing);
        const float x = (side > 0 ? middle.y : middle.x) + side * ((row == 0 ? kSideNear : kSideFar) +
                                                                   wobble + 3.0f * static_cast<float>(n % 3));
        const Thing t = thingFor(d, kit, own, n, x, reach);
        props::place(scene, "Scenery", t.mesh,
                     {.at = {x, kBelow, at}, .yaw = 37.0f * static_cast<float>(n), .scale = t.scale});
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

void dressHorizon(eng::Scene& scene, const Setting& setting) {
  struct Hills {
    glm::vec4 cliff, land;
  };
  const auto hills = [&]() -> Hills {
    switch (setting.dressing) {
      case Dressing::Meadow:
        return {pal::kRockDark, pal::kGrassDark};
      case Dressing::Beach:
        return {pal::kSandDark, pal::kGrass};
      case Dressing::Farm:
        return {pal::kDirt, pal::kGrass};
      case Dressing::Canyon:
        return {pal::rgb(176, 104, 70), pal::rgb(210, 150, 100)};
      case Dressing::Snow:
        return {pal::kRock, pal::kSnow};
      case Dressing::City:
        return {pal::kRoofSlate, pal::kConcrete};
      case Dressing::Park:
        return {pal::rgb(150, 110, 180), pal::kCandyPink};
      case Dressing::Volcano:
        return {pal::darker(pal::kRockDark, 0.3f), pal::kRockDark};
      case Dressing::Night:
        return {pal::rgb(34, 40, 76), pal::darker(pal::kPine, 0.4f)};
    }
    return {pal::kRockDark, pal::kGrassDark};
  }();
  kit::addFarShore(scene, {.level = kBelow,
                           .water = setting.below,
                           .cliff = hills.cliff,
                           .land = hills.land,
                           .rise = kHorizonRise,
                           .sea = setting.dressing == Dressing::Beach});
}

}  // namespace scenes::courses
