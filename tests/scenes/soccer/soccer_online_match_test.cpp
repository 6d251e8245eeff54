// The online match in the soccer match itself: a goal routine that outlives the left match removes
// its banner and brings the speed back but kicks nothing off, and the computer's red kick-off
// leaves alone the red button of a person who plays red.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "online/net_probe.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/ball_start.h"
#include "soccer/player_ai.h"

namespace scenes {
namespace {

TEST(SoccerOnlineMatch, AGoalRoutineThatOutlivesItsMatchKicksNothingOff) {
  SoccerPlay s;
  s.start("onePlayerStart");
  s.run(3);
  game::MainScript& hub = s.hub();
  hub.goalFlagChangerTrigger();
  hub.startSequence("blueGoal_InFunction", hub.blueGoal_InFunction());
  s.run(1);
  EXPECT_LT(s.scene().clock().timeScale, hub._timeScale);  // the goal's slow motion
  hub.returnMenuinGame();
  s.run(5);
  // No red kick-off was made ready behind the menu.
  EXPECT_FALSE(hub.flow.sira_Red);
  EXPECT_FALSE(hub.flow.redttacking);
  EXPECT_FALSE(hub.objects.GoalPanelObj->activeSelf());
  EXPECT_FLOAT_EQ(s.scene().clock().timeScale, hub._timeScale);
  EXPECT_FALSE(hub.flow.goalWidgetEnable);
  EXPECT_EQ(hub.score.blueTeamScore, 0);
  EXPECT_FALSE(hub.mode._1player);
}

TEST(SoccerOnlineMatch, TheComputersRedKickOffHoldsOnlyARedButtonItPlays) {
  enum class Held { None, FirstKick, KickOff };  // the kick-off's hold lasts 1 s, a first kick 0.1-0.4 s
  struct Case {
    int multiplayer, side;
    Held red, blue;
  };
  // Offline the computer plays red; online the side that `currentSide` does not name (0 is red).
  for (const Case c : {Case{0, 0, Held::KickOff, Held::None}, Case{0, 1, Held::FirstKick, Held::None},
                       Case{1, 0, Held::None, Held::FirstKick}, Case{1, 1, Held::FirstKick, Held::None}}) {
    SCOPED_TRACE(fmt::format("isMultiplayer_ {}, currentSide {}", c.multiplayer, c.side));
    SoccerPlay s;
    s.start("onePlayerStart");
    s.run(3);
    if (auto* probe = s.scene().find("Online Root")->get<online::NetProbe>()) probe->stopAllSequences();
    s.store().setInt("isMultiplayer_", c.multiplayer);
    s.store().setInt("currentSide", c.side);
    s.store().setString("netStatus_", "NetVerified");
    // A red kick-off that no touch of the ball cuts short, with nobody pressing.
    s.ball().get<game::ballStart>()->ilkCarpis = false;
    s.hub().flow.sira_Red = true;
    auto* ai = s.scene().find(game::soccer::kPluginObject)->get<game::Player_AI>();
    ai->resetVariables();
    ai->startSequence("startDelay", ai->startDelay(10));
    int redFrames = 0, blueFrames = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      test::ok(*s.play, {{"cmd", "run"}, {"frames", 1}});
      redFrames += s.player(game::soccer::Footballer::RedKeeper).isShootingNow ? 1 : 0;
      blueFrames += s.player(game::soccer::Footballer::BlueKeeper).isShootingNow ? 1 : 0;
    }
    const auto held = [](int frames) {
      return frames == 0 ? Held::None : frames < 30 ? Held::FirstKick : Held::KickOff;
    };
    EXPECT_EQ(held(redFrames), c.red) << redFrames << " frames";
    EXPECT_EQ(held(blueFrames), c.blue) << blueFrames << " frames";
  }
}

}  // namespace
}  // namespace scenes
