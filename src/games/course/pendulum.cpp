/*
 * Drives a swing from the distance to the rest position, measured each physics step, and places
 * the fake shadow each frame.
 */
#include "games/course/pendulum.h"

#include "engine/scene/object.h"

namespace game {

void Pendulum::start() {
  if (eng::RigidBody* rb = _rb.get()) defaultPosition = rb->object().localPosition();
}

void Pendulum::remapRefs(const eng::CloneMap& map) {
  map.remap(_rb);
  map.remap(shadowObj);
  map.remap(pendulumCollider);
}

void Pendulum::fixedUpdate() {
  eng::RigidBody* rb = _rb.get();
  if (!rb) return;
  const float d = glm::distance(rb->object().localPosition(), defaultPosition);
  const glm::vec3 axis = sideMode ? glm::vec3(-1, 0, 0) : glm::vec3(0, 0, 1);
  // Torque is added on every step within 0.3 of the rest, then stops until the body has swung out
  // and come back to 0.2. The gap between the two limits keeps the direction from flipping on the
  // way out.
  if (d < kKickNear && !applyingForce) {
    rb->addTorque(axis * kTorque * force * (isRight ? 1.0f : -1.0f));
    return;
  }
  if (d > kKickNear && !applyingForce) {
    applyingForce = true;
  } else if (d <= kBackNear && applyingForce) {
    applyingForce = false;
    isRight = !isRight;
  }
}

void Pendulum::update() {
  if (!shadowMode) return;
  eng::Object* shadow = shadowObj.get();
  const eng::Object* striker = pendulumCollider.get();
  if (!shadow || !striker) return;
  const glm::vec3 p = striker->position(), f = shadowProjectorFollowVector;
  // Each unit of height shifts the shadow by -1 in x and z.
  shadow->setPosition({p.x - p.y - f.x, f.y, p.z - p.y - f.z});
}

}  // namespace game
