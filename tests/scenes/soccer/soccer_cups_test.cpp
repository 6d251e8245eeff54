// The older soccer game's cups as a player meets them: each cup refuses a player without its fee
// or the cup below it; an entered cup draws three other countries and is played through its
// fixture, match by match, to its prize, which pays once and ends the cup but keeps the gold and
// the cups won; a cup match left counts as lost; the lost semi-final's champion is drawn anew at
// every opening; the fixture's flights and buttons end with it; Back steps back at every step;
// and a cup begun here runs in the party game's menu too.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"

namespace scenes {
namespace {

using game::MainScript;
using test::ok;

/// The stored cup keys that the claim clears.
const char* const kCupKeys[] = {"is_in_tournament",
                                "whichTournament",
                                "CountrySelected",
                                "currentCountry_id",
                                "oppCountry_id1",
                                "oppCountry_id2",
                                "oppCountry_id3",
                                "tournamentMatchStatus",
                                "sagAltKazanan",
                                "tournament_firstMatch_Status",
                                "tournament_secondMatch_Status"};

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
/// A marker on a screen that may be closed: shown with it.
bool marked(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }
bool pressable(SoccerPlay& s, const std::string& call) { return test::pressable(*s.play).contains(call); }
void back(SoccerPlay& s) {
  ok(*s.play, {{"cmd", "key"}, {"name", "Back"}});
  s.run(0.5);
}
void pick(SoccerPlay& s, const std::string& country) {
  ok(*s.play, {{"cmd", "press"}, {"calls", "pickCountry"}, {"argument", country}});
  s.run(0.5);
}

/// A cup that the player has entered and drawn, as a save would hold it after `status` matches.
void storeCup(SoccerPlay& s, int cup, int status, int first, int second) {
  for (auto [key, value] : {std::pair{"is_in_tournament", 1},
                            {"whichTournament", cup},
                            {"CountrySelected", 1},
                            {"currentCountry_id", 2},
                            {"oppCountry_id1", 5},
                            {"oppCountry_id2", 7},
                            {"oppCountry_id3", 9},
                            {"tournamentMatchStatus", status},
                            {"tournament_firstMatch_Status", first},
                            {"tournament_secondMatch_Status", second}})
    s.store().setInt(key, value);
  s.store().setString("currentCountry", "TUR");
}

/// The cup match that the fixture readied, from the jersey screen to a win or a loss 5-0.
void playCupMatch(SoccerPlay& s, bool win) {
  s.press("readyToGoMatchSettingsScreen");
  s.press("StartAfterMatchSettings");
  ASSERT_TRUE(s.hub().mode._1player);
  EXPECT_TRUE(pressable(s, "stopFunction")) << "the match starts with its pause button";
  (win ? s.hub().score.blueTeamScore : s.hub().score.redTeamScore) = 4;
  s.goal(win);
}

// A cup takes its fee only from enough gold, and opens only once the cup just below it was won;
// a refusal shows its message and changes no key. Entered, the cup's markers show and the flag
// picker opens.
TEST(SoccerCups, EntryTakesTheFeeOrRefuses) {
  struct Case {
    int cup, gold, won1, won2;
    const char* refusal;  // the message's panel, or none
    int goldAfter;
  };
  for (const Case& c : {Case{1, 100, 0, 0, nullptr, 0}, Case{1, 99, 0, 0, "insuffPanel", 99},
                        Case{2, 1000, 0, 1, "needAmateurPanel", 1000}, Case{2, 299, 1, 0, "insuffPanel", 299},
                        Case{3, 1000, 0, 1, nullptr, 200}, Case{3, 1000, 1, 0, "needSeniorPanel", 1000}}) {
    SCOPED_TRACE(testing::Message() << "cup " << c.cup << " gold " << c.gold);
    SoccerPlay s;
    s.store().setInt("currentGold_", c.gold);
    s.store().setInt("tournament_1completed_1time", c.won1);
    s.store().setInt("tournament_2completed_1time", c.won2);
    s.press("playerTournamentMode");
    s.press("tournament_" + std::to_string(c.cup));
    MainScript& hub = s.hub();
    EXPECT_EQ(s.store().getInt("currentGold_"), c.goldAfter);
    EXPECT_EQ(s.store().getInt("is_in_tournament"), c.refusal ? 0 : 1);
    EXPECT_EQ(s.store().getInt("whichTournament"), c.refusal ? 0 : c.cup);
    EXPECT_EQ(hub.panels.inSelectCountryOpenFlag, !c.refusal);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(marked(hub.objects.inProgressTournament[i]),
                !c.refusal && (i == std::size_t(c.cup - 1) || i == 3))
          << i;
    if (c.refusal) {
      EXPECT_TRUE(s.scene().find(c.refusal));
      EXPECT_FALSE(pressable(s, "tournament_1"));
      back(s);
      EXPECT_TRUE(pressable(s, "tournament_1")) << "the message closes and the chooser is still there";
    }
  }
}

// The picked flag names the player's country; the three opponents are three other countries of
// the sixteen, drawn anew on every seed. A name that is not on the list keeps the id stored
// before, which the draw then avoids.
TEST(SoccerCups, APickDrawsThreeOtherCountries) {
  std::set<int> firstOpponents;
  for (int seed = 1; seed <= 6; ++seed) {
    SoccerPlay s(seed);
    s.store().setInt("currentGold_", 100);
    s.press("playerTournamentMode");
    s.press("tournament_1");
    pick(s, "TUR");
    EXPECT_EQ(s.store().getString("currentCountry"), "TUR");
    EXPECT_EQ(s.store().getInt("CountrySelected"), 1);
    const int own = s.store().getInt("currentCountry_id");
    EXPECT_EQ(s.hub().countriesIOC[std::size_t(own)], "TUR");
    std::set<int> ids{own};
    for (const char* key : {"oppCountry_id1", "oppCountry_id2", "oppCountry_id3"}) {
      const int id = s.store().getInt(key);
      EXPECT_TRUE(id >= 0 && id < 16) << id;
      ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 4u);
    firstOpponents.insert(s.store().getInt("oppCountry_id1"));
    // The fixture shows the four: the player's flag first.
    EXPECT_TRUE(s.hub().panels.inFixtureOpenFlag);
    EXPECT_EQ(s.hub().objects.cflag_rows[0]->get<eng::Sprite>()->spriteName, "flag_TUR");
    const std::string second = s.hub().countriesIOC[std::size_t(s.store().getInt("oppCountry_id1"))];
    EXPECT_EQ(s.hub().objects.cflag_rows[1]->get<eng::Sprite>()->spriteName, "flag_" + second);
  }
  EXPECT_GT(firstOpponents.size(), 2u);

  SoccerPlay s;
  s.store().setInt("currentCountry_id", 5);
  eng::Object& stranger = s.scene().create("XYZ");
  s.hub().pickCountry(&stranger);
  EXPECT_EQ(s.store().getInt("currentCountry_id"), 5);
  for (const char* key : {"oppCountry_id1", "oppCountry_id2", "oppCountry_id3"})
    EXPECT_NE(s.store().getInt(key), 5);
}

// A cup in progress, whichever game began it, lets only its own cup be pressed, and that cup
// goes on where it was with no second fee and no need of the cup below: the picker while no
// country is picked, else the fixture at once. The markers show from the scene's start.
TEST(SoccerCups, ACupInProgressGoesOnWhereItWas) {
  for (int countryPicked : {0, 1}) {
    SCOPED_TRACE(countryPicked);
    SoccerPlay s;
    storeCup(s, 2, 0, 0, 0);
    s.store().setInt("CountrySelected", countryPicked);
    s.store().setInt("currentGold_", 500);  // and the cup below not won: the party has no such need
    ok(*s.play, {{"cmd", "load"}, {"scene", soccer2v2::kSceneName}});
    s.run(0.5);
    MainScript& hub = s.hub();
    EXPECT_TRUE(marked(hub.objects.inProgressTournament[1]) && marked(hub.objects.inProgressTournament[3]));
    EXPECT_FALSE(marked(hub.objects.inProgressTournament[0]) || marked(hub.objects.inProgressTournament[2]));
    s.press("playerTournamentMode");
    EXPECT_FALSE(pressable(s, "tournament_1") || pressable(s, "tournament_3"));
    for (const eng::Ref<eng::Object>& cup : {hub.cups.cup1, hub.cups.cup3})
      EXPECT_FLOAT_EQ(cup->get<eng::Sprite>()->alpha, 0.3f);
    s.press("tournament_2");
    EXPECT_EQ(s.store().getInt("currentGold_"), 500);
    EXPECT_EQ(hub.panels.inSelectCountryOpenFlag, countryPicked == 0);
    EXPECT_EQ(hub.panels.inFixtureOpenFlag, countryPicked == 1);
    EXPECT_FALSE(hub.panels.tournamentOpenFlag);
  }
}

// Each cup, entered from the menu, is played through its fixture: the semi-final won, on to the
// final from the after-match button, the final won, and the after-match prize claimed. The claim
// pays once, returns to the menu, clears the cup's keys and keeps the gold, the cup won and the
// count of finals won.
TEST(SoccerCups, EachCupIsPlayedThroughItsFixtureToItsPrize) {
  struct Cup {
    int cup, fee, prize;
    const char *champion, *runnerUp;
  };
  for (const Cup& c :
       {Cup{1, 100, 150, "250", "100"}, Cup{2, 300, 500, "600", "300"}, Cup{3, 800, 1400, "1500", "800"}}) {
    SCOPED_TRACE(c.cup);
    SoccerPlay s;
    MainScript& hub = s.hub();
    s.store().setInt("currentGold_", 1000);
    for (const char* won : {"tournament_1completed_1time", "tournament_2completed_1time"})
      s.store().setInt(won, 1);
    s.press("playerTournamentMode");
    s.press("tournament_" + std::to_string(c.cup));
    pick(s, "BRA");
    EXPECT_EQ(hub.cups.champLabel->text(), c.champion);
    EXPECT_EQ(hub.cups.runnerupLabel->text(), c.runnerUp);
    s.run(1);
    s.press("fiksturstartmatch1");
    EXPECT_EQ(s.store().getInt("isThisTournamentMatch"), 1);
    playCupMatch(s, true);
    EXPECT_EQ(s.store().getInt("tournamentMatchStatus"), 1);
    EXPECT_EQ(s.store().getInt("tournament_firstMatch_Status"), 1);
    ASSERT_TRUE(hub.panels.inFixtureOpenFlag);
    EXPECT_TRUE(shown(hub.cups.backMenuButtonAfterWin));
    EXPECT_FALSE(pressable(s, "stopFunction")) << "the match's buttons go with it";
    s.press("startSecondMatchAfterFirstWin");
    EXPECT_EQ(s.store().getInt("turnuvaReadymatch2Start"), 1);
    EXPECT_TRUE(hub.panels.redCostimizeEnable) << "the final's jersey screen";
    playCupMatch(s, true);
    EXPECT_EQ(s.store().getInt("tournament_secondMatch_Status"), 1);
    EXPECT_EQ(s.store().getInt("tournament_" + std::to_string(c.cup) + "completed_1time"), 1);
    ASSERT_TRUE(shown(hub.cups.getRewardAfterSecondWininTournament));
    EXPECT_EQ(hub.cups.afterrewCount2->text(), std::to_string(c.prize));
    const int gold = s.store().getInt("currentGold_");
    s.press("getRewardAfterSecondWin");
    s.press("getRewardAfterSecondWin");  // a second press within 3 s pays nothing
    s.run(3);
    EXPECT_EQ(s.store().getInt("currentGold_"), gold + c.prize);
    for (const char* key : kCupKeys) EXPECT_EQ(s.store().getInt(key), 0) << key;
    EXPECT_EQ(s.store().getInt("tournament_" + std::to_string(c.cup) + "completed_1time"), 1);
    EXPECT_EQ(s.store().getInt("redTeamTournamentCounter"), 1);
    EXPECT_FALSE(hub.mode._1player);
    EXPECT_TRUE(pressable(s, "playerTournamentMode")) << "back at the menu";
    for (const auto& marker : hub.objects.inProgressTournament) EXPECT_FALSE(marked(marker));
  }
}

// A semi-final left through the question counts as lost: the player is back at the menu with the
// cup in progress, and its fixture then shows the semi-final's prize, whose claim after the
// flights pays it and ends the cup. After a lost match the fixture's own claim also takes the
// player back to the menu.
TEST(SoccerCups, ALeftOrLostSemiFinalEndsWithItsPrize) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "lost");
    SoccerPlay s;
    MainScript& hub = s.hub();
    s.store().setInt("currentGold_", 100);
    s.press("playerTournamentMode");
    s.press("tournament_1");
    pick(s, "JPN");
    s.run(1);
    s.press("fiksturstartmatch1");
    if (left) {
      s.press("readyToGoMatchSettingsScreen");
      s.press("StartAfterMatchSettings");
      s.run(2);
      s.press("stopFunction");
      s.press("returnMenuinGame");
      EXPECT_TRUE(hub.panels.tournamentSureQuitFlag);
      EXPECT_TRUE(hub.mode._1player) << "the match waits for the answer";
      s.press("tournamentSureQuitCloseLEAVEGAME");
      EXPECT_FALSE(hub.mode._1player);
      EXPECT_EQ(s.store().getInt("is_in_tournament"), 1);
      EXPECT_EQ(s.store().getInt("tournamentMatchStatus"), 1);
      s.press("playerTournamentMode");
      s.press("tournament_1");
    } else {
      playCupMatch(s, false);
      EXPECT_TRUE(shown(hub.cups.getRewardAfterFirstLoseinTournament));
      EXPECT_EQ(hub.cups.afterrewCount1->text(), "20");
    }
    ASSERT_TRUE(hub.panels.inFixtureOpenFlag);
    EXPECT_EQ(hub.cups.getRewardText->text(), "25");
    EXPECT_FALSE(shown(hub.cups.getRewardButton));
    s.run(6);
    ASSERT_TRUE(shown(hub.cups.getRewardButton)) << "after the flights";
    s.press("getRewardClaimTournament");
    s.run(3);
    EXPECT_EQ(s.store().getInt("currentGold_"), 25);
    EXPECT_EQ(s.store().getInt("is_in_tournament"), 0);
    EXPECT_EQ(s.store().getInt("tournament_1completed_1time"), 0);
    EXPECT_FALSE(hub.panels.inFixtureOpenFlag || hub.mode._1player);
    EXPECT_TRUE(pressable(s, "playerTournamentMode"));
  }
}

// With the semi-final lost the final between the other two is drawn at every opening of the
// fixture, so that either of them may be champion: the one whose flag climbs to the top.
TEST(SoccerCups, TheLostSemiFinalsChampionIsDrawnAtEveryOpening) {
  SoccerPlay s;
  storeCup(s, 1, 1, 0, 0);
  s.store().setInt("sagAltKazanan", 1);
  std::set<int> champions;
  for (int opening = 0; opening < 10 && champions.size() < 2; ++opening) {
    s.hub().FixturStarting();
    s.run(6);
    for (int flag = 0; flag < 4; ++flag)
      if (s.hub().objects.cflag_rows[std::size_t(flag)]->localPosition().y > 90) champions.insert(flag);
  }
  EXPECT_EQ(champions, (std::set<int>{1, 3}));
}

// The fixture's flights and the buttons they show end with it: a fixture closed before its claim
// showed never shows it, nor in the next cup's fixture, which shows its semi-final button only.
TEST(SoccerCups, TheFixturesSequencesEndWithIt) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  storeCup(s, 1, 1, 0, 0);
  s.press("playerTournamentMode");
  s.press("tournament_1");
  ASSERT_TRUE(hub.panels.inFixtureOpenFlag);
  back(s);
  EXPECT_TRUE(hub.panels.tournamentOpenFlag) << "Back on the fixture is back to the chooser";
  s.run(6);
  EXPECT_FALSE(hub.cups.getRewardButton->activeSelf());
  storeCup(s, 1, 0, 0, 0);  // a new cup, drawn
  s.press("tournament_1");
  s.run(8);
  EXPECT_FALSE(shown(hub.cups.getRewardButton));
  EXPECT_TRUE(shown(hub.cups.fiksturStartbuttonMatch1));
  EXPECT_EQ(s.store().getInt("is_in_tournament"), 1);
}

// A claim is taken from the scene's start, once within 3 s; a label that shows no whole number
// pays nothing and ends nothing, and the claims work again 3 s later.
TEST(SoccerCups, AClaimPaysOnceAndOnlyAWholeNumber) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  EXPECT_TRUE(hub.panels.canClaimGold);
  storeCup(s, 2, 2, 1, 0);
  const int gold = s.store().getInt("currentGold_");
  hub.cups.getRewardText->setText("30 gold");
  hub.getRewardClaimTournament();
  s.run(1.5);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold);
  EXPECT_EQ(s.store().getInt("is_in_tournament"), 1);
  hub.cups.getRewardText->setText("300");
  hub.getRewardClaimTournament();
  s.run(2);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold) << "within 3 s of the last";
  hub.getRewardClaimTournament();
  s.run(2);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold + 300);
  EXPECT_EQ(s.store().getInt("is_in_tournament"), 0);
}

// Back steps back at every step of an entry: the chooser and its messages, the picker (the fee
// stays paid and the cup opens the picker again), the fixture (back to the chooser); in a cup
// match the question to leave and the message that it cannot be restarted, each before the pause.
TEST(SoccerCups, BackStepsBackAtEveryStep) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  s.store().setInt("currentGold_", 150);
  s.press("playerTournamentMode");
  s.press("tournament_2");
  ASSERT_TRUE(hub.panels.inNeedCompleteAmateur);
  back(s);
  EXPECT_FALSE(hub.panels.inNeedCompleteAmateur);
  EXPECT_TRUE(hub.panels.tournamentOpenFlag);
  back(s);
  EXPECT_FALSE(hub.panels.tournamentOpenFlag);
  EXPECT_FALSE(hub.panels.quitFlag);
  s.press("playerTournamentMode");
  s.press("tournament_1");
  ASSERT_TRUE(hub.panels.inSelectCountryOpenFlag);
  back(s);
  EXPECT_FALSE(hub.panels.inSelectCountryOpenFlag);
  EXPECT_EQ(s.store().getInt("currentGold_"), 50);
  s.press("playerTournamentMode");
  s.press("tournament_1");
  EXPECT_EQ(s.store().getInt("currentGold_"), 50);
  pick(s, "GER");
  back(s);
  EXPECT_FALSE(hub.panels.inFixtureOpenFlag);
  EXPECT_TRUE(hub.panels.tournamentOpenFlag);
  s.press("tournament_1");
  s.run(1);
  s.press("fiksturstartmatch1");
  s.press("readyToGoMatchSettingsScreen");
  s.press("StartAfterMatchSettings");
  s.run(2);
  back(s);
  ASSERT_TRUE(hub.flow.stoppedFlag);
  s.press("rematchButtonFunction_InGame");
  EXPECT_TRUE(hub.panels.youcantrestartFlag);
  back(s);
  EXPECT_FALSE(hub.panels.youcantrestartFlag);
  EXPECT_TRUE(hub.flow.stoppedFlag) << "still paused";
  s.press("returnMenuinGame");
  ASSERT_TRUE(hub.panels.tournamentSureQuitFlag);
  back(s);
  EXPECT_FALSE(hub.panels.tournamentSureQuitFlag);
  back(s);
  EXPECT_FALSE(hub.flow.stoppedFlag) << "the match resumes";
  EXPECT_TRUE(hub.mode._1player);
}

// The cup's state is the party game's: a cup entered and drawn here shows in the party menu as
// in progress, and its tournament button goes on to the same fixture.
TEST(SoccerCups, ACupBegunHereRunsInThePartyGame) {
  SoccerPlay s;
  s.store().setInt("currentGold_", 400);
  s.store().setInt("tournament_1completed_1time", 1);
  s.press("playerTournamentMode");
  s.press("tournament_2");
  pick(s, "ESP");
  test::pastFirstStart(*s.play);
  s.run(1);
  auto* menu = s.scene().findComponent<game::MenuController>();
  ASSERT_TRUE(menu);
  const auto& markers = menu->tournament.inProgressTournament;
  EXPECT_TRUE(marked(markers[1]) && marked(markers[3]));
  EXPECT_FALSE(marked(markers[0]) || marked(markers[2]));
  menu->startTournament();
  s.run(1);
  EXPECT_TRUE(menu->flags.inFixtureOpenFlag);
  EXPECT_EQ(menu->tournament.cflag_rows[0]->get<eng::Sprite>()->spriteName, "flag_ESP");
}

}  // namespace
}  // namespace scenes
