#pragma once
// carRoamStreet (lower case, as the scenes name it): the traffic of the street map. Up to six
// lanes each send a car every couple of seconds from their spawn point 200 units along z; horns
// blow now and then over an engine rumble; on the street map the exit bus's hazard flashers
// blink. Everything is an endless timed sequence that restarts itself by name, from the scene's
// start until it is left: the cars run (and kill) in the countdown and after the end too.
//
// A car does its harm by its name and layer alone: every spawned car is named "car_Body" and its
// template carries a collider on its root, on the hazard layer; the ragdoll's impact sensor (or
// an older street's player) does the rest. Waits and tweens run in game time, so the end's slow
// motion slows the traffic.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "games/street/lane_traffic.h"

namespace game {

class carRoamStreet : public eng::Cloneable<carRoamStreet, LaneTraffic> {
 public:
  static constexpr std::string_view kFlashersName = "4Flashers";
  static constexpr std::string_view kStreetMap = "_234Players_Map_9_Street";
  /// How far a car drives along z from its spawn point.
  static constexpr float kTravel = 200;

  carRoamStreet();

  /// 0 six lanes, 1 four lanes, 2 four slow lanes; any other value starts no lane.
  int spawnerType = 0;
  eng::Ref<eng::Object> _4Flashers;  // found by name on the street map only
  float busFlasherFadeTime = 0.5f;   // half a period of the blinking

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// One car down lane `laneNumber` (1 to 6) now; nothing for a lane without a spawn point or templates.
  void spawnCar(int laneNumber);

 private:
  Lane lane(int k) const;
  float engineStartVolume() const override { return 1; }
  eng::Sequence laneSpawner(int k);
  eng::Sequence exitBusLights();
};

}  // namespace game
