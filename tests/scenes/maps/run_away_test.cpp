// The run-away map as it is played: the fort's cannons knock players out for good, the last one
// standing wins and is paid once, and a person who steps out of the balls' way can be that one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;
using test::ok;

constexpr const char* kMap = "_234Players_Map_6_RunAway";
constexpr const char* kBall = "BallPrefab_2(Clone)";

int alive(MapPlay& m) {
  int n = 0;
  for (game::Slot slot : game::kSlots) n += m.player(slot).isPlayerAlive;
  return n;
}

TEST(RunAwayMap, WithOneIdlePersonBallsKnockPlayersOutUntilOneIsLeft) {
  int decided = 0;
  for (int seed : {1, 2, 3}) {
    MapPlay m(kMap, 1, seed);
    std::size_t mostBalls = 0;
    const bool over = m.runUntilOver(55, 1, [&] {
      mostBalls = std::max(mostBalls, m.scene().findAll(kBall).size());
      // The balls go after a while: the scene stays bounded.
      EXPECT_LT(m.scene().objectCount(), 600u);
    });
    EXPECT_GT(mostBalls, 0u) << seed;
    if (!over) continue;
    ++decided;
    // The one standing is the winner; nobody got up again.
    EXPECT_EQ(alive(m), 1) << seed;
    EXPECT_TRUE(m.player(*game::slotOf(m.match().outcome.winner)).isPlayerAlive) << seed;
    if (seed == 1) {
      EXPECT_EQ(m.goldPaid(), 25);
      EXPECT_EQ(m.match().outcome.endCalls, 1);
    }
  }
  EXPECT_GE(decided, 2);
}

/// A ball still to come at Blue (from the cannons' side, -x) whose line of flight is near it.
const eng::Object* ballComing(MapPlay& m, glm::vec3 at) {
  for (const eng::Object* ball : m.scene().findAll(kBall)) {
    const glm::vec3 b = ball->position();
    const float reach = 0.5f * ball->localScale().x + 1.8f;
    if (b.x < at.x + 1 && std::abs(b.z - at.z) < reach) return ball;
  }
  return nullptr;
}

TEST(RunAwayMap, APersonWhoStepsOutOfTheBallsWayCanWinWithTheStickAlone) {
  int wins = 0;
  for (int seed : {1, 2, 3}) {
    MapPlay m(kMap, 1, seed);
    m.run(3);
    m.runUntilOver(55, 0.1, [&] {
      const glm::vec3 at = m.player(game::Slot::Blue).part(game::Root).position();
      const eng::Object* ball = ballComing(m, at);
      // Stick up runs to -z, down to +z: away from the ball's line, toward the courtyard's middle
      // when the ball is right on it.
      float y = 0;
      if (ball) y = ball->position().z > at.z || (ball->position().z == at.z && at.z > 90) ? 1 : -1;
      if (y != 0)
        m.play->handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", y}});
      else
        m.play->handle({{"cmd", "stick"}, {"colour", "Blue"}});
    });
    if (m.match().outcome.winner == "Blue") ++wins;
  }
  EXPECT_GE(wins, 1);
}

TEST(RunAwayMap, AbsentColoursAreHiddenAndThePeopleSteer) {
  MapPlay m(kMap, 2, 4);
  m.run(4);
  for (const char* colour : {"Green", "Yellow"})
    EXPECT_FALSE(ok(*m.play, {{"cmd", "object"}, {"name", std::string("Rokav_Player_") + colour}})["active"]
                     .get<bool>());
  const float z = m.player(game::Slot::Red).part(game::Root).position().z;
  ok(*m.play, {{"cmd", "stick"}, {"colour", "Red"}, {"x", 0}, {"y", 1}});  // up the screen: -z
  m.run(0.6);
  EXPECT_LT(m.player(game::Slot::Red).part(game::Root).position().z, z - 1.5f);
}

}  // namespace
}  // namespace scenes
