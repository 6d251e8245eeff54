#pragma once
// A joint as the world sees it: its constraint is built at a sync once its bodies are built, and
// dropped (to be built again) when either body is rebuilt or leaves.
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace eng::physics {

class JointLink {
 public:
  virtual ~JointLink() = default;

  /// The body on the joint's object, and the connected one (null: the world).
  virtual RigidBody* ownBody() const = 0;
  virtual RigidBody* connectedBody() const = 0;
  virtual bool collideConnected() const { return false; }
  /// A constraint at the bodies' present poses; null when the joint cannot be made.
  virtual std::unique_ptr<btTypedConstraint> create(RigidBody::Impl& own, RigidBody::Impl* connected) = 0;
  /// After each step while built; false drops it for good (a broken joint).
  virtual bool afterStep() { return true; }
  /// Before each step while built; false drops it for good.
  virtual bool beforeStep() { return true; }
  /// The distance between its anchors now.
  virtual float gap() const { return 0; }

  PhysicsWorld::Impl* world = nullptr;  // while registered
  std::unique_ptr<btTypedConstraint> constraint;
  RigidBody::Impl* builtOwn = nullptr;
  RigidBody::Impl* builtConnected = nullptr;
  bool finished = false;  // broken: never built again
};

}  // namespace eng::physics
