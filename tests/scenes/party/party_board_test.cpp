// The party board played as people play it: dice tapped, sticks pushed tile by tile, mini games
// in between, and never a turn that waits for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "common/game_table.h"
#include "engine/physics/rigid_body.h"
#include "party/board_paths.h"
#include "scenes/party/board_play.h"

namespace scenes::test {
namespace {

constexpr double kStep = 0.25;

bool winnerShown(BoardPlay& party) {
  for (const char* name : {"Winner_0", "Winner_1", "Winner_2", "Winner_3"})
    if (party.scene().find(name)) return true;
  return false;
}

class WholeParty : public ::testing::TestWithParam<int> {};

// One person against three bots, Blue walking its turns, until somebody buys a trophy; the
// winner's banner leads home. The mini games are stood in for by a drawn finishing order, handed
// back as their end does it.
TEST_P(WholeParty, OnePersonWithBotsEndsWithAWinnerAndGoesHome) {
  BoardPlay party(1, GetParam());
  std::mt19937 draw(static_cast<unsigned>(GetParam()));
  for (double t = 0; t < 3000 && !winnerShown(party); t += kStep) {
    party.step();
    if (!party.onBoard()) {
      std::vector<int> order{0, 1, 2, 3};
      std::shuffle(order.begin(), order.end(), draw);
      party.record().playerOrder = order;
      ok(*party.play, {{"cmd", "load"}, {"scene", std::string(game::kPartySceneName)}});
    }
  }
  ASSERT_TRUE(winnerShown(party)) << "no winner after " << party.loads << " rounds";
  eng::Object* confetti = party.scene().find("EndSparkle_1");
  EXPECT_TRUE(confetti && confetti->activeInHierarchy()) << "no confetti over the winner";
  // A typical party takes six to ten rounds; a long one still ends.
  EXPECT_LE(party.loads, 30);
  press(*party.play, {{"calls", "ReturnMenuFunction"}});
  ok(*party.play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(party.scene().index(), game::kMenuSceneIndex);
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, WholeParty, ::testing::Range(1, 1 + sweepSeeds(10)));

// A real round trip: the board's mini game is played to its end and hands the party back, which
// pays the keys for the finishing order and shows the results.
TEST(PartyBoard, AMiniGameHandsThePartyBackWithItsKeys) {
  BoardPlay party(1, 5);
  double t = 0;
  for (; t < 600 && party.onBoard(); t += kStep) party.step();
  ASSERT_FALSE(party.onBoard());
  const std::vector<int> before = *party.record().playerKeys;
  for (; t < 1200 && !party.onBoard(); t += kStep) party.step();
  ASSERT_TRUE(party.onBoard()) << "the mini game never handed back";
  ok(*party.play, {{"cmd", "run"}, {"seconds", 0.5}});
  EXPECT_NE(party.scene().find("Results"), nullptr);
  int gained = 0;
  for (std::size_t i = 0; i < 4; ++i) gained += (*party.record().playerKeys)[i] - before[i];
  EXPECT_EQ(gained, 10 + 7 + 4 + 1);
}

/// Stands in for the mini game's end: the finishing order in the record and the board loaded again.
void handBack(BoardPlay& party, const std::vector<int>& order) {
  party.record().playerOrder = order;
  // Too few keys for a trophy, so that the lap goes on past the trophy tiles.
  party.record().playerKeys = std::vector<int>(order.size(), 0);
  ok(*party.play, {{"cmd", "load"}, {"scene", std::string(game::kPartySceneName)}});
}

// With the die fixed at 1 every move ends on the next tile, so two people walking both lanes land
// on every tile of the board: each kind of tile works, the fork's mouths close behind, and the
// end of the loop leads on into its start.
TEST(PartyBoard, ALapWithTheDieAtOneLandsOnEveryTile) {
  BoardPlay party(2, 3);
  std::set<std::tuple<int, int, int>> every;
  for (int slot : {0, 1})
    for (const TileCode& c : party.route(slot)) every.insert({c.list, c.fork, c.tile});
  std::set<std::tuple<int, int, int>> landed;
  // Blue also walks on from the end of the loop, past the start, into its beginning.
  const TileCode end = party.route(0).back();
  auto wrapped = [&] {
    const auto& mine = party.landedBy[0];
    const auto last = std::ranges::find_if(
        mine, [&](const TileCode& c) { return c.list == end.list && c.tile == end.tile; });
    return last != mine.end() && std::any_of(last, mine.end(), [](const TileCode& c) { return c.list == 0; });
  };
  for (double t = 0; t < 6000 && (landed != every || !wrapped()); t += kStep) {
    if (party.onBoard())
      if (eng::Object* host = party.scene().find("AdventureGameController"))
        if (auto* dice = host->get<game::DiceController>()) dice->minDiceValue = dice->maxDiceValue = 1;
    party.step();
    for (const TileCode& c : party.landed) landed.insert({c.list, c.fork, c.tile});
    if (!party.onBoard()) {
      // A seat sent back to the start by the spikes walks on from them, so that the lap goes on.
      auto& codes = *party.record().playerPathCodes;
      for (std::size_t slot = 0; slot < 2; ++slot)
        if (!codes[slot] && !party.landedBy[slot].empty()) {
          const TileCode& c = party.landedBy[slot].back();
          codes[slot] = std::make_shared<const game::pathCode>(game::pathCode{c.list, c.fork, c.tile});
        }
      handBack(party, {0, 1});
    }
  }
  std::vector<std::tuple<int, int, int>> missing;
  std::ranges::set_difference(every, landed, std::back_inserter(missing));
  EXPECT_TRUE(missing.empty()) << missing.size() << " tiles never landed on, after " << party.loads
                               << " rounds";
  EXPECT_TRUE(wrapped()) << "Blue never went round the end of the loop";
}

/// Whether Blue is walking a move now.
bool blueWalks(BoardPlay& party) {
  game::AdventureGameController* board = party.board();
  game::AdventurePlayerController* mover = board ? board->current() : nullptr;
  return mover && mover->getPlayerIndex() == 0 && mover->triggerCollider &&
         mover->triggerCollider->activeInHierarchy();
}

// Blue throws three, lands on the roll-again tile and, as its second move starts, steps back for a
// quarter of a second, as a slip of the stick or a stagger of the waking body would: the move still
// ends, on the tile three ahead, and the turn passes.
TEST(PartyBoard, AStepBackAfterARollAgainStillEndsTheMove) {
  BoardPlay party(1, 6);
  ok(*party.play, {{"cmd", "die"}, {"value", 3}});
  const TileCode rollAgain{0, 0, 2};
  ASSERT_EQ(party.tile(rollAgain)->GetTileType(), game::TileType::doubleRoll);
  auto secondMove = [&] {
    const auto& mine = party.landedBy[0];
    return mine.size() == 1 && mine[0].tile == rollAgain.tile && blueWalks(party);
  };
  double t = 0;
  for (; t < 300 && !secondMove(); t += kStep) party.step();
  ASSERT_TRUE(secondMove()) << "Blue never threw again on the roll-again tile";
  // The finger lets go of the stick, and the keys take Blue back the way it came: down the screen.
  ok(*party.play, {{"cmd", "stick"}, {"colour", "Blue"}});
  ok(*party.play, {{"cmd", "key"}, {"name", "S"}, {"seconds", 0.25}});
  for (const double until = t + 60; t < until && party.landedBy[0].size() < 2; t += kStep) party.step();
  ASSERT_EQ(party.landedBy[0].size(), 2u) << "Blue was walled in with moves left";
  EXPECT_EQ(party.landedBy[0][1].tile, rollAgain.tile + 3);
}

// At one keyboard, four people: each cluster's button throws its own seat's die, as a tap on it
// would, and nobody else's; the screen tells whose turn it is and what to do.
TEST(PartyBoard, EachClustersButtonThrowsItsOwnSeatsDie) {
  BoardPlay party(4, 2);
  ok(*party.play, {{"cmd", "die"}, {"value", 4}});
  game::AdventureGameController* board = party.board();
  ASSERT_NE(board, nullptr);
  auto die = [&](const char* kind, int slot) -> game::Dice& {
    const auto& set = std::string_view(kind) == "CornerDie" ? board->_diceController->playerDicesCorner
                                                            : board->_diceController->playerDicesCenter;
    return *set[static_cast<std::size_t>(slot)];
  };
  for (double t = 0; t < 10 && !die("CornerDie", 0).canThrow; t += kStep)
    ok(*party.play, {{"cmd", "run"}, {"seconds", kStep}});
  const std::pair<int, const char*> keys[] = {{2, "H"}, {0, "Space"}, {3, "Keypad Enter"}, {1, "Right Ctrl"}};
  std::set<int> thrown;
  for (const auto& [slot, key] : keys) {
    ok(*party.play, {{"cmd", "key"}, {"name", key}});
    thrown.insert(slot);
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(die("CornerDie", seat).canThrow, !thrown.contains(seat)) << key << ", seat " << seat;
  }

  // The first turn: its banner, then its die waits under the prompt.
  for (double t = 0;
       t < 60 && !(board->current() && die("CentreDie", board->current()->getPlayerIndex()).canThrow);
       t += kStep)
    ok(*party.play, {{"cmd", "run"}, {"seconds", kStep}});
  ASSERT_NE(board->current(), nullptr);
  const int slot = board->current()->getPlayerIndex();
  const std::string name = get(*party.play, fmt::format("localUsername_Player{}", slot + 1));
  auto shows = [&](const std::string& text) { return std::ranges::count(shownTexts(*party.play), text) > 0; };
  EXPECT_TRUE(shows(name) && shows("Throw your die!"));
  const char* own[] = {"Space", "Right Shift", "H", "Keypad 0"};
  ok(*party.play, {{"cmd", "key"}, {"name", own[slot]}});
  EXPECT_FALSE(die("CentreDie", slot).canThrow);
  ok(*party.play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_TRUE(shows("Tiles to walk: 4"));
  EXPECT_FALSE(shows("Throw your die!"));
}

/// How many of the seated bodies are frozen with both arms out level with the shoulders, the T
/// they are built in.
int frozenInTheT(BoardPlay& party) {
  int count = 0;
  for (game::Slot slot : game::kSlots) {
    eng::Object* o = party.scene().find(fmt::format("Rokav_Player_{}", game::colourWord(slot)));
    game::RokavController* body = o ? o->get<game::RokavController>() : nullptr;
    if (!body) continue;
    EXPECT_TRUE(body->body(game::Root).isKinematic()) << game::colourWord(slot) << " is not frozen";
    const float shoulders = body->part(game::Body).position().y;
    auto level = [&](int arm) { return body->part(arm).position().y > shoulders - 0.15f; };
    if (level(game::LowerRightArm) && level(game::LowerLeftArm)) ++count;
  }
  return count;
}

// The bodies are built in a T; before they freeze to wait for their moves they stand in their
// pose, on a new party's board and on the board a mini game hands back.
TEST(PartyBoard, TheFrozenBodiesStandInAPose) {
  BoardPlay party(4, 2);
  ok(*party.play, {{"cmd", "run"}, {"seconds", 3}});
  EXPECT_EQ(frozenInTheT(party), 0);
  handBack(party, {2, 0, 3, 1});
  ok(*party.play, {{"cmd", "run"}, {"seconds", 3}});
  EXPECT_EQ(frozenInTheT(party), 0);
}

class Seats : public ::testing::TestWithParam<int> {};

// Two, three or four people: every seat takes its turn and the round ends in a mini game.
TEST_P(Seats, EverySeatTakesItsTurnBeforeTheMiniGame) {
  const int people = GetParam();
  BoardPlay party(people, 11);
  for (int slot = people; slot < 4; ++slot)
    EXPECT_EQ(party.scene().find(fmt::format("Rokav_Player_{}", game::colourWord(game::kSlots[slot]))),
              nullptr);
  for (double t = 0; t < 600 && party.onBoard(); t += kStep) party.step();
  ASSERT_FALSE(party.onBoard()) << "the round did not end";
  EXPECT_GE(party.scene().index(), 10);
  EXPECT_LE(party.scene().index(), 21);
  EXPECT_GE(party.landed.size(), static_cast<std::size_t>(people));
}

INSTANTIATE_TEST_SUITE_P(TwoToFour, Seats, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace scenes::test
