/*
 * Turns the object by an angle scaled to frame time: 540 degrees per second over 0.02 s gives 10.8
 * degrees.
 */
#include "games/guns/wheel_spin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game::guns {

void WheelSpin::update() {
  const float turn = glm::radians(degreesPerSecond * scene().clock().deltaTime());
  object().setLocalRotation(object().localRotation() * glm::angleAxis(turn, glm::vec3(1, 0, 0)));
}

}  // namespace game::guns
