/*
 * Keeps a body's settings and pending inputs until the physics world takes them up. Most setters
 * store a value and raise propsDirty or shapeDirty, while forces, torques and impulses add up in
 * Impl for the next step. Velocities go straight to the Bullet body when there is one that was not
 * built kinematic, and are stored in Impl as well. The body joins the world when enabled and
 * leaves it when disabled or destroyed.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {

using physics::toBt;
using physics::toGlm;

RigidBody::RigidBody() : impl_(std::make_unique<Impl>(*this)) {}

// Settings are copied, but velocities, pending forces and pending moves are not: those stay as a
// new Impl has them.
RigidBody::RigidBody(const RigidBody& other)
    : Cloneable<RigidBody>(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      kinematic_(other.kinematic_),
      freeze_(other.freeze_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      impl_(std::make_unique<Impl>(*this)) {
  impl_->centreOfMassOverride = other.impl_->centreOfMassOverride;
  impl_->inertiaScale = other.impl_->inertiaScale;
  impl_->inertiaFloor = other.impl_->inertiaFloor;
  impl_->continuous = other.impl_->continuous;
  impl_->group = other.impl_->group;
}

// The world's body list holds plain pointers to Impl, so the body must leave it before Impl is
// freed.
RigidBody::~RigidBody() {
  if (impl_->world) impl_->world->removeBody(*impl_);
}

void RigidBody::setMass(float mass) {
  // Written every frame by some rules: a write that changes nothing leaves the body alone.
  if (std::max(mass, 1e-4f) == mass_) return;
  // The floor keeps the division by mass in addForce() finite: a mass of 0 is stored as 0.0001.
  mass_ = std::max(mass, 1e-4f);
  impl_->propsDirty = true;
}

void RigidBody::setDrag(float linear) {
  drag_ = std::clamp(linear, 0.0f, 1.0f);
  impl_->propsDirty = true;
}

void RigidBody::setAngularDrag(float angular) {
  angularDrag_ = std::clamp(angular, 0.0f, 1.0f);
  impl_->propsDirty = true;
}

void RigidBody::setUseGravity(bool on) {
  useGravity_ = on;
  impl_->propsDirty = true;
}

void RigidBody::setKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  setVelocity(glm::vec3(0));
  setAngularVelocity(glm::vec3(0));
  // Velocity changes still waiting are dropped too, or one queued before the switch would act
  // after it.
  impl_->velocityChange = impl_->angularVelocityChange = glm::vec3(0);
  impl_->propsDirty = true;
}

void RigidBody::setFreeze(unsigned axes) {
  freeze_ = axes;
  impl_->propsDirty = true;
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = std::max(0.0f, radiansPerSecond);
}

void RigidBody::setCentreOfMass(glm::vec3 local) {
  // An unset override equals no value, so the first write counts even if it matches the computed
  // centre.
  if (impl_->centreOfMassOverride == local) return;  // an unchanged rewrite rebuilds nothing
  impl_->centreOfMassOverride = local;
  impl_->shapeDirty = true;
}

glm::vec3 RigidBody::centreOfMass() const {
  return impl_->centreOfMassOverride.value_or(impl_->centreOfMass);
}

void RigidBody::setInertiaScale(float scale, float minimum) {
  impl_->inertiaScale = scale;
  impl_->inertiaFloor = minimum;
  impl_->propsDirty = true;
}

void RigidBody::setContinuous(bool on) {
  impl_->continuous = on;
  impl_->propsDirty = true;
}

glm::vec3 RigidBody::velocity() const {
  // Until the Bullet body exists, this is the velocity last set; afterwards it is the solver's
  // own.
  return impl_->body ? toGlm(impl_->body->getLinearVelocity()) : impl_->velocity;
}

glm::vec3 RigidBody::angularVelocity() const {
  return impl_->body ? toGlm(impl_->body->getAngularVelocity()) : impl_->angularVelocity;
}

void RigidBody::setVelocity(glm::vec3 v) {
  if (kinematic_) v = glm::vec3(0);
  impl_->velocity = v;
  // kinematic_ is the wanted state and builtKinematic that of the Bullet body as it stands. They
  // can differ after setKinematic(), so both are checked.
  if (impl_->body && !impl_->builtKinematic) impl_->body->setLinearVelocity(toBt(v));
}

void RigidBody::setAngularVelocity(glm::vec3 w) {
  if (kinematic_) w = glm::vec3(0);
  impl_->angularVelocity = w;
  if (impl_->body && !impl_->builtKinematic) impl_->body->setAngularVelocity(toBt(w));
}

// The object's pose is the truth between steps: the world pushes it into the body at the next
// step and writes the body's pose back after it.
void RigidBody::setPosition(glm::vec3 p) {
  object().setPosition(p);
  impl_->teleport = true;
}

void RigidBody::setRotation(glm::quat q) {
  object().setRotation(q);
  impl_->teleport = true;
}

// A later call before the step replaces the target; moves do not add up.
void RigidBody::movePosition(glm::vec3 p) { impl_->movePosition = p; }
void RigidBody::moveRotation(glm::quat q) { impl_->moveRotation = glm::normalize(q); }

// A pending move already counts as the position, so code that reads it back sees the target.
glm::vec3 RigidBody::position() const { return impl_->movePosition.value_or(object().position()); }
glm::quat RigidBody::rotation() const { return impl_->moveRotation.value_or(object().rotation()); }

// Everything ends up as a force or a velocity change. For a mass of 2, an Acceleration of 10 adds
// a force of 20, and an Impulse of 10 adds a velocity change of 5.
void RigidBody::addForce(glm::vec3 f, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      impl_->force += f;
      break;
    case ForceMode::Acceleration:
      impl_->force += f * mass_;
      break;
    case ForceMode::Impulse:
      impl_->velocityChange += f / mass_;
      break;
    case ForceMode::VelocityChange:
      impl_->velocityChange += f;
      break;
  }
}

void RigidBody::addTorque(glm::vec3 t, ForceMode mode) {
  // Impulsive torques go through the inverse inertia at the step, when the inertia is known.
  switch (mode) {
    case ForceMode::Force:
      impl_->torque += t;
      break;
    case ForceMode::Acceleration:
      // Kept apart from torque, because converting it needs the inertia, whereas addForce() has
      // the mass at hand.
      impl_->angularAcceleration += t;
      break;
    case ForceMode::Impulse:
      impl_->torqueImpulse += t;
      break;
    case ForceMode::VelocityChange:
      impl_->angularVelocityChange += t;
      break;
  }
}

void RigidBody::addForceAtPosition(glm::vec3 f, glm::vec3 worldPoint, ForceMode mode) {
  addForce(f, mode);
  // Uses the pending pose if a move is waiting, so the arm is measured from where the body is
  // headed.
  const glm::vec3 centre = position() + rotation() * centreOfMass();
  // The push also turns the body unless it points through the centre: a force of (0, 10, 0)
  // applied 2 units along X from it gives a torque of (0, 0, 20).
  addTorque(glm::cross(worldPoint - centre, f), mode);
}

void RigidBody::addRelativeForce(glm::vec3 localF, ForceMode mode) { addForce(rotation() * localF, mode); }

void RigidBody::awake() {}

void RigidBody::onEnable() {
  // Without a physics service the body joins nothing.
  if (PhysicsWorld* world = scene().services().physics) world->impl().addBody(*impl_);
}

void RigidBody::onDisable() {
  if (impl_->world) impl_->world->removeBody(*impl_);
}

void RigidBody::onDestroy() {
  // Removal is tried only while Impl still names a world, as in onDisable() and the destructor,
  // since more than one of them can run for a body.
  if (impl_->world) impl_->world->removeBody(*impl_);
}

}  // namespace eng
