/*
 * Sends single cars down a lane and keeps an engine and horn cycle going, for spawners that bring
 * their own lanes and waits. A subclass builds a Lane, here through alongZ or by hand, and passes
 * it to spawnCar, whose returned travel time can pace the next car. The sound cycle runs apart
 * from the cars: playHornRandom starts it, and it then restarts itself under one sequence name.
 */
#include "games/street/lane_traffic.h"

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

/// A car is removed this long after it arrives.
constexpr float kLingerAfterArrival = 2;

// The horn cycle: the engine, a pause, a horn, a pause.
constexpr float kEngineVolume = 0.2f, kEngineFadeTime = 15;
constexpr float kPauseMin = 1.5f, kPauseMax = 2.5f;
constexpr float kHornVolumeMin = 0.5f, kHornVolumeMax = 0.75f;
constexpr float kAfterHornMin = 0.1f, kAfterHornMax = 0.4f;

}  // namespace

// A lane restarts itself under this name, so it must come out the same each time: lane 3 gives
// "lane_3_Spawner".
std::string LaneTraffic::laneSequenceName(int k) { return fmt::format("lane_{}_Spawner", k); }

void LaneTraffic::remapRefs(const eng::CloneMap& map) {
  for (auto& point : carSpawnPoints) map.remap(point);
  for (auto& car : cars_Lane) map.remap(car);
  map.remap(s1);
}

LaneTraffic::Lane LaneTraffic::alongZ(int k, float travel) const {
  const glm::vec3 up{0, 0, travel}, down{0, 0, -travel};
  switch (k) {
    case 1:
      return {0, gitmeSuresi_1, gitmeSuresi_2, 180, up};
    case 2:
      return {1, gitmeSuresi_1, gitmeSuresi_2, 0, down};
    case 3:
      return {2, gitmeSuresi_3, gitmeSuresi_4, 180, up};
    case 4:
      return {3, gitmeSuresi_1, gitmeSuresi_4, 0, down};
    case 5:
      return {4, gitmeSuresi_5, gitmeSuresi_6, 180, up};
    default:
      return {5, gitmeSuresi_5, gitmeSuresi_6, 0, down};
  }
}

// carRoamStreet calls this again after starting its lanes. They build their Lane only when a car
// is due, so even the first car takes the new bounds.
void LaneTraffic::setTravelBounds(const std::array<int, 6>& bounds) {
  gitmeSuresi_1 = bounds[0];
  gitmeSuresi_2 = bounds[1];
  gitmeSuresi_3 = bounds[2];
  gitmeSuresi_4 = bounds[3];
  gitmeSuresi_5 = bounds[4];
  gitmeSuresi_6 = bounds[5];
}

int LaneTraffic::spawnCar(const Lane& l) {
  if (l.spawnPoint >= carSpawnPoints.size() || cars_Lane.empty()) return 0;
  const eng::Object* point = carSpawnPoints[l.spawnPoint].get();
  if (!point) return 0;
  eng::Scene& sc = scene();
  eng::Random& random = sc.random();
  // The bounds are passed as the lane gives them; the first is often the larger (see Random).
  const int travelTime = random.range(l.firstBound, l.secondBound);
  // The index needs the integer range to leave out its upper end: four templates give 0 to 3.
  const eng::Object* original = cars_Lane[std::size_t(random.range(0, int(cars_Lane.size())))].get();
  if (!original) return 0;
  const glm::vec3 from = point->position();
  eng::Object& car = sc.instantiate(*original, from, glm::quat(glm::radians(glm::vec3(0, l.yaw, 0))));
  car.setName(std::string(kCarName));
  car.setActive(true);
  // Linear easing holds one speed: 200 units in 10 s is 20 a second. Without tweens the car stays
  // at its spawn point until it is removed.
  if (eng::Tweens* tweens = sc.services().tweens)
    tweens->move(car, from + l.travel, float(travelTime), {.ease = eng::Ease::Linear});
  sc.destroy(car, float(travelTime) + kLingerAfterArrival);
  return travelTime;
}

void LaneTraffic::playHornRandom() { startSequence("playHornRandomNum", playHornRandomNum()); }

eng::Sequence LaneTraffic::playHornRandomNum() {
  eng::Random& random = scene().random();
  const eng::Store* store = scene().services().store;
  auto effectsOn = [store] { return store && store->get(keys::effectToggleStatus) == 0; };
  eng::Tweens* tweens = scene().services().tweens;
  if (eng::AudioSource* source = s1.get(); source && effectsOn()) {
    // The waits of a cycle come to at most 5.4 s (2.5 + 0.4 + 2.5), so the previous 15 s fade can
    // still be running and would fight the volume set next.
    if (tweens) tweens->kill(engineSoundVolTween_1);
    source->volume = engineStartVolume();
    if (!engineSound1.empty()) source->playOneShot(engineSound1, kEngineVolume);
    if (tweens) {
      // The fade may outlive the source, so both callbacks hold a reference and test it.
      const eng::Ref<eng::AudioSource> ref = s1;
      engineSoundVolTween_1 = tweens->value(
          source->object().ref(), [ref] { return ref ? ref->volume : 0.0f; },
          [ref](float v) {
            if (ref) ref->volume = v;
          },
          0, kEngineFadeTime, {.ease = eng::Ease::OutCubic});
    }
  }
  co_await eng::seconds(random.range(kPauseMin, kPauseMax));
  // Source and setting are read afresh, as either may have changed during the wait. With effects
  // off the cycle still turns over in silence.
  if (eng::AudioSource* source = s1.get(); source && effectsOn()) {
    // With no horn to pick the cycle ends here; the traffic goes on.
    if (hornSounds.empty()) co_return;
    source->playOneShot(hornSounds[std::size_t(random.range(0, int(hornSounds.size())))],
                        random.range(kHornVolumeMin, kHornVolumeMax));
    co_await eng::seconds(random.range(kAfterHornMin, kAfterHornMax));
  }
  co_await eng::seconds(random.range(kPauseMin, kPauseMax));
  startSequence("playHornRandomNum", playHornRandomNum());
}

}  // namespace game
