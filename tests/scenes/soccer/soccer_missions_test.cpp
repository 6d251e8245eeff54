// The older soccer game's missions as a player meets them: the screen paged with both arrows, a
// mission started, won and lost through the menu's road, its panels and their buttons, Back at
// every step (held while a result waits for its panel), leaving by the pause panel, the long
// missions' threshold, the header and ground counts of the ball, and the routines that outlive
// the match they began in.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "games/soccer/goal_script.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/ball_start.h"
#include "soccer/menu/mission_ball_watch.h"
#include "soccer/menu/missions.h"
#include "soccer/menu/power_ups.h"

namespace scenes {
namespace {

using game::Missions;
using test::ok;

Missions& missions(SoccerPlay& s) { return *s.hub().mis; }

void back(SoccerPlay& s) {
  ok(*s.play, {{"cmd", "key"}, {"name", "Back"}});
  s.run(0.5);
}

bool active(SoccerPlay& s, const char* name) {
  eng::Object* o = s.scene().find(name);
  return o && o->activeInHierarchy();
}

float alphaOf(SoccerPlay& s, const char* name) { return s.scene().find(name)->get<eng::Widget>()->alpha; }

/// From the menu: the missions screen, the current mission's play, the jersey screen and the
/// match settings, to its kick-off.
void playMission(SoccerPlay& s) {
  s.press("playerMissionMode");
  s.press("MissionStart");
  s.press("readyToGoMatchSettingsScreen");
  s.press("StartAfterMatchSettings");
}

/// A footballer's head, by its parts' tag.
eng::Object* head(SoccerPlay& s, game::soccer::Footballer f) {
  for (eng::Object* part : s.scene().findAllWithTag(game::soccer::info(f).tag))
    if (part->name() == game::soccer::kHeadName) return part;
  return nullptr;
}

/// A side's goal that brings it to `goals`, as the pitch reports it, and `after` seconds of play.
void goalTo(SoccerPlay& s, bool blue, int goals, double after) {
  (blue ? s.hub().score.blueTeamScore : s.hub().score.redTeamScore) = goals - 1;
  s.hub().startSequence(blue ? "blueGoal_InFunction" : "redGoal_InFunction",
                        blue ? s.hub().blueGoal_InFunction() : s.hub().redGoal_InFunction());
  s.run(after);
}

/// A match of the current mission, reached by the menu's road.
class SoccerMissionMatch : public ::testing::Test {
 protected:
  void SetUp() override { playMission(s); }
  SoccerPlay s;
  game::MainScript& hub = s.hub();
};

TEST(SoccerMissions, TheScreenIsPagedWithinItsSeventeenPages) {
  SoccerPlay s;
  s.press("playerMissionMode");
  Missions& m = missions(s);
  EXPECT_FALSE(m.leftArrow->activeSelf());
  EXPECT_TRUE(m.rightArrow->activeSelf());
  EXPECT_TRUE(s.pressable("MissionStart"));  // mission 1 is current; 2 and 3 are locked
  EXPECT_TRUE(m.slots[1].kilit->activeSelf() && !m.slots[0].kilit->activeSelf());
  for (int page = 2; page <= Missions::missionRange; ++page) s.press("MissionRightArrow");
  EXPECT_EQ(s.store().getInt("currentMissionPage"), 17);
  EXPECT_EQ(m.missionsConter->get<eng::Label>()->text(), "17 / 17");
  EXPECT_FALSE(m.rightArrow->activeSelf());
  EXPECT_EQ(m.slots[2].name->get<eng::Label>()->text(), "Mission51");
  s.press("MissionLeftArrow");
  EXPECT_TRUE(m.rightArrow->activeSelf());
  back(s);
  EXPECT_FALSE(s.hub().panels.missionOpenFlag);

  // Opened on page 10, both arrows stay: pages 11 to 17 can be reached.
  s.store().setInt("currentMissionPage", 10);
  s.press("playerMissionMode");
  EXPECT_TRUE(m.leftArrow->activeSelf() && m.rightArrow->activeSelf());
  back(s);
  // A page past the ladder opens as its last page.
  s.store().setInt("currentMissionPage", 18);
  s.press("playerMissionMode");
  EXPECT_EQ(s.store().getInt("currentMissionPage"), 17);
  EXPECT_FALSE(m.rightArrow->activeSelf());
}

// A skip costs the current mission's price: exactly that much gold passes it; one less brings
// the not-enough-gold message, which Back closes before the skip question's screen.
TEST(SoccerMissions, ASkipIsPaidForOrRefused) {
  SoccerPlay s;
  Missions& m = missions(s);
  game::MainScript& hub = s.hub();
  s.press("playerMissionMode");
  const int price = m.missionSkipGold[0];
  s.store().setInt("currentGold_", price - 1);
  s.press("missionSkip");
  EXPECT_EQ(m.missionSkipPrice->get<eng::Label>()->text(), std::to_string(price));
  back(s);  // the question goes, the screen stays
  EXPECT_FALSE(hub.panels.missionSkipOpenFlag);
  EXPECT_TRUE(hub.panels.missionOpenFlag);
  s.press("missionSkip");
  s.press("missionSkipSkip");
  EXPECT_TRUE(hub.panels.insufficientGoldOpenFlag);
  EXPECT_EQ(s.store().getInt("currentMissionId"), 1);
  EXPECT_EQ(s.store().getInt("currentGold_"), price - 1);
  back(s);
  EXPECT_FALSE(hub.panels.insufficientGoldOpenFlag);
  EXPECT_TRUE(hub.panels.missionOpenFlag);

  s.store().setInt("currentGold_", price);
  s.press("missionSkip");
  s.press("missionSkipSkip");
  EXPECT_EQ(s.store().getInt("currentGold_"), 0);
  EXPECT_EQ(s.store().getInt("currentMissionId"), 2);
  EXPECT_EQ(s.store().getInt(Missions::completionKey(1)), 1);
  EXPECT_TRUE(m.slots[0].complated->activeSelf() && !m.slots[0].playButton->activeSelf());
  back(s);
  EXPECT_FALSE(hub.panels.missionOpenFlag);
}

TEST_F(SoccerMissionMatch, AWonMissionHoldsBackUntilItsPanelThenPaysAndLeads) {
  ASSERT_TRUE(hub.mode._1player);
  EXPECT_EQ(s.store().getInt("isThisMissionMode"), 1);
  EXPECT_TRUE(missions(s).watching());
  const int gold = s.store().getInt("currentGold_");
  goalTo(s, true, 5, 0.5);
  EXPECT_TRUE(hub.panels.missionSuccessfulOpenFlag);
  EXPECT_EQ(s.store().getInt("currentMissionId"), 2);
  EXPECT_EQ(s.store().getInt(Missions::completionKey(1)), 1);
  // Before its panel shows, Back neither leaves nor pauses.
  back(s);
  EXPECT_TRUE(hub.mode._1player && hub.panels.missionSuccessfulOpenFlag);
  EXPECT_FALSE(hub.flow.stoppedFlag);
  s.run(3);
  EXPECT_TRUE(active(s, "EndMissionPanelSuccessful"));
  EXPECT_EQ(missions(s).missionDescTextSuc->get<eng::Label>()->text(), missions(s).missionDescriptions[0]);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold + missions(s).missionGold[0]);
  // The missions button: back to the screen, the menu shown under it and the flag down, so that
  // Back closes the screen and then opens the quit panel.
  s.press("EndMissionPanelSuccessfulMissionMode");
  s.run(0.5);
  EXPECT_FALSE(hub.panels.missionSuccessfulOpenFlag || hub.mode._1player);
  EXPECT_TRUE(hub.panels.missionOpenFlag);
  EXPECT_FLOAT_EQ(alphaOf(s, "MainMenuButtonsPanel"), 1);
  back(s);
  EXPECT_FALSE(hub.panels.missionOpenFlag);
  back(s);
  EXPECT_TRUE(hub.panels.quitFlag);
}

TEST_F(SoccerMissionMatch, ALostMissionIsPlayedAgainAndBackThenPauses) {
  goalTo(s, false, 5, 4);
  EXPECT_TRUE(hub.panels.missionUnsuccessfulOpenFlag);
  EXPECT_FALSE(missions(s).watching());
  EXPECT_EQ(s.store().getInt("currentMissionId"), 1);
  s.press("missionUnsuccesfulRematchButtonFunction_EndGame");
  EXPECT_FALSE(hub.panels.missionUnsuccessfulOpenFlag);
  EXPECT_TRUE(missions(s).watching());
  EXPECT_EQ(hub.score.redTeamScore, 0);
  back(s);
  EXPECT_TRUE(hub.flow.stoppedFlag);  // the pause, not the failure panel's way to the menu
  EXPECT_TRUE(hub.mode._1player);

  // Lost again, its menu button (or Back, once shown) returns to the menu.
  s.press("contiuneFunction");
  goalTo(s, false, 5, 4);
  back(s);
  EXPECT_FALSE(hub.mode._1player || hub.panels.missionUnsuccessfulOpenFlag);
  EXPECT_EQ(s.store().getInt("isThisMissionMode"), 0);
  EXPECT_TRUE(s.pressable("onePlayerStart"));
}

TEST_F(SoccerMissionMatch, TheLeaveQuestionKeepsOrEndsTheMission) {
  s.run(1);
  s.press("stopFunction");
  EXPECT_EQ(hub.objects.missionExLabel->get<eng::Label>()->text(), missions(s).missionDescriptions[0]);
  s.press("returnMenuinGame");
  EXPECT_TRUE(hub.panels.missionSureQuitFlag);
  back(s);  // closes the question; the match stays paused
  EXPECT_FALSE(hub.panels.missionSureQuitFlag);
  EXPECT_TRUE(hub.flow.stoppedFlag && hub.mode._1player);
  s.press("returnMenuinGame");
  s.press("missionSureQuitCloseLEAVEGAME");
  EXPECT_FALSE(missions(s).watching());
  EXPECT_FALSE(hub.mode._1player);
  EXPECT_EQ(s.store().getInt("isThisMissionMode"), 0);
  EXPECT_FALSE(hub.objects.ingamePanel->activeSelf());  // its dimmed sheet is not left over the menu
  // A later plain match cannot win the mission.
  s.start("onePlayerStart");
  goalTo(s, true, 5, 5);
  EXPECT_EQ(s.store().getInt("currentMissionId"), 1);
  EXPECT_FALSE(hub.panels.missionSuccessfulOpenFlag);
}

// Each of the ten missions with watchers, reached by the menu's road, is won by what it asks and
// lost by what it forbids: its panel follows with its keys, and a win pays its gold.
TEST(SoccerMissions, EachOfTheTenIsWonAndLostInItsMatch) {
  struct Road {
    int mission;
    bool win;
    void (*play)(SoccerPlay&);
  };
  // What the ball and the pitch report, set the moment before the goal or the frame that tells.
  static constexpr auto blueTouchedLast = [](SoccerPlay& s) { s.hub().u->lastHit = "blue"; };
  static constexpr auto header = [](SoccerPlay& s) { s.hub().gs->sayac = 1; };
  const Road roads[] = {
      {1, true, [](SoccerPlay& s) { goalTo(s, true, 5, 0.5); }},
      {1, false, [](SoccerPlay& s) { goalTo(s, false, 5, 0.5); }},
      {2, true,
       [](SoccerPlay& s) {
         goalTo(s, false, 2, 4);
         goalTo(s, true, 5, 0.5);
       }},
      {2, false, [](SoccerPlay& s) { goalTo(s, false, 3, 0.5); }},
      {3, true,
       [](SoccerPlay& s) {
         blueTouchedLast(s);
         goalTo(s, false, 1, 0.5);
       }},
      {3, false, [](SoccerPlay& s) { goalTo(s, true, 5, 0.5); }},
      {4, true,
       [](SoccerPlay& s) {
         for (int goals = 1; goals <= 3; ++goals) goalTo(s, true, goals, 4);
       }},
      {4, false, [](SoccerPlay& s) { goalTo(s, false, 5, 0.5); }},
      {5, true,
       [](SoccerPlay& s) {
         header(s);
         s.run(0.2);
       }},
      {5, false, [](SoccerPlay& s) { goalTo(s, false, 5, 0.5); }},
      {6, true,
       [](SoccerPlay& s) {
         goalTo(s, false, 1, 4);
         header(s);
         s.run(0.2);
       }},
      {6, false, [](SoccerPlay& s) { goalTo(s, false, 2, 0.5); }},
      {7, true,
       [](SoccerPlay& s) {
         blueTouchedLast(s);
         s.ball().get<game::ballStart>()->sektirmeSayac = 2;
         s.run(0.05);
       }},
      {7, false, [](SoccerPlay& s) { goalTo(s, false, 5, 0.5); }},
      {8, true,
       [](SoccerPlay& s) {
         s.hub().gs->yereDegdimi = false;
         blueTouchedLast(s);
         goalTo(s, true, 1, 0.05);
       }},
      {8, false,
       [](SoccerPlay& s) {
         s.hub().gs->yereDegdimi = true;
         s.run(0.2);
       }},
      {9, true, [](SoccerPlay& s) { goalTo(s, true, 10, 0.5); }},
      {9, false, [](SoccerPlay& s) { goalTo(s, false, 10, 0.5); }},
      {10, true, [](SoccerPlay& s) { goalTo(s, false, 30, 0.5); }},
      {10, false, [](SoccerPlay& s) { goalTo(s, true, 30, 0.5); }},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(testing::Message() << "mission " << r.mission << (r.win ? " won" : " lost"));
    SoccerPlay s;
    s.store().setInt("currentMissionId", r.mission);
    s.store().setInt("currentMissionPage", (r.mission + 2) / 3);
    playMission(s);
    ASSERT_TRUE(missions(s).watching());
    const int gold = s.store().getInt("currentGold_");
    r.play(s);
    game::MainScript& hub = s.hub();
    EXPECT_EQ(hub.panels.missionSuccessfulOpenFlag, r.win);
    EXPECT_EQ(hub.panels.missionUnsuccessfulOpenFlag, !r.win);
    EXPECT_FALSE(missions(s).watching());
    EXPECT_EQ(s.store().getInt("currentMissionId"), r.win ? r.mission + 1 : r.mission);
    EXPECT_EQ(s.store().getInt(Missions::completionKey(r.mission)), r.win ? 1 : 0);
    s.run(4);
    EXPECT_TRUE(active(s, r.win ? "EndMissionPanelSuccessful" : "EndMissionPanelUnsuccessful"));
    const int paid = r.win ? missions(s).missionGold[std::size_t(r.mission - 1)] : 0;
    EXPECT_EQ(s.store().getInt("currentGold_"), gold + paid);
  }
}

TEST(SoccerMissions, TheLongMissionsPlayPastFiveGoals) {
  for (const auto& [mission, threshold] : {std::pair{9, 500}, std::pair{10, 500}, std::pair{1, 5}}) {
    SCOPED_TRACE(mission);
    SoccerPlay s;
    s.store().setInt("currentMissionId", mission);
    s.store().setInt("currentMissionPage", (mission + 2) / 3);
    playMission(s);
    EXPECT_EQ(s.hub().score.goalThreshold, threshold);
    if (mission == 9) {
      goalTo(s, true, 5, 4);
      EXPECT_FALSE(s.hub().flow.gameEndFlag);  // five goals end nothing here
      goalTo(s, true, 10, 0.5);
      EXPECT_TRUE(s.hub().panels.missionSuccessfulOpenFlag);
    }
  }
}

TEST(SoccerMissions, TheBallCountsBlueHeadersAndAGroundTouchAfterTheFirst) {
  SoccerPlay s;
  s.start("onePlayerStart");
  s.run(2);
  game::goalScript& gs = *s.hub().gs;
  auto& watch = *s.ball().get<game::MissionBallWatch>();
  auto touch = [&](eng::Object* what) {
    eng::Collision c;
    c.object = what;
    watch.onCollisionEnter(c);
  };
  eng::Object* blueHead = head(s, game::soccer::Footballer::BlueStriker);
  eng::Object* redHead = head(s, game::soccer::Footballer::RedStriker);
  ASSERT_TRUE(blueHead && redHead);
  touch(blueHead);
  s.goal(true);
  EXPECT_EQ(gs.sayac, 1);
  touch(redHead);
  s.goal(true);
  EXPECT_EQ(gs.sayac, 1);  // a goal off a red head is no blue header

  auto& rules = *s.ball().get<game::ballStart>();
  eng::Object* ground = s.scene().findWithTag(game::soccer::kGroundTag);
  gs.yereDegdimi = false;  // as a match starts
  rules.ilkVurus = true;   // the drop of a kick-off
  touch(ground);
  EXPECT_FALSE(gs.yereDegdimi);
  rules.ilkVurus = false;
  touch(ground);
  EXPECT_TRUE(gs.yereDegdimi);

  // A new match: the ball still rolling from the last one is untouched as far as the new one
  // goes, so its bounces before the kick-off's drop are no ground touch after a first touch.
  s.hub().returnMenuinGame();
  s.run(1);
  rules.ilkVurus = false;
  s.start("onePlayerStart");
  touch(ground);
  EXPECT_FALSE(gs.yereDegdimi);
}

// A goal's routine that began in a match left or started again meanwhile ends its banner and
// gives the game its speed back, but neither kicks off nor ends the match it no longer belongs to.
TEST(SoccerMissions, AGoalOfAnEarlierMatchNeitherKicksOffNorEnds) {
  for (const bool leave : {true, false}) {
    SCOPED_TRACE(leave ? "left for the menu" : "started again");
    SoccerPlay s;
    s.start("onePlayerStart");
    s.run(2);
    game::MainScript& hub = s.hub();
    goalTo(s, true, 5, 1);  // the winning goal: the end panel would follow
    leave ? hub.returnMenuinGame() : hub.newRound();
    s.run(4);
    EXPECT_FALSE(hub.flow.gameEndFlag);
    EXPECT_FALSE(active(s, "endgamePanel"));
    EXPECT_FALSE(active(s, "GoalPanelObj"));
    EXPECT_FLOAT_EQ(s.scene().clock().timeScale, hub._timeScale);
    EXPECT_EQ(hub.flow.blueAttacking, !leave);
  }
}

TEST(SoccerMissions, TheParkedFiguresAllComeBackAndAMatchStartsWithItsPauseButton) {
  SoccerPlay s;
  game::MainScript& hub = s.hub();
  eng::Object& figure = s.scene().create("onlineEndFigure");
  figure.setPosition({1, 2, 3});
  hub.objects.dummiesForMPEnd.push_back(figure.ref());
  hub.recordFigurePlaces();
  hub.insuffGold_formOpen();
  EXPECT_EQ(figure.position(), glm::vec3(1000));
  hub.insuffGold_formClose();
  EXPECT_EQ(figure.position(), glm::vec3(1, 2, 3));

  hub.backButtonOutFunction();  // as the cup's way back to the menu leaves them
  s.start("onePlayerStart");
  EXPECT_TRUE(hub.flow.canClickBack);
  EXPECT_TRUE(s.pressable("stopFunction"));
}

}  // namespace
}  // namespace scenes
