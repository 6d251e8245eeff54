#pragma once
// TemplateVehicle: the frame of the older top-down vehicles (the monster trucks and the derby, and
// the bikes and cars of the older race types), on the older players' shape. Each slot's vehicle
// follows its colour's stick (a bot writes its own stick from the direction it last chose), runs
// an engine loop that rises while the stick is held, plays its crash and score sounds, blinks
// when it scores, dies, and may leave a wreck and come back after 3 s.
//
// Where the three kinds differ, the frame asks a hook: the bots' forces and waits, the crash
// volumes, the hazards and gates a vehicle meets, the first target, the steps before and after
// the engine sound, and whether a death is for good (bikes and cars) or ends in a respawn.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "games/arena/mini_game_player.h"

namespace game {

/// The number k of a name that is `prefix` and then k ("CheckPoint_3", "parkedTrigger12"), or 0
/// for any other name.
int numberAfter(std::string_view name, std::string_view prefix);

class TemplateVehicle : public MiniGamePlayer {
 public:
  /// The model child, moved out of sight by a wreck, and the shadow under it; a respawn puts both
  /// back.
  static constexpr std::string_view kModel = "SR_Veh_MonsterTruck";
  static constexpr std::string_view kShadow = "shadow_";
  static constexpr glm::vec3 kShadowAt{0, 0.55f, 0};
  /// The child whose meshes blink at a point.
  static constexpr std::string_view kBlinking = "Car_";
  static constexpr std::string_view kWalls = "collider_";

  // Set with the scene.
  std::vector<std::string> carCrashSounds;  // at least four; a crash picks one of the first four
  std::string scoreSoccerWistleSound = "whistle", scoreSoccerWistleEndSound = "whistle";
  std::string scoreGoalNetSound = "goalNet", coinSpending = "goldCoin";
  eng::Ref<eng::Object> thisMoneyBag;                    // bikes and cars: the bag carried
  std::vector<eng::Ref<eng::Object>> checkpointObjList;  // the bots' targets in race order
  std::vector<bool> checkPoints;                         // one flag a checkpoint
  float standardEngineSoundLevel = 0.1f;                 // the engine's volume at idle

  // State.
  glm::vec3 SumoLastPosition{0};  // where a respawn puts the vehicle
  bool isStealDead = false;       // the timed death runs: nothing drives
  bool isStealGotMoney = false;   // bikes and cars: carrying a bag
  /// The bots' last directions (x, z): `lastDirectionsFor_AI_Player_2` .. `_4`, by slot.
  std::array<glm::vec2, 4> lastDirectionsFor_AI_Player{};
  eng::Ref<eng::Object> nextCheckpointObj;  // a bot's target
  float engineLevel = 0;                    // 0 to 0.5; the engine's volume and pitch follow it

  Steering steering() const override { return Steering::Stick; }
  /// The shared sound source's object name, looked up at each use.
  virtual std::string_view soundSourceName() const = 0;

  void DestroyTank() override;
  /// Back alive at `SumoLastPosition`, turned as at the start; bikes and cars do nothing.
  void resetSumoPlayer() override;
  /// The point sound, on the shared source.
  void scoreSumo() override;
  void playScoreRacing();
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();
  /// A crash with another vehicle, and with a wall: one of the crash clips at most every 0.15 s
  /// (the two share the clock).
  void sumoHitObjectPlay();
  void sumoHitObjectPlayCollider();
  /// The timed death, once: death, 3 s, respawn.
  void deadSteal();
  /// The blink of the meshes below "Car_" at a point, 0.75 s.
  void startScoreBlink();

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  TemplateVehicle() = default;
  TemplateVehicle(const TemplateVehicle&) = default;

  /// The bots' stick force for strengths 0, 1 and 2, and the stored upper bound of their wait
  /// (the lower one is `const_Bot_RandomFactor_0_15`).
  virtual std::array<float, 3> botForces() const { return {36, 40, 44}; }
  virtual std::string_view botWaitHighKey() const { return "const_Bot_RandomFactor_0_25"; }
  /// Whether this slot's bot decides at all (slots 2 to 4; a game may leave some idle).
  virtual bool botSteers() const { return isBotSlot(); }
  /// The target at the scene's start: the first of the race's list.
  virtual void pickFirstTarget();
  /// Steps of the frame around the engine sound.
  virtual void beforeEngineSound() {}
  virtual void afterEngineSound() {}
  /// A bot's aim at its target: its direction and its stick, or nothing without a target.
  virtual void aim();
  virtual float vehicleCrashVolume() const { return 0.1f; }
  virtual float wallCrashVolume() const { return 0.075f; }
  /// What the vehicle meets besides the others and the walls (the trucks' saws and cars).
  virtual void onHazard(const eng::Collision& /*collision*/) {}
  /// A trigger entered: the checkpoints and the finish.
  virtual void onGate(eng::Collider& /*gate*/) {}
  /// Effects below "Car_" that the blink leaves alone.
  virtual std::string_view wheelParticleName() const { return "MonsterTrucksWheelParticle"; }
  /// Bikes and cars: a death poses the driver, freezes the body where it is and is for good; a
  /// lost bag costs its sound. A truck comes back, at its start.
  virtual bool staysDead() const { return false; }
  /// What a wreck leaves (the truck's flying parts).
  virtual void leaveWreck() {}

  eng::Sequence AI_() override;
  /// The move sound, which only online play hears.
  void startStepSound() override;
  /// The frame's drive with a stick deflection or a bot's direction.
  void drive(glm::vec2 direction);
  /// A race's gate "CheckPoint_k" entered, for k up to `gates`: the first always counts (again in
  /// mid-lap, turning a bot back to the second), each other only after the one before it; its flag
  /// is set and the bot aims at the list's entry k. Any other name changes nothing.
  void passCheckpoint(std::string_view gate, std::size_t gates);
  bool isDerby() const;

 private:
  eng::Sequence TankMoveSound();
  eng::Sequence deadStealNum();
  eng::Sequence scoreAnimator();
  void engineSound(float dt);
  void crash(float volume);
  void playOn(std::string_view source, const std::string& clip, float volume);
  void stopDriving();
  /// A control without a sprite of its own (a stick), seen through at `alpha`.
  void showControlAt(float alpha);
};

}  // namespace game
