// The flat components: what they hold, and their joining and leaving the flat world.
#include "engine/physics/body2d.h"

#include <algorithm>

#include "engine/physics/detail/world2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// Null when the scene's services hold no physics world; the onEnable methods below then register
// nothing.
physics::World2D* flatWorld(const Component& c) {
  PhysicsWorld* world = c.scene().services().physics;
  return world ? &world->flat() : nullptr;
}

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

// RigidBody2D

RigidBody2D::RigidBody2D() : impl_(std::make_unique<Impl>(*this)) {}

// The copy gets its own Impl, and only the centre override is carried into it: the original's
// stored velocities and waiting forces stay behind.
RigidBody2D::RigidBody2D(const RigidBody2D& other)
    : Cloneable<RigidBody2D>(other),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      group_(other.group_),
      impl_(std::make_unique<Impl>(*this)) {
  impl_->centreOverride = other.impl_->centreOverride;
}

RigidBody2D::~RigidBody2D() {
  if (impl_->world) impl_->world->remove(*impl_);
}

// Compared after clamping: setMass(0) stores 0.0001 and a second setMass(0) returns at once. A
// real change only raises a flag; the Box2D body is not touched here.
void RigidBody2D::setMass(float mass) {
  if (std::max(mass, 1e-4f) == mass_) return;
  mass_ = std::max(mass, 1e-4f);
  impl_->massDirty = true;
}

// A velocity meant for a body turning dynamic has to be set after this call, which zeroes both the
// stored and the live one.
void RigidBody2D::setKinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  impl_->velocity = glm::vec2(0);
  impl_->angularVelocity = 0;
  if (b2Body* b = impl_->body) {
    // SetType makes Box2D reset the body's mass data, so the component's own mass has to be
    // flagged for applying again.
    b->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    b->SetLinearVelocity(b2Vec2(0, 0));
    b->SetAngularVelocity(0);
    impl_->massDirty = true;
  }
}

void RigidBody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (impl_->body) impl_->body->SetGravityScale(scale);
}

// Negative damping would feed the motion instead of slowing it, so both values stop at 0:
// setDrag(-1, 0.5) stores 0 and 0.5.
void RigidBody2D::setDrag(float linear, float angular) {
  drag_ = std::max(linear, 0.0f);
  angularDrag_ = std::max(angular, 0.0f);
  if (impl_->body) impl_->body->SetLinearDamping(drag_), impl_->body->SetAngularDamping(angularDrag_);
}

void RigidBody2D::setCentreOfMass(glm::vec2 local) {
  impl_->centreOverride = local;
  impl_->massDirty = true;
}

// With a body the answer is Box2D's, so a centre just set does not show until the flagged mass is
// applied. Without one it is the override or zero, whatever the colliders would give.
glm::vec2 RigidBody2D::centreOfMass() const {
  if (impl_->body) return toGlm(impl_->body->GetLocalCenter());
  return impl_->centreOverride.value_or(glm::vec2(0));
}

void RigidBody2D::setGroup(int group) {
  if (group == group_) return;
  group_ = group;
  if (impl_->world) impl_->world->shapesDirty = true;
}

glm::vec2 RigidBody2D::velocity() const {
  return impl_->body ? toGlm(impl_->body->GetLinearVelocity()) : impl_->velocity;
}

// Stored as well as handed to the body, because velocity() falls back on the stored value while
// there is no body.
void RigidBody2D::setVelocity(glm::vec2 v) {
  if (kinematic_) return;
  impl_->velocity = v;
  if (impl_->body) impl_->body->SetLinearVelocity(toB2(v));
}

float RigidBody2D::angularVelocity() const {
  return impl_->body ? impl_->body->GetAngularVelocity() : impl_->angularVelocity;
}

void RigidBody2D::setAngularVelocity(float w) {
  if (kinematic_) return;
  impl_->angularVelocity = w;
  if (impl_->body) impl_->body->SetAngularVelocity(w);
}

// These add up in the Impl and do not reach the Box2D body here: forces (1, 0) and (0, 2) leave
// (1, 2) waiting.
void RigidBody2D::addForce(glm::vec2 f) { impl_->force += f; }
void RigidBody2D::addImpulse(glm::vec2 impulse) { impl_->impulse += impulse; }
void RigidBody2D::addTorque(float torque) { impl_->torque += torque; }

void RigidBody2D::awake() {}

void RigidBody2D::onEnable() {
  if (physics::World2D* world = flatWorld(*this)) world->add(*impl_);
}

void RigidBody2D::onDisable() {
  if (impl_->world) impl_->world->remove(*impl_);
}

void RigidBody2D::onDestroy() { onDisable(); }

// Collider2D

Collider2D::Collider2D() : impl_(std::make_unique<Impl>(*this)) {}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      trigger_(other.trigger_),
      friction_(other.friction_),
      bounce_(other.bounce_),
      offset_(other.offset_),
      impl_(std::make_unique<Impl>(*this)) {}

Collider2D::~Collider2D() {
  if (impl_->world) impl_->world->remove(*impl_);
}

// Trigger and offset changes come through here and mark the whole flat world's shapes; friction
// and bounce skip it, as they are written straight to the fixture.
void Collider2D::changed() {
  if (impl_->world) impl_->world->shapesDirty = true;
}

void Collider2D::setTrigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  changed();
}

void Collider2D::setFriction(float f) {
  friction_ = f;
  if (impl_->fixture) impl_->fixture->SetFriction(f);
}

void Collider2D::setBounce(float b) {
  bounce_ = b;
  if (impl_->fixture) impl_->fixture->SetRestitution(b);
}

void Collider2D::setOffset(glm::vec2 o) {
  offset_ = o;
  changed();
}

// Reads the link in the Impl and, unlike the 3D collider, does not search the parents, so it is
// null until that link is set.
RigidBody2D* Collider2D::attachedBody() const { return impl_->body ? &impl_->body->owner : nullptr; }

void Collider2D::awake() {}

void Collider2D::onEnable() {
  if (physics::World2D* world = flatWorld(*this)) world->add(*impl_);
}

void Collider2D::onDisable() {
  if (impl_->world) impl_->world->remove(*impl_);
}

void Collider2D::onDestroy() { onDisable(); }

// HingeJoint2D

HingeJoint2D::HingeJoint2D() : impl_(std::make_unique<Impl>(*this)) {}

// connectedBody still names the original's partner here; remapRefs is what redirects it to a
// clone. The joint is not copied, so the clone's angle() starts at 0.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Cloneable<HingeJoint2D>(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      useMotor(other.useMotor),
      motor(other.motor),
      useLimits(other.useLimits),
      lowerAngle(other.lowerAngle),
      upperAngle(other.upperAngle),
      collideConnected(other.collideConnected),
      impl_(std::make_unique<Impl>(*this)) {}

HingeJoint2D::~HingeJoint2D() {
  if (impl_->world) impl_->world->remove(*impl_);
}

std::string_view HingeJoint2D::connectedName() const {
  const RigidBody2D* other = connectedBody.get();
  return other ? std::string_view(other->object().name()) : std::string_view();
}

// Box2D answers in radians: a quarter turn, about 1.571, comes out as 90.
float HingeJoint2D::angle() const { return impl_->joint ? glm::degrees(impl_->joint->GetJointAngle()) : 0; }

void HingeJoint2D::onEnable() {
  if (physics::World2D* world = flatWorld(*this)) world->add(*impl_);
}

void HingeJoint2D::onDisable() {
  if (impl_->world) impl_->world->remove(*impl_);
}

void HingeJoint2D::onDestroy() { onDisable(); }

}  // namespace eng
