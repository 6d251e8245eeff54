#pragma once
// Store keys that only the match controller writes.
#include <array>

#include "engine/platform/store.h"

namespace game::match::keys {

using eng::Key;

/// One-button control for the older arena types: written 1 at every match start.
inline constexpr std::array<Key<int>, 4> kOneButtonControls{{{"Tanks_JoystickController"},
                                                             {"Combat_JoystickController"},
                                                             {"ShootingRange_JoystickController"},
                                                             {"WarShips_JoystickController"}}};
/// Tells the menu to reopen the tournament fixture on its next start.
inline constexpr Key<int> isItAlreadyDone_aTournamentModeGame{"isItAlreadyDone_aTournamentModeGame"};

/// Rematches left for one person; a rewarded video adds two.
inline constexpr Key<int> localPlayer_RematchAvailableCount{"localPlayer_RematchAvailableCount"};
/// How often a match was left for the menu before its end; every third may show an interstitial.
inline constexpr Key<int> returnMenuCount{"returnMenuCount"};

}  // namespace game::match::keys
