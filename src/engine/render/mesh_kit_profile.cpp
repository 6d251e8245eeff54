/*
 * Turns a profile of (radius, y) points into a surface spun about the y axis. The points carry
 * their normals, which come either from the straight segments between them, with sharp corners
 * split in two, or exactly from an arc; a caller may also write them by hand and mix the sources.
 * The sweep then appends rings and bands to a mesh. It expects the profile to climb on its outer
 * side, since the faces turn inward otherwise, and it treats two points at one place as a crease.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/detail/profile.h"

namespace eng::kit::detail {

glm::vec2 profileNormal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  // Turned right of the travel direction: a profile climbing at r > 0 faces outward.
  return length > 0 ? glm::vec2(d.y, -d.x) / length : glm::vec2(1, 0);
}

// The end points take the normal of their only segment. For (0,0), (1,0), (0,1) the segment
// normals are (0,-1) and (0.71,0.71); their dot is negative, so the middle point is doubled and
// four points come out.
std::vector<ProfilePoint> shadeProfile(const std::vector<glm::vec2>& profile, float creaseDegrees) {
  std::vector<ProfilePoint> out;
  const std::size_t n = profile.size();
  if (n < 2) return out;
  const float creaseCos = std::cos(glm::radians(creaseDegrees));
  out.push_back({profile[0], profileNormal(profile[0], profile[1])});
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const glm::vec2 before = profileNormal(profile[i - 1], profile[i]);
    const glm::vec2 after = profileNormal(profile[i], profile[i + 1]);
    if (glm::dot(before, after) >= creaseCos) {
      out.push_back({profile[i], glm::normalize(before + after)});
    } else {
      out.push_back({profile[i], before});
      out.push_back({profile[i], after});
    }
  }
  out.push_back({profile[n - 1], profileNormal(profile[n - 2], profile[n - 1])});
  return out;
}

// Both ends are included, so `steps` of 3 from -90 to 0 degrees adds four points, at -90, -60, -30
// and 0. Angle 0 points away from the axis, and rising angles climb on the outer side.
void appendArc(std::vector<ProfilePoint>& points, glm::vec2 centre, float radius, float from, float to,
               int steps) {
  steps = std::max(steps, 1);
  for (int k = 0; k <= steps; ++k) {
    const float a = from + (to - from) * float(k) / float(steps);
    const glm::vec2 n{std::cos(a), std::sin(a)};
    points.push_back({centre + n * radius, n});
  }
}

void revolve(Mesh& mesh, const std::vector<ProfilePoint>& points, glm::vec4 colour, int segments) {
  segments = std::max(segments, 3);
  constexpr float kOnAxis = 1e-6f;
  const std::size_t columns = std::size_t(segments) + 1;  // the seam is doubled for its uv
  const auto first = std::uint32_t(mesh.vertices.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ProfilePoint& p = points[i];
    // Spread by point number and not by distance, from 1 at the first point to 0 at the last.
    const float v = 1.0f - float(i) / float(std::max<std::size_t>(points.size() - 1, 1));
    for (std::size_t j = 0; j < columns; ++j) {
      // The modulo gives the last column exactly the angle of the first, so the seam closes
      // without a gap from rounding while u still reaches 1.
      const float phi = 2.0f * glm::pi<float>() * float(j % std::size_t(segments)) / float(segments);
      const float c = std::cos(phi), s = std::sin(phi);
      const float r = p.position.x < kOnAxis ? 0.0f : p.position.x;
      mesh.vertices.push_back({{r * c, p.position.y, r * s},
                               glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                               colour,
                               {float(j) / float(segments), v}});
    }
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const ProfilePoint& a = points[i];
    const ProfilePoint& b = points[i + 1];
    if (glm::length(a.position - b.position) < kOnAxis) continue;  // a crease: no band
    const bool aPole = a.position.x < kOnAxis, bPole = b.position.x < kOnAxis;
    // Both ends on the axis sweep out no surface.
    if (aPole && bPole) continue;
    const auto ring = [&](std::size_t row, std::size_t j) {
      return first + std::uint32_t(row * columns + j);
    };
    for (std::size_t j = 0; j < std::size_t(segments); ++j) {
      // At a pole the whole ring is one place, so each cell shrinks to a single triangle and the
      // one without area is left out.
      const std::uint32_t a0 = ring(i, j), a1 = ring(i, j + 1), b0 = ring(i + 1, j), b1 = ring(i + 1, j + 1);
      // Climbing the profile and turning with phi, these faces point outward.
      if (!aPole) mesh.indices.insert(mesh.indices.end(), {a0, b0, a1});
      if (!bPole) mesh.indices.insert(mesh.indices.end(), {a1, b0, b1});
    }
  }
}

}  // namespace eng::kit::detail
