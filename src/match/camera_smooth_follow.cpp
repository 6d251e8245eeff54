/*
 * Records the camera's place, its field of view and the group's midpoint at start, then works each
 * frame from how far the midpoint has drifted since. The drift moves the camera, and the camera's
 * distance from its start sets the zoom. Nothing moves without a group at start or after the game
 * is over.
 */
#include "match/camera_smooth_follow.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {

void CameraSmoothFollow::remapRefs(const eng::CloneMap& map) {
  map.remap(GC);
  for (auto& o : followObjects) map.remap(o);
  map.remap(currentCamera);
}

void CameraSmoothFollow::awake() {
  if (GameController* gc = gameControllerOf(scene())) GC = gc->object().getRef<GameController>();
}

void CameraSmoothFollow::start() {
  if (followObjects.empty()) return;
  currentCamera = object().getRef<eng::Camera>();
  camStartPosition = object().position();
  if (const eng::Camera* cam = currentCamera.get()) fov = cam->fieldOfView;
  startMidPoint = findMidPoint();
  started_ = true;
}

glm::vec3 CameraSmoothFollow::findMidPoint() const {
  glm::vec3 sum{0};
  int count = 0;
  for (const auto& ref : followObjects) {
    // A destroyed member counts at the origin, so that the mean keeps its weights.
    if (const eng::Object* o = ref.get()) sum += o->position();
    ++count;
  }
  return count ? sum / float(count) : sum;
}

void CameraSmoothFollow::lateUpdate() {
  if (!started_ || followObjects.empty()) return;
  if (const GameController* gc = GC.get(); gc && gc->flags.gameController_GameOver) return;
  const float frameTime = scene().clock().deltaTime();
  const glm::vec3 mid = findMidPoint();
  // Height is left out, so a jumping player does not lift the camera.
  const glm::vec3 drift{mid.x - startMidPoint.x, 0, mid.z - startMidPoint.z};
  const glm::vec3 p = object().position();
  const float f = std::clamp(followSpeed * frameTime, 0.0f, 1.0f);
  glm::vec3 next;
  if (glm::distance(p - drift, camStartPosition) < maxMovement) {
    next = p + drift * f;
  } else {
    const float length = glm::length(drift);
    // With maxMovement 2, a drift of (3, 0, 4) has length 5 and puts the edge at start + (1.2, 0,
    // 1.6). A zero drift has no direction to divide out, so the start itself is used.
    const glm::vec3 edge = length > 0 ? camStartPosition + maxMovement * (drift / length) : camStartPosition;
    next = glm::mix(p, edge, f);
  }
  object().setPosition(next);
  if (eng::Camera* cam = currentCamera.get()) {
    // Built on the starting view, so the widening does not pile up: 60 degrees, moved 1 of 2,
    // gives 60 + 0.5 x 2 = 61.
    const float wanted = fov + glm::distance(next, camStartPosition) / maxMovement * fovLimit;
    cam->fieldOfView += (wanted - cam->fieldOfView) * std::clamp(frameTime * followSpeed, 0.0f, 1.0f);
  }
}

}  // namespace game
