#include "scenes/maps/soccer_stadium.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/kit/palette.h"
#include "scenes/maps/soccer_pitch.h"

namespace scenes::stadium {
namespace {

using namespace eng::kit;
using namespace palette;

constexpr int kStripes = 10;          // across the pitch, between the goals
constexpr float kBoardHeight = 0.7f;  // low, so that the near boards hide no feet
constexpr float kGap = 3.5f;          // from the boards to the first row of a stand
constexpr glm::vec4 kTrack = rgb(200, 98, 74);

eng::Object& show(eng::Scene& scene, const std::string& name, eng::MeshPtr mesh, glm::vec3 at,
                  float yaw = 0) {
  return props::place(scene, name, std::move(mesh), {.at = at, .yaw = yaw});
}

/// Ad boards round the pitch in bright alternating panels, broken at the goal mouths.
eng::MeshPtr boards(glm::vec2 half, float goalHalfWidth) {
  constexpr std::array<glm::vec4, 4> kPanels{rgb(250, 250, 250), rgb(255, 196, 60), rgb(70, 190, 220),
                                             rgb(240, 110, 150)};
  constexpr float kPanel = 3, kThick = 0.25f;
  MeshBuilder b;
  int n = 0;
  auto run = [&](glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const int pieces = std::max(1, static_cast<int>(std::round(glm::length(d) / kPanel)));
    const float yaw = glm::degrees(std::atan2(d.x, d.z)) - 90;
    for (int i = 0; i < pieces; ++i) {
      const glm::vec3 mid = from + d * ((i + 0.5f) / pieces);
      b.add(roundedBox({glm::length(d) / pieces - 0.06f, kBoardHeight, kThick}, 0.06f, kPanels[n++ % 4], 1),
            mid + glm::vec3(0, kBoardHeight / 2, 0), {0, yaw, 0});
    }
  };
  const float x = half.x + kThick / 2, z = half.y + kThick / 2;
  run({-x, 0, z}, {x, 0, z});
  run({-x, 0, -z}, {x, 0, -z});
  for (float s : {-1.0f, 1.0f}) {
    run({s * x, 0, -z}, {s * x, 0, -goalHalfWidth});
    run({s * x, 0, goalHalfWidth}, {s * x, 0, z});
  }
  return std::make_shared<const eng::Mesh>(tinted(b.build(), glm::vec4(1), 0.25f));
}

/// Mown grass: stripes across the pitch, light and dark in turn, a shade apart.
eng::MeshPtr grass(glm::vec2 half) {
  MeshBuilder b;
  const float w = 2 * half.x / kStripes;
  for (int i = 0; i < kStripes; ++i)
    b.add(roundedBox({w, 0.04f, 2 * half.y}, 0, i % 2 ? kGrass : kPitchStripe, 0),
          {-half.x + (i + 0.5f) * w, -0.02f, 0});
  return b.share();
}

/// The penalty boxes and spots that the kit's lines leave out.
eng::MeshPtr boxes(glm::vec2 half, float goalHalfWidth) {
  constexpr float kW = 0.16f, kT = 0.02f, kDeep = 4;
  MeshBuilder b;
  const float wide = goalHalfWidth + 2.5f;
  for (float s : {-1.0f, 1.0f}) {
    const float x = s * (half.x - kDeep);
    b.add(roundedBox({kW, kT, 2 * wide}, 0, kRoadLine, 0), {x, 0, 0});
    for (float z : {-wide, wide})
      b.add(roundedBox({kDeep, kT, kW}, 0, kRoadLine, 0), {s * (half.x - kDeep / 2), 0, z});
    b.add(cylinder(0.2f, kT, kRoadLine, 12), {s * (half.x - kDeep * 0.7f), 0, 0});
  }
  return b.share();
}

eng::MeshPtr floodlight() {
  MeshBuilder b;
  b.add(cylinder(0.18f, 12, kMetalDark, 10), {0, 6, 0});
  b.add(roundedBox({2.4f, 1.4f, 0.4f}, 0.1f, kMetal, 2), {0, 12.4f, 0});
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
      b.add(cylinder(0.3f, 0.1f, kLampLight, 10), {-0.7f + 0.7f * i, 12.1f + 0.6f * j, -0.22f}, {90, 0, 0});
  return b.share();
}

}  // namespace

void buildSurroundings(eng::Scene& scene, props::PropKit& kit, glm::vec3 centre, glm::vec2 half) {
  eng::Sky& sky = scene.create("Sky").add<eng::Sky>();
  apply(kSunnyMeadow, sky);
  sky.shadowDistance = 80;
  // A calm lawn round the stadium, and hills beyond it out to the horizon.
  show(scene, "Lawn", std::make_shared<const eng::Mesh>(ground({220, 220}, kGrassDark, 24, 0.05f)),
       centre - glm::vec3(0, 0.05f, 0));
  show(scene, "Hills", kit.hillRing(110, 170, kGrassDark), centre - glm::vec3(0, 0.05f, 0));
  // A running track round the boards, with a grass verge inside it.
  show(scene, "Track",
       std::make_shared<const eng::Mesh>(
           roundedBox({2 * (half.x + 12), 0.1f, 2 * (half.y + 12)}, 3, kTrack, 1)),
       centre - glm::vec3(0, 0.07f, 0));
  show(scene, "Verge",
       std::make_shared<const eng::Mesh>(
           roundedBox({2 * (half.x + 5), 0.1f, 2 * (half.y + 2.2f)}, 1.5f, kGrassDark, 1)),
       centre - glm::vec3(0, 0.055f, 0));

  // The long stand behind the far boards faces the camera; the end stands face each other.
  const float farZ = centre.z - half.y - kGap - 1;
  show(scene, "StandFar", kit.stand(2 * half.x + 10, 6), {centre.x, centre.y - 0.05f, farZ}, 180);
  for (float s : {-1.0f, 1.0f})
    show(scene, s > 0 ? "StandLeft" : "StandRight", kit.stand(2 * half.y + 4, 5),
         {centre.x + s * (half.x + soccer::kGoalDepth + kGap + 1), centre.y - 0.05f, centre.z - 2}, s * 90);
  for (float sx : {-1.0f, 1.0f}) {
    show(scene, "Floodlight", floodlight(), {centre.x + sx * (half.x + 8), centre.y, centre.z - half.y - 6},
         0);
    for (float sz : {-1.0f, 1.0f})
      show(scene, "CornerFlag", kit.flag(sz > 0 ? kFlagRed : kGoalWhite, 1.6f),
           {centre.x + sx * (half.x - 0.4f), centre.y, centre.z + sz * (half.y - 0.4f)});
  }
  for (int i = 0; i < 6; ++i) {
    const float x = centre.x + (i - 2.5f) * 14;
    show(scene, "Tree", kit.tree(i % 2 ? props::TreeKind::Pine : props::TreeKind::Round, i % 3),
         {x, centre.y - 0.05f, centre.z - half.y - 28 - (i % 2) * 4});
  }
}

void buildPitch(eng::Scene& scene, props::PropKit& kit, glm::vec3 centre, glm::vec2 half,
                float goalHalfWidth) {
  eng::Object& floor = show(scene, "Ground", grass(half), centre);
  floor.setLayer(game::layers::kGround);
  // The walkable slab reaches under the goals and the walls.
  eng::Object& slab = scene.create("GroundCollider", &floor);
  slab.setLayer(game::layers::kGround);
  slab.setLocalPosition({0, -1, 0});
  slab.add<eng::BoxCollider>(glm::vec3(2 * half.x + 24, 2, 2 * half.y + 12)).setFriction(1);
  // The kit's lines run their halfway line along x: turned a quarter, it crosses between the goals.
  show(scene, "PitchLines", kit.pitchLines({2 * half.y - 0.3f, 2 * half.x - 0.3f}),
       centre + glm::vec3(0, 0.015f, 0), 90);
  show(scene, "PenaltyBoxes", boxes(half, goalHalfWidth), centre + glm::vec3(0, 0.015f, 0));
  show(scene, "Boards", boards(half, goalHalfWidth), centre);
}

void dressGoal(eng::Scene& scene, props::PropKit& kit, glm::vec3 line, float side, game::Slot owner) {
  const PlayerShades shades = player(owner);
  // The kit's goal opens toward -z with its net behind: a quarter turn points it along x.
  show(scene, fmt::format("{}GoalFrame", game::lowerWord(owner)),
       kit.goal(2 * soccer::kGoalHalfWidth, soccer::kGoalHeight, soccer::kGoalDepth, shades.base), line,
       side * 90);
  // A mat in the owner's colour inside the mouth, so that the goal reads from afar.
  show(scene, fmt::format("{}GoalMat", game::lowerWord(owner)),
       std::make_shared<const eng::Mesh>(
           roundedBox({soccer::kGoalDepth, 0.03f, 2 * soccer::kGoalHalfWidth}, 0, shades.light, 0)),
       line + glm::vec3(side * soccer::kGoalDepth / 2, 0.01f, 0));
}

eng::MeshPtr ballMesh(float radius) {
  // Twelve black panels at the corners of an icosahedron over a white ball.
  MeshBuilder b;
  b.add(sphere(radius, kGoalWhite, 16));
  const float p = (1 + std::sqrt(5.0f)) / 2;
  const std::array<glm::vec3, 12> corners{{{0, 1, p},
                                           {0, -1, p},
                                           {0, 1, -p},
                                           {0, -1, -p},
                                           {1, p, 0},
                                           {-1, p, 0},
                                           {1, -p, 0},
                                           {-1, -p, 0},
                                           {p, 0, 1},
                                           {-p, 0, 1},
                                           {p, 0, -1},
                                           {-p, 0, -1}}};
  for (const glm::vec3& c : corners) {
    const glm::vec3 d = glm::normalize(c);
    // A flattened dark disc lying on the surface, facing out.
    const float pitch = glm::degrees(std::acos(std::clamp(d.y, -1.0f, 1.0f)));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    b.add(cylinder(radius * 0.36f, radius * 0.08f, rgb(34, 34, 40), 5), d * radius * 0.985f, {pitch, yaw, 0});
  }
  return b.share();
}

}  // namespace scenes::stadium
