#pragma once
// The magazine that a gun or a one-button tank fires from: `currentAmmoCount` rounds, pip k of
// `ammoUIs` showing while the count is above k. A shot spends a round and (re)starts the reload,
// which puts one round back every `tankAmmoReloadSpeed` seconds until the magazine is full; each
// shot restarts the reload's wait. Nothing is spent or refilled while the gun's `active` flag is
// clear. The reload runs as the gun's timed sequence "tankAmmoReload".
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace game::guns {

inline constexpr std::string_view kReload = "tankAmmoReload";

template <class Gun>
void showPip(Gun& gun, int k, bool shown) {
  if (k < 0 || k >= int(gun.ammoUIs.size())) return;
  if (eng::Object* pip = gun.ammoUIs[std::size_t(k)].get()) pip->setActive(shown);
}

template <class Gun>
eng::Sequence reloadRound(Gun& gun, const bool& active) {
  const int full = int(gun.ammoUIs.size());
  if (!active) co_return;
  if (gun.currentAmmoCount == full) co_await eng::nextFrame();
  co_await eng::seconds(gun.tankAmmoReloadSpeed);
  if (gun.currentAmmoCount >= 0 && gun.currentAmmoCount < full) showPip(gun, gun.currentAmmoCount++, true);
  if (gun.currentAmmoCount >= 1 && gun.currentAmmoCount < full && active)
    gun.startSequence(kReload, reloadRound(gun, active));
  co_await eng::nextFrame();
}

template <class Gun>
void spendRound(Gun& gun, const bool& active) {
  const int full = int(gun.ammoUIs.size());
  if (!active) return;
  if (gun.currentAmmoCount == full) {
    showPip(gun, --gun.currentAmmoCount, false);
    gun.startSequence(kReload, reloadRound(gun, active));
  } else if (gun.currentAmmoCount >= 1 && gun.currentAmmoCount < full) {
    showPip(gun, --gun.currentAmmoCount, false);
    gun.stopSequence(kReload);
    gun.startSequence(kReload, reloadRound(gun, active));
  }
}

}  // namespace game::guns
