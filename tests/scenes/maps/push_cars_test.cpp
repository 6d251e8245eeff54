// The push race as it is played: each colour's keys or gamepad press its own push button and no
// stick turns a player off its cart, not even one held as the last match ended; bots win against
// an idle person at every strength; Blue wins by holding its button; the match ends and pays once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/platform/input.h"
#include "engine/ui/label.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;
using test::ok;

constexpr const char* kMap = "_234Players_Map_5_PushCars";

TEST(PushCarsMap, EachColoursControlPressesItsOwnButtonAndNoStickTurnsItsPlayer) {
  MapPlay m(kMap, 4, 1);
  m.run(5);  // the buttons are in after GO
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    const float carX = m.scene().find("Car_" + std::string(game::colourWord(slot)))->position().x;
    // A keyboard cluster or a gamepad: its button held and its stick leaning hard.
    m.play->engine().input().setControl(i, {.stick = {1, 0.3f}, .button = true});
    m.run(0.8);
    for (game::Slot other : game::kSlots) {
      EXPECT_EQ(m.store().get(game::keys::of(other).pressedType3()), other == slot ? 1 : 0)
          << game::colourWord(slot) << " held, " << game::colourWord(other) << " read";
      EXPECT_EQ(m.store().get(game::keys::of(other).pressed()), 0) << game::colourWord(other);
    }
    m.play->engine().input().setControl(i, {});
    m.run(0.3);
    EXPECT_EQ(m.store().get(game::keys::of(slot).pressedType3()), 0) << game::colourWord(slot);
    // The cart went down its lane, and its pusher still faces along it.
    EXPECT_LT(m.scene().find("Car_" + std::string(game::colourWord(slot)))->position().x, carX - 2)
        << game::colourWord(slot);
    const glm::vec3 facing = m.player(slot).part(game::Root).forward();
    EXPECT_LT(facing.x, -0.9f) << game::colourWord(slot);
  }
}

TEST(PushCarsMap, SticksHeldAsTheLastMatchEndedTurnNobodyOffItsCart) {
  MapPlay m(kMap, 4, 2);
  // Each colour's stick keys as a match that ended with every stick held leaves them.
  for (game::Slot slot : game::kSlots) {
    const game::keys::SlotKeys& k = game::keys::of(slot);
    m.store().set(k.pressed(), 1);
    m.store().set(k.stickX(), 0.4f);
    m.store().set(k.stickY(), -0.7f);
  }
  ok(*m.play, {{"cmd", "load"}, {"scene", kMap}});
  m.run(5);
  auto cartX = [&](game::Slot slot) {
    return m.scene().find("Car_" + std::string(game::colourWord(slot)))->position().x;
  };
  std::array<float, 4> startX{};
  for (game::Slot slot : game::kSlots) startX[game::index(slot)] = cartX(slot);
  for (int i = 0; i < 4; ++i) m.play->engine().input().setControl(i, {.button = true});
  m.run(1.5);
  for (game::Slot slot : game::kSlots) {
    const std::string colour(game::colourWord(slot));
    EXPECT_LT(m.player(slot).part(game::Root).forward().x, -0.9f) << colour << " faces down its lane";
    EXPECT_LT(cartX(slot), startX[game::index(slot)] - 3) << colour << "'s cart went down its lane";
  }
}

TEST(PushCarsMap, BotsWinAgainstAnIdlePersonAtEveryStrength) {
  for (int strength : {0, 1, 2})
    for (int seed : {1}) {
      MapPlay m(kMap, 1, seed, strength);
      ASSERT_TRUE(m.runUntilOver(60)) << "strength " << strength << " seed " << seed;
      EXPECT_NE(m.match().outcome.winner, "Blue");
      EXPECT_NE(m.match().outcome.winner, "Draw");
      if (strength == 1 && seed == 1) {
        EXPECT_EQ(m.goldPaid(), 25);
        EXPECT_EQ(m.match().outcome.endCalls, 1);
      }
    }
}

TEST(PushCarsMap, BlueWinsByHoldingItsButton) {
  MapPlay m(kMap, 1, 3, 2);
  m.run(4.5);
  ok(*m.play, {{"cmd", "press"}, {"calls", "movePlayerButtonDown_234"}, {"phase", "down"}});
  ASSERT_TRUE(m.runUntilOver(30));
  EXPECT_EQ(m.match().outcome.winner, "Blue");
  // The timer gives way to the banner that reads as the time-up one does.
  const eng::Object* banner = m.scene().find("gameTimer(Clone)");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->get<eng::Label>()->text(), "TIME IS UP!");
}

}  // namespace
}  // namespace scenes
