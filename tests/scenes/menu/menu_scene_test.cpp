// The menu as a person meets it, through the playtest: Back at every point, the tiles of games
// that are not built yet, and the level that opens the games for many.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"
#include "scenes/scene_table.h"

namespace {

using nlohmann::json;

using scenes::test::ok;
using scenes::test::pastFirstStart;

/// The names of the operations that a finger could press now.
std::set<std::string> pressable(playtest::Playtest& p) {
  std::set<std::string> out;
  const json all = ok(p, {{"cmd", "buttons"}});

  for (const json& b : all["buttons"])
    for (const json& call : b["calls"]) out.insert(call.get<std::string>());
  return out;
}

std::vector<std::string> shownTexts(playtest::Playtest& p) {
  std::vector<std::string> out;
  const json all = ok(p, {{"cmd", "labels"}});
  for (const json& l : all["labels"]) out.push_back(l["text"]);
  return out;
}

void back(playtest::Playtest& p, double seconds = 1) {
  ok(p, {{"cmd", "key"}, {"name", "Back"}});
  ok(p, {{"cmd", "run"}, {"seconds", seconds}});
}

void press(playtest::Playtest& p, json command) {
  command["cmd"] = "press";
  ok(p, command);
  ok(p, {{"cmd", "run"}, {"seconds", 1}});
}

TEST(MenuScene, BackClosesTheTopPanelAtEveryStepAndThenCountsDownToQuit) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "selectGame"}, {"name", "64"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  EXPECT_TRUE(pressable(play).contains("startGameFULL3"));

  back(play);  // the step before the match goes, and the count comes back
  std::set<std::string> now = pressable(play);
  EXPECT_TRUE(now.contains("SelectPlayerCount"));
  EXPECT_FALSE(now.contains("startGameFULL3"));
  EXPECT_FALSE(now.contains("selectGame"));  // the panel covers the tiles

  back(play);  // the count goes: the games list
  now = pressable(play);
  EXPECT_TRUE(now.contains("selectGame"));
  EXPECT_FALSE(now.contains("SelectPlayerCount"));

  back(play);  // the list goes: home
  now = pressable(play);
  EXPECT_TRUE(now.contains("homeMenu_234PlayersGo"));
  EXPECT_FALSE(now.contains("selectGame"));
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "_234PlayersGameMode"}})["value"], 0);

  // Home: a countdown of 3, 2 after 1.4 s of game time (1 s real), then 1 and 0 two seconds
  // apart; cancelling it and pressing again starts from 3.
  back(play, 0.5);
  EXPECT_TRUE(std::ranges::count(shownTexts(play), "3"));
  ok(play, {{"cmd", "run"}, {"seconds", 0.6}});
  EXPECT_TRUE(std::ranges::count(shownTexts(play), "2"));
  press(play, {{"calls", "quitBackFunction"}});
  back(play, 0.2);
  EXPECT_TRUE(std::ranges::count(shownTexts(play), "3"));
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["quit"], false);
  back(play, 0.1);
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["quit"], true);
}

TEST(MenuScene, EveryGameHasATileAndOnlyBuiltOnesTakeAPress) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  std::set<std::string> tiles;
  const json buttons = ok(play, {{"cmd", "buttons"}});
  for (const json& b : buttons["buttons"])
    if (b["calls"] == json::array({"selectGame"})) tiles.insert(b["name"]);
  std::set<std::string> built;
  const auto table = scenes::sceneTable();
  for (int id = 55; id <= 66; ++id) {
    EXPECT_TRUE(ok(play, {{"cmd", "object"}, {"name", std::to_string(id)}})["active"]) << id;
    if (table[static_cast<std::size_t>(id - 45)].build) built.insert(std::to_string(id));
  }
  EXPECT_EQ(tiles, built);
  EXPECT_TRUE(tiles.contains("64"));
  EXPECT_EQ(std::ranges::count(shownTexts(play), "Coming soon") > 0, built.size() < 12)
      << "a game without a scene says so on its tile";

  // The nine courses are built: each of their tiles takes a press.
  back(play);
  press(play, {{"calls", "homeMenu_1PlayerGo"}});
  EXPECT_TRUE(ok(play, {{"cmd", "object"}, {"name", "_1playerGamesScrollList/9"}})["active"]);
  EXPECT_TRUE(pressable(play).contains("selectGame"));
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "playerCount"}})["value"], 1);
}

TEST(MenuScene, BelowLevelOneTheGamesForManyStayShut) {
  playtest::Playtest play(playtest::Options{});
  // The level bar writes level 1 on the first start only.
  ok(play, {{"cmd", "set"}, {"key", "inFirstLanguageSelected"}, {"value", 1}});
  ok(play, {{"cmd", "set"}, {"key", "sonLevelDegeri"}, {"value", 0}});
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "_234PlayersGameMode"}})["value"], 0);
  EXPECT_FALSE(pressable(play).contains("selectGame"));
  // The refusal says which level opens them; its OK shows what the levels bring, and then home.
  EXPECT_TRUE(std::ranges::count(shownTexts(play), "LEVEL 1"));
  press(play, {{"calls", "inInsuffLevelPanelClose"}});
  EXPECT_TRUE(std::ranges::count(shownTexts(play), "LEVEL: 0"));
  press(play, {{"calls", "levelExpandedPanelClose"}});
  EXPECT_TRUE(pressable(play).contains("homeMenu_1PlayerGo"));
}

TEST(MenuScene, AMatchLeftForTheMenuComesBackToTheHomeScreenWithTheChoiceKept) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "selectGame"}, {"name", "64"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "4"}});
  press(play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["index"], 19);
  press(play, {{"calls", "stopFunction"}});  // the pause panel's way back to the menu
  press(play, {{"calls", "ReturnMenuFunction"}});
  json state = ok(play, {{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(state["scene"], "menu");
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  EXPECT_TRUE(pressable(play).contains("homeMenu_234PlayersGo"));
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "playerCount"}})["value"], 4);
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "gameType"}})["value"], "_234Players_Map_10_KnockOut");
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "_234PlayersGameMode"}})["value"], 0);
}

bool active(playtest::Playtest& p, const char* name) {
  return ok(p, {{"cmd", "object"}, {"name", name}})["active"].get<bool>();
}

TEST(MenuScene, AHatBoughtOnTheWayToAMatchIsWornInIt) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "selectGame"}, {"name", "64"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  // The count leads through the jerseys to the hats, which hold the start button.
  EXPECT_TRUE(active(play, "HatPanel"));
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "customizationType"}})["value"], 1);

  // A look at the jerseys and back to the hats through the type buttons.
  press(play, {{"calls", "spcToCustNumExecute_1"}});
  EXPECT_TRUE(active(play, "JerseyPanel"));
  EXPECT_FALSE(active(play, "HatPanel"));
  EXPECT_FALSE(pressable(play).contains("SelectPlayerCount"));  // a switch is no close
  press(play, {{"calls", "spcToCustNumExecute_2"}});
  EXPECT_TRUE(active(play, "HatPanel"));
  EXPECT_FALSE(active(play, "JerseyPanel"));

  press(play, {{"calls", "bluepivotRight"}});
  press(play, {{"calls", "BuyFormbluepivot"}});  // hat 1 for the first start's 50 gold
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"], 0);
  press(play, {{"calls", "startGameFULL3"}});
  const json state = ok(play, {{"cmd", "state"}});
  EXPECT_EQ(state["scene"], "_234Players_Map_10_KnockOut");
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "sira2_bluepivot"}})["value"], 1);
  EXPECT_TRUE(active(play, "Rokav_Player_Blue/Head/Hat_1(Clone)"));
}

int plays(playtest::Playtest& p, const std::string& clip) {
  const json events = ok(p, {{"cmd", "events"}});
  return static_cast<int>(std::ranges::count(events["sounds"], json(clip)));
}

TEST(MenuScene, TheTunePlaysAfterAPauseAndEachPlayFollowsTheLastInRealTime) {
  playtest::Playtest play(playtest::Options{});
  const float length = play.engine().audio().clip("menuLoop")->length();
  ok(play, {{"cmd", "run"}, {"seconds", 1.5}});  // 2.25 s of game time are 1.6 s
  EXPECT_EQ(plays(play, "menuLoop"), 0);
  ok(play, {{"cmd", "run"}, {"seconds", 0.3}});
  EXPECT_EQ(plays(play, "menuLoop"), 1);
  ok(play, {{"cmd", "run"}, {"seconds", length - 0.3}});  // a wait in game time would be over
  EXPECT_EQ(plays(play, "menuLoop"), 0);
  ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
  EXPECT_EQ(plays(play, "menuLoop"), 1);

  // Muted, the loop ends, and sound switched on again does not bring it back.
  ok(play, {{"cmd", "set"}, {"key", "effectToggleStatus"}, {"value", 1}});
  ok(play, {{"cmd", "run"}, {"seconds", length}});
  ok(play, {{"cmd", "set"}, {"key", "effectToggleStatus"}, {"value", 0}});
  ok(play, {{"cmd", "run"}, {"seconds", length}});
  EXPECT_EQ(plays(play, "menuLoop"), 0);
}

}  // namespace
