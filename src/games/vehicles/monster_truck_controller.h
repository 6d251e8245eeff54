#pragma once
// MonsterTruckController: a slot's monster truck, "MonsterTrucks_1" .. "MonsterTrucks_4", on the
// template vehicle. Two modes by `gameType`: the race ("MonsterTrucks", or anything but "Derby"),
// eight checkpoints "CheckPoint_1" .. "CheckPoint_8" in order and "FinishLine", the bots driving
// from one to the next; and the derby ("Derby"), where the trucks shove the parked cars
// ("crashedCars", derbyCrashedCars) into the chainsaws and the bots go for cars. In both a
// chainsaw wrecks a truck, which comes back at its start 3 s later. Nothing scores: the finish
// and a sawn car report to the match's empty hook.
//
// derbyCrashedCars: one of the derby's parked cars, owned by a colour. A truck shoves it (at
// most every 0.5 s), the four ring walls push it back in (each at most every 1 s), it crashes
// against the others through its owner's truck, and a chainsaw destroys it once.
#include <string>
#include <string_view>
#include <vector>

#include "games/vehicles/template_vehicle.h"

namespace game {

class MonsterTruckController : public eng::Cloneable<MonsterTruckController, TemplateVehicle> {
 public:
  static constexpr std::string_view kChainsaw = "Chainsaw";
  static constexpr std::string_view kCrashedCar = "crashedCars";
  static constexpr std::string_view kFinishLine = "FinishLine";
  static constexpr std::string_view kSoundSource = "MonsterTrucks_SoundSource";
  /// The driver, a direct child of the truck: it goes out of sight with the model.
  static constexpr std::string_view kDriver = "SumoGuy";
  /// The wreck's scale in the world.
  static constexpr float kWreckScale = 1.146734f;
  static constexpr std::array<std::string_view, 4> kWheels{
      "SR_Veh_MonsterTruck_Wheel_FL", "SR_Veh_MonsterTruck_Wheel_FR", "SR_Veh_MonsterTruck_Wheel_RL",
      "SR_Veh_MonsterTruck_Wheel_RR"};

  // Set with the scene.
  std::vector<eng::Ref<eng::Object>> thisCarSet;  // the derby cars this truck's bot goes for
  std::string blowSound = "derbyCarBlow";         // a sawn derby car

  std::string_view gameName() const override { return "MonsterTrucks"; }
  std::string_view endWord() const override { return "monsterTrucks"; }
  std::string_view soundSourceName() const override { return kSoundSource; }

  /// Every checkpoint flag is set.
  bool isAllCheckPointsTaken() const;
  /// The derby's target search: the last car of `thisCarSet` that still exists, or none.
  void findNextCar();
  /// A sawn derby car of this truck's colour: the blow, in the derby only.
  void sumoHitObjectPlayBlow();
  /// Waits 1 s, then lets the truck drive again (nothing starts it).
  eng::Sequence truckChainsawHitNum();

  void remapRefs(const eng::CloneMap& map) override;

 protected:
  void pickFirstTarget() override;
  void beforeEngineSound() override;
  void onHazard(const eng::Collision& collision) override;
  void onGate(eng::Collider& gate) override;
  void leaveWreck() override;
  void onDeath() override;
  void onRespawn() override;
};

class derbyCrashedCars : public eng::Cloneable<derbyCrashedCars> {
 public:
  static constexpr std::array<std::string_view, 4> kRingWalls{"collider_Left", "collider_Right",
                                                              "collider_Up", "collider_Down"};

  // Set with the scene.
  std::string thisColorCar;  // the owner: "Blue", "Red", "Green" or "Yellow"
  eng::Ref<GameController> GM;
  eng::Ref<eng::Object> destroyFX;  // the template of the destruction's effect
  int kuvvetMiktari = 2000;         // a ring wall's push
  float parkingCarHitForceFactor = 400;

  // State.
  bool isCrashedCarDestroyedTotally = false;
  bool canWallForce = true;          // a wall may push
  bool canThisCarApplyForce = true;  // a truck may push

  void onCollisionEnter(const eng::Collision& collision) override;
  /// The car's crash, through its owner's truck; an owner of no colour makes none.
  void sumoHitObjectPlayCollider();
  /// The destruction's effect at a point.
  void fxSpawn(glm::vec3 at);
  void remapRefs(const eng::CloneMap& map) override;

 private:
  MonsterTruckController* owner() const;
  eng::Sequence wallForceNum();
  eng::Sequence canThisCarApplyForceNum();
};

}  // namespace game
