#pragma once
// PushCarsController: a player of the four tap contests, "PushCars_1" .. "PushCars_4" (Blue ..
// Yellow), two sides of two: slots 1 and 3 ("Blue") against slots 2 and 4 ("Red"). Every press of
// the button drives the figure once, by the match's `gameType`: in "PushCars" and its copy
// "Reflex" a shove forward; in "PumpUp" a pump that swells the player's balloon; in "PullTheRope"
// a pull of its side's rope backward, and the side whose figure is dragged onto the line
// "dead_Collider" loses. The figure stops dead 0.4 s after the last press.
//
// The shape's idle turn and held push are not used: a press is one shove, and the physics step
// only caps the speed and switches the grip.
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "games/arena/mini_game_player.h"

namespace game {

class PushCarsController : public eng::Cloneable<PushCarsController, MiniGamePlayer> {
 public:
  /// What a press does, by the match's `gameType`.
  enum class Mode { None, Push, PumpUp, Rope };
  static Mode modeOf(std::string_view gameType);
  /// The tug of war's pull for the match's player count: more figures on a rope pull harder.
  static float pullFactor(int playerCount);

  static constexpr std::string_view kLine = "dead_Collider";
  /// The cars a push figure shoves, by colour.
  static constexpr std::array<std::string_view, 4> kCars{"SR_Veh_MuscleCar_Red", "SR_Veh_MuscleCar_Blue",
                                                         "SR_Veh_MuscleCar_Green", "SR_Veh_MuscleCar_Yellow"};
  // Past this x (toward -x) a figure runs as fast as it likes; before it, no faster than kTopSpeed.
  static constexpr float kSlowLine = -125, kTopSpeed = 28;

  // Set with the scene.
  float pm = 1;  // the grip: the figure's friction while its button is released
  std::string hurtSound = "hurtSound", swooshSound = "swooshSound", boomBalloonSound = "boomBalloonSound";
  eng::Ref<eng::Object> thisBalloon;                     // pump-up: the player's balloon
  eng::Ref<eng::Object> Rope_2, Rope_3, Rope_1_4Player;  // the tug of war's ropes, on slot 1
  float pushTimeFactor = 0.4f;                           // seconds after the last press, the figure stops

  // State.
  glm::vec3 thisBalloonScale{0};  // the balloon's target scale: +1.15 a pump
  float reflexAttackFactor = 0;   // the pumping pose: 0 at rest, -1 at the bottom of a pump
  float lastHitSoundPlayed2 = 0;  // game time of the last car-contact sound

  std::string_view gameName() const override { return "PushCars"; }
  /// All four contests share the push members' flag, `pushCarsGameOver`.
  std::string_view endWord() const override { return "pushCars"; }
  Mode mode() const;

  void moveTank() override;
  void stopTank() override;
  /// The figure's endless win dance.
  void winAnimationPlay();
  /// The tug of war's loss sound (played on slot 1's controller whichever side lost).
  void hurtSoundPlay();
  /// The balloon's pop, for the scene to bind: the pop always happens, its sounds only while
  /// sound effects are on.
  void boomBalloonSoundPlay();
  void disappaerBalloon();  // (sic) hides the balloon with a pop
  /// A fresh balloon in place of a popped one, shown at `scale`, which pumps then swell.
  void newBalloon(glm::vec3 scale);

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onCollisionExit(const eng::Collision& collision) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  eng::Sequence AI_() override;
  void onDeath() override;

 private:
  eng::Sequence TankMoveSound();
  eng::Sequence checkSpammerFalse();
  eng::Sequence attackReflexNum();
  eng::Sequence winAnimation();
  /// Ties the present figures to the rope of the match's player count (slot 1 only).
  void tieRope();
  void loseTugOfWar();
  float botHold() const;
  /// The pump's two 0.1 s ramps, run by the frame: the pose down and back, the balloon up.
  float pumpAge_ = -1;                       // game seconds since the pump began; below 0 when none runs
  glm::vec3 balloonFrom_{0}, balloonTo_{0};  // where the balloon's ramp runs; pumps add up
};

}  // namespace game
