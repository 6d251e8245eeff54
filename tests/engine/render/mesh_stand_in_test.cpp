/*
 * Runs coarseStandIn at eight cells over five differently shaped meshes and checks each result
 * against its source: triangle count, bounds, corner positions and triangle area. A second test
 * passes a mesh with nothing in it and expects no triangles back.
 */
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_stand_in.h"

namespace eng {
namespace {

const glm::vec4 kWhite{1};

// Gives std::set an ordering, which glm vectors lack. Equality is exact, so a corner that was
// averaged or nudged would not be found.
std::tuple<float, float, float> key(glm::vec3 p) { return {p.x, p.y, p.z}; }

TEST(CoarseStandIn, KeepsTheOutlineOnFewerTriangles) {
  // Rounds, a long thin pole and a flat sheet: the outline stays within a cell of the original,
  // every corner is one of the original's, and no triangle is left without area.
  struct Case {
    std::string name;
    Mesh mesh;
  };
  const Case cases[] = {
      {"rounded box", kit::roundedBox({2, 1, 3}, 0.3f, kWhite, 5)},
      {"sphere", kit::sphere(0.5f, kWhite, 16)},
      {"pole", kit::cylinder(0.05f, 3, kWhite, 24, 0.01f)},
      {"sheet", kit::ground({4, 4}, kWhite, 20)},
      {"capsules", kit::MeshBuilder()
                       .add(kit::capsule(0.2f, 0.6f, kWhite, 12), {-1, 0, 0}, {0, 0, 90})
                       .add(kit::capsule(0.2f, 0.6f, kWhite, 12), {1, 0, 0}, {0, 0, 90})
                       .build()},
  };
  constexpr int kCells = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh coarse = coarseStandIn(c.mesh, kCells);
    // Doubling the coarse count avoids a rounded division: of 101 triangles, 50 may remain but not
    // 51.
    EXPECT_LE(coarse.triangleCount() * 2, c.mesh.triangleCount());
    EXPECT_GT(coarse.triangleCount(), 0u);
    const Bounds was = c.mesh.bounds(), now = coarse.bounds();
    // The allowance is set per axis: the 4 x 4 sheet may shift by 4 / 8 = 0.5 across, but only by
    // 1e-5 along its flat axis.
    const glm::vec3 cell = was.size() / float(kCells);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(now.min[a], was.min[a], cell[a] + 1e-5f) << "axis " << a;
      EXPECT_NEAR(now.max[a], was.max[a], cell[a] + 1e-5f) << "axis " << a;
    }
    std::set<std::tuple<float, float, float>> corners;
    for (const Vertex& v : c.mesh.vertices) corners.insert(key(v.position));
    for (const Vertex& v : coarse.vertices) EXPECT_TRUE(corners.contains(key(v.position)));
    for (std::size_t t = 0; t + 2 < coarse.indices.size(); t += 3) {
      const glm::vec3 a = coarse.vertices[coarse.indices[t]].position;
      const glm::vec3 b = coarse.vertices[coarse.indices[t + 1]].position;
      const glm::vec3 d = coarse.vertices[coarse.indices[t + 2]].position;
      // The cross product's length is twice the area, so repeated corners and corners in one line
      // both give zero.
      EXPECT_GT(glm::length(glm::cross(b - a, d - a)), 0) << "triangle " << t / 3;
    }
  }
}

TEST(CoarseStandIn, AnEmptyMeshStaysEmpty) { EXPECT_EQ(coarseStandIn(Mesh{}, 8).triangleCount(), 0u); }

}  // namespace
}  // namespace eng
