// The ten missions' success and fail tests, each on the match states that tell it apart: the
// edge the mission turns on, and the success that wins when both hold.
#include <gtest/gtest.h>

#include "soccer/menu/missions.h"

namespace game {
namespace {

// One row of the table: a match state and what each of the mission's two tests must say of it.
// Both may be false, for a match still undecided, but no row expects both to be true.
struct Case {
  const char* what;
  int mission;
  MissionMatch match;
  bool success, fail;
};

// Sets only the score and the goals needed to end the match; the other fields keep their defaults,
// so a row shows just what matters to it.
MissionMatch score(int blue, int red, int threshold = 5) {
  MissionMatch m;
  m.blue = blue;
  m.red = red;
  m.threshold = threshold;
  return m;
}

// Works on its own copy and returns it, so a table row can adjust one field within a single
// expression.
MissionMatch with(MissionMatch m, auto change) {
  change(m);
  return m;
}

/// Blue touched the ball last, `touches` times since red's last touch.
MissionMatch blueTouches(int touches) {
  MissionMatch m = score(0, 0);
  m.lastHit = "blue";
  m.sektirmeSayac = touches;
  return m;
}

TEST(MissionRules, EachMissionIsWonAndLostOnItsOwnEdge) {
  // Neighbouring rows often differ in one fact. In mission 4, red scoring last loses at 3-2 but
  // decides nothing at 3-0. In mission 2, 4-3 is lost although neither side has reached 5.
  // Missions 9 and 10 use a threshold of 500 so that ten or thirty goals can be reached, and
  // mission 10 turns the sides round: red's thirty is the win.
  const Case cases[] = {
      {"1: blue reaches the threshold", 1, score(5, 4), true, false},
      {"1: red reaches it", 1, score(4, 5), false, true},
      {"1: undecided", 1, score(4, 4), false, false},
      {"2: a win letting in two", 2, score(5, 2), true, false},
      {"2: red's third goal loses while blue leads", 2, score(4, 3), false, true},
      {"3: red's threshold goal off a blue touch is a win", 3,
       with(score(2, 5), [](MissionMatch& m) { m.ownBlueTeamScore = 1; }), true, false},
      {"3: red's threshold without one is a loss", 3, score(2, 5), false, true},
      {"3: blue's threshold is a loss", 3, score(5, 0), false, true},
      {"4: blue's run of three", 4,
       with(score(3, 0), [](MissionMatch& m) { m.consecutive3GoalsTeam = "blue"; }), true, false},
      {"4: three blue goals broken by red's last", 4,
       with(score(3, 2), [](MissionMatch& m) { m.lastGoalTeamName = "red"; }), false, true},
      {"4: three blue goals, red none yet", 4,
       with(score(3, 0), [](MissionMatch& m) { m.lastGoalTeamName = "red"; }), false, false},
      {"5: a headed goal", 5, with(score(1, 3), [](MissionMatch& m) { m.sayac = 1; }), true, false},
      {"5: the match ends without one", 5, score(5, 1), false, true},
      {"6: a header letting in one", 6, with(score(1, 1), [](MissionMatch& m) { m.sayac = 1; }), true, false},
      {"6: red's second goal", 6, score(1, 2), false, true},
      {"7: two blue touches in a row", 7, blueTouches(2), true, false},
      {"7: three touches are not two", 7, blueTouches(3), false, false},
      {"8: a first goal, blue touching last, the ground untouched", 8,
       with(score(1, 0), [](MissionMatch& m) { m.lastHit = "blue"; }), true, false},
      {"8: the ground touched", 8, with(score(0, 0), [](MissionMatch& m) { m.yereDegdimi = true; }), false,
       true},
      {"8: a first goal from a red touch waits for blue's", 8,
       with(score(1, 0), [](MissionMatch& m) { m.lastHit = "red"; }), false, false},
      {"9: ten goals, past the usual end", 9, score(10, 6, 500), true, false},
      {"9: five goals decide nothing", 9, score(5, 0), false, false},
      {"9: red's ten", 9, score(3, 10, 500), false, true},
      {"10: red's thirty win it", 10, score(4, 30, 500), true, false},
      {"10: blue's thirty lose it", 10, score(30, 4, 500), false, true},
  };
  for (const Case& c : cases) {
    // Adds the row's description to any failure below, which would otherwise not tell the rows
    // apart.
    SCOPED_TRACE(c.what);
    const MissionRule* rule = missionRule(c.mission);
    // Must be an ASSERT: the lines below dereference the rule, so a missing one has to end the
    // test here.
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->success(c.match), c.success);
    EXPECT_EQ(rule->fail(c.match), c.fail);
  }
}

// 0 and 11 lie just outside either end of the range, and 51 far beyond it. The answer there is
// null, so a caller must check before using the rule.
TEST(MissionRules, OnlyTheFirstTenHaveWatchers) {
  EXPECT_EQ(missionRule(0), nullptr);
  EXPECT_EQ(missionRule(11), nullptr);
  EXPECT_EQ(missionRule(51), nullptr);
}

}  // namespace
}  // namespace game
