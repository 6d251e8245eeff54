/*
 * Tests the mesh kit by measuring the geometry it returns instead of comparing it with stored
 * meshes. A table of shapes pairs a factory with the volume, bounds and triangle limit expected of
 * it, and one parameterised test runs each entry through the same inspection. That inspection
 * welds the corners, pairs up the edges and sums a signed volume, so it notices holes, flipped
 * faces and wrong sizes alike. The tests after the table cover what it cannot show: smooth and
 * flat shading, mirrored parts, ground ripples, texture rows and tints.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_kit.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1};

/// What a closed mesh must satisfy, with the first fault found in words (empty when sound).
struct Solid {
  std::string fault;
  // Signed: it comes out negative when the triangles wind inward.
  float volume = 0;
};

/// Welds corners by position, then asks: does every edge meet exactly one opposite edge, do the
/// faces point the way their vertex normals do, and is the enclosed volume positive?
Solid inspect(const Mesh& mesh) {
  std::map<std::tuple<long, long, long>, int> weld;
  std::vector<int> id(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Rounds positions to a ten-thousandth of a unit, so x = 0.50001 and x = 0.50003 both become
    // 5000 and count as one corner. Vertices split for their normals or colours are joined this
    // way; without it every crease would look like an open edge.
    const glm::vec3 p = mesh.vertices[i].position * 1e4f;
    const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    // emplace keeps an entry that is already there and returns it, so a repeated position gets its
    // first id, while a new one gets the next number from 0 up.
    id[i] = weld.emplace(key, int(weld.size())).first->second;
  }
  // Counts directed edges, so from-to and to-from are separate entries.
  std::map<std::pair<int, int>, int> edges;
  Solid out;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[t]];
    const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // Adds the signed volume of the tetrahedron between the origin and this triangle. Corners
    // (1,0,0), (0,1,0), (0,0,1) give 1/6. Over a closed mesh the parts outside cancel, so the sum
    // is the enclosed volume wherever the origin lies.
    out.volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    // A triangle without area has no direction to normalise. Its edges are left out too: where two
    // of its corners weld into one, the neighbours on either side already pair up with each other.
    if (glm::length(n) < 1e-9f) continue;  // a sliver at a pole
    const glm::vec3 shading = a.normal + b.normal + c.normal;
    if (glm::dot(glm::normalize(n), glm::normalize(shading)) <= 0 && out.fault.empty())
      out.fault = "a face points against its normals near " + std::to_string(a.position.x) + "," +
                  std::to_string(a.position.y) + "," + std::to_string(a.position.z);
    for (int k = 0; k < 3; ++k) {
      const int from = id[mesh.indices[t + std::size_t(k)]],
                to = id[mesh.indices[t + std::size_t((k + 1) % 3)]];
      // An edge whose ends weld to the same corner has no length and no opposite, so it is not
      // counted.
      if (from != to) ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    // A hole leaves an edge without its opposite, and a face laid down twice gives a count of 2.
    // Two solids touching along an edge fail as well, so parts merged for this check must stand
    // apart.
    if ((count != 1 || back == edges.end() || back->second != 1) && out.fault.empty())
      out.fault = "an open or doubled edge";
  }
  for (const Vertex& v : mesh.vertices)
    if (std::abs(glm::length(v.normal) - 1) > 1e-3f && out.fault.empty())
      out.fault = "a normal not of unit length";
  // Needed besides the normal check: a mesh with both its winding and its normals turned inward
  // agrees with itself, and only the sign of the volume gives it away.
  if (out.volume <= 0 && out.fault.empty()) out.fault = "faces point inward";
  return out;
}

float roundedBoxVolume(glm::vec3 size, float r) {
  const glm::vec3 c = size - glm::vec3(2 * r);  // the core, swept by a ball
  // The terms are the core, a slab of thickness r on each face, the quarter cylinders along the
  // edges (four per axis make one whole cylinder) and the eight corners, which make one ball. For
  // {2, 1, 3} and r = 0.2 the core is 1.6 x 0.6 x 2.6 and the sum is 2.496 + 2.672 + 0.603 +
  // 0.034, about 5.80 against 6 for the sharp box.
  return c.x * c.y * c.z + 2 * r * (c.x * c.y + c.y * c.z + c.z * c.x) + kPi * r * r * (c.x + c.y + c.z) +
         4.0f / 3 * kPi * r * r * r;
}

const std::vector<glm::vec2> kStar = [] {
  std::vector<glm::vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Tips at radius 1 alternate with notches at 0.45, 36 degrees apart. The first tip is (0, 1);
    // the widest are at x = ±0.9511 and the lowest at y = -0.809, which are the bounds expected of
    // the extrusions.
    const float a = float(i) * kPi / 5, r = i % 2 ? 0.45f : 1.0f;
    star.emplace_back(r * std::sin(a), r * std::cos(a));  // clockwise: the kit must turn it round
  }
  return star;
}();

float starArea() {
  float area = 0;
  for (std::size_t i = 0; i < kStar.size(); ++i) {
    const glm::vec2 a = kStar[i], b = kStar[(i + 1) % kStar.size()];
    // The shoelace sum is negative for a clockwise outline, hence the absolute value at the end.
    // This star comes to about 1.32.
    area += a.x * b.y - a.y * b.x;
  }
  return std::abs(area) / 2;
}

struct ShapeCase {
  const char* name;
  std::function<Mesh()> make;
  float volume;  // expected, within `tolerance` (a fraction)
  float tolerance;
  Bounds bounds;
  // An upper limit, not an exact count, so the kit may use fewer triangles.
  std::size_t maxTriangles;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShapeCase; a
// failure then shows the name instead of raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

class ClosedShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShape, IsClosedOutwardAndTheRightSize) {
  const ShapeCase& shape = GetParam();
  const Mesh mesh = shape.make();
  // Stops here on an empty mesh, for which the later figures would mean nothing.
  ASSERT_GT(mesh.triangleCount(), 0u);
  EXPECT_LE(mesh.triangleCount(), shape.maxTriangles);
  const Solid solid = inspect(mesh);
  EXPECT_EQ(solid.fault, "");
  // The tolerance is a fraction: 0.04 on a sphere of volume 14.14 allows 0.57 either way. Curved
  // shapes need more room than flat ones because flat facets cut inside the true surface.
  EXPECT_NEAR(solid.volume, shape.volume, shape.volume * shape.tolerance);
  const Bounds b = mesh.bounds();
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.min[k], shape.bounds.min[k], 1e-3f) << "axis " << k;
    EXPECT_NEAR(b.max[k], shape.bounds.max[k], 1e-3f) << "axis " << k;
  }
}

// The bevelled cylinder's volume is the plain one less a ring at each of its two rims. The ring's
// section is a 0.2 square minus a quarter disc, 0.04 - 0.0314, and its centroid runs at radius
// 0.955, which gives 6.28 - 0.10 = 6.18. The bevelled star is compared with the volume before
// bevelling, so its tolerance is 0.12 where the plain star has 0.001.
INSTANTIATE_TEST_SUITE_P(
    Kit, ClosedShape,
    testing::Values(
        ShapeCase{"SharpBox",
                  [] {
                    // Without a radius exactly two triangles per side are allowed, 12 in all.
                    return kit::roundedBox({2, 1, 3}, 0, kWhite);
                  },
                  6,
                  1e-4f,
                  {{-1, -.5f, -1.5f}, {1, .5f, 1.5f}},
                  12},
        ShapeCase{"RoundedBox",
                  [] {
                    return kit::roundedBox({2, 1, 3}, 0.2f, kWhite);
                  },
                  roundedBoxVolume({2, 1, 3}, 0.2f),
                  0.01f,
                  {{-1, -.5f, -1.5f}, {1, .5f, 1.5f}},
                  1000},
        ShapeCase{"RoundedBoxAllRound",
                  [] {
                    // A radius of half the side shrinks the core to a point, so the expected
                    // volume is that of a ball of radius 0.5.
                    return kit::roundedBox({1, 1, 1}, 0.5f, kWhite, 6);
                  },
                  4.0f / 3 * kPi * 0.125f,
                  0.03f,
                  {{-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
                  2000},
        ShapeCase{"RadiusClampedToTheThinnestSide",
                  [] {
                    // The radius of 5 has to be cut to 0.2, half the thinnest side, which is what
                    // the expected volume uses.
                    return kit::roundedBox({2, 0.4f, 2}, 5, kWhite);
                  },
                  roundedBoxVolume({2, 0.4f, 2}, 0.2f),
                  0.02f,
                  {{-1, -.2f, -1}, {1, .2f, 1}},
                  1000},
        ShapeCase{"Sphere",
                  [] { return kit::sphere(1.5f, kWhite); },
                  4.0f / 3 * kPi * 3.375f,
                  0.04f,
                  {{-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
                  600},
        ShapeCase{"Capsule",
                  [] { return kit::capsule(0.5f, 2, kWhite); },
                  kPi * 0.25f * 2 + 4.0f / 3 * kPi * 0.125f,
                  0.04f,
                  {{-.5f, -1.5f, -.5f}, {.5f, 1.5f, .5f}},
                  600},
        ShapeCase{"CapsuleWithoutLength",
                  [] { return kit::capsule(0.5f, 0, kWhite); },
                  4.0f / 3 * kPi * 0.125f,
                  0.04f,
                  {{-.5f, -.5f, -.5f}, {.5f, .5f, .5f}},
                  600},
        ShapeCase{"Cylinder",
                  [] { return kit::cylinder(1, 2, kWhite, 32); },
                  kPi * 2,
                  0.01f,
                  {{-1, -1, -1}, {1, 1, 1}},
                  200},
        ShapeCase{"BevelledCylinder",
                  [] { return kit::cylinder(1, 2, kWhite, 32, 0.2f); },
                  kPi * 2 - 2 * (2 * kPi * 0.955f) * (0.04f - kPi * 0.01f),
                  0.01f,
                  {{-1, -1, -1}, {1, 1, 1}},
                  800},
        ShapeCase{
            "Cone", [] { return kit::cone(1, 3, kWhite, 32); }, kPi, 0.01f, {{-1, 0, -1}, {1, 3, 1}}, 100},
        ShapeCase{"LatheWithOpenEnds",
                  [] {
                    // Points are radius, then height. Neither end reaches the axis, so the kit
                    // must cap both or the inspection finds open edges. The volume is that of two
                    // cone frustums, with pi/3 times 1.75 and pi/3 times 1.39.
                    return kit::lathe({{0.5f, 0}, {1, 1}, {0.3f, 2}}, kWhite, 32);
                  },
                  kPi / 3 * (0.25f + 0.5f + 1) + kPi / 3 * (1 + 0.3f + 0.09f),
                  0.02f,
                  {{-1, 0, -1}, {1, 2, 1}},
                  300},
        ShapeCase{"LatheGivenTopDown",
                  [] {
                    // The same profile in reverse order must give the same solid, still facing
                    // outward.
                    return kit::lathe({{0.3f, 2}, {1, 1}, {0.5f, 0}}, kWhite, 32);
                  },
                  kPi / 3 * (0.25f + 0.5f + 1) + kPi / 3 * (1 + 0.3f + 0.09f),
                  0.02f,
                  {{-1, 0, -1}, {1, 2, 1}},
                  300},
        ShapeCase{"ConcaveExtrusion",
                  [] { return kit::extrusion(kStar, 0.5f, kWhite); },
                  starArea() * 0.5f,
                  1e-3f,
                  {{-0.9511f, -0.809f, -.25f}, {0.9511f, 1, .25f}},
                  100},
        ShapeCase{"BevelledExtrusion",
                  [] { return kit::extrusion(kStar, 0.5f, kWhite, 0.05f); },
                  starArea() * 0.5f,
                  0.12f,
                  {{-0.9511f, -0.809f, -.25f}, {0.9511f, 1, .25f}},
                  200}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(MeshKit, RoundsShadeSmoothAndFlatsStayFlat) {
  // On a round the stored normal is the true one: it points from the core of the box to the vertex.
  const Mesh box = kit::roundedBox({2, 2, 2}, 0.5f, kWhite);
  for (const Vertex& v : box.vertices) {
    // The core reaches 1 - 0.5 = 0.5 from the centre on each axis. For a point (1, 0.3, 0) on a
    // flat side the nearest core point is (0.5, 0.3, 0), so the offset is 0.5 along +x; flat sides
    // thus obey the same rule as the rounds.
    const glm::vec3 core = glm::clamp(v.position, glm::vec3(-0.5f), glm::vec3(0.5f));
    const glm::vec3 away = v.position - core;
    ASSERT_NEAR(glm::length(away), 0.5f, 1e-4f);
    ASSERT_GT(glm::dot(glm::normalize(away), v.normal), 0.9999f);
  }
  // A cylinder's rim without a bevel is a crease: side normals are horizontal, cap normals vertical.
  for (const Vertex& v : kit::cylinder(1, 2, kWhite).vertices)
    ASSERT_TRUE(std::abs(v.normal.y) < 1e-5f || std::abs(std::abs(v.normal.y) - 1) < 1e-5f);
}

TEST(MeshBuilder, MirroredAndScaledPartsStayClosedAndOutward) {
  const Mesh cone = kit::cone(0.5f, 1, kWhite, 12);
  const Mesh box = kit::roundedBox({1, 1, 1}, 0.2f, kWhite);
  kit::MeshBuilder builder;
  // An odd number of negative scales reverses the winding, so the builder must turn the triangles
  // round or they would face inward. The first three parts have one, one and three; the last has
  // none. The offsets keep the parts from touching, which the edge check relies on.
  builder.add(cone, glm::scale(glm::mat4(1), {-1, 1, 1}));                              // a mirror
  builder.add(box, glm::vec3(3, 0, 0), glm::vec3(0, 45, 0), glm::vec3(2, -1, 1));       // a mirror, turned
  builder.add(cone, glm::vec3(-3, 0, 0), glm::vec3(180, 0, 0), glm::vec3(-1, -1, -1));  // three mirrors
  builder.add(box, glm::vec3(0, 0, 4), glm::vec3(0), glm::vec3(1, 3, 0.5f));            // uneven scale
  const Mesh merged = builder.build();
  EXPECT_EQ(merged.triangleCount(), 2 * cone.triangleCount() + 2 * box.triangleCount());
  EXPECT_EQ(inspect(merged).fault, "");
  const float coneVolume = inspect(cone).volume, boxVolume = inspect(box).volume;
  // Volume grows by the absolute product of the scales: 1 for both cones, 2 x 1 x 1 = 2 for the
  // first box and 1 x 3 x 0.5 = 1.5 for the second.
  EXPECT_NEAR(inspect(merged).volume, 2 * coneVolume + (2 + 1.5f) * boxVolume, 1e-3f);

  // Under an uneven scale the normals are those of the scaled surface, not scaled normals.
  kit::MeshBuilder squashed;
  squashed.add(kit::sphere(1, kWhite), glm::vec3(0), glm::vec3(0), glm::vec3(4, 1, 1));
  for (const Vertex& v : squashed.build().vertices) {
    // A sphere point (0.707, 0.707, 0) lands on (2.83, 0.707, 0), where the true normal is along
    // (0.18, 0.71, 0), mostly upward. Scaling the normal like the position would tip it towards x
    // instead.
    const glm::vec3 gradient = glm::normalize(v.position / glm::vec3(16, 1, 1));  // of x²/16 + y² + z²
    ASSERT_GT(glm::dot(gradient, v.normal), 0.999f) << v.position.x << "," << v.position.y;
  }
  // build() must leave the parts in the builder, since share() is called after it and has to give
  // the same count.
  EXPECT_EQ(builder.share()->triangleCount(), merged.triangleCount());
}

TEST(MeshKit, GroundFacesUpAndRipplesTheSameEveryTime) {
  const Mesh flat = kit::ground({10, 20}, kWhite, 4);
  // 4 x 4 cells of two triangles each.
  EXPECT_EQ(flat.triangleCount(), 32u);
  EXPECT_FLOAT_EQ(flat.bounds().size().x, 10);
  EXPECT_FLOAT_EQ(flat.bounds().size().z, 20);
  const Mesh bumpy = kit::ground({40, 40}, kWhite, 40, 0.3f);
  EXPECT_GT(bumpy.bounds().size().y, 0.1f);
  // The ripple may go 0.3 up and 0.3 down, so the full height is at most 0.6.
  EXPECT_LE(bumpy.bounds().size().y, 0.6f);
  for (std::size_t t = 0; t < bumpy.indices.size(); t += 3) {
    const glm::vec3 a = bumpy.vertices[bumpy.indices[t]].position,
                    b = bumpy.vertices[bumpy.indices[t + 1]].position,
                    c = bumpy.vertices[bumpy.indices[t + 2]].position;
    ASSERT_GT(glm::cross(b - a, c - a).y, 0);
  }
  const Mesh again = kit::ground({40, 40}, kWhite, 40, 0.3f);
  // Compared exactly, so the ripple may depend on the arguments alone and not on draws left over
  // from the first call.
  for (std::size_t i = 0; i < bumpy.vertices.size(); ++i)
    ASSERT_EQ(bumpy.vertices[i].position, again.vertices[i].position);
  // The stored normals lean the way the surface does: compare with the slope between close neighbours.
  const Mesh fine = kit::ground({40, 40}, kWhite, 400, 0.3f);
  for (int k : {50, 130, 200, 333}) {
    // 400 cells have 401 vertices to a row, with x running along the row. Cells are 40 / 400 = 0.1
    // wide, so the neighbours on either side of a vertex are 0.2 apart, the divisor below. k must
    // stay within 1 to 399 to have both.
    const auto at = [&](int i, int j) { return fine.vertices[std::size_t(j) * 401 + std::size_t(i)]; };
    const glm::vec3 n = at(k, k).normal;
    const float slopeX = (at(k + 1, k).position.y - at(k - 1, k).position.y) / 0.2f;
    const float slopeZ = (at(k, k + 1).position.y - at(k, k - 1).position.y) / 0.2f;
    // The normal of a surface y = h(x, z) lies along (-dh/dx, 1, -dh/dz), so dividing by n.y gives
    // back the slope whatever the length of the normal.
    EXPECT_NEAR(-n.x / n.y, slopeX, 0.02f);
    EXPECT_NEAR(-n.z / n.y, slopeZ, 0.02f);
  }
}

TEST(MeshKit, QuadFacesPlusZWithTopRowFirst) {
  const Mesh q = kit::quad({2, 1}, kWhite);
  const glm::vec3 a = q.vertices[q.indices[0]].position, b = q.vertices[q.indices[1]].position,
                  c = q.vertices[q.indices[2]].position;
  EXPECT_GT(glm::cross(b - a, c - a).z, 0);
  // v is 0 at the top edge and 1 at the bottom, so the first row of a picture lands at the top.
  for (const Vertex& v : q.vertices) EXPECT_EQ(v.uv.y, v.position.y > 0 ? 0.0f : 1.0f);
}

TEST(MeshKit, TintMultipliesAndShadesTheBottom) {
  const Mesh m = kit::tinted(kit::roundedBox({1, 2, 1}, 0.1f, {0.5f, 1, 1, 1}), {1, 0.5f, 0.2f, 0.5f}, 0.4f);
  for (const Vertex& v : m.vertices) {
    // The box is 2 high about the origin, so y from -1 to 1 maps to 0 to 1. The shade is then 1 at
    // the top and 0.6 at the bottom, where red becomes 0.5 x 1 x 0.6 = 0.3.
    const float up = (v.position.y + 1) / 2;
    const float shade = 1 - 0.4f * (1 - up);
    ASSERT_NEAR(v.colour.x, 0.5f * shade, 1e-5f);
    ASSERT_NEAR(v.colour.y, 0.5f * shade, 1e-5f);
    // Alpha takes the tint but not the shade, so it is the same at every height.
    ASSERT_NEAR(v.colour.w, 0.5f, 1e-6f);
  }
}

}  // namespace
}  // namespace eng
