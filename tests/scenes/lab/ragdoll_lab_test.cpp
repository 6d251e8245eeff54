// The ragdoll lab as a player reaches it: Blue runs by its stick keys, the bots run on their own.
#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

using scenes::test::ok;

glm::vec3 at(playtest::Playtest& p, const std::string& name) {
  const json o = ok(p, {{"cmd", "object"}, {"name", name}});
  return {o["position"][0].get<float>(), o["position"][1].get<float>(), o["position"][2].get<float>()};
}

TEST(RagdollLab, BlueRunsByItsKeysAndTheBotsRunOnTheirOwn) {
  playtest::Options options;
  options.seed = 3;
  options.scene = "ragdoll_lab";
  playtest::Playtest play(options);
  EXPECT_FLOAT_EQ(ok(play, {{"cmd", "state"}})["time_scale"].get<float>(), 1.4f);
  const glm::vec3 blue = at(play, "Rokav_Player_Blue/Rokav_Root");
  const glm::vec3 red = at(play, "Rokav_Player_Red/Rokav_Root");
  ok(play, {{"cmd", "set"}, {"key", "joystickBlue_Y"}, {"value", 1.0}});
  ok(play, {{"cmd", "set"}, {"key", "joystickBlue_isPressed"}, {"value", 1}});
  const json state = ok(play, {{"cmd", "run"}, {"seconds", 1.5}});
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  const glm::vec3 ran = at(play, "Rokav_Player_Blue/Rokav_Root") - blue;
  EXPECT_LT(ran.z, -12.0f);                             // stick up runs away from the camera, along -z
  EXPECT_LT(std::abs(ran.x), 0.12f * std::abs(ran.z));  // and keeps its heading
  EXPECT_GT(at(play, "Rokav_Player_Blue/Head").y, 3.0f);
  EXPECT_GT(glm::length(at(play, "Rokav_Player_Red/Rokav_Root") - red), 8.0f);
}

}  // namespace
}  // namespace scenes
