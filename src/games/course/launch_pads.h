#pragma once
// The launch pads. JumpZone, a trigger volume, throws a player up (and a loose item with it);
// shooterScript, a bumper, throws a player along the course, the soccer ball after it, and a loose
// item across. Each rests for its cooldown after a launch.
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

class JumpZone : public eng::Cloneable<JumpZone> {
 public:
  float jumpForce = 3500;
  float jumpCooldown = 2.5f;
  bool isActive = true;

  void onTriggerEnter(eng::Collider& other) override;

 private:
  eng::Sequence cooldown();
};

class shooterScript : public eng::Cloneable<shooterScript> {
 public:
  static constexpr float kBallForce = 250;

  float shootForce = 17500;
  float jumpCooldown = 1.5f;  // the pad's cooldown
  bool isActive = true;
  bool rightSide = true;  // players and the ball go world back (-z); items world left
  bool wontWork = false;  // switches the pad off for good

  void onCollisionEnter(const eng::Collision& contact) override;

 private:
  eng::Sequence coolDown();
};

}  // namespace game
