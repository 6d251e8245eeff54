/*
 * Turns a collider and a world scale into a Bullet shape plus a volume for mass shares. buildShape
 * picks the branch by the collider's dynamic type and bakes the scale into sizes, leaving the
 * axis-dependent shapes and the point or triangle sets to helpers. A missing mesh, a mesh without
 * triangles or an unknown type ends as a one-point hull, so the result always holds a shape.
 */
#include "engine/physics/detail/shape_factory.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_convert.h"
#include "engine/render/mesh.h"

namespace eng::physics {
namespace {

constexpr float kSmallest = 1e-3f;  // no size collapses below this, so a zero scale stays solvable
constexpr float kHullMargin = 0.02f;

// Mirrored scales count by their size: -2 gives 2, while 0 gives 0.001.
float positive(float v) { return std::max(std::abs(v), kSmallest); }

/// The scale across an axis: the larger of the other two.
float across(glm::vec3 scale, int axis) {
  // For axis 1 this compares z and x, so scale (2, 1, 3) gives 3.
  return std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
}

// The length runs between the centres of the end caps, as Bullet expects, so the whole capsule
// measures length + 2 x radius.
std::unique_ptr<btCollisionShape> capsule(float radius, float length, int axis) {
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, length);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, length);
    default:
      return std::make_unique<btCapsuleShape>(radius, length);
  }
}

std::unique_ptr<btCollisionShape> cylinder(float radius, float height, int axis) {
  glm::vec3 half(radius);
  // Bullet takes half extents: radius 0.5 and height 2 along y give (0.5, 1, 0.5).
  half[axis] = height * 0.5f;
  switch (axis) {
    case 0:
      return std::make_unique<btCylinderShapeX>(toBt(half));
    case 2:
      return std::make_unique<btCylinderShapeZ>(toBt(half));
    default:
      return std::make_unique<btCylinderShape>(toBt(half));
  }
}

BuiltShape hull(const std::vector<glm::vec3>& points, glm::vec3 scale) {
  auto shape = std::make_unique<btConvexHullShape>();
  glm::vec3 low(0), high(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 p = points[i] * scale;
    shape->addPoint(toBt(p), false);
    // The first point seeds both bounds, otherwise the origin would count as part of the box.
    low = i ? glm::min(low, p) : p;
    high = i ? glm::max(high, p) : p;
  }
  if (points.empty()) shape->addPoint(btVector3(0, 0, 0), false);
  // Adding points with false put off the bounds, so they must be computed once here.
  shape->recalcLocalAabb();
  shape->setMargin(kHullMargin);
  // A flat set keeps some volume: 2 x 0 x 2 counts as 2 x 0.001 x 2 = 0.004.
  const glm::vec3 size = glm::max(high - low, glm::vec3(kSmallest));
  BuiltShape built;
  built.volume = size.x * size.y * size.z;  // the bounding box: only mass shares depend on it
  built.shape = std::move(shape);
  return built;
}

std::vector<glm::vec3> meshPoints(const Mesh& mesh) {
  std::vector<glm::vec3> points;
  points.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) points.push_back(v.position);
  return points;
}

BuiltShape triangleMesh(const Mesh& mesh, glm::vec3 scale) {
  BuiltShape built;
  built.triangles = std::make_unique<btTriangleMesh>();
  // One or two leftover indices are ignored: 7 indices give 2 triangles. An index past the
  // vertices throws from at().
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) {
      return toBt(mesh.vertices.at(mesh.indices[i + k]).position * scale);
    };
    built.triangles->addTriangle(corner(0), corner(1), corner(2), true);
  }
  if (built.triangles->getNumTriangles() == 0) return hull({}, scale);
  // The shape refers to the triangle data without copying it, so both must stay together in
  // BuiltShape. Volume stays 0 here.
  built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
  return built;
}

}  // namespace

BuiltShape buildShape(const Collider& collider, glm::vec3 scale, bool onBody) {
  BuiltShape built;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    const glm::vec3 half = glm::max(glm::abs(box->size() * scale) * 0.5f, glm::vec3(kSmallest));
    built.shape = std::make_unique<btBoxShape>(toBt(half));
    built.volume = 8 * half.x * half.y * half.z;
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at (1, -3, 2) becomes
    // 1.5.
    const float r =
        positive(sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
    built.shape = std::make_unique<btSphereShape>(r);
    built.volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
  } else if (const auto* cap = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // The axis indexes the scale vector below, so it has to lie within 0 to 2.
    const int axis = std::clamp(cap->axis(), 0, 2);
    const float r = positive(cap->radius() * across(scale, axis));
    // Length may be 0, which leaves a plain sphere; only the radius needs the minimum.
    const float length = std::abs(cap->length() * scale[axis]);
    built.shape = capsule(r, length, axis);
    built.volume = glm::pi<float>() * r * r * (length + 4.0f / 3.0f * r);
  } else if (const auto* cyl = dynamic_cast<const CylinderCollider*>(&collider)) {
    const int axis = std::clamp(cyl->axis(), 0, 2);
    const float r = positive(cyl->radius() * across(scale, axis));
    const float height = positive(cyl->height() * scale[axis]);
    built.shape = cylinder(r, height, axis);
    built.volume = glm::pi<float>() * r * r * height;
  } else if (const auto* points = dynamic_cast<const HullCollider*>(&collider)) {
    built = hull(points->points(), scale);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (!mesh->mesh()) return hull({}, scale);
    built = onBody ? hull(meshPoints(*mesh->mesh()), scale) : triangleMesh(*mesh->mesh(), scale);
  } else {
    built = hull({}, scale);
  }
  return built;
}

}  // namespace eng::physics
