#include "games/street/car_roam_street.h"

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// The slow lane set, which replaces the fields after the lanes have drawn their first waits.
constexpr float kSlowTimer1 = 5.05f, kSlowTimer2 = 7.75f;
constexpr std::array<int, 6> kSlowTravel{18, 17, 16, 15, 16, 14};
// The pause after each spawn, before the next cycle's wait.
constexpr float kAfterSpawnMin = 1, kAfterSpawnMax = 1.05f;
/// A car is removed this long after it arrives.
constexpr float kLingerAfterArrival = 2;

// The horn cycle: the engine, a pause, a horn, a pause.
constexpr float kEngineVolume = 0.2f, kEngineFadeTime = 15;
constexpr float kPauseMin = 1.5f, kPauseMax = 2.5f;
constexpr float kHornVolumeMin = 0.5f, kHornVolumeMax = 0.75f;
constexpr float kAfterHornMin = 0.1f, kAfterHornMax = 0.4f;

}  // namespace

std::string carRoamStreet::sequenceName(int k) { return fmt::format("lane_{}_Spawner", k); }

carRoamStreet::Lane carRoamStreet::lane(int k) const {
  // Odd lanes drive toward +z, even ones toward -z. Lane 4 takes its first bound from lane 1's.
  switch (k) {
    case 1:
      return {0, gitmeSuresi_1, gitmeSuresi_2, 180, 1};
    case 2:
      return {1, gitmeSuresi_1, gitmeSuresi_2, 0, -1};
    case 3:
      return {2, gitmeSuresi_3, gitmeSuresi_4, 180, 1};
    case 4:
      return {3, gitmeSuresi_1, gitmeSuresi_4, 0, -1};
    case 5:
      return {4, gitmeSuresi_5, gitmeSuresi_6, 180, 1};
    default:
      return {5, gitmeSuresi_5, gitmeSuresi_6, 0, -1};
  }
}

void carRoamStreet::start() {
  playHornRandom();
  const int lanes = spawnerType == 0 ? 6 : spawnerType == 1 || spawnerType == 2 ? 4 : 0;
  // Each lane draws its first wait now, from the fields as the scene left them.
  for (int k = 1; k <= lanes; ++k) startSequence(sequenceName(k), laneSpawner(k));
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
  for (auto& point : carSpawnPoints) map.remap(point);
  for (auto& car : cars_Lane) map.remap(car);
  map.remap(s1);
  map.remap(_4Flashers);
}

eng::Sequence carRoamStreet::laneSpawner(int k) {
  eng::Random& random = scene().random();
  co_await eng::seconds(random.range(timer_1, timer_2));
  spawnCar(k);
  co_await eng::seconds(random.range(kAfterSpawnMin, kAfterSpawnMax));
  startSequence(sequenceName(k), laneSpawner(k));
}

void carRoamStreet::spawnCar(int laneNumber) {
  const Lane l = lane(laneNumber);
  if (l.spawnPoint >= int(carSpawnPoints.size()) || cars_Lane.empty()) return;
  const eng::Object* point = carSpawnPoints[l.spawnPoint].get();
  if (!point) return;
  eng::Scene& sc = scene();
  eng::Random& random = sc.random();
  // The bounds are passed as the lane gives them; the first is often the larger (see Random).
  const int travelTime = random.range(l.firstBound, l.secondBound);
  const eng::Object* original = cars_Lane[random.range(0, int(cars_Lane.size()))].get();
  if (!original) return;
  const glm::vec3 from = point->position();
  eng::Object& car = sc.instantiate(*original, from, glm::quat(glm::radians(glm::vec3(0, l.yaw, 0))));
  car.setName(std::string(kCarName));
  car.setActive(true);
  if (eng::Tweens* tweens = sc.services().tweens)
    tweens->move(car, from + glm::vec3(0, 0, l.direction * kTravel), float(travelTime),
                 {.ease = eng::Ease::Linear});
  sc.destroy(car, float(travelTime) + kLingerAfterArrival);
}

void carRoamStreet::playHornRandom() { startSequence("playHornRandomNum", playHornRandomNum()); }

eng::Sequence carRoamStreet::playHornRandomNum() {
  eng::Random& random = scene().random();
  const eng::Store* store = scene().services().store;
  auto effectsOn = [store] { return store && store->get(keys::effectToggleStatus) == 0; };
  eng::Tweens* tweens = scene().services().tweens;
  if (eng::AudioSource* source = s1.get(); source && effectsOn()) {
    if (tweens) tweens->kill(engineSoundVolTween_1);
    source->volume = 1;
    if (!engineSound1.empty()) source->playOneShot(engineSound1, kEngineVolume);
    if (tweens) {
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
  if (eng::AudioSource* source = s1.get(); source && effectsOn()) {
    // With no horn to pick the cycle ends here; the traffic goes on.
    if (hornSounds.empty()) co_return;
    source->playOneShot(hornSounds[random.range(0, int(hornSounds.size()))],
                        random.range(kHornVolumeMin, kHornVolumeMax));
    co_await eng::seconds(random.range(kAfterHornMin, kAfterHornMax));
  }
  co_await eng::seconds(random.range(kPauseMin, kPauseMax));
  startSequence("playHornRandomNum", playHornRandomNum());
}

eng::Sequence carRoamStreet::exitBusLights() {
  co_await eng::seconds(busFlasherFadeTime);
  if (eng::Object* flashers = _4Flashers.get()) flashers->setActive(false);
  co_await eng::seconds(busFlasherFadeTime);
  if (eng::Object* flashers = _4Flashers.get()) flashers->setActive(true);
  startSequence("exitBusLights", exitBusLights());
}

}  // namespace game
