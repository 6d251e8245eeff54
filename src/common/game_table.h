#pragma once
// The contract between the menu, the modes and the game scenes: every game's id, scene name and
// scene index.
#include <optional>
#include <span>
#include <string_view>

namespace game {

struct GameInfo {
  int id;
  std::string_view sceneName;  // the value handed over in `gameType`
  int sceneIndex;
  std::string_view title;  // the text key of its display name
};

/// Scene index 0 is the menu.
inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kPartyGameId = 99;
inline constexpr std::string_view kPartySceneName = "_234Players_Map_99_Party";

/// The 21 games and the party board, in id order: courses 1-9, games 55-66, the board 99.
std::span<const GameInfo> gameTable();
/// Championships and tournaments use the same table without the board.
std::optional<GameInfo> gameById(int id);
std::optional<GameInfo> gameBySceneName(std::string_view sceneName);
bool isCourse(int id);
bool isCourseScene(std::string_view sceneName);

}  // namespace game
