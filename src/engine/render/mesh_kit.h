#pragma once
// The kit that every prop is built from: rounded boxes, capsules, cylinders, cones, lathes and
// extrusions, coloured per vertex and merged into one mesh per prop.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace eng::kit {

/// A box of `size` centred on the origin, its edges rounded by `radius` (0 for sharp).
Mesh roundedBox(glm::vec3 size, float radius, glm::vec4 colour, int segments = 3);
Mesh sphere(float radius, glm::vec4 colour, int rings = 12);
/// Along y; `length` is the straight part between the two half spheres.
Mesh capsule(float radius, float length, glm::vec4 colour, int rings = 12);
/// Along y, centred; `bevel` rounds the rims.
Mesh cylinder(float radius, float height, glm::vec4 colour, int segments = 20, float bevel = 0);
/// Base at y = 0, tip at y = height.
Mesh cone(float radius, float height, glm::vec4 colour, int segments = 20);
/// Spins a profile of (radius, y) points about the y axis.
Mesh lathe(const std::vector<glm::vec2>& profile, glm::vec4 colour, int segments = 24);
/// Extrudes a closed outline in the xy plane along z by `depth`, centred, with an optional bevel.
Mesh extrusion(const std::vector<glm::vec2>& outline, float depth, glm::vec4 colour, float bevel = 0);
/// A flat grid on y = 0, optionally rippled by `roughness` (looks random, fixed seed).
Mesh ground(glm::vec2 size, glm::vec4 colour, int cells = 1, float roughness = 0);
/// A quad facing +z, for signs and decals.
Mesh quad(glm::vec2 size, glm::vec4 colour);

/// Collects shapes into one mesh.
class MeshBuilder {
 public:
  MeshBuilder& add(const Mesh& part, const glm::mat4& transform = glm::mat4(1));
  MeshBuilder& add(const Mesh& part, glm::vec3 offset, glm::vec3 eulerDegrees = glm::vec3(0),
                   glm::vec3 scale = glm::vec3(1));
  Mesh build() const { return mesh_; }
  MeshPtr share() const;

 private:
  Mesh mesh_;
};

/// Multiplies every vertex colour; shades the lower part darker by `gradient` for a toy look.
Mesh tinted(Mesh mesh, glm::vec4 colour, float gradient = 0);

}  // namespace eng::kit
