#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace eng {

// The world matrix is cached. Invariant: a dirty object has only dirty descendants, and reading an
// object's world (or its version) cleans it and all its ancestors. So an already dirty object
// needs no new walk: nobody below it has seen its version since it last grew.
void Object::invalidateWorld() {
  if (worldDirty_) return;
  worldDirty_ = true;
  ++version_;
  for (const auto& child : children_) child->invalidateWorld();
}

const glm::mat4& Object::worldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

std::uint64_t Object::transformVersion() const {
  worldMatrix();
  return version_;
}

void Object::setLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  invalidateWorld();
}

void Object::setLocalRotation(glm::quat q) {
  localRotation_ = glm::normalize(q);
  invalidateWorld();
}

void Object::setLocalScale(glm::vec3 s) {
  localScale_ = s;
  invalidateWorld();
}

glm::vec3 Object::position() const { return glm::vec3(worldMatrix()[3]); }

glm::quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Object::setPosition(glm::vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Object::setRotation(glm::quat q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Object::setPose(glm::vec3 position, glm::quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

glm::vec3 Object::transformPoint(glm::vec3 local) const {
  return glm::vec3(worldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Object::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1));
}

void Object::lookAt(glm::vec3 worldTarget, glm::vec3 up) {
  const glm::vec3 direction = worldTarget - position();
  if (glm::dot(direction, direction) < 1e-12f) return;
  const glm::vec3 forward = glm::normalize(direction);
  // Looking straight along `up` leaves the roll undefined: any other axis will do.
  if (glm::length(glm::cross(forward, up)) < 1e-4f)
    up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  setRotation(glm::quatLookAtLH(forward, glm::normalize(up)));
}

}  // namespace eng
