#pragma once
// The older soccer game's scene under the playtest class, with the few steps its tests share: the
// menu's road to a match, a goal as the pitch reports it, and whether every body is finite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/player_controller2.h"

namespace scenes {

struct SoccerPlay {
  explicit SoccerPlay(int seed = 1) : SoccerPlay(options(seed)) {}
  /// The daily reward of the first start is put away by Back, unless `keepDaily` says otherwise.
  explicit SoccerPlay(playtest::Options o, bool keepDaily = false) {
    play = std::make_unique<playtest::Playtest>(std::move(o));
    run(1);
    if (!keepDaily && hub().panels.dailyRewardOpenFlag) {
      test::ok(*play, {{"cmd", "key"}, {"name", "Back"}});
      run(0.5);
    }
  }
  static playtest::Options options(int seed = 1) {
    playtest::Options o;
    o.seed = static_cast<std::uint64_t>(seed);
    o.scene = soccer2v2::kSceneName;
    return o;
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  game::MainScript& hub() { return *game::MainScript::of(scene()); }
  game::PlayerController2& player(game::soccer::Footballer f) {
    return *game::footballerController(scene(), f);
  }
  eng::Object& ball() { return *scene().find(game::soccer::kBallObject); }
  nlohmann::json run(double seconds) {
    nlohmann::json state = test::ok(*play, {{"cmd", "run"}, {"seconds", seconds}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    return state;
  }
  void press(const std::string& calls) {
    test::ok(*play, {{"cmd", "press"}, {"calls", calls}});
    run(0.5);
  }
  bool pressable(const std::string& call) { return test::pressable(*play).contains(call); }
  /// The menu road to a match: a mode button, the jersey screen's ready, the match settings' start.
  void start(const std::string& modeButton) {
    press(modeButton);
    press("readyToGoMatchSettingsScreen");
    press("StartAfterMatchSettings");
  }
  /// A goal for a side as the pitch reports it, and the banner's time to its end.
  void goal(bool blue) {
    hub().goalFlagChangerTrigger();
    hub().startSequence(blue ? "blueGoal_InFunction" : "redGoal_InFunction",
                        blue ? hub().blueGoal_InFunction() : hub().redGoal_InFunction());
    run(4);
  }
  bool bodiesFinite() {
    for (game::soccer::Footballer f : game::soccer::kFootballers) {
      const glm::vec3 p = player(f).object().position();
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    const glm::vec3 b = ball().position();
    return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z);
  }
  std::unique_ptr<playtest::Playtest> play;
};

}  // namespace scenes
