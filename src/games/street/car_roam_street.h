#pragma once
// carRoamStreet (lower case, as the scenes name it): the traffic of the street map. Up to six
// lanes each send a car every couple of seconds from their spawn point 200 units along z; horns
// blow now and then over an engine rumble; on the street map the exit bus's hazard flashers
// blink. Everything is an endless timed sequence that restarts itself by name, from the scene's
// start until it is left: the cars run (and kill) in the countdown and after the end too.
//
// A car does its harm by its name and layer alone: every spawned car is named "car_Body" and its
// template carries a solid collider on its root, on the hazard layer; the ragdoll's impact sensor
// does the rest. Waits and tweens run in game time, so the end's slow motion slows the traffic.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace eng {
class AudioSource;
}

namespace game {

class carRoamStreet : public eng::Cloneable<carRoamStreet> {
 public:
  static constexpr std::string_view kCarName = "car_Body";
  static constexpr std::string_view kFlashersName = "4Flashers";
  static constexpr std::string_view kStreetMap = "_234Players_Map_9_Street";
  /// How far a car drives along z from its spawn point.
  static constexpr float kTravel = 200;

  /// 0 six lanes, 1 four lanes, 2 four slow lanes; any other value starts no lane.
  int spawnerType = 0;
  /// Lane k spawns at element k-1; only its world position is used.
  std::vector<eng::Ref<eng::Object>> carSpawnPoints;
  /// The car templates (inactive); each spawn copies one of them.
  std::vector<eng::Ref<eng::Object>> cars_Lane;
  /// ("travel time") whole-second bounds of the lanes' travel times.
  int gitmeSuresi_1 = 14, gitmeSuresi_2 = 13, gitmeSuresi_3 = 13, gitmeSuresi_4 = 12, gitmeSuresi_5 = 11,
      gitmeSuresi_6 = 10;
  eng::Ref<eng::AudioSource> s1;  // plays the engine and the horns
  eng::TweenHandle engineSoundVolTween_1;
  std::string engineSound1;
  std::vector<std::string> hornSounds;
  /// Bounds of the wait before each spawn, seconds.
  float timer_1 = 1.05f, timer_2 = 1.75f;
  eng::Ref<eng::Object> _4Flashers;  // found by name on the street map only
  float busFlasherFadeTime = 0.5f;   // half a period of the blinking

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;
  void playHornRandom();

  /// One car down lane `laneNumber` (1 to 6) now; nothing for a lane without a spawn point or templates.
  void spawnCar(int laneNumber);

 private:
  struct Lane {
    int spawnPoint;  // index into carSpawnPoints
    int firstBound, secondBound;
    float yaw;
    float direction;  // +1 toward +z, -1 toward -z
  };
  Lane lane(int k) const;
  eng::Sequence laneSpawner(int k);
  eng::Sequence playHornRandomNum();
  eng::Sequence exitBusLights();
  static std::string sequenceName(int k);
};

}  // namespace game
