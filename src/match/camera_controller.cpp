/*
 * Eases the camera toward followZRef plus an offset, then turns its tilt toward an angle taken
 * from the ragdoll root's height. Both fractions apply per frame, not per second.
 */
#include "match/camera_controller.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace game {

void CameraController::remapRefs(const eng::CloneMap& map) {
  map.remap(RokavRoot);
  map.remap(cam);
  map.remap(followZRef);
}

void CameraController::start() {
  cam = object().getRef<eng::Camera>();
  smoothness = kMatchSmoothness;
}

float CameraController::tiltFor(float rootHeight) const {
  float angle = defaultXAngle;
  // Height 5 gives 35 - 5 / 2.5 = 33 degrees. The whole height counts, so the target drops by 1.3
  // degrees at once on reaching 3.25.
  if (rootHeight >= kLiftHeight) angle += rootHeight / -kHeightPerDegree;
  // The upper limit is tested first, as the scene's limits may cross.
  if (angle >= maxXAngle) return maxXAngle;
  if (angle <= minXAngle) return minXAngle;
  return angle;
}

void CameraController::lateUpdate() {
  eng::Object& self = object();
  if (const eng::Object* ref = followZRef.get()) {
    const float f = std::clamp(smoothness, 0.0f, 1.0f);
    self.setPosition(glm::mix(self.position(), ref->position() + followVector, f));
  }
  // Without a root the tilt rests at its default.
  const eng::Object* root = RokavRoot.get();
  const float tilt = tiltFor(root ? root->position().y : 0);
  const glm::vec3 euler = self.euler();
  // Only the tilt is replaced; the camera's own other two angles are passed back in.
  const glm::quat target = eng::eulerToQuat({tilt, euler.y, euler.z});
  self.setRotation(glm::slerp(self.rotation(), target, smoothness2));
}

}  // namespace game
