// The street map as it is played: bots run for the bus through the traffic, which kills some on
// the way; a person crosses with the stick alone; the match ends and pays once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"

#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;

constexpr const char* kMap = "_234Players_Map_9_Street";

TEST(StreetMap, WithOneIdlePersonABotReachesTheBusAndTrafficKillsOnTheWay) {
  int botWins = 0, killed = 0;
  for (int seed : {1, 2, 3}) {
    MapPlay m(kMap, 1, seed);
    std::array<bool, 4> wasAlive{true, true, true, true};
    bool kills = false;
    const bool over = m.runUntilOver(60, 0.5, [&] {
      for (game::Slot slot : game::kSlots) {
        const bool alive = m.player(slot).isPlayerAlive;
        if (wasAlive[game::index(slot)] && !alive) kills = true;
        wasAlive[game::index(slot)] = alive;
      }
      // Cars come and go: the scene stays bounded.
      EXPECT_LT(m.scene().objectCount(), 800u);
    });
    killed += kills;
    if (over && m.match().outcome.winner != "Blue" && m.match().outcome.winner != "Draw") ++botWins;
    if (!over) continue;
    EXPECT_EQ(m.goldPaid(), 25) << seed;
    EXPECT_EQ(m.match().outcome.endCalls, 1) << seed;
  }
  EXPECT_GE(botWins, 2);
  EXPECT_GE(killed, 2);
}

/// Whether a car is coming on the lane just ahead of `at` (toward +x): the -x half drives toward
/// +z, the +x half toward -z.
bool carComing(eng::Scene& scene, glm::vec3 at) {
  for (const eng::Object* car : scene.findAll("car_Body")) {
    const glm::vec3 c = car->position();
    if (c.x < at.x - 1.2f || c.x > at.x + 4) continue;
    const float towardBlue = c.x < 0 ? at.z - c.z : c.z - at.z;  // how far it still has to come
    if (towardBlue > -3 && towardBlue < 12) return true;
  }
  return false;
}

TEST(StreetMap, BlueCrossesWithTheStickAloneAndWins) {
  // Two people: Red stands idle on the pavement. Blue waits while cars are close on the lanes
  // ahead and pushes its stick toward the bus when they are clear, as a careful person would.
  int wins = 0;
  for (int seed : {2}) {
    MapPlay m(kMap, 2, seed);
    m.run(3.5);
    bool pushing = false;
    m.runUntilOver(60, 0.1, [&] {
      const glm::vec3 at = m.player(game::Slot::Blue).part(game::Root).position();
      const bool go = !carComing(m.scene(), at);
      // After a death the stick is switched off: the person lets go and pushes again.
      const bool held = m.store().get(game::keys::of(game::Slot::Blue).pressed()) == 1;
      if (go == pushing && (held || !go)) return;
      m.play->handle({{"cmd", "stick"}, {"colour", "Blue"}});
      if (go) m.play->handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", -1}, {"y", 0}});
      pushing = go;
    });
    if (m.match().outcome.winner == "Blue") ++wins;
  }
  EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace scenes
