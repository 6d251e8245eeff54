/*
 * Drives a child body by a spring toward a target rotation relative to a parent body, or to the
 * world's axes when there is no parent. Starting or enabling the joint registers it with the
 * physics world, and create() turns its axes and anchors into the frames of a Bullet constraint.
 * beforeStep() copies the drive settings and limits into that constraint, so they can change
 * without a rebuild, while anchors and axes are read only in create().
 */
#include "engine/physics/detail/joint_impl.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

DrivenJoint::DrivenJoint() : impl_(std::make_unique<Impl>(*this)) {}

// The copy gets an Impl bound to itself and no constraint from the source, so it has to register
// and be built in its own right.
DrivenJoint::DrivenJoint(const DrivenJoint& other)
    : Cloneable<DrivenJoint>(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      connectedAnchor(other.connectedAnchor),
      autoAnchor(other.autoAnchor),
      axes(other.axes),
      limits(other.limits),
      drive(other.drive),
      spring(other.spring),
      maxError(other.maxError),
      targetRotation(other.targetRotation),
      collideConnected(other.collideConnected),
      impl_(std::make_unique<Impl>(*this)) {
  // The frames belong to the joint: a copy of a bent ragdoll keeps the build pose as its rest.
  impl_->framesKnown = other.impl_->framesKnown;
  impl_->parentFrame = other.impl_->parentFrame;
}

DrivenJoint::~DrivenJoint() { physics::unregisterJoint(*impl_); }

// start() and onEnable() may both run for one joint: registerJoint() returns at once when the link
// already has a world.
void DrivenJoint::start() { physics::registerJoint(*this, *impl_); }
void DrivenJoint::onEnable() { physics::registerJoint(*this, *impl_); }
void DrivenJoint::onDisable() { physics::unregisterJoint(*impl_); }
void DrivenJoint::onDestroy() { physics::unregisterJoint(*impl_); }

// Reads 0 while no constraint is built.
float DrivenJoint::gap() const { return impl_->constraint ? impl_->driven()->gap() : 0.0f; }

RigidBody* DrivenJoint::Impl::ownBody() const { return owner.object().get<RigidBody>(); }

std::unique_ptr<btTypedConstraint> DrivenJoint::Impl::create(RigidBody::Impl& own,
                                                             RigidBody::Impl* connected) {
  const Object& child = own.owner.object();
  physics::DrivenConstraint::Frames frames;
  frames.childFrame = glm::normalize(owner.axes);
  if (!framesKnown) {
    // The frames coincide in the pose of the first build (the build pose of a ragdoll).
    if (connected) {
      const Object& parent = connected->owner.object();
      // Solves parent x parentFrame = child x childFrame for this pose. With identity axes, a
      // parent turned 90 degrees about Y and a child turned 120 give a parentFrame of 30 degrees
      // about Y.
      parentFrame = glm::inverse(parent.rotation()) * child.rotation() * frames.childFrame;
      // An anchor set by hand is kept. Zero counts as unset, so a joint that really wants the
      // parent's origin must turn autoAnchor off.
      if (owner.autoAnchor && owner.connectedAnchor == glm::vec3(0))
        owner.connectedAnchor = parent.inverseTransformPoint(child.transformPoint(owner.anchor));
    }
    framesKnown = true;
  }
  // Tied to the world, the parent frame is the world's axes.
  frames.parentFrame = connected ? parentFrame : glm::quat(1, 0, 0, 0);
  frames.childAnchor = physics::offsetFromCentre(child, owner.anchor, own);
  if (!connected) return std::make_unique<physics::DrivenConstraint>(*own.body, frames);
  frames.parentAnchor =
      physics::offsetFromCentre(connected->owner.object(), owner.connectedAnchor, *connected);
  return std::make_unique<physics::DrivenConstraint>(*own.body, *connected->body, frames);
}

bool DrivenJoint::Impl::beforeStep() {
  physics::DrivenConstraint::Drive& d = driven()->drive;
  d.on = owner.drive;
  d.spring = owner.spring;
  d.maxError = owner.maxError;
  d.target = owner.targetRotation;
  d.limits = owner.limits;
  // FixedJoint returns false here once broken; this joint has no break condition.
  return true;
}

}  // namespace eng
