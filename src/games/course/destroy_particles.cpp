/*
 * Timed removal: one component schedules it from its emitters' durations, the other waits and
 * shrinks first.
 */
#include "games/course/destroy_particles.h"

#include <algorithm>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

void DestroyParticles::start() {
  float longest = 0;
  for (const eng::ParticleEmitter* e : object().getAllInChildren<eng::ParticleEmitter>())
    longest = std::max(longest, e->totalDuration());
  // With no emitters the delay is 0.
  scene().destroy(object(), longest);
}

void BallLifetime::start() { startSequence("shrinkAway", shrinkAway()); }

eng::Sequence BallLifetime::shrinkAway() {
  // With 8 and 0.4 it waits 7.6 seconds. A shrink of 0 skips the loop, and so the division by it.
  const float shrink = std::clamp(shrinkTime, 0.0f, lifetime);
  co_await eng::seconds(lifetime - shrink);
  const glm::vec3 full = object().localScale();
  float left = shrink;
  while (left > 0) {
    object().setLocalScale(full * (left / shrink));
    co_await eng::nextFrame();
    left -= scene().clock().deltaTime();
  }
  scene().destroy(object());
}

}  // namespace game
