#pragma once
// A match lab scene on the simulated clock, with the game type and keys chosen before it loads.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/keys.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"

namespace scenes::test {

class MatchLab : public ::testing::Test {
 protected:
  /// Loads the match lab as `gameType` for `people`; `keys` writes more of the store first.
  void start(const std::string& gameType, int people, const std::function<void(eng::Store&)>& keys = {}) {
    playtest::Options options;
    options.seed = 7;
    play = std::make_unique<playtest::Playtest>(options);
    store().set(game::keys::gameType, gameType);
    store().set(game::keys::playerCount, people);
    if (keys) keys(store());
    play->handle({{"cmd", "load"}, {"scene", "match_lab"}});
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  void run(double realSeconds) { play->handle({{"cmd", "run"}, {"seconds", realSeconds}}); }
  void frame() { play->handle({{"cmd", "run"}, {"frames", 1}}); }
  /// Presses the first control bound to an operation, as a finger would; false if none could be hit.
  bool press(const std::string& calls) {
    return play->handle({{"cmd", "press"}, {"calls", calls}})["ok"].get<bool>();
  }
  /// The ad placements shown since the last call.
  std::vector<std::string> ads() {
    return play->handle({{"cmd", "events"}})["ads"].get<std::vector<std::string>>();
  }
  float alphaOf(const std::string& name) {
    eng::Object* o = scene().findPath(name);
    return o && o->get<eng::Widget>() ? o->get<eng::Widget>()->alpha : -1;
  }

  std::unique_ptr<playtest::Playtest> play;
};

}  // namespace scenes::test
