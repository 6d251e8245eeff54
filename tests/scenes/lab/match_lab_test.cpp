// The match lab as a player reaches it: a countdown, then Blue runs by its on-screen stick.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

using scenes::test::ok;

float blueZ(playtest::Playtest& p) {
  return ok(p, {{"cmd", "object"}, {"name", "Rokav_Player_Blue/Rokav_Root"}})["position"][2].get<float>();
}

TEST(MatchLab, CountsDownThenBlueRunsByItsStick) {
  playtest::Options options;
  options.seed = 6;
  options.scene = "match_lab";
  playtest::Playtest play(options);
  ok(play, {{"cmd", "run"}, {"seconds", 1.2}});
  // Mid-countdown the timer shows nothing yet.
  const json labels = ok(play, {{"cmd", "labels"}});
  for (const json& label : labels["labels"])
    if (label["name"] == "gameTimer") {
      EXPECT_EQ(label["text"], "");
    }
  ok(play, {{"cmd", "run"}, {"seconds", 2.5}});
  const float before = blueZ(play);
  ok(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", 1}});
  const json state = ok(play, {{"cmd", "run"}, {"seconds", 1}});
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  EXPECT_FLOAT_EQ(ok(play, {{"cmd", "get"}, {"key", "joystickBlue_Y"}})["value"].get<float>(), 1);
  EXPECT_LT(blueZ(play) - before, -4.0f);  // stick up runs away from the camera
  // One person: the other sticks are the bots', hidden, and take no finger.
  EXPECT_FALSE(play.handle({{"cmd", "stick"}, {"colour", "Red"}, {"x", 0}, {"y", 1}})["ok"].get<bool>());
  ok(play, {{"cmd", "run"}, {"seconds", 0.2}});
  EXPECT_NE(ok(play, {{"cmd", "get"}, {"key", "joystickRed_isPressed"}})["value"], 1);
}

TEST(MatchLab, BlueRunningOffTheEdgeFallsAndStaysDownOnKnockOut) {
  playtest::Options options;
  options.seed = 5;
  options.scene = "match_lab";
  playtest::Playtest play(options);
  // Four people, so that no bot gets in Blue's way.
  ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
  ok(play, {{"cmd", "load"}, {"scene", "match_lab"}});
  ok(play, {{"cmd", "run"}, {"seconds", 3.7}});
  ok(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", 1}});
  const json state = ok(play, {{"cmd", "run"}, {"seconds", 6}});
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  auto blueY = [&] {
    return ok(play, {{"cmd", "object"}, {"name", "Rokav_Player_Blue/Rokav_Root"}})["position"][1]
        .get<float>();
  };
  EXPECT_LT(blueY(), -3.0f) << "into the volume under the floor";
  const json other =
      ok(play, {{"cmd", "object"}, {"name", "Rokav_Player_Blue/Onesie/Armature/Rokav_Root/Other"}});
  EXPECT_FALSE(other["active"].get<bool>()) << "the volume hid the fallen body";
  ok(play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_LT(blueY(), -3.0f) << "no respawn on the knock-out map";
}

}  // namespace
}  // namespace scenes

namespace scenes {
namespace {

// With two or three people the absent colours go, shadows and all: nothing of them is seen.
TEST(MatchLab, AbsentColoursAreHiddenWithTheirShadows) {
  struct Case {
    int people;
    std::vector<std::string> absent, present;
  };
  const std::vector<Case> cases{{2, {"Green", "Yellow"}, {"Blue", "Red"}},
                                {3, {"Yellow"}, {"Blue", "Red", "Green"}},
                                {4, {}, {"Blue", "Red", "Green", "Yellow"}}};
  for (const Case& c : cases) {
    playtest::Options options;
    options.seed = 2;
    options.scene = "match_lab";
    playtest::Playtest play(options);
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", c.people}});
    ok(play, {{"cmd", "load"}, {"scene", "match_lab"}});
    ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
    auto active = [&](const std::string& name) {
      return ok(play, {{"cmd", "object"}, {"name", name}})["active"].get<bool>();
    };
    for (const std::string& colour : c.absent) {
      std::string lower = colour;
      lower[0] = static_cast<char>(std::tolower(lower[0]));
      EXPECT_FALSE(active("Rokav_Player_" + colour)) << c.people << " " << colour;
      EXPECT_FALSE(active(lower + "PlayerShadow")) << c.people << " " << colour;
    }
    for (const std::string& colour : c.present) EXPECT_TRUE(active("Rokav_Player_" + colour)) << colour;
  }
}

}  // namespace
}  // namespace scenes
