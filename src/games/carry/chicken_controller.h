#pragma once
// ChickenController: one class in three roles, chosen by the scene.
//   item     (`isThisChicken`)  a chicken of the chicken map, or with `classicGrabblingMode` a
//                               cash bundle "Grabble_" of the steal map
//   tracker  (neither)          "Chicken_1" (Blue) .. "Chicken_4" (Yellow) under a ragdoll's root
//                               bone: it records what that player's hands hold, knows its drop
//                               point in the pen and gives a bot its targets
//   (the older top-down chicken game's players are ChickenPlayer, chicken_player.h; its chickens
//   are items, which its pick-up marks taken)
//
// One .cpp per concern:
//   chicken_controller.cpp  creation, start, the hand sensors' notices, sounds
//   chicken_flight.cpp      bolting from chasers, running, the wall triggers, the idle routine
//   chicken_pens.cpp        a chicken counted in a pen and taken back; a bundle's vanishing
//   chicken_bots.cpp        the bots' targets on both maps and their drop at the pen
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class AudioSource;
class Collider;
class RigidBody;
}  // namespace eng

namespace game {

class GameController;
class HandContact;
class RokavController;

/// The names and tags the carry games recognise.
namespace carry {
inline constexpr std::string_view kChickenName = "Chicken_";
inline constexpr std::string_view kChickenTag = "Chickens_";
inline constexpr std::string_view kBundleName = "Grabble_";
inline constexpr std::string_view kBundleTag = "CanBeGrabbed";
inline constexpr std::string_view kChickenPenPrefix = "Release_Trigger_";
inline constexpr std::string_view kWallColliderName = "wallCollider_";
inline constexpr std::string_view kChickenModel = "ChickenModel_/ChickenMesh";
inline constexpr std::string_view kCashModel = "ChickenModel_/Items_Cash_03";
inline constexpr std::string_view kChickenMap = "_234Players_Map_4_Chicken";
inline constexpr std::string_view kStealMap = "_234Players_Map_11_Steal";
/// The tracker's name for a slot: "Chicken_1" .. "Chicken_4".
std::string trackerName(int slotIndex);
}  // namespace carry

class ChickenController : public eng::Cloneable<ChickenController> {
 public:
  // The role, set with the scene.
  bool classicGrabblingMode = false;  // cash bundles (steal map)
  bool isThisChicken = false;         // an item: a chicken or a bundle
  bool isThisChicken_IdleSound = false;
  eng::Ref<eng::Object> Joystick;  // the older top-down game's; empty here

  eng::Ref<GameController> GM;
  eng::Ref<eng::RigidBody> m_Rigidbody;
  eng::Ref<eng::Animator> a;  // bools "Walk", "Run", "Eat", "Turn Head"
  eng::Ref<eng::AudioSource> st;

  /// Clip names, and the colour a chicken takes once a player of that colour has grabbed it.
  struct Sounds {
    std::string grabChicken = "chickenGrab", releaseChickenSound = "chickenSquawk";
    std::string chickenIdleSound = "chickenCluck", sumoHitSumo = "boing", scoreSumo = "score";
  } sounds;
  eng::Material blueChicken, redChicken, greenChicken, yellowChicken;

  /// A chicken's flight and wall turns.
  struct Flight {
    float soccerPlayerForceFactor = 10;  // force per unit of direction while running
    bool bypassChickenAI = false;        // chicken: 10 s after a grab; tracker: the hands take none
    bool chickenAvailableForNextRoamTarget = true;
    glm::vec2 lastDirectionsOfLastPlayer{0};
    eng::Ref<eng::Object> lastChasedPlayerObj;
    bool isThisChickenOnEdge = false;
    glm::vec2 lastDirectionsOfLastWall{0};
    bool isThisChickenCanHitNewTrigger = true;
    glm::vec3 middleVector{-57.11f, 2, -89.03f};  // the top wall's axis for an idle chicken
    int chickenWallHitCount = 10;
    double lastButtonClick4 = -1e9;  // game time of the last wall bump sound
  } flight;

  /// An item's owner and pen.
  std::string thisChicken_OwnerPlayerColor;
  bool isThisChickenGrabbed = false;  // the older top-down game: carried off; its bots pass it by
  bool isThisChickenScorePlussed = false;
  std::string chickenCurrentReleasedPoint;  // the pen colour it is counted in, or empty

  /// A bundle's return after a delivery.
  glm::vec3 cashStartPos{0};
  eng::Ref<eng::Object> thisCashModel;

  /// A tracker's hold record and its bot's targets.
  eng::Ref<eng::Object> thisReleasePoint;  // the drop point in its player's pen
  bool isThisPlayer_GotChicken_Left = false, isThisPlayer_GotChicken_Right = false;
  eng::Ref<eng::Object> thisPlayerCurrentGottedChicken_Left, thisPlayerCurrentGottedChicken_Right;
  eng::Ref<HandContact> _handContact_Left, _handContact_Right;
  double thisPlayerCurrentGottedChicken_GrabTime = 0;
  std::vector<eng::Ref<eng::Object>> Chickens_, Grabbles_;
  float chickenRunStraigtTime = 5;  // (misspelt) the bot target wait, in seconds
  bool findNewTargetForAIinUpdate = false;
  /// Switched by "Chicken_1" at creation for two and three people.
  std::vector<eng::Ref<eng::Object>> greenBlocks_Enable, greenBlocks_Disable, yellowBlocks_Enable,
      yellowBlocks_Disable;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

  // What the hand sensors call (chicken_controller.cpp).
  /// On a chicken: a hand of `colour` has taken it.
  void grabbedByRokav(std::string_view colour, HandContact& hand, int layer);
  /// On a bundle: the same, with no recolouring, no layer change and no pause.
  void grabbedByRokav_Normal(std::string_view colour, HandContact& hand, int layer);
  /// On a tracker: that hand ("Left" or "Right") now holds `item`.
  void chickenCatched(std::string_view side, HandContact& hand, eng::Object& item);
  /// On a chicken: a hand throws it.
  void chickenRelease();
  /// On a tracker: that hand has let go of a chicken (throw or drop).
  void chickenThrowedSomehow(std::string_view side);
  /// On a tracker: the same for a bundle.
  void grabbleThrowedSomehow(std::string_view side);
  void scoreSumo();

  // A bundle's delivery (chicken_pens.cpp): hidden and solid no more, back from 50 above in 2 s.
  void grabbleDisappear();

  // The bots' targets (chicken_bots.cpp).
  void goBase();
  void findNewTarget();
  void findNewChickenInstant();
  void findNewGrabbleInstant();
  /// Every active object named `name`, in the order the search renamed them; each keeps its name.
  std::vector<eng::Ref<eng::Object>> findAllObjectsNamed(std::string_view name);

  // Flight (chicken_flight.cpp).
  /// Whether `looker` faces `target` within `fieldOfView` degrees, by the game's own measure.
  static bool IsLookingAtObject(const eng::Object& looker, glm::vec3 target, float fieldOfView);
  static std::string isDirRightorLeft_X(const eng::Object& chicken, const eng::Object& other);
  static std::string isDirRightorLeft_Z(const eng::Object& chicken, const eng::Object& other);
  void sumoHitObjectPlay2();

  // Timed sequences, started by these names.
  eng::Sequence findNewChicken();
  eng::Sequence findNewGrabble_();
  eng::Sequence findNewTargetForAIinUpdateNum();
  eng::Sequence chickenAI_FollowPass();
  eng::Sequence bypassFlagReturn();
  eng::Sequence playChickenIdleSound();
  eng::Sequence isThisChickenCanHitNewTriggerNum();
  eng::Sequence grabbleDisappearReset();

  bool isTracker() const { return !isThisChicken && !Joystick; }
  bool isChicken() const { return isThisChicken && !classicGrabblingMode; }
  bool isBundle() const { return isThisChicken && classicGrabblingMode; }

 private:
  std::string storedGameType() const;
  int storedPlayerCount() const;
  bool effectsOn() const;
  void play(const std::string& clip, float volume);
  /// The slot of a bot tracker ("Chicken_2" .. "Chicken_4") whose ragdoll is an arena bot.
  RokavController* botRagdoll() const;
  /// Clears one side's hold record, puts its item back among the loose ones.
  void forgetHand(std::string_view side);
  void switchBlocksForPeople();
  void setAnimation(std::string_view on);
  void runAlong(glm::vec2 direction);
  void checkChasers();
  void startFlight(int slotIndex, const eng::Object& tracker);
  void wallTurn(const eng::Object& trigger);
  void dropAtPen();
  void stealTargetRule();
  void enterPen(std::string_view colour);
  void leavePen(std::string_view colour);
};

}  // namespace game
