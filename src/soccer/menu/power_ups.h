#pragma once
// Power-ups of the soccer match. powerUps_ (on "SoccerBall") spawns one floating power-up at a
// time at random places and intervals, runs the effects with their cancels, and keeps `lastHit`,
// the side that touched the ball last. powerUps_Taken (on every power-up) applies its effect when
// the ball flies into it. Yellow ones change the ball, green ones help the last toucher's side
// and red ones hurt it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MainScript;

class powerUps_ : public eng::Cloneable<powerUps_> {
 public:
  static constexpr int kKinds = 14;
  /// The template fields' names, in their order; each power-up made from one is named by it.
  static constexpr std::array<std::string_view, kKinds> kKindNames{
      "YELLOWpowerupballBiggerObj",    "YELLOWpowerupballSmallerObj", "GREENpowerupPlayerJumpIncrease",
      "REDpowerupPlayerJumpDecrease",  "REDpowerupPlayerOwnFreeze",   "GREENpowerupPlayerOppFreeze",
      "GREENpowerupBasketOwnDecrease", "REDpowerupBasketOppDecrease", "GREENpowerupBasketOppIncrease",
      "REDpowerupBasketOwnIncrease",   "REDpowerupHeadOppIncrease",   "GREENpowerupHeadOwnIncrease",
      "GREENpowerupHeadOppDecrease",   "REDpowerupHeadOwnDecrease"};
  static constexpr glm::vec3 BallbigVector3{0.7f}, BallnormalVector3{0.46f}, BallsmallVector3{0.3f};

  std::array<eng::Ref<eng::Object>, kKinds> templates;  // in kKindNames order
  std::vector<eng::Ref<eng::Object>> currentPowerUpList;
  glm::vec3 SpawnLocation{0}, lastSpawnLocation{0};
  int randlastSpawnLocation = -1;
  int randYellow = 0, randRed = 0, randGreen = 0;
  int randYellowLast = -1, randRedLast = -1, randGreenLast = -1;
  float resetTimer = 0.01f;
  std::string lastHit;  // "red", "blue" or empty

  void startpowerUpSpawn();
  void stoppowerUpSpawn();
  void deleteCurrentPowerUps();
  void fullReset();
  void cancelHeadMeasures();
  void cancelBasketMeasures();
  void cancelPlayerJumpEffect();
  void cancelPlayerFreeze();
  void cancelBallMeasures();

  void ballBig();
  void ballSmall();
  void PlayerHeadIncrease(int team);
  void PlayerHeadDecrease(int team);
  void PlayerJumpIncrease(int team);
  void PlayerJumpDecrease(int team);
  void PlayerFreeze(int team);
  void PlayerBasketIncrease(int team);
  void PlayerBasketDecrease(int team);

 private:
  /// Starts `run` as `name`, its twin of the other way (`twin`) and an earlier run stopped first.
  void runAlone(const char* name, const char* twin, eng::Sequence run);
  eng::Sequence powerUpGenerator();
  eng::Sequence ballScale(glm::vec3 scale, float seconds);
  eng::Sequence heads(int team, float scale);
  eng::Sequence jumps(int team, bool increase);
  eng::Sequence freeze(int team);
  eng::Sequence basket(int team, bool bigger);
  /// Before an effect of a family replaces one of the same family for the other team, that team
  /// gets its normal values back.
  void restoreOtherTeam(std::string_view family, int team);
  std::array<int, 4> familyTeam_{-1, -1, -1, -1};  // heads, jumps, freeze, basket
};

class powerUps_Taken : public eng::Cloneable<powerUps_Taken> {
 public:
  std::string thisPowerUp;  // "yellow", "green" or "red"
  eng::Ref<MainScript> m;
  eng::Ref<powerUps_> u;

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
