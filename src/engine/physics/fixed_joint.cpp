#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/joint_impl.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

FixedJoint::FixedJoint() : impl_(std::make_unique<Impl>(*this)) {}

FixedJoint::FixedJoint(const FixedJoint& other)
    : Cloneable<FixedJoint>(other),
      connectedBody(other.connectedBody),
      breakForce(other.breakForce),
      collideConnected(other.collideConnected),
      impl_(std::make_unique<Impl>(*this)) {}

FixedJoint::~FixedJoint() { physics::unregisterJoint(*impl_); }

void FixedJoint::start() { physics::registerJoint(*this, *impl_); }
void FixedJoint::onEnable() { physics::registerJoint(*this, *impl_); }
void FixedJoint::onDisable() { physics::unregisterJoint(*impl_); }
void FixedJoint::onDestroy() { physics::unregisterJoint(*impl_); }

RigidBody* FixedJoint::Impl::ownBody() const { return owner.object().get<RigidBody>(); }

std::unique_ptr<btTypedConstraint> FixedJoint::Impl::create(RigidBody::Impl& own,
                                                            RigidBody::Impl* connected) {
  // Holds the pair where they are now: A's frame at its centre of mass, B's frame at the same place.
  btRigidBody& other = connected ? *connected->body : btTypedConstraint::getFixedBody();
  const btTransform inA = btTransform::getIdentity();
  const btTransform inB = other.getCenterOfMassTransform().inverse() * own.body->getCenterOfMassTransform();
  return std::make_unique<btFixedConstraint>(*own.body, other, inA, inB);
}

bool FixedJoint::Impl::beforeStep() {
  if (owner.breakForce <= 0) {
    owner.broken_ = true;
    return false;
  }
  constraint->setBreakingImpulseThreshold(owner.breakForce * world->stepTime);
  return true;
}

bool FixedJoint::Impl::afterStep() {
  // The solver switches a joint off in the step whose impulse reached the threshold.
  if (constraint->isEnabled()) return true;
  owner.broken_ = true;
  return false;
}

}  // namespace eng
