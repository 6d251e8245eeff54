#pragma once
// ZoneCarrier: what the older top-down carry players share, the chicken catchers (ChickenPlayer)
// and the basketballers (BasketballController). Each follows its colour's stick (a bot, in a
// one-person match, its own direction), carries one thing at a time, and delivers it by standing
// in one of the four colour zones "boatTrigger_Blue" .. "boatTrigger_Yellow" with its stick held
// (a bot needs no stick): the point goes to the zone's colour, whoever delivers. A delivery locks
// the next delivery and pick-up for 1 s. A bot heads for the first free thing, and when it carries
// one for its own colour's score point.
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "games/arena/mini_game_player.h"

namespace game {

class ZoneCarrier : public MiniGamePlayer {
 public:
  /// The delivery zones, by slot.
  static constexpr std::array<std::string_view, 4> kZones{"boatTrigger_Blue", "boatTrigger_Red",
                                                          "boatTrigger_Green", "boatTrigger_Yellow"};

  // Set with the scene.
  eng::Ref<eng::Object> thisMoneyBag;  // what the player shows while it carries
  /// What a delivery sends off for each zone colour (chickenBluePrefabObj … chickenYellowPrefabObj).
  std::array<eng::Ref<eng::Object>, 4> chickenPrefabObj{};
  /// Where a bot takes what it carries (redScorePoint, greenScorePoint, yellowScorePoint; Blue's is
  /// unused).
  std::array<eng::Ref<eng::Object>, 4> scorePoint{};
  std::string coinSpending = "scoreNeg";  // a death while carrying
  std::string scoreSoccerWistleSound = "whistle", scoreSoccerWistleEndSound = "whistle";
  std::string scoreGoalNetSound = "goalNet";

  // State.
  bool isStealDead = false;                     // in the 3 s pause of `deadSteal`: the stick does not steer
  bool isStealGotMoney = false;                 // carries something to deliver
  bool isThisChickenCanThrowChicken = true;     // deliveries allowed; off for 1 s after each
  bool isThisChickenCanGrabANewChicken = true;  // pick-ups allowed; off for 1 s after each delivery
  eng::Ref<eng::Object> thisPlayer_TargetChicken;  // a bot's chosen thing to take
  /// The bots' directions on the ground (x, z): lastDirectionsFor_AI_Player_2 … _4, by slot.
  std::array<glm::vec2, 4> lastDirectionsFor_AI_Player{};

  Steering steering() const override { return Steering::Stick; }

  /// A death with a respawn 3 s later where the game puts it; what it carried is lost.
  void deadSteal();
  /// A delivery's send-off at the zone of `colour`; another word sends nothing.
  virtual void releaseChicken(std::string_view colour) = 0;
  /// A point for this player's colour: the point sound, a little softer than the shape's.
  void playPointSound() override;
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();

  void start() override;
  void fixedUpdate() override;
  void onTriggerStay(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  /// The match's point for a zone's colour.
  virtual void reportPoint(GameController& gm, std::string_view colour) = 0;
  /// A bot's search for a free thing to take into thisPlayer_TargetChicken; true when found.
  virtual bool findTarget() = 0;
  /// What goes with the carried thing when a delivery or a death ends the carry.
  virtual void onCarryEnded() {}

  /// The bot routine: a wait, a new aim (the score point when carrying, else the target, else a
  /// search), two more waits, and again for the rest of the scene.
  eng::Sequence AI_() override;
  bool botLoops() const override { return true; }
  /// The waits of the routine besides the shape's: before the strength value, before an aim at the
  /// score point, and before a search.
  virtual float firstWait() { return 0; }
  virtual float carryWait() = 0;
  virtual float searchWait() = 0;

  /// A bot, in a one-person match, needs no stick to take or deliver; everybody else holds theirs.
  bool takesPart() const;
  /// Free hands, and pick-ups allowed: a touch may take something now.
  bool mayTake() const { return isThisChickenCanGrabANewChicken && !isStealGotMoney && takesPart(); }
  /// Starts carrying: shows what it carries and rumbles.
  void startCarrying();
  /// The 1 s locks on deliveries and pick-ups after a delivery.
  void lockAfterDelivery();
  /// A copy of `prefab`, active, without drag, pushed once by `force`.
  eng::Object* launch(const eng::Ref<eng::Object>& prefab, glm::vec3 at, glm::vec3 force);
  /// A short rumble, unless vibration is off.
  void rumble();
  /// Every bot whose target is `thing` looks for another.
  void forgetTarget(const eng::Object& thing);
  void giveButtonBack() override;

 private:
  void endCarry();
  void aimAt(const eng::Object& target);
  eng::Sequence deadStealNum();
  eng::Sequence isThisChickenCanThrowChickenNum();
  eng::Sequence isThisChickenCanGrabANewChickenNum();
};

}  // namespace game
