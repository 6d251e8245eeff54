#pragma once
// A course as one person plays it, on the simulated clock: loaded for one person with a seed, and
// helpers that read the race from the scene and steer Blue.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "games/course/waypoints.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes::test {

class CourseRace {
 public:
  CourseRace(int course, int seed) : name_(fmt::format("_1Player_Map_{}", course)) {
    playtest::Options options;
    options.seed = static_cast<std::uint64_t>(seed);
    options.scene = name_;
    play = std::make_unique<playtest::Playtest>(options);
    ok(*play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 1}});
    ok(*play, {{"cmd", "load"}, {"scene", name_}});
  }

  eng::Scene& scene() { return play->engine().scene(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  const std::string& winner() { return match().outcome.winner; }
  bool started() { return match().flags.GAMESTARTED_; }
  glm::vec3 root(const std::string& colour) {
    return scene().findPath("Rokav_Player_" + colour + "/Onesie/Armature/Rokav_Root")->position();
  }
  /// Real seconds on the simulated clock; the warnings seen on the way are kept.
  void run(double seconds) {
    const nlohmann::json state = ok(*play, {{"cmd", "run"}, {"seconds", seconds}});
    for (const auto& w : state["warnings"]) warnings.push_back(w.get<std::string>());
  }
  /// Runs until somebody has won or `limit` real seconds have passed since GO; the seconds from GO
  /// to the end.
  double raceUntilWon(double limit, double step = 0.5) {
    while (!started()) run(0.1);
    objectsAtGo = mostObjects = scene().objectCount();
    double t = 0;
    while (winner().empty() && t < limit) {
      if (steer && t >= steerFrom) steer();
      run(step);
      t += step;
      mostObjects = std::max(mostObjects, scene().objectCount());
    }
    return t;
  }

  /// The bots' path, taking the first fork wherever it splits, in running order.
  std::vector<glm::vec3> pathPoints() {
    std::vector<glm::vec3> points;
    const auto* path = scene().find("WaypointController")->get<game::WaypointController>();
    for (const game::WaypointNodeList& list : path->waypoint)
      for (const auto& node : list.HaveFork ? list.forks[0] : list.nodeList)
        if (node) points.push_back(node->object().position());
    return points;
  }

  /// Blue runs by the stick alone toward the next point of the path ahead of it.
  void steerBlueAlongThePath() {
    points_ = pathPoints();
    steer = [this] {
      const glm::vec3 here = root("Blue");
      auto next = points_.begin();
      while (next != points_.end() && next->z > here.z - 1.5f) ++next;
      if (next == points_.end()) next = points_.end() - 1;
      glm::vec3 d = *next - here;
      d.y = 0;
      const glm::vec2 stick = stickFor(glm::normalize(d));
      ok(*play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", stick.x}, {"y", stick.y}});
    };
  }

  /// Where a person holds the stick to run along `dir`: the facing turns by twice the angle of
  /// atan2(1, x) (upward half) or atan2(x, 1) (downward half), so the stick sits where that gives
  /// the heading, on the stick's rim.
  static glm::vec2 stickFor(glm::vec3 dir) {
    const float heading = std::atan2(-dir.x, dir.z);  // pi runs up the screen (-z)
    if (std::abs(heading) <= glm::half_pi<float>()) {
      const float x = std::tan(heading / 2);
      return {x, -std::sqrt(std::max(0.0f, 1 - x * x))};
    }
    const float x = 1 / std::tan(heading / 2);
    return {x, std::sqrt(std::max(0.0f, 1 - x * x))};
  }

  std::unique_ptr<playtest::Playtest> play;
  std::function<void()> steer;
  double steerFrom = 0;  // real seconds after GO
  std::vector<std::string> warnings;
  std::size_t objectsAtGo = 0, mostObjects = 0;  // live objects, at GO and at most after it

 private:
  std::string name_;
  std::vector<glm::vec3> points_;
};

}  // namespace scenes::test
