// Championships from the menu as a person plays them, by touch alone: the three-game random
// series, the five-game series picked on the tiles and the quick cup for one person, each through
// every game to a named champion; then the picking's marks, its reset and cancel, and what Back
// and the panel's guards refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/championship_mode.h"
#include "app/menu_controller.h"
#include "common/game_table.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::back;
using scenes::test::ok;
using scenes::test::press;
using scenes::test::pressable;

constexpr int kStartGold = 50;
constexpr int kGamePay = 20;

void run(playtest::Playtest& p, double seconds) { ok(p, {{"cmd", "run"}, {"seconds", seconds}}); }
int getInt(playtest::Playtest& p, const std::string& key) { return p.engine().store().getInt(key); }
std::string sceneName(playtest::Playtest& p) { return ok(p, {{"cmd", "state"}})["scene"]; }

/// Past the first start, at a level that opens the 2-4 player games.
void readyMenu(playtest::Playtest& p) {
  for (const char* key :
       {"inFirstLanguageSelected", "ageFirstSelected", "privacyPoliciyAccepted", "readyToPlayFull"})
    ok(p, {{"cmd", "set"}, {"key", key}, {"value", 1}});
  ok(p, {{"cmd", "set"}, {"key", "sonLevelDegeri"}, {"value", 2}});
  ok(p, {{"cmd", "load"}, {"scene", 0}});
  run(p, 1);
}

/// From the home screen to the championship panel over the 2-4 player list.
void toChampionshipPanel(playtest::Playtest& p) {
  press(p, {{"calls", "homeMenu_234PlayersGo"}});
  press(p, {{"calls", "championShipPanelOpen"}});
}

std::string labelText(playtest::Playtest& p, const std::string& name) {
  const json all = ok(p, {{"cmd", "labels"}});
  for (const json& l : all["labels"])
    if (l["name"] == name) return l["text"];
  return {};
}

/// The end panel's way home, which only the series' last game offers.
bool endButtonShown(playtest::Playtest& p) {
  const json all = ok(p, {{"cmd", "buttons"}});
  for (const json& b : all["buttons"])
    if (b["name"] == "menuButtonEndGame") return true;
  return false;
}

struct Series {
  std::vector<std::string> scenes;  // as they were loaded
  std::string champion;             // the end screen's line
};

/// Plays on with nobody touching the sticks until the series' last game offers the way home.
Series playThrough(playtest::Playtest& p, int games) {
  Series s;
  for (int t = 0; t < 1500; ++t) {
    run(p, 1);
    const std::string now = sceneName(p);
    if (now != "menu" && (s.scenes.empty() || s.scenes.back() != now)) s.scenes.push_back(now);
    if (int(s.scenes.size()) == games && endButtonShown(p)) break;
  }
  run(p, 1);
  s.champion = labelText(p, "lastChampWinner");
  return s;
}

std::vector<std::string> seriesScenes(playtest::Playtest& p, int games) {
  std::vector<std::string> out;
  for (int k = 1; k <= games; ++k)
    out.emplace_back(game::gameById(getInt(p, fmt::format("championShip_Game{}_Id", k)))->sceneName);
  return out;
}

/// The scores add up to the games' points (5 a win, 2 to every slot for a draw), and the named
/// champion is the one strict leader, or the draw word when the lead is shared.
void expectScoredSeries(playtest::Playtest& p, const Series& s, int games, int people) {
  std::array<int, 4> scores{};
  for (int k = 0; k < 4; ++k) scores[k] = getInt(p, fmt::format("championShip_Player{}_CurrentScore", k + 1));
  const int total = scores[0] + scores[1] + scores[2] + scores[3];
  // A win gives 5 points in all, a draw 8 (2 to every slot): the total tells how many were drawn.
  const int extra = total - 5 * games;
  EXPECT_TRUE(extra >= 0 && extra % 3 == 0 && extra / 3 <= games) << total;
  const int best = *std::max_element(scores.begin(), scores.end());
  if (std::count(scores.begin(), scores.end(), best) == 1) {
    const int k = int(std::find(scores.begin(), scores.end(), best) - scores.begin());
    const std::string name = people == 1 && k > 0
                                 ? p.engine().store().getString(fmt::format("localBotname_Player{}", k))
                                 : p.engine().store().getString(fmt::format("localUsername_Player{}", k + 1));
    EXPECT_EQ(s.champion, name + " Wins");
  } else {
    EXPECT_EQ(s.champion, "Draw");
  }
  EXPECT_EQ(getInt(p, "championshipMode_GameCount"), 0);
  EXPECT_EQ(getInt(p, "playedGameCount"), games);
  EXPECT_EQ(getInt(p, "currentGold_"), kStartGold + games * kGamePay);
  // Home again, the series is over.
  press(p, {{"calls", "ReturnMenuFunction"}, {"name", "menuButtonEndGame"}});
  EXPECT_EQ(sceneName(p), "menu");
  EXPECT_EQ(getInt(p, "championshipMode"), 0);
}

TEST(ChampionshipRoad, ThreeRandomGamesOfTheTwoToFourListForOnePersonAndBots) {
  playtest::Playtest p({});
  readyMenu(p);
  toChampionshipPanel(p);
  press(p, {{"calls", "Cs_1_Random"}});
  press(p, {{"calls", "SelectPlayerCount"}, {"argument", "1"}});
  press(p, {{"calls", "startGameFULL3"}});
  // The reveal runs to its end whatever Back says, then the first game loads.
  back(p, 0.5);
  EXPECT_EQ(sceneName(p), "menu");
  const Series s = playThrough(p, 3);
  const std::vector<std::string> drawn = seriesScenes(p, 3);
  EXPECT_EQ(s.scenes, drawn);
  for (const std::string& name : drawn) EXPECT_TRUE(game::gameBySceneName(name)->id >= 55) << name;
  expectScoredSeries(p, s, 3, 1);
}

TEST(ChampionshipRoad, FivePickedGamesForTwoPeopleInPickingOrder) {
  playtest::Playtest p({});
  readyMenu(p);
  toChampionshipPanel(p);
  press(p, {{"calls", "Cs_2_Selectable"}});
  press(p, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  press(p, {{"calls", "startGameFULL3"}});
  for (const char* tile : {"56", "58", "60", "58", "64", "66", "55"})
    press(p, {{"calls", "selectGame"}, {"name", tile}});
  const Series s = playThrough(p, 5);
  EXPECT_EQ(s.scenes,
            (std::vector<std::string>{"_234Players_Map_2_Combat", "_234Players_Map_6_RunAway",
                                      "_234Players_Map_10_KnockOut", "_234Players_Map_12_MonsterTrucks",
                                      "_234Players_Map_1_Soccer"}));
  expectScoredSeries(p, s, 5, 2);
}

TEST(ChampionshipRoad, TheQuickCupIsThreeCoursesForOnePersonWithoutTheCount) {
  playtest::Playtest p({});
  readyMenu(p);
  press(p, {{"calls", "homeMenu_BattleRoyaleGo"}});
  EXPECT_EQ(getInt(p, "playerCount"), 1);
  EXPECT_FALSE(pressable(p).contains("SelectPlayerCount"));
  press(p, {{"calls", "startGameFULL3"}});
  const Series s = playThrough(p, 3);
  EXPECT_EQ(s.scenes, seriesScenes(p, 3));
  for (const std::string& name : s.scenes) EXPECT_TRUE(game::isCourseScene(name)) << name;
  expectScoredSeries(p, s, 3, 1);
}

// A series cleared while it starts (the championship panel's close can still be hit while the
// panels fade) must neither reveal nor leave the start banner up for good: cleared before the
// reveal, the menu stays usable; cleared during it, the menu starts again.
TEST(ChampionshipRoad, ASeriesClearedDuringItsStartLeavesAWayOn) {
  for (const double clearedAfter : {0.1, 3.0}) {
    SCOPED_TRACE(clearedAfter);
    playtest::Playtest p({});
    readyMenu(p);
    press(p, {{"calls", "homeMenu_BattleRoyaleGo"}});
    ok(p, {{"cmd", "press"}, {"calls", "startGameFULL3"}});
    run(p, clearedAfter);
    game::menuControllerOf(p.engine().scene())->championShipClose2();
    run(p, 20);
    EXPECT_EQ(sceneName(p), "menu");
    EXPECT_EQ(getInt(p, "championshipMode"), 0);
    EXPECT_TRUE(pressable(p).contains("homeMenu_BattleRoyaleGo"));
  }
}

class Picking : public ::testing::Test {
 protected:
  void SetUp() override {
    readyMenu(p);
    toChampionshipPanel(p);
    press(p, {{"calls", "Cs_2_Selectable"}});
    press(p, {{"calls", "SelectPlayerCount"}, {"argument", "4"}});
    press(p, {{"calls", "startGameFULL3"}});
  }
  void tap(const char* tile) { press(p, {{"calls", "selectGame"}, {"name", tile}}); }
  /// The pick number on a tile, shown or not.
  std::string mark(const char* tile) {
    for (const auto& t :
         game::menuControllerOf(p.engine().scene())->championshipPanels.championshipPlayableGamesList)
      if (t->name() == tile) return t->findChild("selectedCsGameRow")->get<eng::Label>()->text();
    ADD_FAILURE() << "no tile " << tile;
    return {};
  }
  game::ChampionshipMode& cs() { return *p.engine().scene().find("Scene")->get<game::ChampionshipMode>(); }
  playtest::Playtest p{playtest::Options{}};
};

TEST_F(Picking, PickNumbersAreNotRenumberedAndTheSeriesKeepsThePickingOrder) {
  for (const char* tile : {"56", "58", "60", "58", "62"}) tap(tile);
  EXPECT_EQ(mark("56"), "1");
  EXPECT_EQ(mark("58"), "");
  EXPECT_EQ(mark("60"), "3");
  EXPECT_EQ(mark("62"), "3");
  EXPECT_EQ(cs().selectableBlockIds, (std::vector<int>{56, 60, 62}));
  // The reset clears the marks and keeps the picking; the cancel ends it and brings the buttons back.
  press(p, {{"calls", "resetSelectableCsMode"}});
  EXPECT_EQ(mark("56"), "");
  EXPECT_TRUE(cs().selectableBlockIds.empty());
  EXPECT_EQ(getInt(p, "championShipSelectableGamesMode"), 1);
  tap("57");
  EXPECT_EQ(mark("57"), "1");
  EXPECT_FALSE(pressable(p).contains("championShipPanelOpen"));
  press(p, {{"calls", "cancelSelectableCsMode"}});
  EXPECT_EQ(mark("57"), "");
  EXPECT_EQ(getInt(p, "championshipMode"), 0);
  EXPECT_EQ(getInt(p, "championShipSelectableGamesMode"), 0);
  const auto now = pressable(p);
  EXPECT_TRUE(now.contains("championShipPanelOpen"));
  EXPECT_FALSE(now.contains("cancelSelectableCsMode"));
  // A tile is a plain game choice again.
  tap("57");
  EXPECT_TRUE(pressable(p).contains("SelectPlayerCount"));
}

TEST_F(Picking, TheFifthPickRevealsTheGamesAndBackCannotStopTheReveal) {
  for (const char* tile : {"66", "65", "64", "63"}) tap(tile);
  ok(p, {{"cmd", "press"}, {"calls", "selectGame"}, {"name", "62"}});
  const auto& flags = game::menuControllerOf(p.engine().scene())->flags;
  EXPECT_TRUE(flags.championShipModeSelectableGamesOpenFlag);
  // A sixth tap counts for nothing; Back neither cancels nor goes home.
  ok(p, {{"cmd", "key"}, {"name", "Back"}});
  EXPECT_EQ(cs().currentSelectableSelectedGameCounter, 5);
  EXPECT_EQ(getInt(p, "championshipMode"), 2);
  EXPECT_EQ(getInt(p, "_234PlayersGameMode"), 1);
  run(p, 3);
  EXPECT_EQ(sceneName(p), "_234Players_Map_12_MonsterTrucks");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(getInt(p, fmt::format("championShip_Game{}_Id", k)), 67 - k);
}

TEST_F(Picking, LeavingTheListCancelsTheSeries) {
  tap("60");
  back(p);
  EXPECT_EQ(getInt(p, "championshipMode"), 0);
  EXPECT_EQ(getInt(p, "_234PlayersGameMode"), 0);
  EXPECT_EQ(mark("60"), "");
}

TEST(ChampionshipPanel, TheKindsNeedTheOpenPanelAndBackClosesIt) {
  playtest::Playtest p({});
  readyMenu(p);
  auto& cs = *p.engine().scene().find("Scene")->get<game::ChampionshipMode>();
  cs.Cs_1_Random();
  cs.Cs_2_Selectable();
  EXPECT_EQ(getInt(p, "championshipMode"), 0);
  toChampionshipPanel(p);
  back(p);
  EXPECT_FALSE(game::menuControllerOf(p.engine().scene())->flags.championShipModeOpenFlag);
  EXPECT_EQ(getInt(p, "_234PlayersGameMode"), 1);  // Back closed the panel, not the list
  // Two draws in a row are never the same game; the ranges hold.
  int previous = cs.GetRandom(9, 21);
  for (int i = 0; i < 200; ++i) {
    const int drawn = cs.GetRandom(9, 21);
    EXPECT_NE(drawn, previous);
    EXPECT_TRUE(drawn >= 9 && drawn < 21);
    previous = drawn;
  }
}

}  // namespace
