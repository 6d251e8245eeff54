#pragma once
// Flat bodies: a second, two-dimensional world in the x-y plane of the scene, stepped with the
// 3D one. A body moves its object in x and y and turns it about z; the object's z stays where it
// is. Angles are degrees, counter-clockwise seen with x to the right and y up; an object's angle
// is its Euler z. As in 3D, the object's pose is the truth between steps: moving an object (or a
// parent of it) teleports its body, and a dynamic body keeps its velocity. Bodies never sleep, so
// a trigger's stay reaches a body at rest.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace eng {

class Collider2D;

class RigidBody2D : public Cloneable<RigidBody2D> {
 public:
  RigidBody2D();
  RigidBody2D(const RigidBody2D& other);
  ~RigidBody2D() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  /// Kinematic bodies follow their object and push what they meet. Switching zeroes the velocities.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// Damping of the motion and of the spin, per second: v' = -drag v.
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  void setDrag(float linear, float angular);
  /// In the object's frame, unscaled. Left unset, it is the area-weighted centre of the colliders.
  /// Moving it keeps the body's spin about its centre.
  void setCentreOfMass(glm::vec2 local);
  glm::vec2 centreOfMass() const;
  /// Bodies of one non-zero group never meet one another (a rig's parts).
  int group() const { return group_; }
  void setGroup(int group);

  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 v);
  /// Radians per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float w);
  /// A plain force or torque acts over exactly the next step, and several add up; an impulse
  /// changes the motion at its start.
  void addForce(glm::vec2 f);
  void addImpulse(glm::vec2 impulse);
  void addTorque(float torque);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  float mass_ = 1;
  bool kinematic_ = false;
  float gravityScale_ = 1;
  float drag_ = 0, angularDrag_ = 0;
  int group_ = 0;
  std::unique_ptr<Impl> impl_;
};

/// A flat shape. On an object without a body it joins the nearest ancestor's body, or is static.
/// Its size follows the object's scale as it is when the shape is built (at the first step after
/// the collider is enabled).
class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  /// A trigger meets but does not push; its events need a dynamic body on one side.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  /// A pair's friction is the square root of the product, its bounce the larger of the two.
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounce() const { return bounce_; }
  void setBounce(float b);
  glm::vec2 offset() const { return offset_; }
  void setOffset(glm::vec2 o);
  RigidBody2D* attachedBody() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 protected:
  void changed();
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounce_ = 0;
  glm::vec2 offset_{0};
  std::unique_ptr<Impl> impl_;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  explicit BoxCollider2D(glm::vec2 size = glm::vec2(1)) : size_(size) {}
  glm::vec2 size() const { return size_; }

 private:
  glm::vec2 size_;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }

 private:
  float radius_;
};

/// A hinge motor: the speed it turns at (degrees per second) and the most torque it may use.
struct HingeMotor2D {
  float speed = 0;
  float maxTorque = 10000;
};

/// Pins the body on this object to `connectedBody` (or to the world) at `anchor`, a point in this
/// object's frame; the two keep their relative pose at the first step but for the turn about it.
/// Its angle is the connected body's turn relative to this one since then; the motor, while on,
/// drives that angle's speed. Every field may be changed while running and takes effect at the
/// next step; a change of motor wakes both bodies.
class HingeJoint2D : public Cloneable<HingeJoint2D> {
 public:
  HingeJoint2D();
  HingeJoint2D(const HingeJoint2D& other);
  ~HingeJoint2D() override;

  Ref<RigidBody2D> connectedBody;
  glm::vec2 anchor{0};
  bool useMotor = false;
  HingeMotor2D motor;
  bool useLimits = false;
  float lowerAngle = 0, upperAngle = 0;  // degrees
  bool collideConnected = false;

  /// The connected body's object name, or empty when pinned to the world.
  std::string_view connectedName() const;
  /// Degrees, as described above; 0 before the first step.
  float angle() const;

  void remapRefs(const CloneMap& map) override { map.remap(connectedBody); }
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// What a flat contact tells: the other collider, its object and body, where the two touch and
/// the normal, from the other toward us.
struct Collision2D {
  Collider2D* collider = nullptr;
  Object* object = nullptr;
  RigidBody2D* body = nullptr;  // null for a static collider
  Collider2D* ownCollider = nullptr;
  glm::vec2 point{0};
  glm::vec2 normal{0};
};

}  // namespace eng
