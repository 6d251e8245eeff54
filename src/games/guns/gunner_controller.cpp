/*
 * Fires a turret from a sequence that start() begins and that renews itself; the developer key in
 * update() adds shots without shifting that rhythm.
 */
#include "games/guns/gunner_controller.h"

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/guns/loaded_bullet.h"

namespace game {
namespace {

constexpr float kShotEvery = 2;

}  // namespace

void GunnerController::start() { startSequence("gunnerShootNum", gunnerShootNum()); }

void GunnerController::remapRefs(const eng::CloneMap& map) {
  map.remap(bulletPrefab);
  map.remap(tankBarrel);
  map.remap(shootParticle);
  map.remap(s);
}

void GunnerController::update() {
  const eng::Input* input = scene().services().input;
  if (input && input->keyDown("A") && object().name() == kDeveloperName) gunnerShoot();
}

void GunnerController::gunnerShoot() {
  guns::fireLoadedBullet(
      object(), {bulletPrefab, tankBarrel.get(), shootParticle.get(), tankBulletScale, TankBulletShootPower});
  // The bullet is already on its way here, so a missing audio source or effects switched off cost
  // only the sound.
  eng::AudioSource* source = s.get();
  if (source && scene().services().store->get(keys::effectToggleStatus) == 0) source->playOneShot(tankFiring);
}

eng::Sequence GunnerController::gunnerShootNum() {
  gunnerShoot();
  co_await eng::seconds(kShotEvery);
  // Renewed as the last step, so one sequence of this name waits at a time.
  startSequence("gunnerShootNum", gunnerShootNum());
}

}  // namespace game
