#pragma once
// SoccerController: a character of the older template soccer game, "Soccer_1" .. "Soccer_4",
// pushed about the pitch by its colour's stick (the ball kicks itself away from whoever faces it).
// People steer from the first frame; with one person only Red is a bot, which runs at the ball,
// and Green and Yellow stand aside. The same characters play the hockey rink.
#include <string>

#include <glm/glm.hpp>

#include "games/arena/mini_game_player.h"

namespace game {

class SoccerController : public eng::Cloneable<SoccerController, MiniGamePlayer> {
 public:
  std::string scoreSoccerWistleSound = "whistle", scoreSoccerWistleEndSound = "whistle";
  std::string scoreGoalNetSound = "goalNet";
  eng::Ref<eng::Object> ball_;                 // what the bot aims at
  glm::vec2 lastDirectionsFor_AI_Player_2{0};  // the Red bot's way on the ground (x, z)
  eng::Ref<eng::Object> thisCollider;          // kept 5 units over the character

  std::string_view gameName() const override { return "Soccer"; }
  std::string_view endWord() const override { return "soccer"; }
  Steering steering() const override { return Steering::Stick; }

  void scoreGoalNet();
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  void setBotStrength(int strength) override;
  float botWait() override;
  void botAction() override;
  bool botLoops() const override { return true; }
  bool stepsNeedPress() const override { return true; }
  bool restartsBot() const override;
  int stepCopies(bool bot) const override { return bot ? 2 : 5; }
  float stepVolume(bool /*bot*/) const override { return 1; }
};

}  // namespace game
