// The home screen's ragdolls as a player meets them: they stand on the meadow beside the buttons,
// a tap on one makes it giggle (once in a while however fast one taps), and taps elsewhere do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "playtest/playtest.h"

namespace scenes {
namespace {

using nlohmann::json;

struct Home {
  Home() : play(options()) {}
  static playtest::Options options() {
    playtest::Options o;
    o.seed = 4;
    return o;
  }
  json object(const std::string& name) { return play.handle({{"cmd", "object"}, {"name", name}}); }
  void tap(float x, float y) {
    play.handle({{"cmd", "touch"}, {"id", 0}, {"phase", "down"}, {"x", x}, {"y", y}});
    play.handle({{"cmd", "run"}, {"frames", 1}});
    play.handle({{"cmd", "touch"}, {"id", 0}, {"phase", "up"}, {"x", x}, {"y", y}});
    play.handle({{"cmd", "run"}, {"frames", 1}});
  }
  std::size_t giggles() {
    const json sounds = play.handle({{"cmd", "events"}})["sounds"];
    return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), "giggle"));
  }
  playtest::Playtest play;
};

TEST(MenuStage, TheRagdollsStandOnTheMeadowBesideTheButtons) {
  Home home;
  home.play.handle({{"cmd", "run"}, {"seconds", 20}});
  for (const char* colour : {"Blue", "Red"}) {
    SCOPED_TRACE(colour);
    const json root = home.object(std::string("Rokav_Player_") + colour + "/Rokav_Root");
    ASSERT_TRUE(root["ok"].get<bool>()) << root.dump();
    EXPECT_GT(root["position"][1].get<float>(), 1.4f) << "on its feet";
    const json& screen = root["screen"];
    ASSERT_FALSE(screen.is_null());
    // Left and right of the two big buttons, not behind them.
    const float x = screen[0].get<float>();
    EXPECT_TRUE(x < 300 || x > 980) << x;
  }
}

TEST(MenuStage, ATapOnTheRagdollTicklesItAndATapElsewhereDoesNot) {
  Home home;
  home.play.handle({{"cmd", "run"}, {"seconds", 1}});
  home.giggles();
  const json body = home.object("Rokav_Player_Blue/Body")["screen"];
  const float x = body[0].get<float>(), y = body[1].get<float>();

  home.tap(x + 90, y - 190);  // on the sky over its shoulder
  home.tap(640, 380);         // on the button panel
  EXPECT_EQ(home.giggles(), 0u);

  home.tap(x, y);
  EXPECT_EQ(home.giggles(), 1u);
  home.tap(x, y);  // mid-fit: nothing
  home.play.handle({{"cmd", "run"}, {"seconds", 1}});
  home.tap(x, y);
  EXPECT_EQ(home.giggles(), 0u);
  home.play.handle({{"cmd", "run"}, {"seconds", 2.5}});
  home.tap(x, y);
  EXPECT_EQ(home.giggles(), 1u);
}

}  // namespace
}  // namespace scenes
