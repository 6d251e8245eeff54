// The party record: a new party's seats and keys, and a record that outlives every scene load.
#include "party/adventure_game_data.h"

#include <gtest/gtest.h>

#include "playtest/playtest.h"

namespace game {
namespace {

// A lone person is topped up to four seats with bots, while two or three people get just their own
// seats. The per-seat lists must follow seats, not people: for people = 1, playerKeys is four
// fives and playerOrder is four zeros.
TEST(AdventureGameData, ANewPartyHasItsSeatsAndFiveKeysEach) {
  struct Case {
    int people;
    int seats;
    bool bots;
  };
  for (const Case& c : {Case{1, 4, true}, Case{3, 3, false}, Case{2, 2, false}}) {
    AdventureGameData data;
    data.initialize(c.people);
    EXPECT_TRUE(data.isNewGame);
    EXPECT_EQ(data.playerCount, c.seats);
    EXPECT_EQ(data.hasBots, c.bots);
    EXPECT_EQ(data.playerKeys, std::vector<int>(c.seats, 5));
    // The assert ends the test when the list is absent, because the lines below dereference it.
    ASSERT_TRUE(data.playerPathCodes);
    EXPECT_EQ(data.playerPathCodes->size(), std::size_t(c.seats));
    for (const auto& code : *data.playerPathCodes) EXPECT_EQ(code, nullptr);  // everyone at the start
    EXPECT_EQ(data.playerOrder, std::vector<int>(c.seats, 0));
    EXPECT_EQ(data.diceDatas, std::vector<int>(c.seats, 0));
  }
}

TEST(AdventureGameData, ASecondStartDiscardsTheOldPartyCompletely) {
  AdventureGameData data;
  data.initialize(1);
  data.isNewGame = false;
  data.playerOrder = std::vector<int>{3, 0, 1, 2};
  data.diceDatas = std::vector<int>{6, 2, 4, 1};
  // Index 2 exists only because the one-person start made four seats. After the two-person start
  // the list has two entries, so a leftover from the old party would show in the size or in the
  // values.
  data.playerPathCodes->at(2) = std::make_shared<pathCode>(pathCode{1, 2, 3});
  data.initialize(2);
  EXPECT_TRUE(data.isNewGame);
  EXPECT_FALSE(data.hasBots);
  EXPECT_EQ(data.playerOrder, std::vector<int>({0, 0}));
  EXPECT_EQ(data.diceDatas, std::vector<int>({0, 0}));
  EXPECT_EQ(data.playerPathCodes->size(), 2u);
  EXPECT_EQ(data.playerPathCodes->at(1), nullptr);
}

TEST(AdventureGameData, TheRecordOfARunSurvivesSceneLoadsAndStartsFreshWithANewRun) {
  playtest::Options o;
  o.scenes = {{"menu", [](eng::Scene&) {}}, {"board", [](eng::Scene&) {}}};
  {
    // The inner block ends this run before the next Playtest is built from the same options.
    playtest::Playtest play(o);
    eng::Scene& scene = play.engine().scene();
    EXPECT_TRUE(adventureGameData(scene).isNewGame);
    EXPECT_EQ(adventureGameData(scene).playerCount, 2);
    EXPECT_FALSE(adventureGameData(scene).playerOrder);
    // Three differs from the count of 2 that an untouched record reports, so the 3 read after both
    // loads can't come from a fresh record.
    adventureGameData(scene).initialize(3);
    adventureGameData(scene).playerOrder = std::vector<int>{2, 0, 1};
    scene.load("board");
    play.engine().runFrame(false);
    scene.load("menu");
    play.engine().runFrame(false);
    EXPECT_EQ(adventureGameData(scene).playerOrder, std::vector<int>({2, 0, 1}));
    EXPECT_EQ(adventureGameData(scene).playerCount, 3);
  }
  playtest::Playtest again(o);
  EXPECT_FALSE(adventureGameData(again.engine().scene()).playerOrder);
}

}  // namespace
}  // namespace game
