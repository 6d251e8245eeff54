/*
 * Moves a model a little each frame by the unscaled frame time: the spin builds on the present
 * rotation, while the pulse sets the whole scale anew from its own phase.
 */
#include "match/progress/cup_motion.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kTurn = 6.2831853f;

float realStep(eng::Scene& scene) { return scene.clock().unscaledDeltaTime(); }

}  // namespace

void CupSpin::update() {
  const float angle = glm::radians(degreesPerSecond * realStep(scene()));
  // Multiplied on the right, the turn is about the object's own axis, not its parent's.
  object().setLocalRotation(object().localRotation() * glm::angleAxis(angle, glm::normalize(axis)));
}

void CupPulse::onEnable() { time_ = 0; }

void CupPulse::onDisable() { object().setLocalScale(glm::vec3(1)); }

void CupPulse::update() {
  time_ = std::fmod(time_ + realStep(scene()), period);
  // The swell goes 0, 1, 0 over a period: with the defaults, 0.6 s gives 1 and a scale of 1.06.
  const float swell = 0.5f - 0.5f * std::cos(kTurn * time_ / period);
  object().setLocalScale(glm::vec3(1 + amount * swell));
}

}  // namespace game
