/*
 * Slides the camera over the board at its own height. The per-frame follow in lateUpdate and the
 * coroutines showChests and cameraMovement all move it through step, so they share one smoothing
 * velocity, which carries over from one movement to the next.
 */
#include "party/adventure_camera_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"

namespace game {

// Keeping the camera's own y means the arrival tests measure horizontal distance only. With an
// offset z of 5, a point at z 12 gives a goal at z 7.
glm::vec3 AdventureCameraController::camMovePosition(glm::vec3 position) const {
  return {position.x - offset.x, object().position().y, position.z - offset.z};
}

void AdventureCameraController::step(glm::vec3 goal) {
  const float dt = scene().clock().deltaTime();
  object().setPosition(eng::smoothDamp(object().position(), goal, velocity, speed, dt));
}

void AdventureCameraController::lateUpdate() {
  if (isFollowing)
    if (eng::Object* followed = target.get()) step(camMovePosition(followed->position()));
}

eng::Sequence AdventureCameraController::showChests(std::vector<eng::Ref<eng::Object>> chests,
                                                    cameraCallback callback) {
  for (eng::Ref<eng::Object>& chest : chests) {
    // Empty references are skipped, so with no chest left the callback runs without any wait.
    if (!chest) continue;
    const glm::vec3 goal = camMovePosition(chest->position());
    while (glm::distance(object().position(), goal) > kArrived) {
      step(goal);
      co_await eng::endOfFrame();
    }
    float stayed = 0;
    while (stayed < kChestStay) {
      co_await eng::endOfFrame();
      stayed += scene().clock().deltaTime();
    }
  }
  if (callback) callback();
  co_await eng::endOfFrame();
}

eng::Sequence AdventureCameraController::cameraMovement(glm::vec3 position, cameraCallback callback) {
  const glm::vec3 goal = camMovePosition(position);
  while (glm::distance(object().position(), goal) > kArrived) {
    step(goal);
    co_await eng::endOfFrame();
  }
  // The loop ends up to kArrived short of the goal; this closes the gap.
  object().setPosition(goal);
  if (callback) callback();
  co_await eng::endOfFrame();
}

void AdventureCameraController::followCharacter(eng::Ref<eng::Object> object) {
  isFollowing = true;
  target = std::move(object);
}

}  // namespace game
