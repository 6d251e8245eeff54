#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"

namespace eng::kit {

MeshBuilder& MeshBuilder::add(const Mesh& part, const glm::mat4& transform) {
  const auto first = std::uint32_t(mesh_.vertices.size());
  // Normals go through the inverse transpose, which also keeps them outward under a mirror.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  // No reserve here: an exact one on every add would copy the whole mesh each time; growth by
  // doubling keeps a mesh of many parts linear.
  for (Vertex v : part.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    const glm::vec3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    v.normal = length > 0 ? n / length : v.normal;
    mesh_.vertices.push_back(v);
  }
  appendTriangles(mesh_.indices, part.indices, first, mirrored);
  return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& part, glm::vec3 offset, glm::vec3 eulerDegrees, glm::vec3 scale) {
  const glm::mat4 transform = glm::translate(glm::mat4(1), offset) *
                              glm::mat4_cast(eulerToQuat(eulerDegrees)) * glm::scale(glm::mat4(1), scale);
  return add(part, transform);
}

MeshPtr MeshBuilder::share() const { return std::make_shared<const Mesh>(mesh_); }

Mesh tinted(Mesh mesh, glm::vec4 colour, float gradient) {
  const Bounds b = mesh.bounds();
  const float height = b.max.y - b.min.y;
  for (Vertex& v : mesh.vertices) {
    const float up = height > 0 ? (v.position.y - b.min.y) / height : 1.0f;
    const float shade = 1.0f - gradient * (1.0f - up);
    v.colour *= glm::vec4(glm::vec3(colour) * shade, colour.w);
  }
  return mesh;
}

}  // namespace eng::kit
