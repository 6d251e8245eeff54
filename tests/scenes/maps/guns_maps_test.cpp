// The combat and tanks maps as they are played: with one idle person the bots shoot one another
// down, and a match ends and pays once.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;
using scenes::test::ok;

constexpr const char* kMaps[] = {"_234Players_Map_2_Combat", "_234Players_Map_3_Tanks"};

game::GameController& matchOf(playtest::Playtest& p) {
  return *p.engine().scene().find("_Scene")->get<game::GameController>();
}

int deadCount(playtest::Playtest& p) {
  int dead = 0;
  for (const auto& player : matchOf(p).players) dead += player && !player->isPlayerAlive;
  return dead;
}

/// One person on the map, the store's first-run count replaced.
void startAlone(playtest::Playtest& play, const char* map) {
  ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 1}});
  ok(play, {{"cmd", "load"}, {"scene", map}});
}

TEST(GunsMaps, WithOneIdlePersonBotsShootSomebodyDown) {
  for (const char* map : kMaps) {
    int killed = 0;
    const int seeds[] = {1, 2, 3};
    for (int seed : seeds) {
      playtest::Playtest play({.seed = static_cast<std::uint64_t>(seed), .scene = map});
      startAlone(play, map);
      // Within the first minute of a match of 90 steps.
      for (int s = 0; s < 60 && deadCount(play) == 0; s += 5) {
        const json state = ok(play, {{"cmd", "run"}, {"seconds", 5}});
        EXPECT_TRUE(state["warnings"].empty()) << state.dump();
      }
      killed += deadCount(play) > 0;
    }
    EXPECT_GE(killed, 2) << map << ", of " << std::size(seeds);
  }
}

// Two people: the absent colours' guns and lives go with their players, and the time-out ends
// the match and pays once.
TEST(GunsMaps, TheTimeOutEndsATwoPersonMatchAndPaysOnce) {
  for (const char* map : kMaps) {
    playtest::Playtest play({.seed = 4, .scene = map});
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 2}});
    ok(play, {{"cmd", "load"}, {"scene", map}});
    ok(play, {{"cmd", "run"}, {"seconds", 4}});
    for (const char* absent : {"Green", "Yellow"})
      EXPECT_FALSE(
          ok(play, {{"cmd", "object"}, {"name", std::string("CombatHud_") + absent}})["active"].get<bool>());
    EXPECT_TRUE(ok(play, {{"cmd", "object"}, {"name", "CombatHud_Red"}})["active"].get<bool>());
    const int goldBefore = ok(play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>();
    const int objectsBefore = ok(play, {{"cmd", "state"}})["objects"].get<int>();
    matchOf(play).timer.gameTime = 2;  // two steps from the end
    // Both people hold their sticks meanwhile: the arena fills with bullets.
    ok(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0.3}, {"y", -1}});
    ok(play, {{"cmd", "stick"}, {"colour", "Red"}, {"x", -0.3}, {"y", -1}});
    const json state = ok(play, {{"cmd", "run"}, {"seconds", 10}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    // The scene's own objects are counted before; bullets and effects add a bounded few.
    EXPECT_LT(state["objects"].get<int>() - objectsBefore, 75) << "bullets and effects are bounded";
    const game::GameController& match = matchOf(play);
    EXPECT_FALSE(match.outcome.winner.empty()) << map;
    EXPECT_EQ(match.outcome.endCalls, 1) << map;
    EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>() - goldBefore, 25)
        << map;
  }
}

}  // namespace
}  // namespace scenes
