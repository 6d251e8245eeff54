#pragma once
// The board's camera: at a fixed height it slides over the board, touring the chests when a new
// party starts and following the ragdoll of the player whose turn it is from then on.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

using cameraCallback = std::function<void()>;

class AdventureCameraController : public eng::Cloneable<AdventureCameraController> {
 public:
  float speed = 10;     // the smoothing time of every movement, in seconds
  glm::vec3 offset{0};  // taken off a goal's x and z
  glm::vec3 velocity{0};
  bool isFollowing = false;
  eng::Ref<eng::Object> target;

  static constexpr float kArrived = 0.1f;
  static constexpr float kChestStay = 2;

  void lateUpdate() override;
  void remapRefs(const eng::CloneMap& map) override { map.remap(target); }

  /// The camera's goal over a point: its x and z less `offset`, at the camera's own height.
  glm::vec3 camMovePosition(glm::vec3 position) const;
  eng::Sequence showChests(std::vector<eng::Ref<eng::Object>> chests, cameraCallback callback);
  eng::Sequence cameraMovement(glm::vec3 position, cameraCallback callback);
  void followCharacter(eng::Ref<eng::Object> object);
  void stopFollowing() { isFollowing = false; }

 private:
  void step(glm::vec3 goal);
};

}  // namespace game
