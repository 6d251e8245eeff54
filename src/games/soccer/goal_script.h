#pragma once
// goalScript (lower case, as the scenes name it): the soccer map's ball. It watches the goal
// triggers and reports a goal for Blue or Red to the match's round scoring, and it livens the
// ball's bounces off the walls, the goal poles, the nets' ropes and the players, each behind a
// short lock so that one contact acts once. The match finds the ball by the name "soccerBall_".
//
// The older soccer game keeps a component of this type on its own ball, where there is no
// "_Scene": there it does nothing, and only that game reads and resets `sayac` and `yereDegdimi`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class GameController;
class MiniGameController;

class goalScript : public eng::Cloneable<goalScript> {
 public:
  static constexpr std::string_view kBallName = "soccerBall_";
  /// A ball in the trigger tagged "redGoalTrigger" is Blue's goal; "blueGoalTrigger" is Red's.
  static constexpr std::string_view kRedGoalTag = "redGoalTrigger", kBlueGoalTag = "blueGoalTrigger";
  static constexpr float kLockTime = 0.15f;
  static constexpr float kWallForce = 1000, kRopeForce = 1000;
  static constexpr float kPlayerLift = 250;
  static constexpr float kPlayerSpeedUp = 1.5f, kPoleSpeedUp = 2;
  static constexpr float kGoalVolume = 1.25f, kHitVolume = 0.75f;

  eng::Ref<MiniGameController> _miniGameController;  // found at start on "MiniGameController"
  eng::Ref<GameController> GC;                       // found at start on "_Scene"
  int sayac = 0;                                     // ("counter") the older soccer game's
  bool yereDegdimi = false;                          // ("did I touch the ground") the older soccer game's

  // Set with the scene: clip names, and the source that plays them.
  std::vector<std::string> hitSounds;
  std::string poleHitSound, goalSound;
  eng::Ref<eng::AudioSource> s;
  /// Where a goal is reported with the scorer's colour; start() points it at the match's round
  /// scoring unless it was given.
  std::function<void(std::string_view scorer)> reportGoal;

  // The locks; each closes for kLockTime when its rule acts.
  bool canHitSound = true;
  bool canGoalSound = true;
  bool canAddForceY = true;     // the player bounce
  bool canHitPoleSound = true;  // the pole rule
  bool caRopeForce = true;      // (sic) the net-rope push
  bool canAddWallForce = true;

  void remapRefs(const eng::CloneMap& map) override;
  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& contact) override;

  void canHitSoundFlagChanger();
  void canGoalSoundFlagChanger();
  void canAddForceFlagChanger();
  void canHitPoleSoundFlagChanger();
  void canRopeForceFlagChanger();
  void canAddWallForceFlagChanger();

 private:
  bool effectsOn() const;
  void play(const std::string& clip, float volume = 1);
  void goalFor(std::string_view scorer);
  void shut(std::string_view name, bool goalScript::*lock);
  eng::Sequence shutBriefly(bool goalScript::*lock);
};

}  // namespace game
