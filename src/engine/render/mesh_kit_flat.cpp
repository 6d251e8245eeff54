// Flat pieces: the rippled ground and quads for signs and decals.
#include <cmath>
#include <cstdint>

#include "engine/render/mesh_kit.h"

namespace eng::kit {
namespace {

/// A hash of a lattice point to [0, 1): the ripples look random yet are the same every run.
float latticeValue(int x, int z) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffffffu) / float(0x1000000);
}

float smoothNoise(float x, float z) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = int(fx), iz = int(fz);
  const float tx = x - fx, tz = z - fz;
  const float sx = tx * tx * (3 - 2 * tx), sz = tz * tz * (3 - 2 * tz);
  const float a = latticeValue(ix, iz), b = latticeValue(ix + 1, iz);
  const float c = latticeValue(ix, iz + 1), d = latticeValue(ix + 1, iz + 1);
  return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sz);
}

/// Gentle bumps about one unit across and a few units long, in [-1, 1].
float ripple(float x, float z) {
  return 0.6f * (2 * smoothNoise(x * 0.35f, z * 0.35f) - 1) +
         0.4f * (2 * smoothNoise(x * 0.9f + 17, z * 0.9f) - 1);
}

}  // namespace

Mesh ground(glm::vec2 size, glm::vec4 colour, int cells, float roughness) {
  cells = std::max(cells, 1);
  Mesh mesh;
  const glm::vec2 half = size * 0.5f;
  const float eps = 0.05f;
  const auto height = [&](float x, float z) { return roughness * ripple(x, z); };
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const float u = float(i) / float(cells), v = float(j) / float(cells);
      const float x = -half.x + size.x * u, z = -half.y + size.y * v;
      glm::vec3 normal{0, 1, 0};
      if (roughness != 0) {
        const float dx = (height(x + eps, z) - height(x - eps, z)) / (2 * eps);
        const float dz = (height(x, z + eps) - height(x, z - eps)) / (2 * eps);
        normal = glm::normalize(glm::vec3(-dx, 1, -dz));
      }
      mesh.vertices.push_back({{x, height(x, z), z}, normal, colour, {u, 1 - v}});
    }
  }
  const auto at = [&](int i, int j) { return std::uint32_t(j * (cells + 1) + i); };
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // Faces point up: from a along +z to d, then +x to b.
      mesh.indices.insert(mesh.indices.end(), {a, d, b, b, d, c});
    }
  }
  return mesh;
}

Mesh quad(glm::vec2 size, glm::vec4 colour) {
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 n{0, 0, 1};
  Mesh mesh;
  mesh.vertices = {{{-h.x, -h.y, 0}, n, colour, {0, 1}},
                   {{h.x, -h.y, 0}, n, colour, {1, 1}},
                   {{h.x, h.y, 0}, n, colour, {1, 0}},
                   {{-h.x, h.y, 0}, n, colour, {0, 0}}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace eng::kit
