#pragma once
// A rigid body's Bullet state. The btRigidBody lives as long as the component is registered with a
// world; its shape is a compound of the solid colliders on its object and on descendants without
// a body of their own, placed relative to the centre of mass.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/detail/shape_factory.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace eng::physics {
struct ObjectTag;
}

namespace eng {

/// What a Bullet collision object stands for; its user pointer points here.
struct physics::ObjectTag {
  RigidBody::Impl* body = nullptr;     // the body it moves with, if any
  Collider::Impl* collider = nullptr;  // null for a body's compound (the child index tells)
};

struct RigidBody::Impl {
  explicit Impl(RigidBody& component) : owner(component) { tag.body = this; }

  RigidBody& owner;
  PhysicsWorld::Impl* world = nullptr;  // while registered
  physics::ObjectTag tag;

  // A lone collider at the centre of mass is the body's shape itself. Otherwise the compound is:
  // Bullet drops a compound child's contact for a step when two shapes are exactly face to face,
  // and a plain shape is cheaper too.
  std::unique_ptr<btCompoundShape> compound;
  bool usesCompound = true;
  std::unique_ptr<btRigidBody> body;  // built at the first sync after registering
  bool inWorld = false;
  std::vector<Collider::Impl*> children;     // the compound's children, by child index
  std::vector<Collider::Impl*> triggers;     // trigger colliders that follow this body
  std::vector<physics::BuiltShape> retired;  // shapes of removed children, alive until the rebuild

  // Settings beyond the component's fields.
  std::optional<glm::vec3> centreOfMassOverride;
  float inertiaScale = 1;
  float inertiaFloor = 0;
  bool continuous = false;
  int group = 0;

  // What the sync has applied.
  glm::vec3 centreOfMass{0};    // in the object's frame, unscaled
  glm::vec3 unitInertia{0.1f};  // of the shapes for a mass of 1, before the inertia scale
  int layer = 0;
  bool builtKinematic = false;
  std::uint64_t version = 0;  // the object's transform version at the last sync
  int depth = 0;              // in the hierarchy, for writing poses parents first
  bool shapeDirty = true;
  bool propsDirty = true;
  bool quiet = false;  // a kinematic switch: pairs that vanish now end without an exit

  // Waiting for the next step.
  glm::vec3 force{0}, torque{0};  // act for one step
  glm::vec3 velocityChange{0}, angularVelocityChange{0};
  glm::vec3 angularAcceleration{0};           // for one step, whatever the inertia
  glm::vec3 torqueImpulse{0};                 // through the inverse inertia
  glm::vec3 velocity{0}, angularVelocity{0};  // used while the body is not built
  std::optional<glm::vec3> movePosition;
  std::optional<glm::quat> moveRotation;
  bool teleport = false;        // the next push of the object's pose is a teleport, also when kinematic
  bool kinematicMoved = false;  // moved by movePosition/moveRotation: its pose goes back to the object

  // Velocities as the step began, for the relative velocity of contacts.
  glm::vec3 stepVelocity{0}, stepAngularVelocity{0};

  // Drawing between steps: the centre-of-mass pose as the last step began (after any teleport)
  // and as it ended, and the object's transform version just after that step. A body not stepped
  // since it joined, or whose object has moved since, is drawn where its object is.
  btTransform drawFrom = btTransform::getIdentity(), drawTo = btTransform::getIdentity();
  std::uint64_t drawVersion = 0;
  bool drawReady = false;

  bool dynamic() const { return body && !builtKinematic; }
  /// The Bullet transform (at the centre of mass) of an object pose.
  btTransform bodyTransform(glm::vec3 position, glm::quat rotation) const;
  /// The object pose of the Bullet transform.
  void objectPose(glm::vec3& position, glm::quat& rotation) const;
};

struct Collider::Impl {
  explicit Impl(Collider& component) : owner(component) { tag.collider = this; }

  Collider& owner;
  PhysicsWorld::Impl* world = nullptr;  // while registered
  physics::ObjectTag tag;
  std::uint64_t id = 0;  // stable for pair keys; given when registering

  physics::BuiltShape shape;
  std::unique_ptr<btCollisionObject> object;  // a static collider's, or a trigger's on a body
  bool inWorld = false;
  RigidBody::Impl* body = nullptr;                  // the body it belongs to
  btTransform offset = btTransform::getIdentity();  // from the body's centre of mass

  // What the sync has applied.
  bool builtTrigger = false;
  glm::vec3 scale{1};
  int layer = 0;
  std::uint64_t version = 0;
  std::uint64_t scaleSeenAt = 0;  // the object's transform version when its scale was last compared
  bool dirty = true;              // the shape or the kind needs rebuilding
  bool quiet = false;             // a layer change: pairs that vanish now end without an exit

  bool attached() const { return body != nullptr; }
};

}  // namespace eng
