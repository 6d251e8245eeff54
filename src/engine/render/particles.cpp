// Particles move on game time and draw their randomness from the looks source, so that a burst of
// dust never changes an outcome.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/components.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

/// The world's gravity, as in physics; an emitter scales it.
constexpr float kGravity = 25;

/// A direction within `spread` degrees of `axis`, even over the cap of the cone.
glm::vec3 inCone(Random& random, glm::vec3 axis, float spread) {
  const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  const float cosTheta = random.range(cosMax, 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = random.range(0.0f, glm::two_pi<float>());
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

}  // namespace

void ParticleEmitter::play() {
  playing_ = true;
  time_ = 0;
  carry_ = 0;
  emit(burst);
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::clear() { particles_.clear(); }

void ParticleEmitter::onEnable() {
  if (playOnEnable) play();
}

void ParticleEmitter::emit(int count) {
  count = std::min(count, maxParticles - int(particles_.size()));
  if (count <= 0) return;
  Random& random = scene().looksRandom();
  const Object& o = object();
  const glm::vec3 origin = worldSpace ? o.position() : glm::vec3(0);
  const glm::vec3 axis = worldSpace ? glm::normalize(o.up()) : glm::vec3(0, 1, 0);
  for (int i = 0; i < count; ++i) {
    const glm::vec3 direction = inCone(random, axis, spread);
    const float s = random.range(speed.x, speed.y);
    const float life = random.range(lifetime.x, lifetime.y);
    particles_.push_back({origin, direction * s, 0, life});
  }
}

void ParticleEmitter::update() {
  const float dt = scene().clock().deltaTime();
  const glm::vec3 fall{0, -kGravity * gravity * dt, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += fall;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  time_ += dt;
  carry_ += rate * dt;
  const int due = int(std::floor(carry_));
  carry_ -= float(due);
  emit(due);
  if (time_ >= duration) {
    if (looping && duration > 0) {
      time_ -= duration;
      emit(burst);
    } else {
      playing_ = false;
    }
  }
}

}  // namespace eng
