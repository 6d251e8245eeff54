// The shot, the magazine and its reload.
#include <string>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/loaded_bullet.h"
#include "games/guns/magazine.h"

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

void CombatController::updateAmmoUI() { guns::spendRound(*this, tankActive); }

eng::Sequence CombatController::tankAmmoReload() { return guns::reloadRound(*this, tankActive); }

}  // namespace game
