/*
 * Finds a mesh's axis-aligned box and appends index lists to one another, shifting and rewinding
 * triangles.
 */
#include "engine/render/mesh.h"

#include <limits>

namespace eng {

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starts inside out so that the first vertex sets both corners.
  Bounds b{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  for (const Vertex& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

void appendTriangles(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& indices,
                     std::uint32_t first, bool mirrored) {
  // An incomplete last triple is dropped; with first = 10, (0, 1, 2) becomes (10, 11, 12), or (10,
  // 12, 11) when mirrored.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t a = first + indices[t], b = first + indices[t + 1], c = first + indices[t + 2];
    if (mirrored)
      out.insert(out.end(), {a, c, b});
    else
      out.insert(out.end(), {a, b, c});
  }
}

}  // namespace eng
