#include "games/course/sliding_objective.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kTravel = 1.5f;  // times slideDistance, each side of the start

}  // namespace

void SlidingObjective::start() {
  eng::RigidBody* rb = _rb.get();
  if (!rb) return;
  startPosition = rb->object().localPosition();
  if (eng::Object* shown = indicator.get()) {
    glm::vec3 scale = shown->localScale(), at = shown->localPosition();
    scale.x = 2 * slideDistance;
    at.x = -slideDistance;
    shown->setLocalScale(scale);
    shown->setLocalPosition(at);
  }
  startSequence("waitfirst", waitfirst());
}

void SlidingObjective::remapRefs(const eng::CloneMap& map) {
  map.remap(_rb);
  map.remap(indicator);
}

eng::Sequence SlidingObjective::waitfirst() {
  co_await eng::seconds(kFirstWait);
  startSequence("slideRight", slideRight());
}

eng::Sequence SlidingObjective::slide(int sign) {
  const glm::vec3 target = startPosition + glm::vec3(sign * kTravel * slideDistance, 0, 0);
  if (eng::RigidBody* rb = _rb.get()) rb->setVelocity(rb->object().right() * (sign * speed));
  // No time limit: a blocked bar keeps pushing until it gets there. As the lift does, it pushes
  // toward its target from either side and limits only its speed toward it, so that a shove past
  // the end or away from it cannot send it off along its track for good.
  while (eng::RigidBody* rb = _rb.get()) {
    const eng::Object& bar = rb->object();
    const float v = glm::length(rb->velocity());
    if (glm::distance(bar.localPosition(), target) <= 3 * v * eng::Clock::kPhysicsStep) break;
    const float toward = target.x >= bar.localPosition().x ? 1.0f : -1.0f;
    if (glm::dot(rb->velocity(), bar.right()) * toward < speed) rb->addForce(bar.right() * (toward * kForce));
    co_await eng::physicsStep();
  }
  if (eng::RigidBody* rb = _rb.get()) rb->setVelocity(glm::vec3(0));
  if (sign > 0)
    startSequence("slideLeft", slideLeft());
  else
    startSequence("slideRight", slideRight());
}

}  // namespace game
