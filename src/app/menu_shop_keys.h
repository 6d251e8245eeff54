#pragma once
// Store keys of the menu's shops of the tank and combat games; the per-category settings and lock
// keys are built from the table in match_settings_table.h.
#include "engine/platform/store.h"

namespace game::menu::keys {

using eng::Key;

inline constexpr Key<std::string> combatGameMap{"combatGameMap"};  // the chosen combat map, as text
/// Maps bought with gold, +1 a purchase; the cups read them.
inline constexpr Key<int> tankMapBoughtCount{"tankMapBoughtCount"};
inline constexpr Key<int> combatMapBoughtCount{"combatMapBoughtCount"};

}  // namespace game::menu::keys
