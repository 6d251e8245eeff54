#pragma once
// The names that tie the match-settings panels of the tank, sumo and combat games to their store
// keys: one table, read by the menu's operations and by the scene that builds the panels.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::shop {

/// The games, by the index that the menu's shop operations take.
enum SettingsGame : int { kTank = 0, kSumo = 1, kCombat = 2 };

/// One slider row: forward speed, turning speed, size or reload time.
struct Category {
  std::string_view list;    // after the game's key prefix: "tankForwardSpeed"
  std::string_view holder;  // after "set<Game><slot>": "setTank3Speed"
  std::string_view bar;     // the slider child, after the prefix: "tankSpeedBar"
  std::string_view button;  // after "set<Game>": "setTankSpeedButton"
};

struct GameSettings {
  std::string_view gameType;   // the only `gameType` for which the panel shows its rows
  std::string_view name;       // as in the holders' names: "Tank"
  std::string_view keyPrefix;  // as in the keys: "tank"
  std::vector<Category> categories;
};

inline constexpr int kSlots = 4;
inline constexpr int kCategoryPrice = 200;
/// Maps 2 to 6 are sold; map 1 is free.
inline constexpr int kFirstSoldMap = 2, kLastMap = 6;

const std::array<GameSettings, 3>& settingsGames();

// Built names. `category` and `slot` count from 1.
std::string listKey(int game, int category);
std::string lockKey(int game, int category);
std::string holderName(int game, int category, int slot);
std::string barName(int game, int category);
std::string categoryButtonName(int game, int category);
/// The map keys of the two map shops (tank and combat): "tankMap_3LockStatus".
std::string mapLockKey(int game, int map);

}  // namespace game::shop
