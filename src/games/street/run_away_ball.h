#pragma once
// runAwayBall (lower case, as the scenes name it): the hurting ball of the run-away map, fired by
// the map's ball cannon and named "BallPrefab_2(Clone)". A ragdoll's impact sensor reads and
// clears `canHurt`, so that one ball kills once; the ball destroys itself on the far wall
// "wallColliderBackward".
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class GameController;

class runAwayBall : public eng::Cloneable<runAwayBall> {
 public:
  static constexpr std::string_view kFarWall = "wallColliderBackward";

  eng::Ref<GameController> GC;  // found on "_Scene" when created
  bool canHurt = true;

  void awake() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// For the impact sensor: true when the ball may hurt, and from then on it may not.
  bool takeHurt();
};

}  // namespace game
