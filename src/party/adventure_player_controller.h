#pragma once
// The board's link to one colour's ragdoll: only during its own move is it awake (trigger object
// on, body unfrozen, steered by its joystick or its bot); at every other time it stands frozen.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class MeshRenderer;
}

namespace game {

class RokavController;

class AdventurePlayerController : public eng::Cloneable<AdventurePlayerController> {
 public:
  int playerNumber = 1;  // 1 to 4
  int moveCount = 0;     // tiles left in this move
  eng::Ref<RokavController> _controller;
  eng::Ref<eng::MeshRenderer> playerMesh;
  eng::Ref<eng::Object> triggerCollider;  // tagged "Trigger": what the tiles see

  void remapRefs(const eng::CloneMap& map) override;

  void setColor(glm::vec4 colour);
  void activatePlayer();
  void activateBot();
  void deactivePlayer();
  void deactivateBot();
  /// Still and steered by nobody, held by the pelvis alone: the limbs fall into the pose their
  /// drives hold (a body is built in a T). `deactivePlayer` then freezes it in that pose.
  void settle();
  bool reduceMoveCount() { return --moveCount > 0; }
  int getPlayerIndex() const { return playerNumber - 1; }
  void resetPlayer();
  void setMove() {}
};

}  // namespace game
