#pragma once
// RacingController: the car of one ragdoll player on the three race maps. The car is part of the
// ragdoll's pelvis and moves only as the ragdoll runs; this component gives it its engine sound,
// its wheel, back-light and exhaust look and its crash sounds, counts its checkpoints in their
// order, reports a lap at the finish line, and points a bot's ragdoll at its next checkpoint.
// Other cars are known by their names "Car_Blue" .. "Car_Yellow", walls by "wallCollider_".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AudioSource;
class ParticleEmitter;
}  // namespace eng

namespace game {

class GameController;
class RokavController;

class RacingController : public eng::Cloneable<RacingController> {
 public:
  static constexpr std::string_view kFinishLine = "FinishLine";
  static constexpr std::string_view kWall = "wallCollider_";
  static constexpr std::string_view kSoundSource = "Racing_SoundSource";
  /// The lap needs the first six flags; a seventh checkpoint is counted but never asked for.
  static constexpr int kLapFlags = 6;

  // Set with the scene.
  eng::Ref<GameController> GM;
  std::string thisPlayerColor;            // "Blue", "Red", "Green" or "Yellow"
  eng::Ref<eng::AudioSource> st;          // the looping engine
  float standardEngineSoundLevel = 0.1f;  // start() lowers it to the match value
  float engineLevel = 0;                  // the throttle, 0 to 0.5
  std::vector<std::string> carCrashSounds;
  float lastButtonClick = 0;  // game time of the last crash sound; cars and walls share it
  eng::Ref<eng::Object> tankWheel_Front_Right, tankWheel_Front_Left, tankWheel_Rear_Right,
      tankWheel_Rear_Left;
  eng::Ref<eng::Object> backLight_L, backLight_R;
  eng::Ref<eng::ParticleEmitter> tankWheel_backSmoke_R;  // the exhaust
  /// The map's checkpoints in lap order ("CheckPoint_1" first), and one flag for each.
  std::vector<eng::Ref<eng::Object>> checkPointsObj;
  std::vector<bool> checkPoints;
  bool raceActive = true;
  /// The wrecked car, inactive and outside the car; a chainsaw death shows a copy of it.
  eng::Ref<eng::Object> thisCarBlownModelSource_;

  void start() override;
  /// Engine, look and bot target, in that order.
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Flags 0 to 5 are all set.
  bool isAllCheckPointsTaken() const;
  /// The crash with another car, at volume 0.1.
  void carHitObjectPlay();
  /// The crash with a wall, at 0.07; the same clock as the car crash.
  void carHitObjectPlayCollider();

  // The shape every mini-game controller has; a race car needs none of it.
  void moveTank() {}
  void stopTank() {}
  void DestroyTank() {}
  void resetSumoPlayer() {}
  void scoreSumo() {}
  void playScoreRacing() {}
  void goLeft() {}
  void goRight() {}
  void stopCar() {}
  eng::Sequence TankMoveSound();
  eng::Sequence AI_();

 private:
  std::optional<Slot> slot() const { return slotOf(thisPlayerColor); }
  RokavController* player() const;
  void engineSound();
  void carLook();
  void botTarget();
  void applyLook(bool driving);
  void checkPointStep(std::string_view name);
  /// One crash sound, unless one played within 0.15 s or effects are off.
  void crash(float volume);
  bool effectsOn() const;
};

/// Spins its object about the local x axis while enabled: a wheel's roll.
class WheelSpin : public eng::Cloneable<WheelSpin> {
 public:
  float degreesPerSecond = 720;
  void update() override;
};

}  // namespace game
