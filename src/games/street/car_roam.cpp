/*
 * Drives two cars to and fro along z and sounds a horn on each leg, with the same two coroutines
 * serving both. car(n) gathers one car's members, tween handles and sequence names into a view,
 * and writes through it reach the component's own fields. A yurume() run waits, starts the horn
 * and the move, flips the direction, waits out the travel, starts the turn and finally starts its
 * successor, so the drive continues until a run finds its car missing.
 */
#include "games/street/car_roam.h"

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kStartWaitMin = 0, kStartWaitMax = 2;
constexpr float kTurnTime = 1;
// The honk: the engine, a pause, the horn with the light on, a short pause, the light off.
constexpr float kSourceVolume = 0.25f, kEngineVolume = 0.3f, kEngineFadeTime = 15;
constexpr float kPauseMin = 1.5f, kPauseMax = 2.5f;
constexpr float kHornVolumeMin = 0.5f, kHornVolumeMax = 0.75f;
constexpr float kLightMin = 0.1f, kLightMax = 0.4f;

}  // namespace

carRoam::Car carRoam::car(int n) {
  // Any number other than 1 selects the second car.
  if (n == 1)
    return {arac1,
            carLight_1,
            s1,
            engineSound1,
            arac1PosTween,
            arac1RotTween,
            engineSoundVolTween_1,
            yon1,
            -kStep,
            eng::Ease::InOutBack,
            "arac1YurumeNum",
            "playHornRandomNum"};
  return {arac2,
          carLight_2,
          s2,
          engineSound2,
          arac2PosTween,
          arac2RotTween,
          engineSoundVolTween_2,
          yon2,
          kStep,
          eng::Ease::Linear,
          "arac2YurumeNum",
          "playHornRandomNum2"};
}

void carRoam::start() {
  for (int n : {1, 2}) startSequence(car(n).moveName, yurume(n));
}

void carRoam::remapRefs(const eng::CloneMap& map) {
  map.remap(arac1);
  map.remap(arac2);
  map.remap(carLight_1);
  map.remap(carLight_2);
  map.remap(s1);
  map.remap(s2);
}

void carRoam::playHornRandom() { startSequence(car(1).hornName, horn(1)); }
void carRoam::playHornRandom2() { startSequence(car(2).hornName, horn(2)); }

eng::Sequence carRoam::yurume(int n) {
  eng::Scene& sc = scene();
  eng::Random& random = sc.random();
  // This wait opens every leg, not just the first, and the turn begun at the end of the last leg
  // plays during it.
  co_await eng::seconds(random.range(kStartWaitMin, kStartWaitMax));
  const Car c = car(n);
  eng::Object* o = c.car.get();
  if (!o) co_return;  // a missing car stops only its own drive
  // The same whole number of seconds times both the move and the wait after it, so the turn begins
  // when the move is due to end.
  const int travelTime = random.range(gitmeSuresi_1, gitmeSuresi_2);
  n == 1 ? playHornRandom() : playHornRandom2();
  // The two cars hold opposite signs in stepWhileTrue, so equal flags send them opposite ways.
  const float step = c.way ? c.stepWhileTrue : -c.stepWhileTrue;
  // The target is measured from where the car stands now, and its height is set to 0 whatever the
  // car's own.
  const glm::vec3 from = o->position();
  eng::Tweens* tweens = sc.services().tweens;
  if (tweens)
    c.move = tweens->move(*o, {from.x, 0, from.z + step}, float(travelTime), {.ease = eng::Ease::Linear});
  // Flipped already for the next leg; the turn below therefore goes by step, which still holds
  // this leg's direction.
  c.way = !c.way;
  co_await eng::seconds(float(travelTime));
  // Round for the next move: nose toward +z after a move toward -z, and the other way.
  if (eng::Object* arrived = c.car.get(); arrived && tweens)
    c.turn = tweens->rotate(*arrived, glm::quat(glm::radians(glm::vec3(0, step < 0 ? 0 : 180, 0))), kTurnTime,
                            {.ease = c.turnEase});
  startSequence(c.moveName, yurume(n));
}

eng::Sequence carRoam::horn(int n) {
  eng::Scene& sc = scene();
  eng::Random& random = sc.random();
  const eng::Store* store = sc.services().store;
  // A lambda, since the setting is read again after the pause: effects switched off meanwhile also
  // cancel the horn and the light.
  auto effectsOn = [store] { return store && store->get(keys::effectToggleStatus) == 0; };
  eng::Tweens* tweens = sc.services().tweens;
  {
    const Car c = car(n);
    if (eng::AudioSource* source = c.source.get(); source && effectsOn()) {
      // An earlier fade can still be running, as it lasts 15 s; left alive, it would go on writing
      // over the volume set next.
      if (tweens) tweens->kill(c.fade);
      source->volume = kSourceVolume;
      if (!c.engine.empty()) source->playOneShot(c.engine, kEngineVolume);
      if (tweens) {
        // The fade outlives this block, so its lambdas hold a reference they test at each use
        // instead of a raw pointer.
        const eng::Ref<eng::AudioSource> ref = c.source;
        // Fades from the volume just set down to 0, fast at first: after 2 s it is near 0.25 x
        // (13/15)^3, about 0.16.
        c.fade = tweens->value(
            source->object().ref(), [ref] { return ref ? ref->volume : 0.0f; },
            [ref](float v) {
              if (ref) ref->volume = v;
            },
            0, kEngineFadeTime, {.ease = eng::Ease::OutCubic});
      }
    }
  }
  co_await eng::seconds(random.range(kPauseMin, kPauseMax));
  // Silenced, or with no horn to pick, the light stays dark.
  if (!effectsOn() || hornSounds.empty()) co_return;
  const Car c = car(n);
  if (eng::Object* light = c.light.get()) light->setActive(true);
  if (eng::AudioSource* source = c.source.get())
    source->playOneShot(hornSounds[std::size_t(random.range(0, int(hornSounds.size())))],
                        random.range(kHornVolumeMin, kHornVolumeMax));
  co_await eng::seconds(random.range(kLightMin, kLightMax));
  // Done without asking for the effects setting again, so a light that was lit goes out even if
  // the sound was switched off meanwhile.
  if (eng::Object* light = c.light.get()) light->setActive(false);
}

}  // namespace game
