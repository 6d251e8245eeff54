/*
 * Joins this object's body to another body, or to the world, by a Bullet hinge about one axis.
 * create() places the pivot and axis from the pose the bodies have at that moment, and a later
 * change of anchor or axis waits for another create(). beforeStep() passes on the limits and
 * motor, so those can change while the hinge exists. The component speaks degrees and Bullet
 * radians, and the conversion is done here.
 */
#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/joint_impl.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::toBt;

HingeJoint::HingeJoint() : impl_(std::make_unique<Impl>(*this)) {}

HingeJoint::HingeJoint(const HingeJoint& other)
    : Cloneable<HingeJoint>(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      limit(other.limit),
      motor(other.motor),
      motorSpeed(other.motorSpeed),
      motorMaxForce(other.motorMaxForce),
      impl_(std::make_unique<Impl>(*this)) {}

HingeJoint::~HingeJoint() { physics::unregisterJoint(*impl_); }

void HingeJoint::start() { physics::registerJoint(*this, *impl_); }
void HingeJoint::onEnable() { physics::registerJoint(*this, *impl_); }
void HingeJoint::onDisable() { physics::unregisterJoint(*impl_); }
void HingeJoint::onDestroy() { physics::unregisterJoint(*impl_); }

// The cast holds because create() builds nothing but a btHingeConstraint.
float HingeJoint::angle() const {
  if (!impl_->constraint) return 0;
  return glm::degrees(static_cast<btHingeConstraint*>(impl_->constraint.get())->getHingeAngle());
}

RigidBody* HingeJoint::Impl::ownBody() const { return owner.object().get<RigidBody>(); }

std::unique_ptr<btTypedConstraint> HingeJoint::Impl::create(RigidBody::Impl& own,
                                                            RigidBody::Impl* connected) {
  const Object& object = own.owner.object();
  // The axis must not be zero: normalising a zero vector gives NaN, which would spread into the
  // hinge frames.
  const glm::vec3 axisLocal = glm::normalize(owner.axis);
  const btVector3 pivotA = toBt(physics::offsetFromCentre(object, owner.anchor, own));
  if (!connected) return std::make_unique<btHingeConstraint>(*own.body, pivotA, toBt(axisLocal));
  // The connected body's pivot and axis are where this body's are now.
  const btTransform toB =
      connected->body->getCenterOfMassTransform().inverse() * own.body->getCenterOfMassTransform();
  // Both pivots name one world point, so the hinge starts without a gap. With unturned bodies, A
  // at x = 5 and B at x = 2, a pivotA of x = -1 becomes x = 2 in B: world x = 4 either way.
  const btVector3 pivotB = toB * pivotA;
  // A direction is only turned, never shifted, hence the basis without the translation.
  const btVector3 axisB = toB.getBasis() * toBt(axisLocal);
  return std::make_unique<btHingeConstraint>(*own.body, *connected->body, pivotA, pivotB, toBt(axisLocal),
                                             axisB);
}

bool HingeJoint::Impl::beforeStep() {
  auto& hinge = static_cast<btHingeConstraint&>(*constraint);
  // Both ends must be open to count as free: -180 to 90 is still a limited hinge.
  if (owner.limit.free())
    hinge.setLimit(1, -1);  // a lower bound above the upper one frees the hinge
  else
    hinge.setLimit(glm::radians(owner.limit.lower), glm::radians(owner.limit.upper));
  // Bullet caps the motor by impulse per step, so the force is multiplied by the step time: 100 at
  // a step of 0.02 gives 2.
  hinge.enableAngularMotor(owner.motor, glm::radians(owner.motorSpeed),
                           owner.motorMaxForce * world->stepTime);
  return true;
}

}  // namespace eng
