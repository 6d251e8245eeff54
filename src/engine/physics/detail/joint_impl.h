#pragma once
// The joints' Bullet state. Frames and anchors are kept in the objects' frames, so that a joint can
// be built again after a body's centre of mass moves.
#include "engine/physics/detail/driven_constraint.h"
#include "engine/physics/detail/joint_link.h"
#include "engine/physics/joints.h"

namespace eng {

class Object;

namespace physics {

/// Registers a joint component's link with its scene's world while it is enabled.
void registerJoint(Component& joint, JointLink& link);
void unregisterJoint(JointLink& link);

/// A point given in an object's frame (scale included) as an offset from a body's centre of mass,
/// in the body's frame.
glm::vec3 offsetFromCentre(const Object& object, glm::vec3 localPoint, const RigidBody::Impl& body);

}  // namespace physics

struct DrivenJoint::Impl : physics::JointLink {
  explicit Impl(DrivenJoint& joint) : owner(joint) {}
  RigidBody* ownBody() const override;
  RigidBody* connectedBody() const override { return owner.connectedBody.get(); }
  bool collideConnected() const override { return owner.collideConnected; }
  std::unique_ptr<btTypedConstraint> create(RigidBody::Impl& own, RigidBody::Impl* connected) override;
  bool beforeStep() override;
  float gap() const override { return driven()->gap(); }

  DrivenJoint& owner;
  bool framesKnown = false;
  glm::quat parentFrame{1, 0, 0, 0};  // in the parent object's frame, fixed at the first build
  physics::DrivenConstraint* driven() const {
    return static_cast<physics::DrivenConstraint*>(constraint.get());
  }
};

struct FixedJoint::Impl : physics::JointLink {
  explicit Impl(FixedJoint& joint) : owner(joint) {}
  RigidBody* ownBody() const override;
  RigidBody* connectedBody() const override { return owner.connectedBody.get(); }
  bool collideConnected() const override { return owner.collideConnected; }
  std::unique_ptr<btTypedConstraint> create(RigidBody::Impl& own, RigidBody::Impl* connected) override;
  bool beforeStep() override;
  bool afterStep() override;

  FixedJoint& owner;
};

struct HingeJoint::Impl : physics::JointLink {
  explicit Impl(HingeJoint& joint) : owner(joint) {}
  RigidBody* ownBody() const override;
  RigidBody* connectedBody() const override { return owner.connectedBody.get(); }
  std::unique_ptr<btTypedConstraint> create(RigidBody::Impl& own, RigidBody::Impl* connected) override;
  bool beforeStep() override;

  HingeJoint& owner;
};

}  // namespace eng
