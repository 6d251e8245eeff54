// Rounded boxes, spheres and capsules: every normal on a round is the true one, so they shade soft.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/detail/profile.h"
#include "engine/render/mesh_kit.h"

namespace eng::kit {
namespace {

// Lengths below this count as zero, both for the radius and for the flat middle of a face.
constexpr float kSharp = 1e-4f;

/// Grid coordinates along one axis of a box face: the rounds are spaced so that the projected
/// points fall at even angles; the flat middle is one cell.
std::vector<float> faceCoordinates(float half, float radius, int steps) {
  // With half 1, radius 0.4 and 2 steps, inner is 0.6 and the coordinates are -1, -0.77, -0.6,
  // 0.6, 0.77, 1. The tangent reaches 1 at 45 degrees, where the neighbouring face takes over.
  const float inner = half - radius;
  std::vector<float> out;
  for (int k = steps; k >= 1; --k)
    out.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
  out.push_back(-inner);
  // When the radius uses up the whole half side, both ends of the middle coincide and one point
  // serves, which avoids cells of no width.
  if (inner > kSharp) out.push_back(inner);
  for (int k = 1; k <= steps; ++k)
    out.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * float(k) / float(steps)));
  return out;
}

// Each face has four vertices of its own, 24 in all, because a shared corner could hold only one
// normal.
Mesh sharpBox(glm::vec3 half, glm::vec4 colour) {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;  // e_u x e_v = e_axis
    for (float sign : {1.0f, -1.0f}) {
      const auto first = std::uint32_t(mesh.vertices.size());
      glm::vec3 normal(0);
      normal[axis] = sign;
      // Corners run counter-clockwise in (u, v): (-,-), (+,-), (+,+), (-,+). Seen from the
      // negative side that order is reversed, hence the swapped indices there.
      for (int corner = 0; corner < 4; ++corner) {
        const float su = (corner == 1 || corner == 2) ? 1.0f : -1.0f;
        const float sv = corner >= 2 ? 1.0f : -1.0f;
        glm::vec3 p;
        p[axis] = sign * half[axis];
        p[u] = su * half[u];
        p[v] = sv * half[v];
        mesh.vertices.push_back({p, normal, colour, {(su + 1) * 0.5f, (1 - sv) * 0.5f}});
      }
      if (sign > 0)
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      else
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
  }
  return mesh;
}

}  // namespace

// Lays a grid on each face of the sharp box and pulls its points onto the round. A radius as large
// as the smallest half side leaves no flat part along that axis, so a cube becomes a sphere.
Mesh roundedBox(glm::vec3 size, float radius, glm::vec4 colour, int segments) {
  const glm::vec3 half = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  // Must come before the grid: with no radius, p - core below would be zero and could not be
  // normalised.
  if (radius < kSharp) return sharpBox(half, colour);
  // Each face carries half of every round that borders it.
  const int steps = std::max(1, (segments + 1) / 2);
  const glm::vec3 inner = half - glm::vec3(radius);
  std::array<std::vector<float>, 3> coords;
  // The default of 3 segments gives 2 steps per face, so a rounded edge gets 4 across its two
  // faces.
  for (int a = 0; a < 3; ++a) coords[std::size_t(a)] = faceCoordinates(half[a], radius, steps);

  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const auto& cu = coords[std::size_t(u)];
    const auto& cv = coords[std::size_t(v)];
    for (float sign : {1.0f, -1.0f}) {
      const auto first = std::uint32_t(mesh.vertices.size());
      for (float j : cv) {
        for (float i : cu) {
          glm::vec3 p;
          p[axis] = sign * half[axis];
          p[u] = i;
          p[v] = j;
          // The nearest point of the inner box. On the flat middle only the face axis differs, so
          // the point stays put; towards an edge or corner the offset leans and the point moves in
          // to distance `radius`. The offset is at least `radius` long along the face axis, so it
          // has a direction.
          const glm::vec3 core = glm::clamp(p, -inner, inner);
          const glm::vec3 normal = glm::normalize(p - core);
          const glm::vec2 uv{(i / half[u] + 1) * 0.5f, (1 - j / half[v]) * 0.5f};
          mesh.vertices.push_back({core + normal * radius, normal, colour, uv});
        }
      }
      // Rows run along v and columns along u. The two counts can differ, as an axis without a flat
      // middle has one coordinate fewer.
      const auto at = [&](std::size_t i, std::size_t j) { return first + std::uint32_t(j * cu.size() + i); };
      for (std::size_t j = 0; j + 1 < cv.size(); ++j) {
        for (std::size_t i = 0; i + 1 < cu.size(); ++i) {
          const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
          if (sign > 0)
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
          else
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
      }
    }
  }
  return mesh;
}

// The default 12 rings give 13 profile points and 24 segments around.
Mesh sphere(float radius, glm::vec4 colour, int rings) {
  rings = std::max(rings, 3);
  std::vector<detail::ProfilePoint> points;
  detail::appendArc(points, {0, 0}, radius, -glm::half_pi<float>(), glm::half_pi<float>(), rings);
  // The cosine of a rounded quarter turn is not exactly zero; setting the ends on the axis makes
  // them true poles for revolve().
  points.front().position.x = 0;
  points.back().position.x = 0;
  Mesh mesh;
  detail::revolve(mesh, points, colour, rings * 2);
  return mesh;
}

// Two quarter arcs, lower one first. The straight wall needs no points of its own: it is the band
// between the end of one arc and the start of the next, where both normals point straight out.
// With length 0 those points coincide, revolve() skips the band and a sphere remains.
Mesh capsule(float radius, float length, glm::vec4 colour, int rings) {
  const int half = std::max(rings / 2, 2);
  std::vector<detail::ProfilePoint> points;
  const float h = std::max(length, 0.0f) * 0.5f;
  detail::appendArc(points, {0, -h}, radius, -glm::half_pi<float>(), 0, half);
  detail::appendArc(points, {0, h}, radius, 0, glm::half_pi<float>(), half);
  points.front().position.x = 0;
  points.back().position.x = 0;
  Mesh mesh;
  detail::revolve(mesh, points, colour, half * 4);
  return mesh;
}

}  // namespace eng::kit
