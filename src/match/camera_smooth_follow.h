#pragma once
// CameraSmoothFollow: keeps a group (the players) framed. The camera slides with the drift of the
// group's midpoint, within a limited distance of where it started, and widens its view the
// further it has moved. It freezes once the match is over.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/components.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;

class CameraSmoothFollow : public eng::Cloneable<CameraSmoothFollow> {
 public:
  eng::Ref<GameController> GC;  // the match controller on "_Scene", looked up when created
  std::vector<eng::Ref<eng::Object>> followObjects;
  float maxMovement = 2;  // how far the camera may move from its start
  float fovLimit = 2;     // field-of-view degrees added at full movement
  float followSpeed = 1;  // speed factor of moves and zoom

  void remapRefs(const eng::CloneMap& map) override;
  void awake() override;
  void start() override;
  void lateUpdate() override;

  /// The mean position of the group (the origin for an empty group).
  glm::vec3 findMidPoint() const;

 private:
  eng::Ref<eng::Camera> currentCamera;
  glm::vec3 camStartPosition{0};
  glm::vec3 startMidPoint{0};
  float fov = 60;
  bool started_ = false;  // only a group present at start is followed
};

}  // namespace game
