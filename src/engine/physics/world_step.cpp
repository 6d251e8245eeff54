// One fixed step: sync, one-step forces, Bullet's step, poses back to the objects, then events.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::toBt;
using physics::toGlm;

namespace {

bool finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// The basis is checked through its quaternion, so a NaN in the rotation is caught as well as one
// in the position or the velocities.
bool finite(const btRigidBody& body) {
  const btQuaternion q = body.getWorldTransform().getRotation();
  return finite(body.getWorldTransform().getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) &&
         std::isfinite(q.z()) && std::isfinite(q.w()) && finite(body.getLinearVelocity()) &&
         finite(body.getAngularVelocity());
}

}  // namespace

// The order matters: sync guarantees the Bullet bodies the loops below dereference, bad poses are
// repaired before writeBack can pass them on, and events come last because handlers may change the
// world.
void PhysicsWorld::Impl::step(Scene&) {
  sync();
  for (physics::JointLink* joint : joints) {
    // A joint that returns false is over for good: finished keeps buildJoints from making it
    // again. dropJoint leaves the joint list alone, so the loop stays valid.
    if (joint->constraint && !joint->beforeStep()) {
      joint->finished = true;
      dropJoint(*joint);
    }
  }
  for (RigidBody::Impl* body : bodies) body->drawFrom = body->body->getWorldTransform();
  applyPendingForces();
  const auto libraryStart = std::chrono::steady_clock::now();
  // The near callback refills this list during the step, so a touch left from the last one would
  // otherwise count again.
  dispatcher.clearTriggerTouches();
  // With 0 substeps Bullet advances once by exactly the time given, instead of saving up time and
  // interpolating.
  world.stepSimulation(stepTime, 0, stepTime);
  librarySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - libraryStart).count();
  largestGap = 0;
  for (physics::JointLink* joint : joints) {
    if (!joint->constraint) continue;
    if (!joint->afterStep()) {
      joint->finished = true;
      dropJoint(*joint);
      continue;
    }
    largestGap = std::max(largestGap, joint->gap());
  }
  for (RigidBody::Impl* body : bodies) {
    btRigidBody& rb = *body->body;
    const float cap = body->owner.maxAngularVelocity();
    const btScalar spin = rb.getAngularVelocity().length();
    // Scales the whole vector and so keeps the axis: a spin of 20 with a cap of 10 is halved.
    if (spin > cap) rb.setAngularVelocity(rb.getAngularVelocity() * (cap / spin));
    checkFinite(*body);
  }
  writeBack();
  for (RigidBody::Impl* body : bodies) {
    body->drawTo = body->body->getWorldTransform();
    // Taken after writeBack, whose setPose may change the version; a different version later shows
    // that something else moved the object.
    body->drawVersion = body->owner.object().transformVersion();
    body->drawReady = body->dynamic();
  }
  gatherEvents();
}

// Forces and torques go to Bullet, which integrates them over the step, while velocity changes and
// angular impulses are added to the velocities at once. The linear and angular factors keep locked
// axes still.
void PhysicsWorld::Impl::applyPendingForces() {
  for (RigidBody::Impl* body : bodies) {
    btRigidBody& rb = *body->body;
    if (body->dynamic()) {
      rb.applyCentralForce(toBt(body->force));
      rb.applyTorque(toBt(body->torque));
      // An angular acceleration is turned into a velocity change here: 5 over a step of 0.02 adds
      // 0.1. An impulse goes through the inverse inertia in world space.
      const btVector3 spin = toBt(body->angularVelocityChange + body->angularAcceleration * stepTime) +
                             rb.getInvInertiaTensorWorld() * toBt(body->torqueImpulse);
      rb.setLinearVelocity(rb.getLinearVelocity() + toBt(body->velocityChange) * rb.getLinearFactor());
      rb.setAngularVelocity(rb.getAngularVelocity() + spin * rb.getAngularFactor());
    }
    // Cleared for bodies that are not dynamic too, so requests do not pile up and burst out when
    // one becomes dynamic.
    body->force = body->torque = body->velocityChange = body->angularVelocityChange = glm::vec3(0);
    body->angularAcceleration = body->torqueImpulse = glm::vec3(0);
    // Kept for the events, which report the relative velocity as it was before the solver changed
    // it.
    body->stepVelocity = toGlm(rb.getLinearVelocity());
    body->stepAngularVelocity = toGlm(rb.getAngularVelocity());
  }
}

void PhysicsWorld::Impl::checkFinite(RigidBody::Impl& body) {
  btRigidBody& rb = *body.body;
  if (finite(rb)) return;
  // Back to where its object last was, at rest.
  const Object& object = body.owner.object();
  const btTransform pose = body.bodyTransform(object.position(), object.rotation());
  rb.setWorldTransform(pose);
  // The interpolation state is reset along with the real one; otherwise Bullet would hold on to
  // the bad values there.
  rb.setInterpolationWorldTransform(pose);
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rb.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  rb.updateInertiaTensor();
  nonFinite.push_back(object.path());
}

void PhysicsWorld::Impl::writeBack() {
  // Parents come before children in writeOrder, so a child's world pose is set after its parent's
  // move and is not carried off by it.
  for (RigidBody::Impl* body : writeOrder) {
    // A kinematic body is written only when it was moved by request; otherwise its object already
    // leads.
    if (!body->dynamic() && !body->kinematicMoved) continue;
    glm::vec3 position;
    glm::quat rotation;
    body->objectPose(position, rotation);
    body->owner.object().setPose(position, rotation);
    body->kinematicMoved = false;
  }
  // The poses just written are no outside moves.
  for (RigidBody::Impl* body : bodies) body->version = body->owner.object().transformVersion();
  for (Collider::Impl* collider : colliders) collider->version = collider->owner.object().transformVersion();
}

}  // namespace eng
