#pragma once
// Triangle meshes coloured per vertex. Shared and immutable once handed to a renderer or collider.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 colour{1};
  glm::vec2 uv{0};
};

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 centre() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

struct Mesh {
  std::vector<Vertex> vertices;
  /// Triangles (a, b, c) wound so that cross(b - a, c - a) points outward. Counted in a
  /// right-handed frame that is counter-clockwise seen from outside; on this left-handed screen
  /// it shows clockwise, which the renderer accounts for.
  std::vector<std::uint32_t> indices;
  Bounds bounds() const;
  std::size_t triangleCount() const { return indices.size() / 3; }
};

/// Appends the triangles of `indices`, their vertices counted from `first`; `mirrored` (a transform
/// that turns the winding inside out) swaps two corners of each so that the faces stay outward.
void appendTriangles(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& indices,
                     std::uint32_t first, bool mirrored);

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng
