/*
 * Alternates two sequences, a pause and a stroke, each starting the other when it ends. They share
 * the drawn pause length, the stroke direction and the head's rest position, all settled before
 * the first pause begins.
 */
#include "games/course/piston_object.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kForcePerUnit = 100;  // times `speed`, per unit of distance still to go

}  // namespace

void PistonObject::start() {
  if (!pistonHead) {
    spdlog::error("Piston Head Is Not Assigned");
    if (eng::Object* first = object().child(0)) pistonHead = first->ref();
  }
  eng::Object* head = pistonHead.get();
  if (!head) return;
  _rb = head->getRef<eng::RigidBody>();
  if (!_rb) return;
  // Drawn before the first pause, which reads it; later pauses use the value drawn as the previous
  // one ended.
  cooldown = scene().random().range(minCooldown, maxCooldown);
  headDefaultPosition = head->localPosition();
  startSequence("waitForCooldown", waitForCooldown());
}

void PistonObject::remapRefs(const eng::CloneMap& map) {
  map.remap(pistonHead);
  map.remap(_rb);
}

eng::Sequence PistonObject::waitForCooldown() {
  // The head is held still throughout the pause.
  float timer = 0;
  while (timer < cooldown) {
    timer += scene().clock().deltaTime();
    if (eng::RigidBody* rb = _rb.get()) rb->setVelocity(glm::vec3(0));
    co_await eng::nextFrame();
  }
  cooldown = scene().random().range(minCooldown, maxCooldown);
  startSequence("pushPiston", pushPiston());
}

eng::Sequence PistonObject::pushPiston() {
  // With the rest at z 0 and a distance of 3, the head goes to -3, then back to 0.
  glm::vec3 target = headDefaultPosition;
  if (isExtracting) target.z -= pistonDistance;
  float timer = 0;
  while (eng::RigidBody* rb = _rb.get()) {
    const eng::Object& head = rb->object();
    const float dt = scene().clock().deltaTime();
    const float v = glm::length(rb->velocity());
    // Arrival means being within one frame's travel: 0.1 at speed 5 and a 0.02 second frame.
    if (glm::distance(head.localPosition(), target) <= v * dt || timer >= kGiveUpAfter) break;
    if (v < kPushBelowSpeed)
      rb->addForce(object().transformDirection(target - head.localPosition()) * speed * kForcePerUnit);
    timer += dt;
    co_await eng::nextFrame();
  }
  if (eng::RigidBody* rb = _rb.get()) rb->setVelocity(glm::vec3(0));
  // The direction flips after a stroke given up too, so a blocked push outward is followed by a
  // return.
  isExtracting = !isExtracting;
  startSequence("waitForCooldown", waitForCooldown());
  co_await eng::nextFrame();
}

}  // namespace game
