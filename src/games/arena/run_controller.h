#pragma once
// RunController: a runner of the older gravity-flip race, "Run_1" .. "Run_4". Once the match
// starts it runs along the track at a constant speed, held to the floor or to the ceiling by a
// constant force of its own; each press of its button flips that force and the figure with it,
// to pass the blocks. A runner that falls behind into the dead zone is out, the first one into
// the win zone is recorded, and a bot flips now and then and whenever a block comes at it.
//
// Its alive flag `runActive` is the shape's: dead runners count out of every rule as any other.
#include <string>

#include <glm/glm.hpp>

#include "engine/tween/tweens.h"
#include "games/arena/mini_game_player.h"

namespace game {

class RunController : public eng::Cloneable<RunController, MiniGamePlayer> {
 public:
  static constexpr std::string_view kTrack = "RunMap_";
  static constexpr std::string_view kBlock = "Block_";
  static constexpr std::string_view kBoost = "Faster_";
  static constexpr std::string_view kDeadZone = "deadTriggerAnchor";
  static constexpr std::string_view kWinZone = "winTriggerAnchor";

  std::string boostSound = "boostSound";
  float lastAIStatement = 0;   // game time of the bot's last decision
  bool startRunGame = false;   // the run has started: the body is driven
  float runSpeedFactor = -20;  // the body's speed along -x; the scene sets the track's value
  float runSpeedFactorX = -20, runSpeedFactorY = -50;  // the constant force, held to the floor
  bool stateAIEscape = true;  // a bot may react to a block (clear while its reaction runs)
  bool canTakeFaster = true;  // a boost may be taken (clear for 2 s after one)
  eng::TweenHandle runAnimUpPart_1, runAnimUpPart_2, runAnimDownPart_1, runAnimDownPart_2;
  float runTurnFloatTime = 0.05f;  // the flip's duration
  float ceilingHeight = 10;        // the model's height when held to the ceiling: the body's top
  float figureHeight = 3.3f;       // the marker over the figure stands this far off its feet

  // The constant force of the body, off until the run starts.
  glm::vec3 constantForce{0};
  bool constantForceOn = false;

  bool runActive() const { return sumoActive; }
  /// Held to the floor (true) or to the ceiling.
  bool heldToFloor() const { return rotateDirection; }

  std::string_view gameName() const override { return "Run"; }
  std::string_view endWord() const override { return "run"; }

  /// Starts the run (the match's start of the run calls it); not the button's press.
  void moveTank() override;
  /// The press of the button, and the bot's: flips the force and the figure.
  void moveTank_2();
  /// The death in the dead zone; nothing is bound to the button's release.
  void stopTank() override;
  /// The stop at the end of the match, and the winner's cheer.
  void stopTank_Win();
  void winAnimationPlay();
  void exitcrouchAnimPlayer();
  void entercrouchAnimPlayer();

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& /*other*/) override {}

 protected:
  void setBotStrength(int strength) override;
  float botWait() override;
  void botAction() override;
  float botAfterAction() override;
  float botRest() override;
  bool restartsBot() const override { return false; }

 private:
  void reactToBlock();
  void takeBoost();
  eng::Sequence takeFasterNum();
  eng::Sequence runStepSound();
  void stopBody();
  bool reacted_ = false;  // the running reaction flipped (its gate held)
  float botSpeed_ = 20;   // the speed the strength gives a bot once it reacts
};

}  // namespace game
