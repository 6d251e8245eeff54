#include "games/course/boxer_object.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

void BoxerObject::start() {
  if (!_boxerRb) return;
  defaultPosition = _boxerRb->object().localPosition();
  startSequence("waitForCooldown", waitForCooldown());
}

eng::Sequence BoxerObject::waitForCooldown() {
  co_await eng::seconds(scene().random().range(minCooldown, maxCooldown));
  startSequence("punch", punch());
}

eng::Sequence BoxerObject::punch() {
  if (eng::RigidBody* rb = _boxerRb.get()) rb->setVelocity(rb->object().right() * kPunchSpeed);
  // No time limit: a blocked glove keeps pushing until it gets there.
  while (eng::RigidBody* rb = _boxerRb.get()) {
    const eng::Object& glove = rb->object();
    if (glm::distance(glove.localPosition(), defaultPosition) >= hitDistance) break;
    if (glm::length(rb->velocity()) < kPushBelowSpeed) rb->addForce(glove.right() * kPunchForce);
    co_await eng::nextFrame();
  }
  if (eng::RigidBody* rb = _boxerRb.get()) rb->setVelocity(glm::vec3(0));
  startSequence("retract", retract());
}

eng::Sequence BoxerObject::retract() {
  // Back toward the rest from whichever side the glove is on: one shoved past it toward its post
  // would otherwise be pushed into the post for ever and never punch again.
  while (eng::RigidBody* rb = _boxerRb.get()) {
    eng::Object& glove = rb->object();
    const glm::vec3 home = glove.parent() ? glove.parent()->transformPoint(defaultPosition) : defaultPosition;
    const float side = glm::dot(glove.position() - home, glove.right()) >= 0 ? 1.0f : -1.0f;
    const float d = glm::distance(glove.localPosition(), defaultPosition);
    if (d <= 2 * glm::length(rb->velocity()) * scene().clock().deltaTime()) {
      rb->setVelocity(glm::vec3(0));
      glove.setLocalPosition(defaultPosition);
      startSequence("waitForCooldown", waitForCooldown());
      co_return;
    }
    rb->addForce(glove.right() * (-side * kPunchForce));
    co_await eng::nextFrame();
  }
}

}  // namespace game
