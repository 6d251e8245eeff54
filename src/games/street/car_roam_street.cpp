#include "games/street/car_roam_street.h"

#include <array>

#include "engine/scene/scene.h"

namespace game {
namespace {

// The slow lane set, which replaces the fields after the lanes have drawn their first waits.
constexpr float kSlowTimer1 = 5.05f, kSlowTimer2 = 7.75f;
constexpr std::array<int, 6> kSlowTravel{18, 17, 16, 15, 16, 14};
// The pause after each spawn, before the next cycle's wait.
constexpr float kAfterSpawnMin = 1, kAfterSpawnMax = 1.05f;

}  // namespace

carRoamStreet::carRoamStreet() {
  gitmeSuresi_1 = 14;
  gitmeSuresi_2 = 13;
  gitmeSuresi_3 = 13;
  gitmeSuresi_4 = 12;
  gitmeSuresi_5 = 11;
  gitmeSuresi_6 = 10;
  timer_1 = 1.05f;
  timer_2 = 1.75f;
}

carRoamStreet::Lane carRoamStreet::lane(int k) const {
  // Odd lanes drive toward +z, even ones toward -z. Lane 4 takes its first bound from lane 1's.
  const glm::vec3 up{0, 0, kTravel}, down{0, 0, -kTravel};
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

void carRoamStreet::start() {
  playHornRandom();
  const int lanes = spawnerType == 0 ? 6 : spawnerType == 1 || spawnerType == 2 ? 4 : 0;
  // Each lane draws its first wait now, from the fields as the scene left them.
  for (int k = 1; k <= lanes; ++k) startSequence(laneSequenceName(k), laneSpawner(k));
  if (spawnerType == 2) {
    timer_1 = kSlowTimer1;
    timer_2 = kSlowTimer2;
    gitmeSuresi_1 = kSlowTravel[0];
    gitmeSuresi_2 = kSlowTravel[1];
    gitmeSuresi_3 = kSlowTravel[2];
    gitmeSuresi_4 = kSlowTravel[3];
    gitmeSuresi_5 = kSlowTravel[4];
    gitmeSuresi_6 = kSlowTravel[5];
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
  co_await eng::seconds(busFlasherFadeTime);
  if (eng::Object* flashers = _4Flashers.get()) flashers->setActive(false);
  co_await eng::seconds(busFlasherFadeTime);
  if (eng::Object* flashers = _4Flashers.get()) flashers->setActive(true);
  startSequence("exitBusLights", exitBusLights());
}

}  // namespace game
