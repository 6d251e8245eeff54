#pragma once
// The flat footballer prototype: PlayerController balances its body upright while a foot is on
// the ground and kicks by hinge motors, on the Space key; GroundCheck, a trigger on each foot,
// tells it which foot touches the ground.
#include <vector>

#include "engine/physics/body2d.h"
#include "soccer/flat/flat_key.h"

namespace game {

class PlayerController : public eng::Cloneable<PlayerController> {
 public:
  float balance_factor = -50;                                 // gain of the righting torque
  float ziplama_factor = 0;                                   // jump power ("jump"), set with the scene
  float guc_factor = -1100;                                   // base speed of the kick motors ("power")
  eng::HingeMotor2D motor2d{.speed = 0, .maxTorque = 400};    // the kicking leg
  eng::HingeMotor2D motor2del1{.speed = 0, .maxTorque = 70};  // left arm ("el": hand)
  eng::HingeMotor2D motor2del2{.speed = 0, .maxTorque = 70};  // right arm
  std::vector<eng::HingeJoint2D*> hingeJoints;                // fetched afresh on each kick
  eng::Ref<eng::Object> tekmebacak;                           // the kicking leg ("kick leg")
  bool jumpOnCD = false;
  bool leftOnGround = false, rightOnGround = false;
  flat::FlatKey space{.devName = "Space"};

  void KickHold();
  void KickRelease();
  /// The righting torque, every physics step.
  void balance_to_balance();
  void freezePlayer() { setFrozen(true); }
  void unfreezePlayer() { setFrozen(false); }
  void resetPlayerPhysicsValues();

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override { balance_to_balance(); }

 private:
  void setMotors(float leg, float arms);
  void setFrozen(bool frozen);
  eng::Sequence startfixer();
  eng::Sequence PlayerControllerCD();
};

class GroundCheck : public eng::Cloneable<GroundCheck> {
 public:
  bool isLeft = false;
  void onTriggerStay2D(eng::Collider2D& other) override { tell(other, true); }
  void onTriggerExit2D(eng::Collider2D& other) override { tell(other, false); }

 private:
  void tell(const eng::Collider2D& other, bool touching);
};

}  // namespace game
