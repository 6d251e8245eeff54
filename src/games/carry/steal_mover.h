#pragma once
// StealMover: what walks a player of the steal family, whose controller moves nothing. A person's
// figure follows its colour's stick while the stick is held; a bot's, once the match is on, the
// last direction its routine chose (its stick keys are the idle stick's to rewrite). Every figure
// stands once the game is over, and while it is dead.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class StealController;

class StealMover : public eng::Cloneable<StealMover> {
 public:
  eng::Ref<StealController> player;  // the player it walks; set with the scene

  void fixedUpdate() override;
  void remapRefs(const eng::CloneMap& map) override;
};

}  // namespace game
