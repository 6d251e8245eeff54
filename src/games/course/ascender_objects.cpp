#include "games/course/ascender_objects.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

void AscenderObject::start() {
  defaultPosition = object().position();
  _rb = object().getRef<eng::RigidBody>();
  cooldown = scene().random().range(minCooldown, maxCooldown);
}

void AscenderObject::fixedUpdate() {
  eng::RigidBody* rb = _rb.get();
  if (!rb || isMoving) return;
  timer += eng::Clock::kPhysicsStep;
  rb->setVelocity(glm::vec3(0));
  if (timer < cooldown) return;
  isMoving = true;
  timer = 0;
  startSequence("moveAscender", moveAscender(direction));
  direction = -direction;
}

eng::Sequence AscenderObject::moveAscender(int dir) {
  const glm::vec3 target = dir > 0 ? defaultPosition : defaultPosition - movementAxis * ascendHeight;
  // No time limit: a blocked platform keeps pushing until it gets there. The push points at the
  // target from whichever side the platform is on, and the speed limit counts only the speed
  // toward it: a platform knocked past its stop, or away from it faster than the limit, comes
  // back instead of sailing off for good with nothing to hold it.
  while (eng::RigidBody* rb = _rb.get()) {
    const float v = glm::length(rb->velocity());
    const glm::vec3 offset = target - object().position();
    if (glm::length(offset) <= 4 * v * scene().clock().deltaTime()) {
      rb->setVelocity(glm::vec3(0));
      object().setPosition(target);
      isMoving = false;
      cooldown = scene().random().range(minCooldown, maxCooldown);
      co_return;
    }
    const float toward = glm::dot(offset, movementAxis) >= 0 ? 1.0f : -1.0f;
    if (glm::dot(rb->velocity(), movementAxis) * toward < kPushBelowSpeed)
      rb->addForce(movementAxis * toward * speed * kForce);
    co_await eng::nextFrame();
  }
}

void AscenderObject2::start() {
  topPosition = object().position();
  startSequence("startAscend", startAscend());
  _Rb = object().getRef<eng::RigidBody>();
}

void AscenderObject2::update() {
  if (eng::RigidBody* rb = _Rb.get()) rb->setVelocity({0, stateDown ? -velocityFactor : velocityFactor, 0});
}

eng::Sequence AscenderObject2::startAscend() {
  object().setPosition(topPosition);  // a step's travel at most
  stateDown = true;
  co_await eng::seconds(timeFactor);
  stateDown = false;
  co_await eng::seconds(timeFactor);
  startSequence("startAscend", startAscend());
}

}  // namespace game
