#pragma once
// LaneTraffic: what the street's and the gift-pack road's traffic spawners share. A lane sends a
// car from its spawn point along its road: a copy of a random template, named "car_Body", tweened
// to its destination in a whole number of seconds and removed two seconds after it arrives. An
// engine rumble and a horn now and then play on one source, in an endless cycle. A spawner says
// which lanes it has, where they go and how its cycles pause.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace eng {
class AudioSource;
}

namespace game {

class LaneTraffic : public eng::Component {
 public:
  /// Every spawned car's name: what kills, on the hazard layer.
  static constexpr std::string_view kCarName = "car_Body";

  /// Lane k spawns at the element its spawner names; only its world position is used.
  std::vector<eng::Ref<eng::Object>> carSpawnPoints;
  /// The car templates (inactive); each spawn copies one of them.
  std::vector<eng::Ref<eng::Object>> cars_Lane;
  /// ("travel time") whole-second bounds of the lanes' travel times.
  int gitmeSuresi_1 = 0, gitmeSuresi_2 = 0, gitmeSuresi_3 = 0, gitmeSuresi_4 = 0, gitmeSuresi_5 = 0,
      gitmeSuresi_6 = 0;
  eng::Ref<eng::AudioSource> s1;  // plays the engine and the horns
  eng::TweenHandle engineSoundVolTween_1;
  std::string engineSound1;
  std::vector<std::string> hornSounds;
  /// Bounds of the wait before each spawn, seconds.
  float timer_1 = 0, timer_2 = 0;

  void remapRefs(const eng::CloneMap& map) override;
  void playHornRandom();

 protected:
  struct Lane {
    std::size_t spawnPoint;  // index into carSpawnPoints
    int firstBound, secondBound;
    float yaw;
    glm::vec3 travel;  // from the spawn point to the destination
  };

  /// Lane k of the six along z (1 to 6, spawn point k-1), `travel` long: odd lanes toward +z,
  /// turned round (yaw 180), even ones back toward -z; lane 4 takes its first bound from lane 1's.
  Lane alongZ(int k, float travel) const;
  /// `gitmeSuresi_1` .. `gitmeSuresi_6` in one go.
  void setTravelBounds(const std::array<int, 6>& bounds);
  /// One car down `lane` now; its travel time, or 0 when the lane has no spawn point or templates.
  int spawnCar(const Lane& lane);
  /// The source's volume when a cycle starts the engine.
  virtual float engineStartVolume() const = 0;
  static std::string laneSequenceName(int k);

 private:
  eng::Sequence playHornRandomNum();
};

}  // namespace game
