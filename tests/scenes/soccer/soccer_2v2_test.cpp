// The older soccer game in its own scene: its kick-offs, goals, streaks and the end at the
// threshold with its pay, the computer's presses, the ball's speed caps, the power-ups' restores
// and the pause; and whole matches played to their end, idle against the computer and the
// computer against itself, with no warning and no body that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/player_controller2.h"

namespace scenes {
namespace {

using game::MainScript;
using game::PlayerController2;
using game::soccer::Footballer;
using test::ok;

// Every kick-off lines the four up on the centre line and drops the ball a unit in front of the
// kicking side's striker, with exactly one side attacking.
TEST(Soccer2v2, KickOffsLineUpAndDropTheBallForTheirSide) {
  SoccerPlay s;
  s.start("onePlayerStart");
  EXPECT_TRUE(s.hub().flow.blueAttacking);
  for (bool red : {true, false}) {
    red ? s.hub().nextRoundforRed() : s.hub().nextRoundforBlue();
    const std::array<std::pair<Footballer, float>, 4> lineUp{{{Footballer::BlueKeeper, -7.36f},
                                                              {Footballer::BlueStriker, -3},
                                                              {Footballer::RedKeeper, 7.36f},
                                                              {Footballer::RedStriker, 3}}};
    for (auto [f, z] : lineUp) {
      EXPECT_NEAR(s.player(f).object().position().z, z, 1e-4) << int(f);
      EXPECT_NEAR(s.player(f).object().position().y, 0.36f, 1e-4);
      EXPECT_NEAR(s.player(f).pitch(), 0, 1e-3);
    }
    EXPECT_EQ(s.hub().flow.redttacking, red);
    EXPECT_NE(s.hub().flow.blueAttacking, s.hub().flow.redttacking);
    s.run(0.1);  // the drop, a tenth of a second later, onto a frozen ball that blinks
    const glm::vec3 b = s.ball().position();
    EXPECT_NEAR(b.x, 0.23f, 1e-3);
    EXPECT_NEAR(b.y, 5.85f, 0.01f);
    EXPECT_NEAR(b.z, red ? 2 : -2, 0.01f);
    EXPECT_TRUE(s.ball().get<eng::RigidBody>()->isKinematic());
  }
}

// A run counts goals in a row and starts again when the other side scores: blue, blue, red, blue
// is a run of two, not three. A goal after the other side's last touch is their own goal.
TEST(Soccer2v2, GoalsKeepRunsAndOwnGoals) {
  SoccerPlay s;
  s.start("twoPlayerStart");
  s.goal(true);
  s.goal(true);
  s.hub().u->lastHit = "blue";
  s.goal(false);
  s.hub().u->lastHit = "red";
  s.goal(true);
  const MainScript::Streaks& st = s.hub().streaks;
  EXPECT_EQ(st.consecutive2GoalsTeam(), "blue");
  EXPECT_EQ(st.consecutive3GoalsTeam(), "");
  EXPECT_EQ(st.lastGoalTeamName, "blue");
  EXPECT_EQ(s.hub().score.ownRedTeamScore, 1);
  EXPECT_EQ(s.hub().score.ownBlueTeamScore, 1);
  EXPECT_EQ(s.hub().score.blueTeamScore, 3);
  EXPECT_TRUE(st.blueGoal[2] && !st.blueGoal[3] && st.redGoal[0]);
  EXPECT_EQ(s.store().getInt("redTeamTotalScore"), 1);
  // Three reds in a row: red first reached a run of two and three; blue keeps its two.
  for (int k = 0; k < 3; ++k) s.goal(false);
  EXPECT_EQ(st.consecutive2GoalsTeam(), "blue");
  EXPECT_EQ(st.consecutive3GoalsTeam(), "red");
}

// The fifth goal ends the match: the final whistle, the end panel, and for a won one-player match
// 50 gold and a quarter level; a lost one pays nothing and says "0" twice.
TEST(Soccer2v2, TheThresholdEndsTheMatchAndPaysAWin) {
  for (bool blueWins : {true, false}) {
    SoccerPlay s;
    s.start("onePlayerStart");
    const int gold = s.store().getInt("currentGold_");
    for (int k = 0; k < 4; ++k) s.goal(blueWins);
    EXPECT_FALSE(s.hub().flow.macBittimi);
    s.goal(blueWins);
    EXPECT_TRUE(s.hub().flow.macBittimi);
    EXPECT_TRUE(s.hub().flow.gameEndFlag);
    s.run(2);
    EXPECT_TRUE(s.hub().objects.endgamePanel->activeSelf());
    EXPECT_EQ(s.hub().objects.golTextEndGame->text(), blueWins ? "50" : "0");
    EXPECT_EQ(s.hub().objects.xpTextEndGame->text(), blueWins ? "25" : "0");
    s.run(11);  // the coins fly for ten seconds; the gold lands at once
    EXPECT_EQ(s.store().getInt("currentGold_"), gold + (blueWins ? 50 : 0));
    EXPECT_EQ(s.store().getInt("blueTeamTotalMatchCounter"), blueWins ? 1 : 0);
    // The ball stays where the last goal left it: no kick-off follows.
    EXPECT_FALSE(s.hub().isRunning("topResetforBlue") || s.hub().isRunning("topResetforRed"));
    // The way back: menu, mode cleared.
    ok(*s.play, {{"cmd", "press"}, {"calls", "whoWins_OutFunction"}});
    s.run(1);
    EXPECT_FALSE(s.hub().mode._1player || s.hub().mode.cpuMode || s.hub().flow.blueAttacking);
    EXPECT_TRUE(test::pressable(*s.play).contains("onePlayerStart"));
  }
}

/// Whether a side's footballers swung a leg during `seconds` of play.
bool sidePresses(SoccerPlay& s, bool blue, double seconds) {
  bool pressed = false;
  const Footballer f = blue ? Footballer::BlueStriker : Footballer::RedStriker;
  for (double t = 0; t < seconds; t += 0.25) {
    s.run(0.25);
    pressed = pressed || s.player(f).isShootingNow;
  }
  return pressed;
}

// The computer presses red in a one-player match and leaves blue to the person; in a two-player
// match nobody presses but the people.
TEST(Soccer2v2, TheComputerPressesOnlyItsSide) {
  {
    SoccerPlay s;
    s.start("onePlayerStart");
    EXPECT_TRUE(sidePresses(s, false, 12));
    EXPECT_FALSE(sidePresses(s, true, 6));
  }
  {
    SoccerPlay s;
    s.start("twoPlayerStart");
    EXPECT_FALSE(s.hub().mode.cpuMode);
    EXPECT_FALSE(sidePresses(s, false, 12));
  }
}

// A keeper that kicks as a ball rolls at its goal stays low enough in its jump for the ball to hit
// it, whenever in the jump the ball comes: a ball rolling under a keeper in the air went in.
TEST(Soccer2v2, AKeeperInItsJumpLetsNoRollingBallUnder) {
  for (float early : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
    SoccerPlay s;
    s.start("twoPlayerStart");
    s.run(4);  // past the kick-off's freeze, the four standing
    PlayerController2& keeper = s.player(Footballer::RedKeeper);
    const float keeperZ = keeper.object().position().z;
    // The ball rolls along the grass at 6 and reaches the keeper `early` seconds of game time
    // after its press, the first half second in its jump.
    constexpr float kSpeed = 6, kReach = 0.46f + 0.5f;
    s.ball().setPosition({0.23f, 0.46f, keeperZ - kReach - kSpeed * (early + 0.05f)});
    s.ball().get<eng::RigidBody>()->setVelocity({0, 0, kSpeed});
    keeper.KickHold();
    ok(*s.play, {{"cmd", "run"}, {"seconds", 0.6}});
    keeper.KickRelease();
    s.run(0.5);
    EXPECT_LT(s.ball().position().z, keeper.object().position().z) << early;
  }
}

// The ball's speed is capped upward and along the pitch, both ways; a fall is not slowed.
TEST(Soccer2v2, TheBallsSpeedIsCapped) {
  SoccerPlay s;
  s.start("twoPlayerStart");
  s.run(2);  // past the kick-off's freeze
  auto& body = *s.ball().get<eng::RigidBody>();
  for (glm::vec3 v : {glm::vec3(0, 30, 30), glm::vec3(0, -30, -30)}) {
    s.ball().setPosition({0.23f, 9, 0});
    body.setVelocity(v);
    ok(*s.play, {{"cmd", "run"}, {"frames", 2}});
    const glm::vec3 after = body.velocity();
    EXPECT_LE(std::abs(after.z), 12.5f + 1e-3f);
    if (v.y > 0)
      EXPECT_LE(after.y, 12.5f + 1e-3f);
    else
      EXPECT_LT(after.y, -20);
  }
}

// A second power-up of a family for the other side restores the first side before it acts; the
// same side's jump decrease halves its raised jumps.
TEST(Soccer2v2, PowerUpsOfAFamilyRestoreTheOtherSideFirst) {
  SoccerPlay s;
  s.start("twoPlayerStart");
  game::powerUps_& u = *s.hub().u;
  u.PlayerFreeze(0);
  EXPECT_TRUE(s.player(Footballer::RedKeeper).r->isKinematic());
  u.PlayerFreeze(1);
  EXPECT_FALSE(s.player(Footballer::RedKeeper).r->isKinematic());
  EXPECT_TRUE(s.player(Footballer::BlueKeeper).r->isKinematic());
  u.PlayerHeadIncrease(1);
  u.PlayerHeadDecrease(0);
  EXPECT_FLOAT_EQ(s.player(Footballer::BlueStriker).physicsParts_[1]->localScale().x, 1);
  EXPECT_FLOAT_EQ(s.player(Footballer::RedStriker).physicsParts_[1]->localScale().x, 0.5f);
  u.PlayerJumpIncrease(1);
  u.PlayerJumpDecrease(1);
  EXPECT_FLOAT_EQ(s.player(Footballer::BlueStriker).ziplama_factor, 4400);
  EXPECT_FLOAT_EQ(s.player(Footballer::BlueKeeper).ziplama_factor, 5750);
  u.fullReset();
  EXPECT_FLOAT_EQ(s.player(Footballer::BlueKeeper).ziplama_factor, 8800);
  EXPECT_FALSE(s.player(Footballer::BlueKeeper).r->isKinematic());
}

// The pause stops the game's clock: the ball hangs, nothing falls; its panel's buttons work.
// During a goal banner it does nothing.
TEST(Soccer2v2, PauseStopsTheClockAndResumes) {
  SoccerPlay s;
  s.start("twoPlayerStart");
  s.run(2);
  ok(*s.play, {{"cmd", "press"}, {"calls", "stopFunction"}});
  EXPECT_EQ(s.scene().clock().timeScale, 0);
  const glm::vec3 before = s.ball().position();
  const double gameTime = s.scene().clock().gameTime;
  s.run(2);
  EXPECT_EQ(s.ball().position(), before);
  EXPECT_EQ(s.scene().clock().gameTime, gameTime);
  ok(*s.play, {{"cmd", "press"}, {"calls", "contiuneFunction"}});
  EXPECT_FLOAT_EQ(s.scene().clock().timeScale, 1.4f);
  s.hub().startSequence("blueGoal_InFunction", s.hub().blueGoal_InFunction());
  s.hub().stopFunction();
  EXPECT_FALSE(s.hub().flow.stoppedFlag);
  EXPECT_FLOAT_EQ(s.scene().clock().timeScale, 1.4f * 0.75f);
}

// Back pauses a running match and resumes it; on the menu it opens the quit countdown, which
// leaves only its own button to press, and a second Back within it ends the game.
TEST(Soccer2v2, BackPausesTheMatchAndQuitsFromTheMenu) {
  SoccerPlay s;
  s.start("onePlayerStart");
  s.run(1);
  test::back(*s.play, 0.5);
  EXPECT_TRUE(s.hub().flow.stoppedFlag);
  EXPECT_EQ(s.scene().clock().timeScale, 0);
  test::back(*s.play, 0.5);
  EXPECT_FALSE(s.hub().flow.stoppedFlag);
  s.hub().returnMenuinGame();
  s.run(1);
  test::back(*s.play, 0.5);
  EXPECT_TRUE(s.hub().panels.quitFlag);
  EXPECT_FALSE(ok(*s.play, {{"cmd", "state"}})["quit"].get<bool>());
  // The countdown's sheet takes the touches meant for the menu behind it.
  EXPECT_EQ(test::pressable(*s.play), std::set<std::string>{"quitBackFunction"});
  ok(*s.play, {{"cmd", "press"}, {"calls", "quitBackFunction"}});
  EXPECT_FALSE(s.hub().panels.quitFlag);
  test::back(*s.play, 0.5);
  test::back(*s.play, 0.5);
  EXPECT_TRUE(ok(*s.play, {{"cmd", "state"}})["quit"].get<bool>());
}

/// Plays a match from its start button to the end panel, the person tapping blue's kick button
/// every so often when `tapping`; the winner's side, or empty.
std::string playToTheEnd(SoccerPlay& s, const std::string& start, bool tapping = false) {
  s.start(start);
  for (int t = 0; t < 600 && !s.hub().flow.gameEndFlag; t += 5) {
    if (tapping && s.hub().flow.canClickBack)
      ok(*s.play, {{"cmd", "press"}, {"calls", "oneplayer_onebuttonmodeKickHold"}});
    s.run(2.5);
    if (tapping && s.hub().flow.canClickBack)
      ok(*s.play, {{"cmd", "press"}, {"calls", "oneplayer_onebuttonmodeKickHold"}});
    s.run(2.5);
    EXPECT_TRUE(s.bodiesFinite());
  }
  if (!s.hub().flow.gameEndFlag) return {};
  return s.hub().score.blueTeamScore > s.hub().score.redTeamScore ? "blue" : "red";
}

// Alone and idle against the computer: the match ends at five goals, and the computer wins it.
// Power-ups are on, and the ball bounces off idle footballers too, so an idle side may score.
TEST(Soccer2v2, IdleAgainstTheComputerPlaysToItsEnd) {
  for (int seed = 1; seed <= test::sweepSeeds(8); ++seed) {
    SoccerPlay s(seed);
    EXPECT_EQ(playToTheEnd(s, "onePlayerStart"), "red") << seed;
    EXPECT_TRUE(s.hub().objects.endgamePanel->activeSelf());
  }
}

// A person who kicks now and then against the computer plays to the end as well.
TEST(Soccer2v2, APersonAgainstTheComputerPlaysToItsEnd) {
  SoccerPlay s(4);
  EXPECT_FALSE(playToTheEnd(s, "onePlayerStart", true).empty());
  EXPECT_TRUE(s.hub().objects.endgamePanel->activeSelf());
}

// The computer against itself plays to the end too.
TEST(Soccer2v2, TheComputerAgainstItselfPlaysToItsEnd) {
  for (int seed : {1, 2}) {
    SoccerPlay s(seed);
    EXPECT_FALSE(playToTheEnd(s, "cpuvscpuPlayerStart").empty()) << seed;
  }
}

}  // namespace
}  // namespace scenes
