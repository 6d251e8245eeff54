// The race tracks: centrelines, the road with its kerbs, the walls and the gates across the road.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/racing_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/race_kit.h"

namespace scenes::race {
namespace {

namespace pal = palette;

constexpr float kSampleStep = 2;    // units between centreline points on a straight
constexpr int kArcSamples = 14;     // points round each rounded corner
constexpr float kRoadLift = 0.02f;  // the road lies a hair above the ground
constexpr float kKerbWidth = 0.9f;
constexpr float kStripeLength = 2.5f;
constexpr float kWallThickness = 1.2f;
constexpr float kGateDepth = 3;  // along the road: deep enough that no step jumps it
constexpr float kGateHeight = 7;
constexpr float kGateOverhang = 3;  // past each edge, so that a car squeezed on the wall still counts
/// Gates stand with their origin at pelvis height: bots aim at the origin, and a flat aim keeps
/// their stick pushed to the rim.
constexpr float kAimHeight = 1.75f;
constexpr glm::vec4 kTyre = palette::rgb(46, 46, 54);

float yawOf(glm::vec3 heading) { return glm::degrees(std::atan2(heading.x, heading.z)); }

/// Adds a flat four-cornered piece facing up.
void addQuad(eng::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (glm::vec3 p : {a, b, c, d}) mesh.vertices.push_back({p, {0, 1, 0}, colour, {0, 0}});
  auto tri = [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
    const glm::vec3 n = glm::cross(mesh.vertices[base + j].position - mesh.vertices[base + i].position,
                                   mesh.vertices[base + k].position - mesh.vertices[base + i].position);
    if (n.y < 0) std::swap(j, k);
    mesh.indices.insert(mesh.indices.end(), {base + i, base + j, base + k});
  };
  tri(0, 1, 2);
  tri(1, 3, 2);
}

/// The unit sideways of the track at sample i, averaged over the pieces on either side.
glm::vec3 sideAt(const Track& t, std::size_t i) {
  const std::size_t n = t.centre.size();
  const glm::vec3 prev = i > 0 ? t.centre[i - 1] : (t.closed ? t.centre[n - 1] : t.centre[0]);
  const glm::vec3 next = i + 1 < n ? t.centre[i + 1] : (t.closed ? t.centre[0] : t.centre[n - 1]);
  const glm::vec3 h = glm::normalize(next - prev);
  return {h.z, 0, -h.x};
}

/// The edge line at `offset` from the centre (negative: the other side), one point per sample.
std::vector<glm::vec3> edge(const Track& t, float offset) {
  std::vector<glm::vec3> points;
  points.reserve(t.centre.size());
  for (std::size_t i = 0; i < t.centre.size(); ++i) points.push_back(t.centre[i] + sideAt(t, i) * offset);
  if (t.closed) points.push_back(points.front());
  return points;
}

/// A ribbon between two offsets, in stripes of two colours about `stripe` long (one colour: 0).
/// Where it runs straight on in one colour, one piece spans the samples.
void addBand(eng::Mesh& mesh, const Track& t, float from, float to, float lift, glm::vec4 a, glm::vec4 b,
             float stripe) {
  const std::vector<glm::vec3> inner = edge(t, from), outer = edge(t, to);
  const glm::vec3 up(0, lift, 0);
  float run = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < inner.size(); ++i) {
    run += glm::length(inner[i + 1] - inner[i]);
    const bool second = stripe > 0 && static_cast<int>(run / stripe) % 2 == 1;
    if (i + 2 < inner.size()) {
      const float nextRun = run + glm::length(inner[i + 2] - inner[i + 1]);
      const bool nextSecond = stripe > 0 && static_cast<int>(nextRun / stripe) % 2 == 1;
      const glm::vec3 d = glm::normalize(inner[i + 1] - inner[start]),
                      e = glm::normalize(inner[i + 2] - inner[i + 1]);
      const float widthHere = glm::length(outer[i + 1] - inner[i + 1]);
      if (nextSecond == second && glm::dot(d, e) > 0.99999f &&
          std::abs(widthHere - glm::length(outer[start] - inner[start])) < 1e-4f)
        continue;
    }
    addQuad(mesh, inner[start] + up, outer[start] + up, inner[i + 1] + up, outer[i + 1] + up, second ? b : a);
    start = i + 1;
  }
}

// This place's props are shaded by 0 unless a call says otherwise.
eng::MeshPtr share(eng::Mesh mesh, float gradient = 0) { return props::share(std::move(mesh), gradient); }

/// A trigger box across the road at `p`, its origin at aiming height.
eng::Object& gate(eng::Scene& scene, const std::string& name, const TrackPoint& p, float width) {
  eng::Object& o = scene.create(name);
  o.setPosition(p.at + glm::vec3(0, kAimHeight, 0));
  o.setEuler({0, yawOf(p.heading), 0});
  o.setStatic(true);
  auto& box = o.add<eng::BoxCollider>(glm::vec3(width + 2 * kGateOverhang, kGateHeight, kGateDepth));
  box.setCentre({0, kGateHeight / 2 - kAimHeight - 0.5f, 0});
  box.setTrigger(true);
  return o;
}

/// The chequered band on the road and a banner on two posts over it.
void dressFinish(eng::Scene& scene, const TrackPoint& p, float width) {
  eng::Mesh band;
  constexpr int kAcross = 14, kAlong = 3;
  const float cell = width / kAcross;
  const glm::vec3 s = p.side(), h = p.heading;
  for (int i = 0; i < kAcross; ++i)
    for (int j = 0; j < kAlong; ++j) {
      const glm::vec3 o = p.at + s * (-width / 2 + cell * float(i)) +
                          h * (cell * (float(j) - kAlong / 2.0f)) + glm::vec3(0, kRoadLift * 3, 0);
      addQuad(band, o, o + s * cell, o + h * cell, o + s * cell + h * cell,
              (i + j) % 2 ? pal::kTextDark : pal::kGoalWhite);
    }
  props::place(scene, "FinishBand", share(band));

  eng::kit::MeshBuilder gantry;
  const float half = width / 2 + 1.6f;
  for (float x : {-half, half}) gantry.add(eng::kit::cylinder(0.22f, 6.2f, pal::kMetal, 10), {x, 3.1f, 0});
  for (int i = 0; i < 16; ++i) {
    const float w = 2 * half / 16;
    gantry.add(eng::kit::roundedBox({w, 0.6f, 0.12f}, 0, i % 2 ? pal::kTextDark : pal::kGoalWhite),
               {-half + w * (float(i) + 0.5f), 6.3f, 0});
    gantry.add(eng::kit::roundedBox({w, 0.6f, 0.12f}, 0, i % 2 ? pal::kGoalWhite : pal::kTextDark),
               {-half + w * (float(i) + 0.5f), 5.7f, 0});
  }
  // Knobs a few pixels across.
  gantry.add(eng::kit::sphere(0.3f, pal::kGold, 4), {-half, 6.4f, 0});
  gantry.add(eng::kit::sphere(0.3f, pal::kGold, 4), {half, 6.4f, 0});
  props::place(scene, "FinishGantry", share(gantry.build(), 0.15f), {.at = p.at, .yaw = yawOf(p.heading)});
}

/// A small flag on a pole beside the road at a checkpoint, both sides.
void markCheckpoint(eng::Mesh& flags, const TrackPoint& p, float width) {
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 base = p.at + p.side() * side * (width / 2 + kKerbWidth + kWallThickness + 0.8f);
    eng::kit::MeshBuilder one;
    one.add(eng::kit::cylinder(0.08f, 3.4f, pal::kMetal, 6), {0, 1.7f, 0});
    one.add(eng::kit::roundedBox({0.05f, 0.7f, 1.1f}, 0, pal::kConeOrange), {0, 3.0f, 0.55f});
    const eng::Mesh m = one.build();
    const glm::mat4 place =
        glm::translate(glm::mat4(1), base) *
        glm::mat4_cast(glm::angleAxis(glm::radians(yawOf(p.heading)), glm::vec3(0, 1, 0)));
    const auto first = static_cast<std::uint32_t>(flags.vertices.size());
    for (eng::Vertex v : m.vertices) {
      v.position = glm::vec3(place * glm::vec4(v.position, 1));
      v.normal = glm::mat3(place) * v.normal;
      flags.vertices.push_back(v);
    }
    for (std::uint32_t i : m.indices) flags.indices.push_back(first + i);
  }
}

}  // namespace

Track roundedLoop(const std::vector<glm::vec2>& corners, float radius, float width) {
  Track track;
  track.width = width;
  const std::size_t n = corners.size();
  auto at = [&](std::size_t i) { return glm::vec3(corners[i % n].x, 0, corners[i % n].y); };
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 prev = at(i + n - 1), c = at(i), next = at(i + 1);
    const glm::vec3 in = glm::normalize(c - prev), out = glm::normalize(next - c);
    const float turn = std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f));
    const float cut = radius * std::tan(turn / 2);
    glm::vec3 inward{-in.z, 0, in.x};
    if (glm::dot(inward, out) < 0) inward = -inward;
    const glm::vec3 a = c - in * cut, centre = a + inward * radius;
    const glm::vec3 from = a - centre, to = c + out * cut - centre;
    const float angle = std::atan2(glm::cross(from, to).y, glm::dot(from, to));
    for (int k = 0; k <= kArcSamples; ++k)
      track.centre.push_back(centre +
                             glm::angleAxis(angle * float(k) / kArcSamples, glm::vec3(0, 1, 0)) * from);
    // The straight on to the next corner's arc.
    const glm::vec3 nextIn = glm::normalize(at(i + 2) - next);
    const float nextTurn = std::acos(std::clamp(glm::dot(out, nextIn), -1.0f, 1.0f));
    const glm::vec3 straightEnd = next - out * radius * std::tan(nextTurn / 2);
    const glm::vec3 straightStart = c + out * cut;
    const int pieces = static_cast<int>(glm::length(straightEnd - straightStart) / kSampleStep);
    for (int k = 1; k < pieces; ++k)
      track.centre.push_back(glm::mix(straightStart, straightEnd, float(k) / float(pieces)));
  }
  return track;
}

Track straightRoad(glm::vec3 from, glm::vec3 to, float width) {
  Track track;
  track.closed = false;
  track.width = width;
  const int pieces = std::max(1, static_cast<int>(glm::length(to - from) / kSampleStep));
  for (int k = 0; k <= pieces; ++k) track.centre.push_back(glm::mix(from, to, float(k) / float(pieces)));
  return track;
}

float trackLength(const Track& t) {
  float total = 0;
  for (std::size_t i = 0; i + 1 < t.centre.size(); ++i) total += glm::length(t.centre[i + 1] - t.centre[i]);
  if (t.closed && t.centre.size() > 1) total += glm::length(t.centre.front() - t.centre.back());
  return total;
}

TrackPoint pointAt(const Track& t, float distance) {
  const std::size_t n = t.centre.size();
  const float total = trackLength(t);
  float d =
      t.closed ? std::fmod(std::fmod(distance, total) + total, total) : std::clamp(distance, 0.0f, total);
  const std::size_t pieces = t.closed ? n : n - 1;
  for (std::size_t i = 0; i < pieces; ++i) {
    const glm::vec3 a = t.centre[i], b = t.centre[(i + 1) % n];
    const float len = glm::length(b - a);
    if (d <= len || i + 1 == pieces)
      return {glm::mix(a, b, len > 0 ? std::min(d / len, 1.0f) : 0), glm::normalize(b - a)};
    d -= len;
  }
  return {};
}

float distanceNear(const Track& t, glm::vec2 point) {
  float best = 1e9f, bestAt = 0, run = 0;
  for (std::size_t i = 0; i < t.centre.size(); ++i) {
    const float d = glm::length(glm::vec2(t.centre[i].x, t.centre[i].z) - point);
    if (d < best) best = d, bestAt = run;
    if (i + 1 < t.centre.size()) run += glm::length(t.centre[i + 1] - t.centre[i]);
  }
  return bestAt;
}

void layRoad(eng::Scene& scene, const Track& track, const TrackLook& look) {
  eng::Mesh road;
  const float half = track.width / 2;
  addBand(road, track, -half + 0.35f, half - 0.35f, kRoadLift, look.road, look.road, 0);
  addBand(road, track, -half, -half + 0.35f, kRoadLift * 1.5f, look.roadEdge, look.roadEdge, 0);
  addBand(road, track, half - 0.35f, half, kRoadLift * 1.5f, look.roadEdge, look.roadEdge, 0);
  addBand(road, track, -half - kKerbWidth, -half, kRoadLift * 2, look.kerbA, look.kerbB, kStripeLength);
  addBand(road, track, half, half + kKerbWidth, kRoadLift * 2, look.kerbA, look.kerbB, kStripeLength);
  props::place(scene, "Road", share(std::move(road)));
}

// A tyre in a stack shows only its side, the top one its side and top, and a wall piece on the
// ground never its underside, which faces away from a camera above it and into the ground.
eng::Mesh withoutFlat(eng::Mesh mesh, bool up, bool down) {
  constexpr float kFlat = 0.85f;
  std::vector<std::uint32_t> kept;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const eng::Vertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                      &c = mesh.vertices[mesh.indices[t + 2]];
    glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // The winding is the renderer's business: the shading normals tell which way is out.
    if (glm::dot(n, a.normal + b.normal + c.normal) < 0) n = -n;
    const float y = glm::length(n) > 0 ? glm::normalize(n).y : 0;
    if (!((up && y > kFlat) || (down && y < -kFlat)))
      kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
  }
  mesh.indices = std::move(kept);
  return mesh;
}

eng::Mesh sideOnly(eng::Mesh mesh) { return withoutFlat(std::move(mesh), true, true); }

void wallRoad(eng::Scene& scene, const Track& track, const TrackLook& look) {
  const float offset = track.width / 2 + kKerbWidth + kWallThickness / 2;
  // A stack's tyres hide their bottoms on the one below or in the ground, and the lower two their
  // tops under the next. Low quality, which draws the world at a fraction of the window's pixels,
  // turns them with fewer sides: a tyre there is a few pixels across.
  struct Stacks {
    eng::Mesh tyre, lowTyre;
    int sides = 8;
    eng::kit::MeshBuilder looks;
  };
  std::array<Stacks, 2> stacks{Stacks{.sides = 8}, Stacks{.sides = 6}};
  for (Stacks& s : stacks) {
    s.tyre = withoutFlat(eng::kit::cylinder(0.55f, 0.5f, kTyre, s.sides), false, true);
    s.lowTyre = sideOnly(s.tyre);
  }
  eng::kit::MeshBuilder& looks = stacks[0].looks;
  int piece = 0;
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<glm::vec3> line = edge(track, side * offset);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const glm::vec3 a = line[i], b = line[i + 1];
      const float len = glm::length(b - a);
      if (len < 0.05f) continue;
      const glm::vec3 mid = (a + b) / 2.0f, h = (b - a) / len;
      const float yaw = yawOf(h);
      // Each piece overlaps the next a little, so that no seam catches a car on a bend.
      eng::Object& wall = scene.create(std::string(game::RacingController::kWall));
      wall.setStatic(true);
      wall.setPosition(mid + glm::vec3(0, look.wallHeight / 2, 0));
      wall.setEuler({0, yaw, 0});
      wall.add<eng::BoxCollider>(glm::vec3(kWallThickness, look.wallHeight, len + 0.4f)).setFriction(0.1f);

      const glm::vec4 colour = piece++ % 2 ? look.wallB : look.wallA;
      if (look.tyreWalls) {
        const int tyres = std::max(1, static_cast<int>(std::round(len / 1.1f)));
        for (Stacks& s : stacks) {
          const eng::Mesh painted = sideOnly(eng::kit::cylinder(0.55f, 0.5f, colour, s.sides));
          for (int t = 0; t < tyres; ++t) {
            const glm::vec3 spot = glm::mix(a, b, (float(t) + 0.5f) / float(tyres));
            for (int layer = 0; layer < 3; ++layer) {
              const eng::Mesh& shape = layer == 2 ? s.tyre : layer == 1 ? painted : s.lowTyre;
              s.looks.add(shape, spot + glm::vec3(0, 0.28f + 0.52f * float(layer), 0));
            }
          }
        }
      } else {
        // Pieces a unit or two long, their ends inside their neighbours: one step of round.
        looks.add(withoutFlat(eng::kit::roundedBox({kWallThickness, look.wallHeight * 0.7f, len + 0.05f},
                                                   0.25f, colour, 1),
                              false, true),
                  mid + glm::vec3(0, look.wallHeight * 0.35f, 0), {0, yaw, 0});
      }
    }
  }
  eng::Object& walls = props::place(scene, "Walls", share(looks.build(), 0.2f));
  if (look.tyreWalls) walls.get<eng::MeshRenderer>()->lowMesh = share(stacks[1].looks.build(), 0.2f);
}

std::vector<eng::Object*> placeGates(eng::Scene& scene, const RaceRecipe& recipe) {
  const Track& track = recipe.track;
  std::vector<eng::Object*> checkpoints;
  eng::Mesh flags;
  for (std::size_t k = 0; k < recipe.checkpoints.size(); ++k) {
    const TrackPoint p = pointAt(track, recipe.checkpoints[k]);
    checkpoints.push_back(&gate(scene, fmt::format("CheckPoint_{}", k + 1), p, track.width));
    markCheckpoint(flags, p, track.width);
  }
  props::place(scene, "CheckpointFlags", share(std::move(flags), 0.1f));
  const TrackPoint finish = pointAt(track, recipe.finish);
  gate(scene, std::string(game::RacingController::kFinishLine), finish, track.width);
  dressFinish(scene, finish, track.width);
  return checkpoints;
}

}  // namespace scenes::race
