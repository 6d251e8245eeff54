#pragma once
// RacingController2: a slot's top-down car, "Racing_1" .. "Racing_4", on the template vehicle. One
// car serves three games, by `gameType`, read at each use:
//   "Racing"   laps through "CheckPoint_1" .. "CheckPoint_6" in order and then "FinishLine";
//   "Parking"  park inside every trigger of the park-here sign at once ("parkedTrigger1" ..);
//              the sign locks for 1.5 s and moves on after each park;
//   "Taxi"     pick up the waiting passengers ("rescueGuy") and drop each at a drop point.
// Each lap, park and delivery reports to the match's empty hook: nothing scores, and the match
// ends at time-out. Cars push each other (and the parked cars) in the car park and the town,
// never on the circuit. A car off the place ("ColSphere") is out for good.
//
// The controller of "Racing_1" also holds what the four share: the sign and its lock, the
// passengers and how many are left, the drop points and each colour's last one.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/vehicles/template_vehicle.h"

namespace game {

class RacingController2 : public eng::Cloneable<RacingController2, TemplateVehicle> {
 public:
  static constexpr std::string_view kGame = "Racing";
  static constexpr std::string_view kSoundSource = "Racing_SoundSource";
  static constexpr std::string_view kFinishLine = "FinishLine";
  static constexpr std::string_view kParkedCar = "CarCollider_";
  static constexpr std::string_view kPassenger = "rescueGuy";
  static constexpr std::string_view kPassengerTag = "RescueGuys_";
  /// A drop point's trigger child: this and the colour word.
  static constexpr std::string_view kDropTrigger = "boatTrigger_";
  static constexpr std::string_view kParkTrigger = "parkedTrigger";
  /// The checkpoints of a lap.
  static constexpr int kLapFlags = 6;
  /// The most parking triggers a sign may carry ("parkedTrigger1" .. "parkedTrigger12").
  static constexpr int kParkTriggers = 12;

  // Set with the scene. The sign's fields and the drop points are read on "Racing_1" only.
  eng::Ref<eng::Object> parkHereObj;                // the park-here sign; every parking bot's target
  std::vector<eng::Ref<eng::Object>> parkHereObjs;  // its coloured pieces, which its fade tints
  std::vector<eng::Ref<eng::Object>> possibleParkDestinations;   // where it may move; 13 or more
  eng::Ref<eng::Object> ParkHereChildWhite, ParkHereChildGreen;  // locked and ready looks
  std::vector<bool> parkedTrigger;  // one flag a trigger of the sign; all set: parked
  float parkingCarHitForceFactor = 400;
  std::string customerPickSound = "customerPickSound";
  eng::Ref<eng::Object> firstRescueGuyForTaxiAI;   // the first passenger of Red's bot
  std::vector<eng::Ref<eng::Object>> RescueGuys_;  // "Racing_1" finds them at the start
  /// `BlueDropPoints` .. `YellowDropPoints`, by slot: eight places each, hidden until chosen.
  std::array<std::vector<eng::Ref<eng::Object>>, 4> DropPoints{};
  eng::Ref<eng::Object> thisPlayerDropOffIndicatorPrefab;  // the arrow's template, where it sets off
  eng::Ref<eng::Object> loadedObj, emptyObj;               // the car's looks, carrying and free

  // State.
  bool canParkTriggerGaveScore = true;  // "Racing_1": a park may score
  bool canThisCarApplyForce = true;     // this car may push
  int totalRescueGuyCount = 0;          // "Racing_1": passengers left to pick up
  /// `lastBlueDropPoint` .. `lastYellowDropPoint`, by slot ("Racing_1").
  std::array<eng::Ref<eng::Object>, 4> lastDropPoint{};

  std::string_view gameName() const override { return kGame; }
  std::string_view endWord() const override { return "racing"; }
  std::string_view soundSourceName() const override { return kSoundSource; }

  /// The six checkpoints of the lap are taken.
  bool isAllCheckPointsTaken() const;
  /// The sign's lock, after a park (on "Racing_1"): white for 1.5 s, then green and moved.
  void parkTriggerGaveScoreReset();
  /// The sign to a random destination, or to the third or the thirteenth (on "Racing_1").
  void findNextParkingDestination();
  void findNextParkingDestinationStart();
  /// 1 s, then the sign to its first place.
  void startParkDestination();
  /// The sign's pieces tinted white and then yellow, a second each.
  void parkHereSignNum();
  /// On "Racing_1": a passenger taken by a colour, its drop point chosen and the arrow to it.
  void disappearSpecificResueGuy(std::string_view colour, eng::Object& passenger);

  void start() override;
  void onTriggerExit(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  std::array<float, 3> botForces() const override;
  std::string_view botWaitHighKey() const override;
  bool botSteers() const override;
  void pickFirstTarget() override;
  void afterEngineSound() override;
  float vehicleCrashVolume() const override { return 0.15f; }
  void onHazard(const eng::Collision& collision) override;
  void onGate(eng::Collider& gate) override;
  std::string_view wheelParticleName() const override { return "Racing_WheelParticle"; }
  bool staysDead() const override { return true; }

 private:
  enum class Mode { None, Racing, Parking, Taxi };
  Mode mode() const;
  /// The controller of "Racing_1", which keeps the shared state (this one, or none).
  RacingController2* first() const;
  RacingController2* ofSlot(Slot slot) const;
  bool isFirst() const;
  void checkpoint(std::string_view gate);
  void parkingScore();
  void parkFlag(std::string_view trigger, bool inside);
  void push(eng::Object& other, float share);
  void taxiGate(eng::Object& gate);
  void taxiSetUp();
  eng::Sequence parkTriggerGaveScoreResetNum();
  eng::Sequence startParkDestinationNum();
  eng::Sequence parkHereSignFade();
  eng::Sequence canThisCarApplyForceNum();
  eng::Sequence dropOffArrowIndicatorNum(eng::Ref<eng::Object> target, Slot colour);
};

}  // namespace game
