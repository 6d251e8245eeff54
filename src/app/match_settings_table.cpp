/*
 * Puts together store keys and scene object names from one table of three games. The game index
 * counts from 0 and the category from 1, and neither is checked, so callers must stay within the
 * table.
 */
#include "app/match_settings_table.h"

#include <fmt/format.h>

namespace game::shop {
namespace {

const Category kSpeed{"ForwardSpeed", "Speed", "SpeedBar", "SpeedButton"};
const Category kRotate{"RotateSpeed", "Rotate", "RotateBar", "RotateButton"};
const Category kSize{"Size", "Size", "SizeBar", "SizeButton"};
const Category kReload{"ReloadTime", "ReloadTime", "ReloadTimeBar", "ReloadButton"};

// Category 4 is element 3, the reload row. Sumo has three rows, so 3 is its highest category.
const Category& at(int game, int category) {
  return settingsGames()[static_cast<std::size_t>(game)].categories[static_cast<std::size_t>(category - 1)];
}

std::string_view prefix(int game) { return settingsGames()[static_cast<std::size_t>(game)].keyPrefix; }
std::string_view name(int game) { return settingsGames()[static_cast<std::size_t>(game)].name; }

}  // namespace

// The order must follow SettingsGame, whose values index this array.
const std::array<GameSettings, 3>& settingsGames() {
  static const std::array<GameSettings, 3> games{{
      {"Tanks", "Tank", "tank", {kSpeed, kRotate, kSize, kReload}},
      {"Sumos", "Sumo", "sumo", {kSpeed, kRotate, kSize}},
      {"Combat", "Combat", "combat", {kSpeed, kRotate, kSize, kReload}},
  }};
  return games;
}

std::string listKey(int game, int category) {
  return fmt::format("{}{}", prefix(game), at(game, category).list);
}
// Locks go by number, not by list name: game 2, category 4 gives "combatSettings_4LockStatus".
std::string lockKey(int game, int category) {
  return fmt::format("{}Settings_{}LockStatus", prefix(game), category);
}
// Object names take the capitalized name, keys the lower-case prefix: game 0, category 2, slot 3
// gives "setTank3Rotate".
std::string holderName(int game, int category, int slot) {
  return fmt::format("set{}{}{}", name(game), slot, at(game, category).holder);
}
std::string barName(int game, int category) {
  return fmt::format("{}{}", prefix(game), at(game, category).bar);
}
std::string categoryButtonName(int game, int category) {
  return fmt::format("set{}{}", name(game), at(game, category).button);
}
std::string mapLockKey(int game, int map) { return fmt::format("{}Map_{}LockStatus", prefix(game), map); }

}  // namespace game::shop
