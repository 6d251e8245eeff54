// The monkey through the whole game for a few simulated minutes a seed: no crash, no warning, no
// stored counter gone wrong, no screen without a way on. Long runs are build/monkey's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "playtest/monkey.h"

namespace scenes {
namespace {

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, PlaysTheWholeGameWithoutAFault) {
  playtest::MonkeyOptions options;
  options.seed = static_cast<std::uint64_t>(GetParam());
  options.seconds = 900;
  const playtest::MonkeyReport report = playtest::runMonkey(options);
  const std::vector<std::string> faults = report.faults;
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GE(report.seconds, options.seconds);
  // It got somewhere: past the first start's panels, into more than the menu.
  EXPECT_GE(report.scenes.size(), 2u) << report.actions << " actions";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3));

TEST(MonkeyChecks, StoredValuesOutOfReasonAreFaults) {
  struct Case {
    const char* key;
    double value;
    bool fault;
  };
  const std::vector<Case> cases{
      {"currentGold_", 0, false},
      {"currentGold_", 120, false},
      {"currentGold_", -1, true},
      {"playedGameCount", -3, true},
      {"someOffset", -2, false},  // only gold and counts have no use below zero
      {"currentGold_", 2e9, true},
      {"timeScale", std::numeric_limits<double>::quiet_NaN(), true},
      {"timeScale", std::numeric_limits<double>::infinity(), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(playtest::storedValueFault(c.key, c.value).has_value(), c.fault) << c.key << " = " << c.value;
}

}  // namespace
}  // namespace scenes
