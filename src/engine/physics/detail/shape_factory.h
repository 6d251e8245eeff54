#pragma once
// Bullet shapes for colliders, in the collider's world scale (scale is baked into the sizes).
#include <memory>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>

namespace eng {
class Collider;
}

namespace eng::physics {

/// A shape with whatever it points into; the shape goes first.
struct BuiltShape {
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0;
  explicit operator bool() const { return bool(shape); }
};

/// The shape of `collider` at `scale` (its object's lossy scale). A triangle mesh on a body becomes
/// its convex hull, since a moving body needs a convex shape.
BuiltShape buildShape(const Collider& collider, glm::vec3 scale, bool onBody);

}  // namespace eng::physics
