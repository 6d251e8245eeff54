#pragma once
// PushCarsController2: one car of the push race. Each player shoves a car of its own down its
// lane; this component holds the car and its player's pelvis on their starting z, so that neither
// drifts into a neighbour's lane, and ends the match for the first car to reach "finishTrigger".
// It moves nothing forward and scores no points: the ragdoll's running does the pushing.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class GameController;

class PushCarsController2 : public eng::Cloneable<PushCarsController2> {
 public:
  static constexpr std::string_view kFinish = "finishTrigger";

  // Set with the scene.
  eng::Ref<GameController> GM;
  std::string thisPlayerColor;       // "Blue" .. "Yellow"
  eng::Ref<eng::Object> thisPlayer;  // the ragdoll player object

  // Taken when created.
  eng::Ref<eng::Object> thisPlayerRoot;  // the ragdoll's root body
  glm::vec3 startPos{0}, startPosRoot{0};

  void awake() override;
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;
};

}  // namespace game
