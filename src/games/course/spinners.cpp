#include "games/course/spinners.h"

#include "engine/scene/object.h"

namespace game {
namespace {

constexpr glm::vec3 kDown{0, -1, 0};
constexpr float kSpinnerTorque = 500 * 50;
constexpr float kSpinnerFastY = 5;
constexpr float kDiscTorque = 100;  // times `speed`
constexpr float kDiscTopSpeed = 2;
constexpr float kWheelTorque = -50;  // times `speed`, along rotateDirection
constexpr float kWheelStillBelow = 1;
constexpr float kHugeWheelSpin = 0.25f;   // times `speed`: the angular speed it keeps
constexpr float kHugeWheelTorque = 1000;  // times `speed`

/// -1 when clockwise (the push then turns about world up), +1 when not.
float sense(bool clockwise) { return clockwise ? -1.0f : 1.0f; }

}  // namespace

void Spinner::start() {
  if (eng::RigidBody* rb = ownBody()) rb->setMaxAngularVelocity(maxSpeed);
}

void Spinner::fixedUpdate() {
  eng::RigidBody* rb = ownBody();
  if (rb && rb->angularVelocity().y <= kSpinnerFastY)
    rb->addTorque(kDown * sense(isClockwise) * kSpinnerTorque);
}

void SpinningDiscObject::fixedUpdate() {
  eng::RigidBody* rb = ownBody();
  if (rb && glm::length(rb->angularVelocity()) < kDiscTopSpeed)
    rb->addTorque(kDown * speed * kDiscTorque * sense(isClockwise));
}

void WheelObject::start() {
  if (eng::RigidBody* rb = ownBody()) rb->setMaxAngularVelocity(maxSpeed);
}

void WheelObject::fixedUpdate() {
  // Knocked into motion of its own, it loses its drive until it slows again.
  eng::RigidBody* rb = ownBody();
  if (rb && glm::length(rb->velocity()) < kWheelStillBelow)
    rb->addTorque(rotateDirection * speed * kWheelTorque);
}

void HugeWheelObject::start() {
  if (eng::RigidBody* rb = ownBody()) rb->setAngularVelocity({0, 0, speed * kHugeWheelSpin});
}

void HugeWheelObject::fixedUpdate() {
  eng::RigidBody* rb = ownBody();
  if (rb && glm::length(rb->angularVelocity()) < speed * kHugeWheelSpin)
    rb->addTorque(rb->object().up() * speed * kHugeWheelTorque * -sense(isClockwise));
}

}  // namespace game
