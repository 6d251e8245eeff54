#include "games/street/car_roam_street.h"

#include <array>

#include "engine/scene/scene.h"
#include "games/street/street_exit_bus.h"

namespace game {
namespace {

// The slow lane set, which replaces the fields after the lanes have drawn their first waits.
constexpr float kSlowTimer1 = 5.05f, kSlowTimer2 = 7.75f;
constexpr std::array<int, 6> kSlowTravel{18, 17, 16, 15, 16, 14};
// The pause after each spawn, before the next cycle's wait.
constexpr float kAfterSpawnMin = 1, kAfterSpawnMax = 1.05f;

}  // namespace

carRoamStreet::carRoamStreet() {
  setTravelBounds({14, 13, 13, 12, 11, 10});
  timer_1 = 1.05f;
  timer_2 = 1.75f;
}

carRoamStreet::Lane carRoamStreet::lane(int k) const { return alongZ(k, kTravel); }

void carRoamStreet::start() {
  playHornRandom();
  const int lanes = spawnerType == 0 ? 6 : spawnerType == 1 || spawnerType == 2 ? 4 : 0;
  // Each lane draws its first wait now, from the fields as the scene left them.
  for (int k = 1; k <= lanes; ++k) startSequence(laneSequenceName(k), laneSpawner(k));
  if (spawnerType == 2) {
    timer_1 = kSlowTimer1;
    timer_2 = kSlowTimer2;
    setTravelBounds(kSlowTravel);
  }
  if (scene().name() == kStreetMap) {
    eng::Object* flashers = scene().find(kFlashersName);
    _4Flashers = flashers ? flashers->ref() : eng::Ref<eng::Object>();
    startSequence("exitBusLights", exitBusLights());
  }
}

void carRoamStreet::remapRefs(const eng::CloneMap& map) {
  LaneTraffic::remapRefs(map);
  map.remap(_4Flashers);
}

eng::Sequence carRoamStreet::laneSpawner(int k) {
  eng::Random& random = scene().random();
  co_await eng::seconds(random.range(timer_1, timer_2));
  spawnCar(k);
  co_await eng::seconds(random.range(kAfterSpawnMin, kAfterSpawnMax));
  startSequence(laneSequenceName(k), laneSpawner(k));
}

void carRoamStreet::spawnCar(int laneNumber) { LaneTraffic::spawnCar(lane(laneNumber)); }

eng::Sequence carRoamStreet::exitBusLights() {
  return blinkExitBusLights(*this, _4Flashers, busFlasherFadeTime);
}

}  // namespace game
