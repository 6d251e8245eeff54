// Cylinders, cones and lathes: turned about the y axis and closed by caps.
#include <algorithm>

#include "engine/render/detail/profile.h"
#include "engine/render/mesh_kit.h"

namespace eng::kit {
namespace {

// Used for cones and lathes, whose normals are worked out from the profile; cylinder() sets its
// own.
constexpr float kCreaseDegrees = 40;
constexpr int kBevelSteps = 3;

}  // namespace

// The profile runs from the bottom centre out to the rim, up the wall and back to the top centre,
// the climbing order revolve() needs.
Mesh cylinder(float radius, float height, glm::vec4 colour, int segments, float bevel) {
  const float h = height * 0.5f;
  bevel = std::clamp(bevel, 0.0f, std::min(radius, h));
  std::vector<detail::ProfilePoint> points;
  const glm::vec2 down{0, -1}, up{0, 1}, out{1, 0};
  points.push_back({{0, -h}, down});
  if (bevel > 0) {
    points.push_back({{radius - bevel, -h}, down});
    // The arc's normals go from straight down to straight out, so cap, rim and wall blend without
    // a crease.
    detail::appendArc(points, {radius - bevel, -h + bevel}, bevel, -glm::half_pi<float>(), 0, kBevelSteps);
    detail::appendArc(points, {radius - bevel, h - bevel}, bevel, 0, glm::half_pi<float>(), kBevelSteps);
    points.push_back({{radius - bevel, h}, up});
  } else {
    // Each rim point is listed twice, once with the cap's normal and once with the wall's, to keep
    // the edge hard.
    points.push_back({{radius, -h}, down});
    points.push_back({{radius, -h}, out});
    points.push_back({{radius, h}, out});
    points.push_back({{radius, h}, up});
  }
  points.push_back({{0, h}, up});
  Mesh mesh;
  detail::revolve(mesh, points, colour, segments);
  return mesh;
}

// With positive sizes the rim is a crease at any slope, since the base faces down and the side
// never does.
Mesh cone(float radius, float height, glm::vec4 colour, int segments) {
  Mesh mesh;
  detail::revolve(mesh, detail::shadeProfile({{0, 0}, {radius, 0}, {0, height}}, kCreaseDegrees), colour,
                  segments);
  return mesh;
}

Mesh lathe(const std::vector<glm::vec2>& profile, glm::vec4 colour, int segments) {
  if (profile.size() < 2) return {};
  std::vector<glm::vec2> closed = profile;
  // Only the two ends are compared. This must precede the caps, so that they are added to a
  // profile already climbing.
  if (closed.front().y > closed.back().y) std::reverse(closed.begin(), closed.end());
  for (glm::vec2& p : closed) p.x = std::max(p.x, 0.0f);
  // Ends off the axis get a flat cap, so that every lathe is closed.
  if (closed.front().x > 0) closed.insert(closed.begin(), {0, closed.front().y});
  // The profile (1,0), (1,2) becomes (0,0), (1,0), (1,2), (0,2), a closed cylinder with creased
  // rims.
  if (closed.back().x > 0) closed.emplace_back(0, closed.back().y);
  Mesh mesh;
  detail::revolve(mesh, detail::shadeProfile(closed, kCreaseDegrees), colour, segments);
  return mesh;
}

}  // namespace eng::kit
