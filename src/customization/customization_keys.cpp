/*
 * Builds the store keys of jerseys and hats and keeps the lock flags in the store and in memory in
 * step. A key joins a prefix for the kind of wear with a word for the slot, so changing either
 * would orphan values already saved. A panel's flags come from loadLocks, and unlockForAll then
 * updates both sides.
 */
#include "customization/customization_keys.h"

#include <fmt/format.h>

namespace game::customization {
namespace {

std::string_view prefix(Wear wear) { return wear == Wear::Jersey ? "sira_" : "sira2_"; }
std::string_view lockPrefix(Wear wear) {
  return wear == Wear::Jersey ? "formalarLockStatus" : "sapkalarLockStatus";
}

}  // namespace

std::string equippedKey(Wear wear, Slot slot) {
  return fmt::format("{}{}", prefix(wear), kSlotWords[index(slot)]);
}

std::string browsedKey(Wear wear, Slot slot) { return equippedKey(wear, slot) + "2"; }

std::string lockKey(Wear wear, Slot slot, int item) {
  return fmt::format("{}{}{}", lockPrefix(wear), kLockWords[index(slot)], item);
}

std::string matchHatKey(Slot slot) {
  return fmt::format("HeadCust_4_Player_sira2_{}", kSlotWords[index(slot)]);
}

LockFlags loadLocks(eng::Store& store, Wear wear, int items, const eng::Key<int>& marker) {
  if (store.get(marker) == 0) {
    for (Slot slot : kSlots)
      for (int i = 0; i < items; ++i)
        if (const std::string key = lockKey(wear, slot, i); !store.has(key))
          store.setInt(key, i == 0 ? 0 : 1);
    store.set(marker, 1);
  }
  LockFlags flags;
  for (Slot slot : kSlots) {
    // New elements are false, meaning open, and the loop starts at 1, so item 0 stays open
    // whatever its key holds.
    flags[index(slot)].resize(static_cast<std::size_t>(items));
    // Item 0 is open from the start; a key of another type than a whole number stays locked.
    for (int i = 1; i < items; ++i) {
      const std::string key = lockKey(wear, slot, i);
      flags[index(slot)][static_cast<std::size_t>(i)] =
          store.typeOf(key) != eng::Store::Type::Int || store.getInt(key) != 0;
    }
  }
  return flags;
}

void unlockForAll(eng::Store& store, Wear wear, int item, int items, LockFlags& flags) {
  if (item < 0 || item >= items) return;
  for (Slot slot : kSlots) {
    store.setInt(lockKey(wear, slot, item), 0);
    auto& f = flags[index(slot)];
    // The flags may be shorter than items, or still empty before loadLocks; the store is written
    // either way.
    if (static_cast<std::size_t>(item) < f.size()) f[static_cast<std::size_t>(item)] = false;
  }
}

int storedItem(const eng::Store& store, const std::string& key, int range) {
  const int k = store.getInt(key);
  return k >= 0 && k < range ? k : 0;
}

void browseEquipped(eng::Store& store, Wear wear) {
  // Hats use the full count of 20 here, so a browsed hat can be 13 to 19; a hat panel whose set is
  // shorter shows hat 0 for it.
  const int range = wear == Wear::Jersey ? kJerseyCount : kHatCount;
  for (Slot slot : kSlots)
    store.setInt(browsedKey(wear, slot), storedItem(store, equippedKey(wear, slot), range));
}

}  // namespace game::customization
