#pragma once
// The customization words of the four slots and the store keys that keep each slot's jerseys and
// hats: the equipped item (worn in matches), the browsed item (on the preview while a panel is
// open) and a lock flag per item that a purchase clears for all four slots at once.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/platform/store.h"

namespace game::customization {

/// What a panel dresses. Jerseys live under "sira_", hats under "sira2_".
enum class Wear { Jersey, Hat };

inline constexpr int kJerseyCount = 40;
inline constexpr int kHatCount = 20;       // hat 0 is no hat
inline constexpr int kShortHatCount = 13;  // the short panels show hats 0 to 12

/// The slot words do not follow the colours: `blueguard` is player 2, who plays red.
inline constexpr std::array<std::string_view, 4> kSlotWords{"bluepivot", "blueguard", "redpivot", "redguard"};
inline constexpr std::array<std::string_view, 4> kLockWords{"BluePivot", "BlueGuard", "RedPivot", "RedGuard"};

std::string equippedKey(Wear wear, Slot slot);        // sira_bluepivot, sira2_blueguard, ...
std::string browsedKey(Wear wear, Slot slot);         // the same with a trailing 2
std::string lockKey(Wear wear, Slot slot, int item);  // formalarLockStatusRedGuard7, sapkalarLockStatus...
/// The hat that players 2 to 4 wear in the current match (player 1 has none: it wears its own).
std::string matchHatKey(Slot slot);  // HeadCust_4_Player_sira2_blueguard

/// The customization keys, with the shared ones of common/keys.h seen through them too.
namespace keys {
using namespace game::keys;
using eng::Key;
inline constexpr Key<int> FirstLogin{"FirstLogin"};                    // jersey lock defaults written
inline constexpr Key<int> FirstLogin_Hats{"FirstLogin_Hats"};          // hat lock defaults, by the hat panel
inline constexpr Key<int> FirstLogin_2{"FirstLogin_2"};                // the same, by a short hat panel
inline constexpr Key<int> sira_customizePanel{"sira_customizePanel"};  // the tab a panel opens on
inline constexpr Key<int> customizationType{"customizationType"};      // 0 jerseys, 1 hats, 2, 3
inline constexpr Key<int> customizeInputMode{"customizeInputMode"};    // 1 opened from the menu itself
inline constexpr Key<int> customizationType_1Tutorial{"customizationType_1Tutorial"};
inline constexpr Key<int> customizeUniformBoughtCount{"customizeUniformBoughtCount"};
inline constexpr Key<int> _234PlayersGameMode{"_234PlayersGameMode"};
}  // namespace keys

/// The lock flags of every slot, true for locked, `items` per slot.
using LockFlags = std::array<std::vector<bool>, 4>;

/// Writes the first-run lock defaults (item 0 open, the rest locked) for every key of `items`
/// that does not exist yet, and the marker; then loads the flags from the keys, which a first run
/// has just written too. Keys that exist are never overwritten: a first run of one panel must
/// not lock again what another panel sold, and a lock key holding anything but 0 reads locked.
LockFlags loadLocks(eng::Store& store, Wear wear, int items, const eng::Key<int>& marker);

/// Clears the lock of `item` for all four slots, in the store and in `flags`. An item outside
/// 0..items-1 unlocks nothing.
void unlockForAll(eng::Store& store, Wear wear, int item, int items, LockFlags& flags);

/// A stored index within 0..range-1, or item 0 for anything else (a value written by hand, or of
/// another type, which the store reads as 0).
int storedItem(const eng::Store& store, const std::string& key, int range);

/// Every slot's browsed item set to the equipped one, as a panel opens: an equipped value out of
/// range (a damaged save) is browsed, and so later worn, as item 0.
void browseEquipped(eng::Store& store, Wear wear);

}  // namespace game::customization
