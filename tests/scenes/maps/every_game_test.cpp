// Every game of the table played to its end, by one person among bots and by four people, on the
// simulated clock: each ends with a winner in time, with no missed look-up and no body that is
// not finite on the way. The people lean their sticks and press their buttons at random.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "common/game_table.h"
#include "engine/platform/input.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;

/// One person among bots and four people; the sanitizers' slower build plays the four, whose
/// bodies are the most.
std::vector<int> crowds() { return test::kSanitized ? std::vector<int>{4} : std::vector<int>{1, 4}; }

/// Real seconds a match may take at most, from its load; the longest game is well inside.
constexpr double kLongest = 420;

/// The games' ids; the party board is a match of many games, played by its own tests.
std::vector<int> games() {
  std::vector<int> out;
  for (const game::GameInfo& g : game::gameTable())
    if (g.id != game::kPartyGameId) out.push_back(g.id);
  return out;
}

class EveryGame : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryGame, EndsWithAWinnerAndNoWarning) {
  const auto& [id, people] = GetParam();
  const game::GameInfo info = *game::gameById(id);
  MapPlay m(std::string(info.sceneName), people, int(info.id));
  std::mt19937 random(static_cast<unsigned>(info.id * 10 + people));
  std::uniform_real_distribution<float> axis(-1, 1);
  const bool ended = m.runUntilOver(kLongest, 0.5, [&, people = people] {
    for (int slot = 0; slot < people; ++slot)
      m.play->engine().input().setControl(
          slot, {.stick = {axis(random), axis(random)}, .button = std::bernoulli_distribution(0.3)(random)});
  });
  EXPECT_TRUE(ended) << info.sceneName << " with " << people << " had no winner after " << kLongest << " s";
  // The end panel comes up over a still-running scene; it too stays clean.
  EXPECT_TRUE(m.run(5)["warnings"].empty());
}

INSTANTIATE_TEST_SUITE_P(Table, EveryGame,
                         ::testing::Combine(::testing::ValuesIn(games()), ::testing::ValuesIn(crowds())),
                         [](const auto& info) {
                           return fmt::format("Game{}With{}", std::get<0>(info.param),
                                              std::get<1>(info.param));
                         });

}  // namespace
}  // namespace scenes
