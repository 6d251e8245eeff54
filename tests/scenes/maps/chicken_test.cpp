// The chicken map as it is played: with one idle person the bots fetch hens into their pens, the
// match ends once and pays once, no hen leaves the yard, and Blue wins with the stick alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/maps/carry_play.h"

namespace scenes {
namespace {

using test::CarryMatch;
using test::ok;

constexpr const char* kMap = "_234Players_Map_4_Chicken";
constexpr glm::vec3 kYardCentre{-38, 0, 88};
constexpr glm::vec2 kYardHalf{20, 16};

TEST(ChickenMap, BotsPenHensWhileAnIdlePersonWatchesAndTheMatchEndsAndPaysOnce) {
  int scored = 0;
  const int seeds[] = {1, 2, 3};
  for (int seed : seeds) {
    CarryMatch m(kMap, 1, static_cast<std::uint64_t>(seed));
    const int gold = ok(m.play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>();
    const int objects = ok(m.play, {{"cmd", "state"}})["objects"].get<int>();
    int best = 0;
    // The timer runs 60 steps of a real second after a countdown of about three; the first seed
    // plays to the end, the others until a bot has scored.
    const bool toTheEnd = seed == seeds[0];
    for (float t = 0; t < 66 && (toTheEnd || best == 0); t += 6)
      m.run(6, 6, [&] {
        test::expectInsideYard(m, kYardCentre, kYardHalf);
        for (int slot = 1; slot < 4; ++slot) best = std::max(best, m.score(slot));
      });
    scored += best > 0;
    EXPECT_EQ(m.items().size(), 8u);
    if (!toTheEnd) continue;
    EXPECT_TRUE(m.match().flags.gameController_GameOver);
    EXPECT_EQ(m.match().outcome.endCalls, 1);
    m.run(6, 6, [] {});
    EXPECT_EQ(ok(m.play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>(), gold + 25);
    EXPECT_LT(ok(m.play, {{"cmd", "state"}})["objects"].get<int>(), objects + 60);
  }
  EXPECT_GE(scored, 2) << "of " << std::size(seeds);
}

TEST(ChickenMap, BlueWinsWithTheStickAloneAgainstAnIdleSecondPerson) {
  CarryMatch m(kMap, 2, 4);
  // Green's and Yellow's pens are closed with two people.
  EXPECT_FALSE(m.scene().find("Release_Trigger_Green"));
  EXPECT_TRUE(m.scene().find("PenClosed_Yellow"));
  test::BlueScript blue{m, kYardCentre + glm::vec3(20 - 4 - 2.4f, 0, 16 - 4 - 2.4f)};
  m.run(4, 0.5f, [] {});
  m.run(62, 0.1f, [&] { blue.step(); });
  EXPECT_GT(m.score(0), 0);
  EXPECT_EQ(m.match().outcome.winner, "Blue");
}

}  // namespace
}  // namespace scenes
