// A point on the soccer map as one hears it: the scorer's chime, the kick-off whistle, and the
// buzzer of a lost point, each from the player's own source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"

namespace scenes {
namespace {

using nlohmann::json;

TEST(SoccerRoundSounds, APointChimesThenTheKickOffWhistlesAndALostPointBuzzes) {
  playtest::Options options;
  options.seed = 2;
  options.scene = "_234Players_Map_1_Soccer";
  playtest::Playtest play(options);
  play.handle({{"cmd", "run"}, {"seconds", 4}});
  play.handle({{"cmd", "events"}});
  game::GameController& match = *play.engine().scene().find("_Scene")->get<game::GameController>();
  const auto heard = [&play](float seconds) {
    play.handle({{"cmd", "run"}, {"seconds", seconds}});
    const json events = play.handle({{"cmd", "events"}});
    return events["sounds"].get<std::vector<std::string>>();
  };
  const auto has = [](const std::vector<std::string>& clips, const char* clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  };

  match.GameController_GameRound("Blue");
  const std::vector<std::string> point = heard(0.2f);
  EXPECT_TRUE(has(point, "score"));
  EXPECT_FALSE(has(point, "whistle")) << "the whistle waits for the kick-off";
  EXPECT_TRUE(has(heard(2), "whistle"));

  match.GameController_GameRoundNeg("Red");
  EXPECT_TRUE(has(heard(0.2f), "scoreNeg"));
}

}  // namespace
}  // namespace scenes
