// The steal map as it is played: with one idle person the bots carry bundles to their zones and
// the best score wins at time-up, bundles come back and never leave the yard, and Blue wins with
// the stick alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/maps/carry_play.h"

namespace scenes {
namespace {

using test::CarryMatch;
using test::ok;

constexpr const char* kMap = "_234Players_Map_11_Steal";
constexpr glm::vec3 kYardCentre{0, 0, 0};
constexpr glm::vec2 kYardHalf{20, 16};

TEST(StealMap, BotsDeliverBundlesAndTheBestScoreWinsOnce) {
  int scored = 0;
  const int seeds[] = {1, 2, 3};
  for (int seed : seeds) {
    CarryMatch m(kMap, 1, static_cast<std::uint64_t>(seed));
    const int gold = ok(m.play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>();
    const int objects = ok(m.play, {{"cmd", "state"}})["objects"].get<int>();
    auto botBest = [&] {
      const std::array<int, 4> s = m.match().scores.player;
      return *std::max_element(s.begin() + 1, s.end());
    };
    // The first seed plays to the end, the others until a bot has scored.
    const bool toTheEnd = seed == seeds[0];
    for (float t = 0; t < 66 && (toTheEnd || botBest() == 0); t += 6)
      // A delivered bundle drops back from high over its start, inside the yard too.
      m.run(6, 6, [&] { test::expectInsideYard(m, kYardCentre, kYardHalf); });
    scored += botBest() > 0;
    EXPECT_EQ(m.items().size(), 6u);
    if (!toTheEnd) continue;
    const std::array<int, 4> s = m.match().scores.player;
    EXPECT_EQ(m.match().outcome.endCalls, 1);
    // The strictly best score wins; a tie is a draw.
    const int top = *std::max_element(s.begin(), s.end());
    if (std::count(s.begin(), s.end(), top) == 1) {
      const auto at = std::find(s.begin(), s.end(), top) - s.begin();
      EXPECT_EQ(m.match().outcome.winner, std::string(game::colourWord(game::kSlots[at])));
    } else {
      EXPECT_EQ(m.match().outcome.winner, "Draw");
    }
    m.run(6, 6, [] {});
    EXPECT_EQ(ok(m.play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>(), gold + 25);
    EXPECT_LT(ok(m.play, {{"cmd", "state"}})["objects"].get<int>(), objects + 60);
  }
  EXPECT_GE(scored, 2) << "of " << std::size(seeds);
}

TEST(StealMap, BlueWinsWithTheStickAloneAgainstAnIdleSecondPerson) {
  CarryMatch m(kMap, 2, 4);
  EXPECT_FALSE(m.scene().find("Release_Trigger_Green"));
  test::BlueScript blue{m, kYardCentre + glm::vec3(20 - 4 - 2.4f, 0, 16 - 4 - 2.4f)};
  m.run(4, 0.5f, [] {});
  m.run(62, 0.1f, [&] { blue.step(); });
  EXPECT_GT(m.score(0), 0);
  EXPECT_EQ(m.match().outcome.winner, "Blue");
}

}  // namespace
}  // namespace scenes
