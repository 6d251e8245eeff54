#pragma once
// PlayerController2: a self-balancing ragdoll footballer of the older soccer game, on
// "BluePlayer1" (blue keeper), "BluePlayer2" (blue striker), "RedPlayer1" and "RedPlayer2". All
// play is in the y-z plane: the body tips about x only, and its one input is a kick button that is
// held (jump and leg swing) and released (leg back). Balance and upkeep: player_balance.cpp; the
// kick: player_kick.cpp.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tweens.h"
#include "soccer/soccer_names.h"

namespace game {

class MainScript;

class PlayerController2 : public eng::Cloneable<PlayerController2> {
 public:
  // Body and balance tuning.
  std::vector<eng::Ref<eng::Object>> physicsParts_;  // entry 1 is the head
  std::vector<float> partsMassValue;                 // as long as physicsParts_
  float massMultiplier = 2;
  bool partsMassChange = true, partsMassChange2 = true, partsMassChange3 = true;
  float maxAng = 70;
  bool centerOffMassChange = true;
  glm::vec3 centerOffMass_{0};
  glm::vec2 balanceUpLimits{0, 90};       // pitch window of the forward righting torque
  glm::vec2 balanceDownLimits{270, 360};  // and of the backward one, measured as 360 - pitch
  float balance_factor = -50;
  float balancePercentFactor = 10;
  float spammingBalanceForce = 2;
  float maxAngular = 1.4f;        // radians per second about x
  float maxVelocity = 8.2f;       // along z
  float kafaHeadShotTorq = 4000;  // "head shot": the knock-down's impulse
  glm::vec3 shadowProjectorFollowVector{0};

  eng::Ref<eng::RigidBody> r;
  eng::Ref<eng::Object> shadowProjector;
  eng::Ref<eng::Object> Top_;  // the ball

  // Ground and balance state.
  bool leftLegOnGround = false, rightLegOnGround = false;
  bool leftArmOnGround = false, rightArmOnGround = false, spineOnGround = false, headOnGround = false;
  bool isOnGroundCertainlyFlag = true, isOnGroundCertainly = false;
  bool balanceToBalance = true;                // false while knocked down
  bool balanceToBalance2 = true;               // false for 0.5 s after an opponent's kick
  bool balanceToBalance3 = true;               // false for 0.3 s after an upright touchdown
  bool balanceToBalance4 = true;               // false for 0.3 s after a reset
  bool isStunnedKafaPunch = false;             // "stunned by a head punch": knocked down
  bool oneYatik = false, arkayaYatik = false;  // "tilted forward", "tilted backward"
  bool shadowFollowEnabled = false;

  // The kick.
  float ziplama_factor = 8800;  // "jump factor"
  float ziplama_factorGK_ = 8800;
  float playerGoalAuterForce = 1.06f;
  float vector3UpY = 1.16f;
  glm::vec3 transformPower{0, 0, 1.2f};
  float legShootTime = 0.35f, legReleaseTime = 0.35f;
  eng::Ref<eng::Object> shooterLeg;  // carries the kicking leg's joint
  glm::vec3 tekmeYemeFactor{0};      // "kick-taking": the push a kicked footballer gets
  float tekmeTorque = 1000;
  bool FriendlyFireTekme = true;
  eng::TweenHandle legShootTween1, legShootTween2, legReleaseTween1, legReleaseTween2;
  bool jumpOnCD = false;
  bool isShootingNow = false;
  bool shootForceEnableFlag = true;
  bool kickSoundEnableFlag = true, kickFriendSoundEnableFlag = true;
  float isSpammingTime1 = 0, isSpammingTime2 = 0;
  bool isSpammingTurn1 = true, isSpammingTurn2 = false;
  bool isSpamControlStarted = false, isSpamming = false;

  // The body.
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override { balance_to_balance(); }
  void balance_to_balance();
  void balanceFlagFuncChanger();
  void groundController();
  void yikilFunc();  // "fall down": the knock-down
  void resetPlayerPhysicsValues();
  void freezePlayer();
  void unfreezePlayer();

  // The kick.
  void KickHold();
  void KickRelease();
  void LegMethodShoot1(float value) { setTwistLimit(false, value); }
  void LegMethodRelease1(float value) { setTwistLimit(false, value); }
  void LegMethodShoot2(float value) { setTwistLimit(true, value); }
  void LegMethodRelease2(float value) { setTwistLimit(true, value); }
  void tekmeYedi(glm::vec3 force, float divisor, int direction);  // "got kicked"
  void shootSoundFuncChanger();
  void shootFriendSoundFuncChanger();
  void balanceToKickFuncChanger();
  void shootForceFuncChanger();

  /// The pitch angle: the x of the body's Euler angles, in [0, 360).
  float pitch() const;
  /// Which of the four this is, by its object's name; nullptr for another object.
  const soccer::FootballerInfo* footballer() const;
  bool isBlue() const;
  /// The kicking leg's joint, or nullptr.
  eng::DrivenJoint* legJoint() const;

 private:
  eng::Sequence flagFor(bool& flag, float seconds);
  eng::Sequence knockDown();
  eng::Sequence jumpCooldown();
  void applyBalance(float gain);
  void setTwistLimit(bool low, float value);
  void stopLegTweens();
  void swingLeg(float low, float high, float duration, bool shooting);
  MainScript* hub() const;
};

/// The body-part sensor, on the collider of each part of each footballer: ground contacts for the
/// balance and the jump, and the kicks that one footballer's leg lands on another.
class CheckOnGorund : public eng::Cloneable<CheckOnGorund> {
 public:
  bool isThisLeg = false, isThisArm = false, isThisSpine = false, isThisHead = false;
  std::string thisLegName, thisArmName;  // "Left" or "Right"
  eng::Ref<eng::Object> thisParent;
  eng::Ref<PlayerController2> pc;

  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onCollisionStay(const eng::Collision& c) override;
  void onCollisionExit(const eng::Collision& c) override;

 private:
  void setGround(bool on);
  void kickDetection(const eng::Collision& c);
};

/// The footballer of the scene by its name, or nullptr.
PlayerController2* footballerController(const eng::Scene& scene, soccer::Footballer f);

}  // namespace game
