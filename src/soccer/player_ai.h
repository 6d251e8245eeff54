#pragma once
// Player_AI: the computer player of the soccer match, on "PluginDeposu". It plays a side as a
// person would, by pressing and releasing that side's one kick button: from a per-frame test of
// how close footballers are to the ball, random waits, and kick-off sequences that the hub starts
// at every kick-off and that the ball's first touch cuts short. The first chain runs whenever the
// hub's `cpuMode` is on; the second (names ending in "_") only in computer-against-computer play.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;

class Player_AI : public eng::Cloneable<Player_AI> {
 public:
  /// A footballer is near the ball within this distance, measured in x and y only.
  static constexpr float kNearBall = 5.5f;

  bool cpuFlag = false;
  bool canKick = true, canKick2 = true, startWaitFlag = true;
  bool canKick_ = true, canKick2_ = true, startWaitFlag_ = true;
  bool canJumpNow_ExternalFactor = true;
  eng::Ref<eng::Object> ballPoint;
  eng::Ref<eng::Object> p1, p2, p3, p4;  // BluePlayer2, BluePlayer1, RedPlayer2, RedPlayer1
  eng::Ref<MainScript> m;

  void start() override;
  void update() override;
  void resetVariables();
  void defence_FirstRedAttack();
  void defence_FirstRedAttack_();
  /// The kick-off sequences; the argument is ignored.
  eng::Sequence startDelay(float ignored);
  eng::Sequence startDelay_(float ignored);

 private:
  /// One chain's kick sequence; `second` picks the second chain's flags.
  eng::Sequence kickFunc(bool second);
  eng::Sequence canKick2Changer(bool second);
  eng::Sequence firstkickFunc();
  eng::Sequence AI_TurnNormalMode(bool second);
  eng::Sequence defence_FirstRedAttackNum(bool second);
  void decide(bool second);
  bool near(const eng::Ref<eng::Object>& footballer) const;
  /// The computer's button, as the store says at the moment of the press.
  void pressComputer(bool down);
  void pressTeam(bool blue, bool down);
};

/// The second computer chain of the older game, for the blue side only; nothing starts it, so it
/// never presses.
class Player_AI2 : public eng::Cloneable<Player_AI2> {
 public:
  bool cpuFlag = false, canKick = true, canKick2 = true, startWaitFlag = true;
  bool canJumpNow_ExternalFactor = true;
  eng::Ref<eng::Object> ballPoint, p1, p2, p3, p4;
  eng::Ref<MainScript> m;
  void update() override;
};

}  // namespace game
