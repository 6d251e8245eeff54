#pragma once
// What the carry maps' tests share: a match of one idle person or of people steered by a small
// script, and the state of the match, its items and its pens read from the live scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes::test {

/// A match of `people` on a carry map, started as the menu would.
struct CarryMatch {
  CarryMatch(const std::string& map, int people, std::uint64_t seed)
      : play([&] {
          playtest::Options options;
          options.seed = seed;
          options.scene = map;
          return options;
        }()) {
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", people}});
    ok(play, {{"cmd", "load"}, {"scene", map}});
  }
  eng::Scene& scene() { return play.engine().scene(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  int score(int slot) { return match().scores.player[static_cast<std::size_t>(slot)]; }
  /// Every loose or held item of the map.
  std::vector<game::ChickenController*> items() {
    std::vector<game::ChickenController*> out;
    for (game::ChickenController* c : scene().findComponents<game::ChickenController>())
      if (c->isThisChicken) out.push_back(c);
    return out;
  }
  /// Runs real seconds in steps of `step`, calling `each` between them.
  template <class Each>
  void run(float seconds, float step, Each each) {
    for (float t = 0; t < seconds; t += step) {
      const nlohmann::json state = ok(play, {{"cmd", "run"}, {"seconds", step}});
      EXPECT_TRUE(state["warnings"].empty()) << state.dump();
      each();
    }
  }
  playtest::Playtest play;
};

/// Every item lies inside the yard, over its floor.
inline void expectInsideYard(CarryMatch& m, glm::vec3 centre, glm::vec2 half) {
  for (game::ChickenController* item : m.items()) {
    const glm::vec3 p = item->object().position();
    EXPECT_LT(std::abs(p.x - centre.x), half.x + 0.5f) << item->object().name();
    EXPECT_LT(std::abs(p.z - centre.z), half.y + 0.5f) << item->object().name();
    EXPECT_GT(p.y, centre.y - 1) << item->object().name();
  }
}

/// Blue, steered by its stick alone: to the nearest loose item, holding the stick so that a hand
/// takes it, then home to its pen, where letting go of the stick throws what it carries.
struct BlueScript {
  CarryMatch& m;
  glm::vec3 pen;
  void step() {
    game::RokavController& blue = *m.match().players[0];
    game::ChickenController& tracker = *m.match().chicken.Chicken_C[0];
    const glm::vec3 here = blue.part(game::Root).position();
    const bool carrying = tracker.isThisPlayer_GotChicken_Left || tracker.isThisPlayer_GotChicken_Right;
    glm::vec3 goal = pen;
    if (!carrying) {
      float best = 1e9f;
      for (game::ChickenController* item : m.items()) {
        const glm::vec3 p = item->object().position();
        const bool ownPen = item->chickenCurrentReleasedPoint == "Blue" || glm::distance(p, pen) < 5;
        if (ownPen || !item->object().get<eng::Collider>()->enabled()) continue;
        if (const float d = glm::distance(p, here); d < best) best = d, goal = p;
      }
    }
    const glm::vec2 d{goal.x - here.x, goal.z - here.z};
    if (carrying && glm::length(d) < 3) {
      ok(m.play, {{"cmd", "stick"}, {"colour", "Blue"}});  // let go: the throw
      return;
    }
    // The camera looks along -z: stick right runs to -x, stick up to -z.
    const glm::vec2 stick = -glm::normalize(d + glm::vec2(1e-4f));
    ok(m.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", stick.x}, {"y", stick.y}});
  }
};

}  // namespace scenes::test
