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
    m.run(66, 6, [&] {
      // A delivered bundle drops back from high up: it is in the yard again within seconds.
      for (game::ChickenController* b : m.items())
        if (b->object().position().y < 10) test::expectInsideYard(m, kYardCentre, kYardHalf);
    });
    const std::array<int, 4> s = m.match().scores.player;
    scored += *std::max_element(s.begin() + 1, s.end()) > 0;
    EXPECT_EQ(m.items().size(), 6u);
    EXPECT_EQ(m.match().outcome.endCalls, 1) << seed;
    // The strictly best score wins; a tie is a draw.
    const int top = *std::max_element(s.begin(), s.end());
    const auto leaders = std::count(s.begin(), s.end(), top);
    if (leaders == 1) {
      const auto at = std::find(s.begin(), s.end(), top) - s.begin();
      EXPECT_EQ(m.match().outcome.winner, std::string(game::colourWord(game::kSlots[at]))) << seed;
    } else {
      EXPECT_EQ(m.match().outcome.winner, "Draw") << seed;
    }
    m.run(6, 6, [] {});
    EXPECT_EQ(ok(m.play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>(), gold + 25) << seed;
    EXPECT_LT(ok(m.play, {{"cmd", "state"}})["objects"].get<int>(), objects + 60) << seed;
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
