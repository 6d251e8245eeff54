// What leaving an online match changes in the soccer match itself: a goal routine that outlives
// the left match removes its banner and brings the speed back but kicks nothing off.
#include <gtest/gtest.h>

#include "scenes/soccer/soccer_play.h"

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

}  // namespace
}  // namespace scenes
