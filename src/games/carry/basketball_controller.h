#pragma once
// BasketballController: a player of the older top-down basketball court, "Basketball_1" (Blue) ..
// "Basketball_4" (Yellow), and also the component of every ball "BasketballBalls_" (with
// `isThisChicken` set), where it only keeps the ball's taken mark. A player runs into a free ball
// to take it (the ball goes; the one it carries shows and dribbles), and shoots by holding its
// stick in a hoop zone: the zone's colour scores, and a shot ball pops up at that colour's hoop.
// The balls on the court are the match's whole supply.
#include <array>
#include <vector>

#include "games/carry/zone_carrier.h"

namespace game {

class BasketballController : public eng::Cloneable<BasketballController, ZoneCarrier> {
 public:
  static constexpr std::string_view kBall = "BasketballBalls_";  // a ball's name and tag

  bool isThisChicken = false;         // this is a ball, not a player
  bool isThisChickenGrabbed = false;  // a ball: taken, and no longer to be taken

  // A player's, set with the scene.
  /// Shown exactly while the slot's player holds a ball (blueScoreIndicator … yellowScoreIndicator).
  std::array<eng::Ref<eng::Object>, 4> scoreIndicator{};
  /// The hoops, where each colour's shot ball pops up (releaseAnimatonPoint, Blue … Yellow).
  std::array<eng::Ref<eng::Object>, 4> releaseAnimatonPoint{};
  float basketballShootYFactor = 125;  // the shot ball's push up
  std::string basketballerShootSound = "swoosh", basketScoreSumo = "goalNet";
  std::string basketballerGrabBallSound = "ballKickSoft";  // a take, and each bounce of the dribble

  /// Every ball tagged "BasketballBalls_" at start-up, in scene order.
  std::vector<eng::Ref<eng::Object>> BasketballBalls_;
  float lastButtonClick4 = 0;  // game time of the last louder contact sound

  std::string_view gameName() const override { return "Basketball"; }
  std::string_view endWord() const override { return "basketball"; }

  void releaseChicken(std::string_view colour) override;
  /// A bot's ball: the first that is left and not taken; false when none is.
  bool Find_UngrabbedChicken();
  void BasketballerShoot();
  /// The take's bounce, then one every 1.25 s until the next shot (or death).
  void BasketballerGrabBall();
  void BasketballerGrabBallLoop();
  /// The basket's sound, which the match plays on the scoring colour's player.
  void BasketballerBasketSound();
  void sumoHitObjectPlay2();
  void playPointSound() override { BasketballerBasketSound(); }

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerStay(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  void reportPoint(GameController& gm, std::string_view colour) override;
  bool findTarget() override { return Find_UngrabbedChicken(); }
  void setBotStrength(int strength) override;
  float firstWait() override;
  float botWait() override;
  float carryWait() override;
  float searchWait() override { return carryWait(); }
  float botAfterAction() override;
  float botRest() override { return botAfterAction(); }
  float contactVolume() const override;
  void onDeath() override;
  /// A respawn leaves the player where it died, turned as it is.
  glm::vec3 respawnPosition() const override;
  glm::quat respawnRotation() const override;

 private:
  eng::Sequence BasketballerGrabBallLoopNum();
};

}  // namespace game
