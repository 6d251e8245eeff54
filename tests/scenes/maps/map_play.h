#pragma once
// One of the game maps played through the playtest driver, loaded as the menu hands it over, with
// the match's state at hand.
#include <functional>
#include <memory>
#include <string>

#include "common/keys.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes::test {

struct MapPlay {
  /// `people` share the device; with one, the others are bots of `strength`.
  MapPlay(const std::string& map, int people, int seed, int strength = 1) {
    playtest::Options options;
    options.seed = seed;
    options.scene = map;
    play = std::make_unique<playtest::Playtest>(options);
    store().set(game::keys::playerCount, people);
    store().set(game::keys::currentSelectedBots_Status, strength);
    ok(*play, {{"cmd", "load"}, {"scene", map}});
    goldAtStart = store().get(game::keys::currentGold_);
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  game::RokavController& player(game::Slot slot) { return *match().players[game::index(slot)]; }
  nlohmann::json run(double realSeconds) { return ok(*play, {{"cmd", "run"}, {"seconds", realSeconds}}); }
  /// Runs in steps until the match has a winner or `realSeconds` have passed; `each` runs after
  /// every step. True when it ended.
  bool runUntilOver(double realSeconds, double step = 1, const std::function<void()>& each = {}) {
    for (double t = 0; t < realSeconds && match().outcome.winner.empty(); t += step) {
      const nlohmann::json state = run(step);
      EXPECT_TRUE(state["warnings"].empty()) << state.dump();
      if (each) each();
    }
    return !match().outcome.winner.empty();
  }
  /// The gold the match paid, once its coins have landed.
  int goldPaid() {
    run(6);
    return store().get(game::keys::currentGold_) - goldAtStart;
  }

  std::unique_ptr<playtest::Playtest> play;
  int goldAtStart = 0;
};

}  // namespace scenes::test
