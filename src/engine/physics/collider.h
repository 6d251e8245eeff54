#pragma once
// Collision shapes. A collider on an object without a body joins the nearest ancestor's body, or is
// static. Colliders follow a changing scale and switch on, off, solid and trigger while running.
// Switched off (or its object deactivated), a collider's touches end without an exit.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace eng {

class RigidBody;
struct Mesh;

class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  /// A trigger meets but does not push; its events need a body on one side.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  /// A pair's friction is the product of both colliders', its bounce the larger of the two.
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounce() const { return bounce_; }
  void setBounce(float b);
  /// Offset of the shape in the object's frame.
  glm::vec3 centre() const { return centre_; }
  void setCentre(glm::vec3 c);
  /// The body this collider belongs to, or nullptr for a static one.
  RigidBody* attachedBody() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;
  Impl* impl() const { return impl_.get(); }
  /// Rebuilds the shape after a change of size.
  void rebuild();

 protected:
  float friction_ = 0.6f;
  float bounce_ = 0;
  bool trigger_ = false;
  glm::vec3 centre_{0};
  std::unique_ptr<Impl> impl_;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  explicit BoxCollider(glm::vec3 size = glm::vec3(1)) : size_(size) {}
  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 s);

 private:
  glm::vec3 size_;
};

class SphereCollider : public Cloneable<SphereCollider, Collider> {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_;
};

/// A capsule along an axis of the object (0 x, 1 y, 2 z); `length` is the cylinder part.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
 public:
  CapsuleCollider(float radius = 0.5f, float length = 1, int axis = 1)
      : radius_(radius), length_(length), axis_(axis) {}
  float radius() const { return radius_; }
  float length() const { return length_; }
  int axis() const { return axis_; }

 private:
  float radius_, length_;
  int axis_;
};

class CylinderCollider : public Cloneable<CylinderCollider, Collider> {
 public:
  CylinderCollider(float radius = 0.5f, float height = 1, int axis = 1)
      : radius_(radius), height_(height), axis_(axis) {}
  float radius() const { return radius_; }
  float height() const { return height_; }
  int axis() const { return axis_; }

 private:
  float radius_, height_;
  int axis_;
};

/// A convex hull of points (solid ramps, wedges, rocks); prefer it to a mesh for ground.
class HullCollider : public Cloneable<HullCollider, Collider> {
 public:
  explicit HullCollider(std::vector<glm::vec3> points = {}) : points_(std::move(points)) {}
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  std::vector<glm::vec3> points_;
};

/// A static triangle mesh. On a body (which must be convex) it collides as its vertices' hull.
class MeshCollider : public Cloneable<MeshCollider, Collider> {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {}) : mesh_(std::move(mesh)) {}
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

 private:
  std::shared_ptr<const Mesh> mesh_;
};

/// What a contact event tells: the other collider's object, its body and the first contact point.
/// A handler reads the velocity after the bounce, and what it writes sticks.
struct Collision {
  Collider* collider = nullptr;     // the other collider
  Object* object = nullptr;         // the other collider's object (name, tag, layer)
  RigidBody* body = nullptr;        // the other body, null for a static collider
  Collider* ownCollider = nullptr;  // which of our colliders was touched
  glm::vec3 point{0};
  glm::vec3 normal{0};  // pointing from the other toward us
  glm::vec3 relativeVelocity{0};
  float impulse = 0;
};

}  // namespace eng
