#pragma once
// RokavController: the character of one player in the ragdoll games. Thirteen driven parts and two
// hands under "Rokav_Player_<Colour>"; a strong drive on the root joint balances and turns the
// body, medium drives hold the limbs in pose, weak drives make it limp. The per-frame pass turns
// the colour's input keys into running; the per-step pass swings the legs and steers.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "common/slots.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ragdoll/rokav_hits.h"

namespace game {

class GameController;
class PlayerOutOfBounds;
class StealController;

/// Indices into Rokav_Parts; every Part that touches the body uses them.
enum PartIndex : int {
  Root = 0,
  Body,
  Head,
  UpperRightArm,
  LowerRightArm,
  UpperLeftArm,
  LowerLeftArm,
  UpperRightLeg,
  LowerRightLeg,
  UpperLeftLeg,
  LowerLeftLeg,
  RightFoot,
  LeftFoot,
};
inline constexpr int kPartCount = 13;

/// A drive as a joint takes it: spring (the joint's static stiffness); the damper is 0 and the
/// force unbounded, since the joint's implicit drive damps by itself.
struct Drive {
  float spring = 0;
};

/// The facing of the input keys, as the root joint's target: a turn about y by 2 atan2(s, c), with
/// (s, c) = (X, 1) for Y < 0 and (1, X) otherwise. Not the stick's exact angle off the axes.
glm::quat facingFromKeys(float x, float y);

/// The bodies a controller steers, gathered by the rig builder in Rokav_Parts order.
struct RokavBody {
  std::array<eng::Ref<eng::Object>, 13> parts{};
  eng::Ref<eng::RigidBody> rightHand, leftHand;
  eng::Ref<eng::Object> centreMarker;
};

class RokavController : public eng::Cloneable<RokavController> {
 public:
  RokavController() = default;
  RokavController(const RokavBody& body, std::string colour)
      : thisPlayerColor(std::move(colour)),
        Rokav_Parts(body.parts),
        RightHand(body.rightHand),
        LeftHand(body.leftHand),
        COMP(body.centreMarker) {}

  // Set with the scene, or by the match.
  std::string thisPlayerColor;                  // "Blue", "Red", "Green" or "Yellow"; agrees with the name
  eng::Ref<eng::Object> thisPlayer_nextTarget;  // where a bot runs
  eng::Ref<eng::Object> thisPlayer_nextTargetChaser;  // moved onto a bot's prey during a chase
  /// The four players by slot, as the match holds them; a chase needs them.
  std::array<eng::Ref<RokavController>, 4> players{};
  /// The controller of this player's own Steal object (the map bots, the death effect); set with
  /// the scene. The Steal object itself is found at spawn.
  eng::Ref<StealController> stealController;
  eng::Ref<eng::Object> thisStealPlayerObj;
  /// The gun of the combat and tanks maps (its CombatController), under the moving skeleton.
  eng::Ref<eng::Object> thisTankPlayerObject;
  /// The player's chicken tracker ("Chicken_1" .. "Chicken_4") on the carry maps; set with the scene.
  eng::Ref<eng::Object> thisChickenPlayerObject;
  /// The car this player drives on the race maps (its RacingController holds the wreck); set with
  /// the scene.
  eng::Ref<eng::Object> thisCarPlayerObject;

  bool useControls = true;
  bool botMode = false;                   // course and party-board bot
  bool botMode_234Players = false;        // arena bot
  bool botMode_234Players_Type3 = false;  // one-button input
  bool botMode_RunFlag = true;
  bool botMode_RotateFlag = true;
  bool playerCarMode = false;
  bool forwardIsCameraDirection = true;
  /// The raw input axis that moves sideways in camera-relative mode (forwardIsCameraDirection).
  std::string leftRight = "Horizontal";
  bool autoGetUpWhenPossible = true;
  bool useStepPrediction = true;
  float moveSpeed = 10;
  float turnSpeed = 6;
  float jumpForce = 18;
  float balanceHeight = 2.5f;
  float balanceStrength = 5000;
  float limbStrength = 500;
  float StepDuration = 0.2f;
  float StepHeight = 1.7f;
  float FeetMountForce = 25;
  bool isPlayerAlive = true;
  bool isRagdollStunned = false;
  bool canRespawnFlag = true;
  bool canPunch = true;    // the per-frame pass may punch
  bool canPunch2 = false;  // punching is on for this player (scene); it silences the reach
  bool jumping = false, isJumping = false, inAir = false, isGrounded = false;
  bool jumpRequestFlag = false;

  // The body, gathered at set-up.
  std::array<eng::Ref<eng::Object>, kPartCount> Rokav_Parts{};
  eng::Ref<eng::RigidBody> RightHand, LeftHand;
  eng::Ref<eng::Object> COMP;  // follows the centre of mass
  Drive BalanceOn, PoseOn, DriveOff;

  /// The blob shadow, detached from the player at creation so that it stays flat on the floor
  /// and slides off diagonally as the pelvis rises. The scene sets the follow vector.
  struct ShadowState {
    eng::Ref<eng::Object> shadowProjector;
    glm::vec3 shadowProjectorFollowVector{0};
    bool shadowFollowEnabled = false;
  } shadow;
  /// "bluePlayer_Pos_Ref" to "yellowPlayer_Pos_Ref", found at creation; each player moves its own.
  std::array<eng::Ref<eng::Object>, 4> posRefs{};

  /// The rest pose of parts 1 to 10, read from the joints at set-up.
  struct PoseTargets {
    glm::quat BodyTarget{1, 0, 0, 0}, HeadTarget{1, 0, 0, 0};
    glm::quat UpperRightArmTarget{1, 0, 0, 0}, LowerRightArmTarget{1, 0, 0, 0};
    glm::quat UpperLeftArmTarget{1, 0, 0, 0}, LowerLeftArmTarget{1, 0, 0, 0};
    glm::quat UpperRightLegTarget{1, 0, 0, 0}, LowerRightLegTarget{1, 0, 0, 0};
    glm::quat UpperLeftLegTarget{1, 0, 0, 0}, LowerLeftLegTarget{1, 0, 0, 0};
  } pose;

  /// Held pose against limp ragdoll.
  struct RagdollState {
    bool balanced = true;
    bool isRagdoll = false;
    bool ResetPose = false;
    bool reachLeftAxisUsed = false, reachRightAxisUsed = false;  // an arm reaches (punch, later)
    bool reachLeftFlag = false, reachRightFlag = false;
  } ragdoll;

  /// The walk cycle.
  struct WalkState {
    bool WalkForward = false, WalkBackward = false;
    bool isKeyDown = false, moveAxisUsed = false;
    bool StepRight = false, StepLeft = false;
    bool Alert_Leg_Right = false, Alert_Leg_Left = false;
    float Step_R_timer = 0, Step_L_timer = 0;
  } walk;

  /// The jump.
  struct JumpState {
    float timer = 0;
    bool jumpAxisUsed = false;
  } jump;

  /// The alternating punches. Each arm winds up in one phase and strikes at the next.
  struct PunchState {
    float punchForce = 15;                             // the strike's impulse on the hand and on the torso
    bool punchForLeftArm = false;                      // phase A: the left arm strikes, the right winds up
    bool punchForRightArm = false;                     // phase B: the right arm strikes, the left winds up
    bool punchingRight = false, punchingLeft = false;  // wound up; a wound-up hand does not close
    std::string punchRight = "e", punchLeft = "q";     // developer keys that keep a struck arm out
  } punch;

  /// The torso bend the emotes animate and the forward offset of a raised arm; clamped each frame.
  struct BendState {
    bool canBodyBend = false;
    float bodyBendFactorFrontBack = 0;          // the idle sway
    float bodyBendFactorRightLeft = 0;          // the starting tilt
    float bodyBendFactorRightLeftExtended = 0;  // the tickle wiggle
    float armBendFactorFrontBack = 0;
  } bending;

  /// The idle emotes: the starting tilt's depth and length, one step of the tickle wiggle, and
  /// the guard that keeps tickle fits apart.
  struct EmoteState {
    float bodyBendLeftRightFactor = 0.45f;
    float bodyBendLeftRightTime = 0.35f;  // seconds of game time
    float tickleBendTimer = 0.055f;       // seconds of game time
    bool canTickle = true;                // cleared during a fit and for 2 s after it
  } emotes;

  /// A bot's run or chase.
  struct BotState {
    std::string ai_Statement = "Run";  // the bot's state: "Run" or "Chase"
    float minimumAroundTresold = 3;    // the chase distance (threshold)
    eng::Ref<eng::Object> isAroundPlayer_ThisPlayer;
    bool isAroundPlayer_CheckFlag = true;
    bool isAroundPlayer_CheckFlag2 = true;
  } bot;

  /// Death and respawn: the scene's out-of-bounds volume, which moves and freezes whole ragdolls,
  /// and the match that marks the dead. Either may be missing; the operations needing it then do
  /// nothing.
  struct DeathLinks {
    eng::Ref<PlayerOutOfBounds> _outOffBounds;
    eng::Ref<GameController> GC;
  } death;

  glm::vec3 Direction{0};
  glm::vec3 CenterOfMassPoint{0};

  /// Hits, stun and sounds (rokav_hits.h).
  ImpactGuards guards;
  StunState stun;
  PlayerSounds sounds;

  // Stun, guards and forced pushes (rokav_stun.cpp).
  void ragdollStunned(float seconds);
  /// Clears a guard flag and sets it again after its wait.
  void guard(bool ImpactGuards::*flag);
  /// Puts a half-size copy of the stun effect on a thrown item; the copy removes itself.
  void objectThrowingPhase(eng::Object& thrown);
  void PlayerForcedJump(float up);
  void PlayerForcedShooter(glm::vec3 force);
  void PlayerForcedRoped(glm::vec3 force);
  void PlayerForcedSlidingObject(glm::vec3 force);
  void PlayerForcedPendulum(glm::vec3 force);
  void PlayerForcedCarHit(glm::vec3 force);
  void PlayerForcedBoxingGlove(glm::vec3 force);
  void PlayerForcedBullet(glm::vec3 force);
  void PlayerForcedGiantBall(glm::vec3 force);
  void playerHitByBullet(glm::vec3 contactPoint);
  /// For a wounding bullet: true, with the guard closed for its wait, when this player may be hurt.
  bool takeDamageGuard();

  // Player sounds (rokav_sounds.cpp); none plays while effects are off.
  void playGrabSound();
  void playThrowSound();
  void playSwooshSound();
  void humiliateToEnemy();
  void playStunSound();
  void PlayJumpPadSound();
  void playPainSound();
  void playContactSound(bool stunned);
  void playHitCasualSound();
  void playWalkSound(bool landing);
  void playGetUpSound();
  void playTickleSound();
  void PlayHappySound();
  void PlayYeehaSound();
  void PlayRespawnSound();
  /// The death's sound, chosen by the game being played; most games have none.
  void PlayDeadHurtSound();
  void PlayLocalScoreSound();
  void PlayScoreSound();
  void PlayScoreNegSound();
  void PlayScoreWistleSound();  // the referee's whistle (misspelt)
  void carHitObjectPlayCollider();
  /// True while the settings turn sound effects on.
  bool effectsOn() const;

  // Idle emotes (rokav_emotes.cpp): timed sequences ("Numerator"), each started by its own name.
  eng::Sequence bodyBenderNumerator();            // the forward-back sway, for ever
  eng::Sequence bodyBenderReadyStartNumerator();  // one tilt to each side, at creation
  eng::Sequence HappyNumeratorStarter();          // happy sounds and a yeeha, staggered by colour
  eng::Sequence HappyNumeratorLoop();             // a happy sound now and then, for ever
  eng::Sequence TickleNumeratorStarter();         // a tickle fit now and then, for ever
  eng::Sequence bodyTickleNumerator();            // one tickle fit: a giggle, a taunt and a wiggle

  // Set-up and the ragdoll switch (rokav_setup.cpp).
  void awake() override;
  void start() override;
  void PlayerSetup();
  void ActivateRagdoll();
  void DeactivateRagdoll();
  void ResetPlayerPose();

  // Input (rokav_movement.cpp).
  void update() override;
  void PlayerMovement();
  void jumpPlayer() { jumpRequestFlag = true; }
  /// The one-button run input of a colour: held (1) or let go (0).
  void movePlayerButtonDown(std::string_view playerColor);
  void movePlayerButtonUp(std::string_view playerColor);

  // Walking and balance (rokav_walking.cpp).
  void fixedUpdate() override;
  void Walking();
  void StepPrediction();
  void CenterOfMass();
  /// Both read `ground`: whether the ground is under the root, asked once a frame.
  void GroundCheck(bool ground);
  void GroundCheck_H(bool ground);
  void PlayerGetUpJumping();
  void ResetWalkCycle();
  void PlayerLanded();

  // Facing and bot steering (rokav_steering.cpp).
  void PlayerRotation();
  void stopisAroundPlayer_CheckFlagNum();

  // Punch, reach and torso bend (rokav_punch.cpp), from the per-frame pass.
  void PlayerPunch();
  void PlayerReach();

  // Death, respawn, moving and hiding (rokav_death.cpp).
  /// Kills the player as the game and the death kind decide; a kind no rule knows changes nothing.
  void PlayerDead(std::string_view deadType);
  void resetPlayer();
  void teleportPlayer(float x, float y, float z);
  void kinematePlayer();
  void unkinematePlayer();
  /// The respawn guard: sets canRespawnFlag again 0.5 s of game time after the volume cleared it.
  eng::Sequence canRespawnFlagNum();
  void disableThisJoystick();
  void enableThisJoystick();
  void hideThisPlayerInPartyMode();
  void localIndicatorDisable();

  /// The slot named by the object's name, or none for any other name.
  std::optional<Slot> slotByName() const;
  eng::Object& part(int index) const { return *Rokav_Parts[index].get(); }
  eng::RigidBody& body(int index) const { return *part(index).get<eng::RigidBody>(); }
  eng::DrivenJoint& joint(int index) const { return *part(index).get<eng::DrivenJoint>(); }

 private:
  void setDrive(int index, const Drive& drive);
  void startWalk();
  void stopWalk();
  void faceFromKeys(Slot slot);
  void botStep(Slot slot, float runDistance);
  bool groundBelow() const;
  // "Num" names a timed sequence: the chase's length and cooldown, and the chase window loop.
  eng::Sequence isAroundPlayer_CheckFlagNum();
  eng::Sequence isAroundPlayer_CheckFlagNum2();
  eng::Sequence playerInitializing();
  eng::Sequence punchLoop();
  /// Puts one arm back to rest 0.3 s after its strike, unless its developer key is held.
  eng::Sequence returnArm(bool left);
  void strike(bool left);
  /// The joystick rule of death and respawn: Blue's always, the others' only with 2+ people.
  void switchJoystickForDeath(bool on);
  void deathSoundAndMark();
  /// Switches on the death effect of the Steal object found at spawn.
  void showDeathEffect();
  /// What a combat or tanks death switches on the gun: lives, ammunition, sight, effects.
  void combatDeath();
  eng::Sequence playerDeadPlayerDestroy();
  /// The car's death: a wreck in the car's place, its wheels flying off; the car is hidden.
  void wreckCar();
  eng::Sequence playerDeadCarDestroy(eng::Ref<eng::Object> car);
  eng::Sequence ragdollStunnedNum(float seconds);
  eng::Sequence painSoundsPlayNum();
  eng::Sequence reopenAfter(bool& gate, float seconds);
  void showStunEffect();
  /// A copy of the stun-effect template under `parent`, at the template's local position and
  /// still hidden; none without a template.
  eng::Object* copyStunEffect(eng::Object* parent);
  /// Every forced push: one plain force on the root body for the next step, then its sound.
  void forcedPush(glm::vec3 force, void (RokavController::*sound)());
  /// With one person playing, the bots' effect volumes are halved.
  void quietenBotSounds();
  /// The random cycles behind the happy sounds and the tickle fits: after waits drawn between the
  /// bounds, on one cycle in two, `act` runs unless the player is stunned; a dead player only waits.
  eng::Sequence idleCycle(float waitMin, float waitMax, std::function<void()> act);
  /// Tweens one bend factor to `to` over `seconds` of game time; it takes over from a running one.
  void bendTo(float BendState::*factor, float to, float seconds);
  /// Plays one clip once on the player's source at a volume.
  void playClip(const std::string& clip, float volume);
  void playRandom(const std::vector<std::string>& clips, float volume);
};

}  // namespace game
