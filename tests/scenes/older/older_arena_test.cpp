// The older arena game types as they are played in their own scenes: each plays to its end with
// one person (against bots, or alone on the range) and with four people, pays once by its own
// end, and leaves no warning.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "games/arena/mini_game_player.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;

struct OlderGame {
  const char* scene;
  const char* playedKey;
  int gold;
  bool sticks = false;             // steered by the sticks, not by one button
  const char* gameType = nullptr;  // the type the scene hands the match, where not its own name
};

constexpr OlderGame kGames[] = {
    {"Sumo", "sumoPlayedCount", 25},
    {"KnockOut", "knockOutPlayedCount", 10},
    {"Soccer", "soccerPlayedCount", 25, true},
    {"Hockey", "hockeyPlayedCount", 25, true},
    {"RunAway", "runAwayPlayedCount", 25, true},
    {"Reflex", "reflexPlayedCount", 25},
    {"Tanks", "tanksPlayedCount", 25},
    {"WarShips", "warShipPlayedCount", 25},
    {"Run", "runPlayedCount", 25},
    {"_234Players_Map_5_ShootingRange", "shootingRangePlayedCount", 25, true},
    {"Chicken", "chickenPlayedCount", 25, true},
    {"Basketball", "basketballPlayedCount", 25, true},
    {"MonsterTrucks", "monsterTrucksPlayedCount", 25, true},
    {"Derby", "derbyPlayedCount", 25, true},
    {"MotoCross", "motoCrossPlayedCount", 25, true},
    {"Steal", "stealMoneyPlayedCount", 25, true},
    {"Camping", "stealMoneyPlayedCount", 25, true},
    {"PopABalloon", "popABalloonPlayedCount", 25, true},
    {"Seed", "seedPlayedCount", 25, true},
    {"GiftPack", "giftPackPlayedCount", 25, true},
    {"Street", "streetPlayedCount", 25, true},
    {"WreckedShip", "wreckedShipPlayedCount", 25, true},
    {"Restaurant", "restaurantPlayedCount", 25, true},
    {"PushCars", "pushCarsPlayedCount", 15},
    {"TapReflex", "pushCarsPlayedCount", 15, false, "Reflex"},
    {"PumpUp", "pumpUpPlayedCount", 15},
    {"PullTheRope", "pushCarsPlayedCount", 15},  // alone, the bots drag the idle side to the line
    {"Racing", "racingPlayedCount", 25, true},
    {"Parking", "parkingPlayedCount", 25, true},
    {"Taxi", "taxiPlayedCount", 25, true},
};

/// The figure's controller, where the scene's players are figures rather than ragdolls.
game::MiniGamePlayer* figure(MapPlay& play, int i) { return play.match().older.slots[std::size_t(i)].get(); }

/// A player's object: its figure, or its ragdoll.
eng::Object& playerObject(MapPlay& play, int i) {
  if (game::MiniGamePlayer* p = figure(play, i)) return p->object();
  return play.match().players[std::size_t(i)]->object();
}

/// A player's control: the figure's button, or the ragdoll's stick.
const eng::Object* control(MapPlay& play, int i) {
  if (game::MiniGamePlayer* p = figure(play, i)) return p->tankControlButton.get();
  return play.match().SumoObjects[std::size_t(8 + i)].get();
}

/// Every body in the scene is where it can be drawn.
void expectFiniteBodies(MapPlay& play) {
  for (int i = 0; i < 4; ++i) {
    const game::RokavController* ragdoll = play.match().players[std::size_t(i)].get();
    const glm::vec3 p = ragdoll ? ragdoll->part(game::Root).position() : playerObject(play, i).position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
  }
}

class OlderArena : public ::testing::TestWithParam<OlderGame> {};

// Alone against three bots, doing nothing: the bots decide it, and it pays once by its own end.
TEST_P(OlderArena, OnePersonAgainstBotsPlaysToItsEnd) {
  const OlderGame game = GetParam();
  MapPlay play(game.scene, 1, 3);
  EXPECT_EQ(play.store().get(game::keys::gameType), game.gameType ? game.gameType : game.scene);
  EXPECT_TRUE(play.runUntilOver(240, 2)) << game.scene;
  expectFiniteBodies(play);
  EXPECT_EQ(play.goldPaid(), game.gold);
  EXPECT_EQ(play.store().getInt(game.playedKey), 1);
  EXPECT_EQ(play.store().get(game::keys::playedGameCount), 1);
  EXPECT_EQ(play.match().outcome.endCalls, 1);
}

/// People at play: each holds its button now and then, for up to two seconds, and lets go (the
/// button does what its scene binds to it; a player without one is pressed directly); or holds
/// its stick in a new direction, now and then, as the stick itself would write it.
struct PeoplePressing {
  std::mt19937 random{7};
  std::array<int, 4> left{};  // steps until each lets go (or presses)
  std::array<bool, 4> held{};
  void step(MapPlay& play, bool sticks) {
    for (int i = 0; i < 4; ++i) {
      if (--left[std::size_t(i)] > 0) continue;
      left[std::size_t(i)] = std::uniform_int_distribution(5, 40)(random);
      if (sticks) {
        std::uniform_real_distribution<float> axis(-1, 1);
        test::ok(*play.play, {{"cmd", "stick"},
                              {"colour", game::colourWord(game::kSlots[std::size_t(i)])},
                              {"x", axis(random)},
                              {"y", axis(random)}});
        continue;
      }
      game::MiniGamePlayer& p = *figure(play, i);
      bool& down = held[std::size_t(i)];
      down = !down;
      const eng::Object* button = p.tankControlButton.get();
      const eng::Button* press = button ? button->get<eng::Button>() : nullptr;
      if (press && !press->onPress.empty()) {
        for (const eng::Binding& binding : down ? press->onPress : press->onRelease) binding.call();
      } else if (down) {
        p.moveTank();
      } else {
        p.stopTank();
      }
    }
  }
};

// Four people pressing and letting go: the match ends, and the absent colours of a two-person
// match are hidden with their buttons.
TEST_P(OlderArena, FourPeoplePlayToTheEndAndTwoHideTheOthers) {
  const OlderGame game = GetParam();
  MapPlay four(game.scene, 4, 5);
  PeoplePressing people;
  EXPECT_TRUE(four.runUntilOver(240, 0.05, [&] { people.step(four, game.sticks); })) << game.scene;
  expectFiniteBodies(four);

  MapPlay two(game.scene, 2, 5);
  two.run(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(playerObject(two, i).activeInHierarchy(), i < 2) << i;
    const eng::Object* button = control(two, i);
    ASSERT_TRUE(button) << i;
    EXPECT_EQ(button->activeInHierarchy(), i < 2) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, OlderArena, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace scenes
