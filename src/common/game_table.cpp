/*
 * Holds the fixed list of games and answers lookups by id or scene name with a linear scan. A
 * lookup returns a copy of the entry, or nullopt when nothing matches, so callers must test the
 * result.
 */
#include "common/game_table.h"

#include <array>

namespace game {
namespace {

// Id and scene index differ after the courses: id 55 is scene 10 and id 99 is scene 22. The size
// is written out, so adding a game means raising 22 as well.
constexpr std::array<GameInfo, 22> kGames{{
    {1, "_1Player_Map_1", 1, "game.course1"},
    {2, "_1Player_Map_2", 2, "game.course2"},
    {3, "_1Player_Map_3", 3, "game.course3"},
    {4, "_1Player_Map_4", 4, "game.course4"},
    {5, "_1Player_Map_5", 5, "game.course5"},
    {6, "_1Player_Map_6", 6, "game.course6"},
    {7, "_1Player_Map_7", 7, "game.course7"},
    {8, "_1Player_Map_8", 8, "game.course8"},
    {9, "_1Player_Map_9", 9, "game.course9"},
    {55, "_234Players_Map_1_Soccer", 10, "game.soccer"},
    {56, "_234Players_Map_2_Combat", 11, "game.combat"},
    {57, "_234Players_Map_3_Tanks", 12, "game.tanks"},
    {58, "_234Players_Map_4_Chicken", 13, "game.chicken"},
    {59, "_234Players_Map_5_PushCars", 14, "game.pushcars"},
    {60, "_234Players_Map_6_RunAway", 15, "game.runaway"},
    {61, "_234Players_Map_7_Racing", 16, "game.racing"},
    {62, "_234Players_Map_8_MotoCross", 17, "game.motocross"},
    {63, "_234Players_Map_9_Street", 18, "game.street"},
    {64, "_234Players_Map_10_KnockOut", 19, "game.knockout"},
    {65, "_234Players_Map_11_Steal", 20, "game.steal"},
    {66, "_234Players_Map_12_MonsterTrucks", 21, "game.monstertrucks"},
    {kPartyGameId, kPartySceneName, 22, "game.party"},
}};

}  // namespace

// The span views static data and stays valid for the whole run.
std::span<const GameInfo> gameTable() { return kGames; }

std::optional<GameInfo> gameById(int id) {
  for (const GameInfo& game : kGames)
    if (game.id == id) return game;
  return std::nullopt;
}

std::optional<GameInfo> gameBySceneName(std::string_view sceneName) {
  for (const GameInfo& game : kGames)
    if (game.sceneName == sceneName) return game;
  return std::nullopt;
}

bool isCourse(int id) { return id >= 1 && id <= 9; }

bool isCourseScene(std::string_view sceneName) {
  auto game = gameBySceneName(sceneName);
  // An unknown scene name counts as no course.
  return game && isCourse(game->id);
}

}  // namespace game
