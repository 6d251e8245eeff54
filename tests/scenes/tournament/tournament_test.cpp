// Tournaments as a player meets them through the real menu: each cup refuses a player below its
// level or fee; an entered cup runs through the country, the fixture, both matches and the prize,
// which pays once; losing or leaving pays what the fixture says; a game quit between the matches
// goes on where it was; and Back or cancel at each step leaves no half-entered tournament behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/platform/temp_folder.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::back;
using scenes::test::ok;
using scenes::test::pastFirstStart;
using scenes::test::press;
using scenes::test::pressable;

constexpr const char* kKnockOut = "64";  // Blue wins when the three bots have fallen off
constexpr const char* kKnockOutScene = "_234Players_Map_10_KnockOut";

/// A stored value; an absent key reads 0, as the game reads it.
json get(playtest::Playtest& p, const std::string& key) {
  const json value = ok(p, {{"cmd", "get"}, {"key", key}})["value"];
  return value.is_null() ? json(0) : value;
}
void set(playtest::Playtest& p, const std::string& key, const json& value) {
  ok(p, {{"cmd", "set"}, {"key", key}, {"value", value}});
}
void run(playtest::Playtest& p, double seconds) { ok(p, {{"cmd", "run"}, {"seconds", seconds}}); }
std::string sceneOf(playtest::Playtest& p) { return ok(p, {{"cmd", "state"}})["scene"]; }
bool shows(playtest::Playtest& p, const std::string& text) {
  return std::ranges::count(scenes::test::shownTexts(p), text) > 0;
}

/// The game list of two to four players, at a level and with gold.
void toGameList(playtest::Playtest& play, int level, int gold) {
  set(play, "sonLevelDegeri", level);
  set(play, "currentGold_", gold);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
}

/// From the game list: the tournament button, the knock-out, then the cup's control.
void chooseCup(playtest::Playtest& play, int cup) {
  press(play, {{"calls", "startTournament"}});
  press(play, {{"calls", "selectGame"}, {"name", kKnockOut}});
  press(play, {{"calls", "Tournament_" + std::to_string(cup)}});
}

/// From the fixture's start button, through the hats, into the match; the player wins it or
/// leaves it, and is back in the menu, whose fixture then opens.
void playMatch(playtest::Playtest& play, const char* start, bool win) {
  press(play, {{"calls", start}});
  press(play, {{"calls", "startGameFULL3"}});
  ASSERT_EQ(sceneOf(play), kKnockOutScene);
  if (win) {
    // Straight after the count, before any brawl: the three bots drop out of the ring.
    run(play, 3);
    for (const char* colour : {"Red", "Green", "Yellow"})
      ok(play, {{"cmd", "place"},
                {"name", std::string("Rokav_Player_") + colour + "/Rokav_Root"},
                {"position", {0, -8, 0}}});
    run(play, 6);
    press(play, {{"calls", "ReturnMenuFunction"}});
  } else {
    press(play, {{"calls", "stopFunction"}});
    press(play, {{"calls", "ReturnMenuFunction"}});
    press(play, {{"calls", "z_areyouSureReturnMenuinTournamentYes"}});
  }
  ASSERT_EQ(sceneOf(play), "menu");
  EXPECT_TRUE(pressable(play).contains("FixturClose"));
}

/// Waits out the fixture's flights, then claims twice at once; the gold it paid.
int claimTwice(playtest::Playtest& play) {
  run(play, 8);
  const int before = get(play, "currentGold_");
  ok(play, {{"cmd", "press"}, {"calls", "getRewardClaimTournament"}});
  ok(play, {{"cmd", "press"}, {"calls", "getRewardClaimTournament"}});
  run(play, 2);
  return get(play, "currentGold_").get<int>() - before;
}

void expectTournamentCleared(playtest::Playtest& play) {
  for (const char* key :
       {"is_in_tournament", "tournamentMode", "tournamentLastClickedGameRow", "turnuvaReadymatch1Start",
        "turnuvaReadymatch2Start", "tournamentMatchStatus", "whichTournament", "sagAltKazanan",
        "CountrySelected", "currentCountry_id", "oppCountry_id1", "oppCountry_id2", "oppCountry_id3",
        "tournament_firstMatch_Status", "tournament_secondMatch_Status"})
    EXPECT_EQ(get(play, key), 0) << key;
  EXPECT_EQ(get(play, "currentCountry"), "");
  EXPECT_FALSE(pressable(play).contains("FixturClose"));
}

TEST(Tournament, EachCupRefusesAPlayerBelowItsLevelOrFeeAndTakesExactlyItsFee) {
  struct Case {
    int cup, level, gold;
    const char* refusal;  // the close of the panel that says no (too little gold shows the gold panel)
    const char* says;
  };
  const Case cases[] = {
      {2, 3, 5000, "inInsuffLevelPanelClose", "LEVEL 4"},
      {3, 7, 5000, "inInsuffLevelPanelClose", "LEVEL 8"},
      {1, 1, 249, "inGoldPanelClose", nullptr},
      {3, 8, 999, "inGoldPanelClose", nullptr},
      {1, 1, 250, nullptr, nullptr},
      {3, 9, 1000, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cup " << c.cup << " at level " << c.level << " with " << c.gold);
    playtest::Playtest play(playtest::Options{});
    pastFirstStart(play);
    toGameList(play, c.level, c.gold);
    chooseCup(play, c.cup);
    const std::set<std::string> now = pressable(play);
    if (c.refusal) {
      EXPECT_TRUE(now.contains(c.refusal));
      if (c.says) {
        EXPECT_TRUE(shows(play, c.says));
      }
      EXPECT_FALSE(now.contains("pickCountry"));
      EXPECT_EQ(get(play, "currentGold_"), c.gold);
      EXPECT_EQ(get(play, "is_in_tournament"), 0);
    } else {
      EXPECT_TRUE(now.contains("pickCountry"));
      EXPECT_EQ(get(play, "currentGold_"), 0);
      EXPECT_EQ(get(play, "is_in_tournament"), 1);
      EXPECT_EQ(get(play, "whichTournament"), c.cup);
      EXPECT_EQ(get(play, "lastSelectedTournamentGameName"), "Knock-Out");
      EXPECT_EQ(get(play, "tournament_Game_Id"), 64);
    }
  }
}

TEST(Tournament, AWonCupRunsThroughBothMatchesOutlastsAQuitAndPaysItsPrizeOnce) {
  test::TempFolder folder;
  playtest::Options options;
  options.store = folder / "save.db";
  int semiFinalDraw = 0;
  {
    playtest::Playtest play(options);
    pastFirstStart(play);
    toGameList(play, 1, 300);
    chooseCup(play, 1);
    press(play, {{"calls", "pickCountry"}, {"name", "TUR"}});
    EXPECT_EQ(get(play, "currentCountry"), "TUR");
    const int own = get(play, "currentCountry_id");
    std::set<int> four{own};
    for (const char* key : {"oppCountry_id1", "oppCountry_id2", "oppCountry_id3"})
      four.insert(get(play, key).get<int>());
    EXPECT_EQ(four.size(), 4u);
    // The fixture offers the semi-final a second after it opens, and nothing else.
    EXPECT_TRUE(pressable(play).contains("startTournament2"));
    EXPECT_FALSE(pressable(play).contains("startTournament3"));
    EXPECT_FALSE(pressable(play).contains("getRewardClaimTournament"));

    // As a customization opened from the home screen, or a two-device entry, leaves the keys: the
    // tournament's own start must still lead to its match.
    set(play, "customizeInputMode", 1);
    set(play, "isMultiplayer_", 1);
    press(play, {{"calls", "startTournament2"}});
    EXPECT_TRUE(pressable(play).contains("startGameFULL3"));
    // Back in the hats goes back to the fixture, and no hat panel stays up.
    back(play, 2);
    EXPECT_FALSE(pressable(play).contains("startGameFULL3"));
    ASSERT_TRUE(pressable(play).contains("startTournament2"));
    playMatch(play, "startTournament2", true);
    EXPECT_EQ(get(play, "tournament_firstMatch_Status"), 1);
    EXPECT_EQ(get(play, "tournamentMatchStatus"), 1);
    semiFinalDraw = get(play, "sagAltKazanan");
    run(play, 3);
    EXPECT_TRUE(pressable(play).contains("startTournament3"));
    EXPECT_EQ(get(play, "currentGold_"), 50);
  }
  // The game was quit between the matches: the tournament button leads straight to the final.
  playtest::Playtest again(options);
  run(again, 1);
  press(again, {{"calls", "homeMenu_234PlayersGo"}});
  press(again, {{"calls", "startTournament"}});
  run(again, 3);
  ASSERT_TRUE(pressable(again).contains("startTournament3"));
  playMatch(again, "startTournament3", true);
  // The other semi-final was decided before the player's: the final does not redraw it.
  EXPECT_EQ(get(again, "sagAltKazanan"), semiFinalDraw);
  EXPECT_EQ(get(again, "tournament_secondMatch_Status"), 1);
  EXPECT_EQ(claimTwice(again), 400);
  EXPECT_EQ(get(again, "tournament_1completed_1time"), 1);
  expectTournamentCleared(again);
}

TEST(Tournament, LosingOrLeavingPaysWhatTheFixtureShows) {
  struct Case {
    bool winSemiFinal;
    int prize;  // the gold cup's: a quarter of its runner-up's 350, or all of it
  };
  for (const Case c : {Case{false, 87}, Case{true, 350}}) {
    SCOPED_TRACE(c.winSemiFinal ? "the final lost" : "the semi-final left");
    playtest::Playtest play(playtest::Options{});
    pastFirstStart(play);
    toGameList(play, 8, 1000);
    chooseCup(play, 3);
    press(play, {{"calls", "pickCountry"}, {"name", "BRA"}});
    playMatch(play, "startTournament2", c.winSemiFinal);
    if (c.winSemiFinal) {
      run(play, 3);
      playMatch(play, "startTournament3", false);
    }
    run(play, 8);
    EXPECT_TRUE(shows(play, std::to_string(c.prize)));
    EXPECT_EQ(claimTwice(play), c.prize);
    EXPECT_EQ(get(play, "tournament_3completed_1time"), 0);
    expectTournamentCleared(play);
  }
}

TEST(Tournament, BackAndCancelLeaveNoHalfEnteredTournamentBehind) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  toGameList(play, 1, 1000);

  // The game choice: cancelled by its own control, or by going home.
  press(play, {{"calls", "startTournament"}});
  EXPECT_FALSE(pressable(play).contains("startTournament"));
  EXPECT_TRUE(shows(play, "Pick the tournament's game"));
  press(play, {{"calls", "cancelTournamentMode"}});
  EXPECT_TRUE(pressable(play).contains("startTournament"));
  EXPECT_EQ(get(play, "tournamentMode"), 0);
  press(play, {{"calls", "startTournament"}});
  press(play, {{"calls", "_ReturnMenuMenuHomeButton"}});
  EXPECT_EQ(get(play, "tournamentMode"), 0);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  EXPECT_TRUE(pressable(play).contains("startTournament"));

  // The cups panel: Back goes back to the choice; its close leaves the tournament.
  press(play, {{"calls", "startTournament"}});
  press(play, {{"calls", "selectGame"}, {"name", kKnockOut}});
  back(play);
  EXPECT_TRUE(pressable(play).contains("cancelTournamentMode"));
  press(play, {{"calls", "selectGame"}, {"name", kKnockOut}});
  press(play, {{"calls", "tournamentModePanelOut2"}});
  EXPECT_TRUE(pressable(play).contains("startTournament"));
  EXPECT_EQ(get(play, "tournamentMode"), 0);

  // A paid cup without a country: Back closes the picker, the fee stays paid, and the tournament
  // button opens the picker again without a second fee.
  chooseCup(play, 1);
  EXPECT_EQ(get(play, "currentGold_"), 750);
  back(play);
  EXPECT_FALSE(pressable(play).contains("pickCountry"));
  EXPECT_EQ(get(play, "tournamentMode"), 0);
  press(play, {{"calls", "startTournament"}});
  EXPECT_TRUE(pressable(play).contains("pickCountry"));
  press(play, {{"calls", "pickCountry"}, {"name", "JPN"}});

  // The fixture: Back closes it; the tournament button or any cup brings it back, unpaid.
  back(play);
  EXPECT_FALSE(pressable(play).contains("FixturClose"));
  EXPECT_EQ(get(play, "tournamentMode"), 0);
  press(play, {{"calls", "startTournament"}});
  EXPECT_TRUE(pressable(play).contains("FixturClose"));
  back(play);
  press(play, {{"calls", "startTournament"}});
  EXPECT_TRUE(pressable(play).contains("FixturClose"));
  EXPECT_EQ(get(play, "currentGold_"), 750);
  EXPECT_EQ(get(play, "is_in_tournament"), 1);
}

}  // namespace

namespace {

/// A paid cup with its country picked, as the store holds it; `game` 0 is a cup of the older
/// soccer game, which enters its cups without a game of this menu.
void storeRunningCup(playtest::Playtest& play, int game, int matchStatus, int firstMatch) {
  pastFirstStart(play);
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const char*, json>>{{"sonLevelDegeri", 1},
                                                           {"is_in_tournament", 1},
                                                           {"whichTournament", 1},
                                                           {"CountrySelected", 1},
                                                           {"currentCountry", "GER"},
                                                           {"currentCountry_id", 1},
                                                           {"oppCountry_id1", 2},
                                                           {"oppCountry_id2", 3},
                                                           {"oppCountry_id3", 4},
                                                           {"tournamentMatchStatus", matchStatus},
                                                           {"tournament_firstMatch_Status", firstMatch}})
    set(play, key, value);
  if (game != 0) set(play, "tournament_Game_Id", game);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "startTournament"}});
}

TEST(Tournament, TheFinalKeepsTheOtherSemiFinalsWinnerThatTheFixtureShowed) {
  for (int seed = 1; seed <= 6; ++seed) {
    playtest::Options options;
    options.seed = seed;
    playtest::Playtest play(options);
    storeRunningCup(play, 64, 1, 1);
    set(play, "sagAltKazanan", seed % 2);
    run(play, 3);
    press(play, {{"calls", "startTournament3"}});
    press(play, {{"calls", "startGameFULL3"}});
    ASSERT_EQ(sceneOf(play), kKnockOutScene);
    EXPECT_EQ(get(play, "sagAltKazanan"), seed % 2) << seed;
    EXPECT_EQ(get(play, "turnuvaReadymatch2Start"), 1);
    EXPECT_EQ(get(play, "tournamentMatchStatus"), 2);
  }
}

TEST(Tournament, ACupEnteredWithoutAGameLaunchesNothingAndReturnsToItsFixture) {
  playtest::Playtest play(playtest::Options{});
  storeRunningCup(play, 0, 0, 0);
  press(play, {{"calls", "startTournament2"}});
  press(play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(sceneOf(play), "menu");
  EXPECT_FALSE(pressable(play).contains("startGameFULL3"));
  EXPECT_TRUE(pressable(play).contains("FixturClose"));
  EXPECT_TRUE(ok(play, {{"cmd", "state"}})["warnings"].empty());
}

}  // namespace
