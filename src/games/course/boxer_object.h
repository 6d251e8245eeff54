#pragma once
// BoxerObject: a boxing glove that punches `hitDistance` along its own right axis and comes back,
// after a random pause before each punch. It sits on the glove, whose body the scene gives it.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class BoxerObject : public eng::Cloneable<BoxerObject> {
 public:
  static constexpr float kPunchSpeed = 25;
  static constexpr float kPunchForce = 500;
  static constexpr float kPushBelowSpeed = 10;

  float hitDistance = 2;  // the punch's reach
  // Kept as the game has always had them: the minimum above the maximum. The draw lies between.
  float maxCooldown = 1;
  float minCooldown = 3;
  eng::Ref<eng::RigidBody> _boxerRb;
  glm::vec3 defaultPosition{0};  // the glove's local position at start

  void start() override;
  void remapRefs(const eng::CloneMap& map) override { map.remap(_boxerRb); }

 private:
  eng::Sequence waitForCooldown();
  eng::Sequence punch();
  eng::Sequence retract();
};

}  // namespace game
