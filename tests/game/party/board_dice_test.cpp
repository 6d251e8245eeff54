// The board's dice: the opening roll with and without bots, one throw per roll, and a turn roll.
#include "party/board_dice.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/ragdoll/rokav_fixture.h"
#include "party/adventure_game_data.h"

namespace game {
namespace {

using testing::RokavFloor;

// Each test calls start() for a number of people, begins a roll on the controller, then taps dice
// through diceClick() and lets game time pass with wait(). The counters sounds and done record the
// controller's callbacks.
class Dices : public ::testing::Test {
 protected:
  eng::Ref<Dice> die(bool centre) {
    eng::Object& o = t.scene->create(centre ? "CentreDie" : "CornerDie");
    auto& d = o.add<Dice>();
    d.isCenter = centre;
    eng::Object& label = t.scene->create("Label");
    d.rollText = label.add<eng::Label>().object().getRef<eng::Label>();
    // Dice start hidden, so one that is active later was switched on by the roll.
    o.setActive(false);
    return o.getRef<Dice>();
  }

  void start(int people) {
    adventureGameData(*t.scene).initialize(people);
    dice = &t.scene->create("Dice").add<DiceController>();
    // All four places of both sets are filled whatever the number of people, so corner() and
    // centre() can be dereferenced for indices 0 to 3.
    for (int i = 0; i < 4; ++i) {
      dice->playerDicesCorner[static_cast<std::size_t>(i)] = die(false);
      dice->playerDicesCenter[static_cast<std::size_t>(i)] = die(true);
    }
    auto& bots = t.scene->create("Bots").add<BotController>();
    dice->initialize(people == 1, bots.object().getRef<BotController>(), {}, [this] { ++sounds; });
    t.frame();
  }

  // Sums the scene clock's deltaTime after each frame, so the wait can overshoot by part of a
  // frame. If deltaTime stayed at zero, the loop would not end.
  void wait(float gameSeconds) {
    for (float waited = 0; waited < gameSeconds; waited += t.scene->clock().deltaTime()) t.frame();
  }

  Dice& corner(int i) { return *dice->playerDicesCorner[static_cast<std::size_t>(i)]; }
  Dice& centre(int i) { return *dice->playerDicesCenter[static_cast<std::size_t>(i)]; }

  RokavFloor t;
  DiceController* dice = nullptr;
  int sounds = 0;
  int done = 0;
};

TEST_F(Dices, WithBotsTheBotSeatsThrowThemselvesAndThePersonTaps) {
  start(1);
  dice->rollDicesSimultaneously(4, [this] { ++done; });
  EXPECT_EQ(t.scene->clock().timeScale, DiceController::kOpeningBotsTimeScale);
  // The values are in the record as soon as the roll begins, before a die has landed. This copy is
  // checked against the roll each die carries.
  const std::vector<int> values = *adventureGameData(*t.scene).diceDatas;
  ASSERT_EQ(values.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(corner(i).roll, values[static_cast<std::size_t>(i)]);
  wait(8);  // three throws, each 1 to 2 s after the last, plus the tumble
  // Seat 0 belongs to the person, who hasn't tapped yet, so the roll stays open although the three
  // bot dice have finished and are hidden again.
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(corner(0).object().activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(corner(i).object().activeSelf()) << i;
  corner(1).diceClick();  // a bot's die takes no taps
  corner(0).diceClick();
  wait(2);
  EXPECT_EQ(done, 1);
  // Three bot throws and the person's one tap make 4. The tap on corner(1) must not add a fifth.
  EXPECT_EQ(sounds, 4);
  EXPECT_FALSE(corner(0).object().activeSelf());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(corner(i).rollText->object().activeSelf());
}

TEST_F(Dices, WithoutBotsEveryoneTapsAndTheRollCompletesOnce) {
  start(3);
  const float scale = t.scene->clock().timeScale;
  dice->rollDicesSimultaneously(3, [this] { ++done; });
  EXPECT_EQ(t.scene->clock().timeScale, scale);
  wait(4);
  EXPECT_EQ(done, 0);
  // The three taps come with no frame between them, so the dice tumble together, and the callback
  // must still run once for the whole roll and not once per die.
  for (int i = 0; i < 3; ++i) corner(i).diceClick();
  wait(2);
  EXPECT_EQ(done, 1);
  dice->rollNextDice();  // a late report changes nothing
  EXPECT_EQ(done, 1);
}

TEST_F(Dices, ADieThrowsOncePerRollHoweverOftenItIsTapped) {
  start(2);
  dice->rollDices(0, [this] { ++done; });
  centre(0).diceClick();
  t.frame();
  EXPECT_FALSE(centre(0).rollText->object().activeSelf());  // the value shows when it lands
  // This tap comes while the die is still tumbling and the next one after it has landed. Neither
  // may start a throw, which is why done and sounds both stay at 1.
  centre(0).diceClick();
  wait(2);
  centre(0).diceClick();
  wait(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(centre(0).object().activeSelf());  // a centre die stays, showing its value
  EXPECT_TRUE(centre(0).rollText->object().activeSelf());
  EXPECT_EQ(adventureGameData(*t.scene).diceDatas->at(0), centre(0).roll);
  // A roll again: a new value arms it for one more throw.
  dice->rollDices(0, [this] { ++done; });
  centre(0).diceClick();
  wait(2);
  EXPECT_EQ(done, 2);
}

// With one person, seats 1 to 3 are bots, so the roll for seat 2 completes without a diceClick()
// from the test.
TEST_F(Dices, ABotSeatsTurnRollIsThrownForItFaster) {
  start(1);
  dice->rollDices(2, [this] { ++done; });
  EXPECT_EQ(t.scene->clock().timeScale, DiceController::kBotTurnTimeScale);
  wait(4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(adventureGameData(*t.scene).diceDatas->at(2), centre(2).roll);
}

TEST_F(Dices, EveryValueIsInTheDiesRange) {
  start(2);
  std::set<int> seen;
  for (int k = 0; k < 300; ++k)
    for (int v : dice->decideRollData(2)) seen.insert(v);
  // Comparing whole sets catches both a value outside 1 to 6 and a face that doesn't turn up. Over
  // 300 calls, a fair die missing a face is too unlikely to matter.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace game
