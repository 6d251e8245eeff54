// The shot, the magazine and its reload.
#include <string>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/loaded_bullet.h"

namespace game {
namespace {

constexpr float kTanksPersonVolume = 0.5f;

}  // namespace

void CombatController::autoShoot() { shoot(ShotBy::Bot); }

void CombatController::shoot(ShotBy by) {
  if (by == ShotBy::Bot && (matchOver() || !ragdollAlive())) return;
  eng::AudioSource* source = s.get();
  if (currentAmmoCount <= 0) {
    if (effectsOn() && source) source->playOneShot(tankNoAmmo);
    return;
  }
  if (!guns::isGunName(tankName)) return;
  guns::fireLoadedBullet(
      object(), {bulletPrefab, tankBarrel.get(), shootParticle.get(), tankBulletScale, TankBulletShootPower});
  if (effectsOn() && source) {
    // A person's shot sounds on the two gun maps only, at half volume on the tanks map; a bot's
    // shot sounds wherever it is fired.
    const std::string type = scene().services().store->get(keys::gameType);
    if (by == ShotBy::Bot || type == guns::kCombatMap)
      source->playOneShot(tankFiring);
    else if (type == guns::kTanksMap)
      source->playOneShot(tankFiring, kTanksPersonVolume);
  }
  updateAmmoUI();
}

void CombatController::showPip(int k, bool shown) {
  if (k < 0 || k >= kMagazine) return;
  if (eng::Object* pip = ammoUIs[static_cast<std::size_t>(k)].get()) pip->setActive(shown);
}

void CombatController::updateAmmoUI() {
  if (!tankActive) return;
  if (currentAmmoCount == kMagazine) {
    showPip(--currentAmmoCount, false);
    startSequence("tankAmmoReload", tankAmmoReload());
  } else if (currentAmmoCount >= 1 && currentAmmoCount < kMagazine) {
    // Each shot restarts the reload's wait.
    showPip(--currentAmmoCount, false);
    stopSequence("tankAmmoReload");
    startSequence("tankAmmoReload", tankAmmoReload());
  }
}

eng::Sequence CombatController::tankAmmoReload() {
  if (!tankActive) co_return;
  if (currentAmmoCount == kMagazine) co_await eng::nextFrame();
  co_await eng::seconds(tankAmmoReloadSpeed);
  if (currentAmmoCount >= 0 && currentAmmoCount < kMagazine) showPip(currentAmmoCount++, true);
  if (currentAmmoCount >= 1 && currentAmmoCount < kMagazine && tankActive)
    startSequence("tankAmmoReload", tankAmmoReload());
  co_await eng::nextFrame();
}

}  // namespace game
