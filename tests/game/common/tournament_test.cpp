// The tournament's shared rules: the draw of three opponents and the prizes that a fixture pays.
#include <gtest/gtest.h>

#include <set>

#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/random.h"

namespace {

namespace tk = game::tournament;

TEST(Tournament, OpponentsAreThreeOtherCountriesOfTheSixteen) {
  eng::Random random(7);
  // 0 and 15 are the two ends of the index range and 7 lies inside it; -1 and 40 name no country,
  // so they exclude nobody and all sixteen can be drawn.
  for (int own : {0, 15, 7, -1, 40}) {
    std::set<int> seen;
    // A fixed seed makes the run repeatable. If draws are even, one of fifteen countries is missed
    // by a single draw with chance 12/15, and by 200 in a row practically never, so the coverage
    // check below can demand the full set.
    for (int draw = 0; draw < 200; ++draw) {
      const auto opponents = tk::drawOpponents(own, random);
      const std::set<int> distinct(opponents.begin(), opponents.end());
      EXPECT_EQ(distinct.size(), 3u) << own;
      EXPECT_FALSE(distinct.contains(own)) << own;
      for (int o : opponents) {
        EXPECT_GE(o, 0);
        EXPECT_LT(o, 16);
        seen.insert(o);
      }
    }
    // Every other country comes up.
    EXPECT_EQ(seen.size(), own >= 0 && own < 16 ? 15u : 16u) << own;
  }
}

TEST(Tournament, CountriesNameTheirFlagsAndAnUnknownNameGetsThePlainOne) {
  EXPECT_EQ(tk::countries().size(), 16u);
  EXPECT_EQ(tk::countryIndex(tk::countryAt(5)), 5);
  EXPECT_EQ(tk::countryIndex("XYZ"), std::nullopt);
  EXPECT_EQ(tk::countryAt(16), "");
  EXPECT_EQ(tk::countryAt(-1), "");
  EXPECT_EQ(tk::flagSprite(tk::countryAt(0)), "flag_" + std::string(tk::countryAt(0)));
  EXPECT_EQ(tk::flagSprite(""), tk::kUnknownFlag);
}

TEST(Tournament, PrizesFollowTheOutcomeAndAQuarterLosesItsFraction) {
  eng::Store store;
  // The prize lists count from 0 and fixtures from 1, so element 2 is what fixture 3 pays.
  store.set(tk::tournament_WinningAward[2], 2000);
  store.set(tk::tournament_RunnerUp[2], 350);
  // A lost semi-final pays a quarter of the runner-up prize: 350 / 4 = 87.5, cut to 87.
  EXPECT_EQ(tk::prizeFor(store, 3, tk::Outcome::SemiFinalLost), 87);
  EXPECT_EQ(tk::prizeFor(store, 3, tk::Outcome::FinalLost), 350);
  EXPECT_EQ(tk::prizeFor(store, 3, tk::Outcome::FinalWon), 2000);
  // Fixtures 0 and 4 have no prize stored here, and the answer is no value rather than a prize of
  // zero.
  EXPECT_EQ(tk::prizeFor(store, 0, tk::Outcome::FinalWon), std::nullopt);
  EXPECT_EQ(tk::prizeFor(store, 4, tk::Outcome::FinalLost), std::nullopt);
}

}  // namespace
