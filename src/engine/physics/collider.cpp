/*
 * Keeps the settings of the 3D shapes and marks what a change makes stale. Enabling registers the
 * collider with the physics world; disabling, destroying or destructing it takes it out if its
 * Impl points to a world. Setters store their value at once and at most raise flags, so no Bullet
 * shape is rebuilt here.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {

Collider::Collider() : impl_(std::make_unique<Impl>(*this)) {}

Collider::Collider(const Collider& other)
    : Component(other),
      friction_(other.friction_),
      bounce_(other.bounce_),
      trigger_(other.trigger_),
      centre_(other.centre_),
      impl_(std::make_unique<Impl>(*this)) {}

Collider::~Collider() {
  if (impl_->world) impl_->world->removeCollider(*impl_);
}

void Collider::setTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  // Solid and trigger colliders are built differently: a new kind means a new place.
  if (impl_->world) impl_->world->structureDirty = true;
}

void Collider::setFriction(float f) { friction_ = f; }  // mixed per contact at every step
void Collider::setBounce(float b) { bounce_ = b; }

void Collider::setCentre(glm::vec3 c) {
  centre_ = c;
  rebuild();
}

// The link held in the Impl comes first; without one, the search climbs from the object itself to
// the root and takes the first enabled body, passing over disabled ones.
RigidBody* Collider::attachedBody() const {
  if (impl_->world && impl_->body) return &impl_->body->owner;
  for (const Object* o = &object(); o; o = o->parent())
    for (RigidBody* body : o->getAll<RigidBody>())
      if (body->enabled()) return body;
  return nullptr;
}

// The body is flagged too, since its own shape may be built from this collider's.
void Collider::rebuild() {
  impl_->dirty = true;
  if (impl_->body) impl_->body->shapeDirty = true;
}

void Collider::awake() {}

void Collider::onEnable() {
  if (PhysicsWorld* world = scene().services().physics) world->impl().addCollider(*impl_);
}

void Collider::onDisable() {
  if (impl_->world) impl_->world->removeCollider(*impl_);
}

void Collider::onDestroy() {
  if (impl_->world) impl_->world->removeCollider(*impl_);
}

void BoxCollider::setSize(glm::vec3 s) {
  size_ = s;
  rebuild();
}

void SphereCollider::setRadius(float r) {
  radius_ = r;
  rebuild();
}

}  // namespace eng
