#pragma once
// CameraController: the match camera's follower. It slides the camera toward a reference object
// plus a fixed offset and tilts it down less while the followed ragdoll is high (a jump, a lift).
// The end of the match re-targets it at the winner through GameController::camController.
//
// It writes the camera's position and rotation only; a shake is a display offset (Tweens::shake),
// so the two never fight.
#include <glm/glm.hpp>

#include "engine/render/components.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CameraController : public eng::Cloneable<CameraController> {
 public:
  eng::Ref<eng::Object> RokavRoot;  // the followed ragdoll's root; its height tilts the camera
  float smoothness = 0.25f;         // position fraction per frame; start() sets the match value
  float smoothness2 = 0.2f;         // rotation fraction per frame
  float maxXAngle = 40, minXAngle = 30;
  float defaultXAngle = 35;  // degrees of tilt while the root is low
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::Object> followZRef;  // what the camera follows
  glm::vec3 followVector{0};         // the camera's offset from followZRef

  /// The fraction that start() sets: slow enough to hide the ragdoll's wobble.
  static constexpr float kMatchSmoothness = 0.04f;
  /// From this root height on, every 2.5 units of height take a degree off the tilt.
  static constexpr float kLiftHeight = 3.25f, kHeightPerDegree = 2.5f;

  void remapRefs(const eng::CloneMap& map) override;
  void start() override;
  /// After the players moved this frame.
  void lateUpdate() override;

  /// The tilt for a root height, in degrees, within the limits.
  float tiltFor(float rootHeight) const;
};

}  // namespace game
