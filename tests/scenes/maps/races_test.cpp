// The three race maps as they are played: the gates in sight of one another, Blue winning with the
// stick alone, bots winning against an idle person (paid once), and a wrecked truck coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "games/vehicles/racing_controller.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "ragdoll/joystick.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/canvas_rects.h"
#include "scenes/maps/monster_trucks.h"
#include "scenes/maps/moto_cross.h"
#include "scenes/maps/racing.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;
using scenes::test::ok;

constexpr float kCarHalfWidth = 1.1f;  // the widest shell, the truck's
constexpr float kCarLength = 4.5f;

std::vector<race::RaceRecipe> recipes() { return {racingRecipe(), motoCrossRecipe(), monsterTrucksRecipe()}; }

/// How far a point lies from the road's centreline.
float offRoad(const race::Track& t, glm::vec3 p) {
  float best = 1e9f;
  const std::size_t n = t.centre.size(), pieces = t.closed ? n : n - 1;
  for (std::size_t i = 0; i < pieces; ++i) {
    const glm::vec3 a = t.centre[i], b = t.centre[(i + 1) % n];
    const float f = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + f * (b - a)));
  }
  return best;
}

// Bots run straight at their next gate. Every such run must stay on the road, clear of its walls
// and edges, or a bot rubs along a wall or drops off the rim.
TEST(RaceMaps, EveryGateIsInClearSightOfTheOneBefore) {
  for (const race::RaceRecipe& r : recipes()) {
    SCOPED_TRACE(std::string(r.game));
    std::vector<glm::vec3> aims{race::pointAt(r.track, r.grid).at};
    for (float d : r.checkpoints) aims.push_back(race::pointAt(r.track, d).at);
    if (r.track.closed) aims.push_back(aims[1]);  // after the last gate, the first again
    for (std::size_t k = 0; k + 1 < aims.size(); ++k)
      for (float f = 0; f <= 1; f += 0.02f)
        EXPECT_LT(offRoad(r.track, glm::mix(aims[k], aims[k + 1], f)), r.track.width / 2 - kCarHalfWidth)
            << "run " << k << " at " << f;

    // The finish lies on the way from the last gate that a lap needs to the next one a bot aims at,
    // more than a car's length from both.
    const float lap = race::trackLength(r.track);
    const float before = r.track.closed ? r.checkpoints[5] : r.checkpoints[4];
    float after = r.track.closed ? r.checkpoints[0] : r.checkpoints[5];
    float finish = r.finish;
    if (r.track.closed) {
      while (finish < before) finish += lap;
      while (after < finish) after += lap;
    }
    EXPECT_GT(finish - before, kCarLength);
    EXPECT_GT(after - finish, kCarLength);
    EXPECT_GT(after - before, 0);
    if (!r.track.closed) {
      EXPECT_GT(r.finish - r.grid, 50) << "a countdown's run must not reach the finish";
    }
  }
}

struct Race {
  explicit Race(const std::string& map, int people, int seed = 1, int strength = 1,
                glm::ivec2 screen = {1280, 720}) {
    playtest::Options options;
    options.seed = seed;
    options.scene = map;
    options.size = screen;
    play = std::make_unique<playtest::Playtest>(options);
    ok(*play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", people}});
    ok(*play, {{"cmd", "set"}, {"key", "currentSelectedBots_Status"}, {"value", strength}});
    ok(*play, {{"cmd", "load"}, {"scene", map}});
  }
  eng::Scene& scene() { return play->engine().scene(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  game::RokavController& player(game::Slot s) { return *match().players[game::index(s)]; }
  game::RacingController& car(game::Slot s) {
    return *player(s).thisCarPlayerObject->get<game::RacingController>();
  }
  int gold() { return ok(*play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"].get<int>(); }
  json run(double seconds) {
    ran += seconds;
    return ok(*play, {{"cmd", "run"}, {"seconds", seconds}});
  }
  /// Runs until the match has an outcome or the time is surely up; true when it has one.
  bool runToTheEnd(double realSeconds) {
    for (double t = 0; t < realSeconds && match().outcome.winner.empty(); t += 2) {
      const json state = run(2);
      EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    }
    return !match().outcome.winner.empty();
  }
  std::unique_ptr<playtest::Playtest> play;
  double ran = 0;  // real seconds since the load
};

const char* const kMaps[] = {"_234Players_Map_7_Racing", "_234Players_Map_8_MotoCross",
                             "_234Players_Map_12_MonsterTrucks"};
constexpr double kMatchSeconds = 3.5 + 90;  // the countdown, then 90 timer steps of a real second

/// One idle person: how many of the seeds a bot wins well before the time is up. Each finished
/// match pays once, and on the lap tracks every bot has come round at least once (none hangs on a
/// wall).
int botWins(const std::string& map, const std::vector<int>& seeds, int strength) {
  int wins = 0;
  for (int seed : seeds) {
    SCOPED_TRACE(map + " seed " + std::to_string(seed) + " strength " + std::to_string(strength));
    Race race(map, 1, seed, strength);
    const int goldBefore = race.gold();
    if (!race.runToTheEnd(kMatchSeconds - 10)) continue;
    const std::string winner = race.match().outcome.winner;
    if (winner == "Red" || winner == "Green" || winner == "Yellow") ++wins;
    if (map == kMaps[2]) {
      EXPECT_GT(race.ran, 3.5 + 25) << "the truck run is a race, not a sprint";
    }
    if (map != kMaps[2]) {
      for (game::Slot s : {game::Slot::Red, game::Slot::Green, game::Slot::Yellow})
        EXPECT_GE(race.match().scores.player[game::index(s)], 1) << game::colourWord(s);
    }
    race.run(8);
    EXPECT_EQ(race.gold(), goldBefore + 25);
    EXPECT_EQ(race.match().outcome.endCalls, 1);
  }
  return wins;
}

TEST(RaceMaps, WithOneIdlePersonABotWinsBeforeTheTimeIsUp) {
  // A few seeds and strengths here; the sweep below runs ten of each on an optimised build.
  EXPECT_EQ(botWins(kMaps[0], {1}, 0), 1);
  EXPECT_EQ(botWins(kMaps[1], {2}, 2), 1);
  EXPECT_EQ(botWins(kMaps[2], {3, 4}, 1), 2);
}

// Ten seeds at each of the three strengths on every map: slow, so run it by name on an optimised
// build (--gtest_also_run_disabled_tests --gtest_filter=*Sweep*).
TEST(RaceMaps, DISABLED_BotWinSweep) {
  for (const char* map : kMaps)
    for (int strength : {0, 1, 2}) {
      const int wins = botWins(map, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, strength);
      std::printf("%s strength %d: bots win %d of 10\n", map, strength, wins);
      EXPECT_GE(wins, 9) << map << " strength " << strength;
    }
}

/// Steers Blue's stick at the next gate of its car, as a person watching the flags would.
/// A wreck switches the stick off until the car is back: the person lets go meanwhile.
void steerBlue(Race& race) {
  if (!race.player(game::Slot::Blue).isPlayerAlive) {
    ok(*race.play, {{"cmd", "stick"}, {"colour", "Blue"}});
    return;
  }
  game::RacingController& car = race.car(game::Slot::Blue);
  const auto clear = std::find(car.checkPoints.begin(), car.checkPoints.end(), false);
  std::size_t next =
      clear == car.checkPoints.end() ? 0 : static_cast<std::size_t>(clear - car.checkPoints.begin());
  const glm::vec3 at = race.player(game::Slot::Blue).part(game::Root).position();
  glm::vec3 d = car.checkPointsObj[next]->position() - at;
  d.y = 0;
  d = glm::normalize(d);
  // The stick's right is world -x and its up world -z: the camera looks along -z.
  ok(*race.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", -d.x}, {"y", -d.z}});
}

TEST(RaceMaps, BlueWinsEachWithTheStickAlone) {
  for (const char* map : kMaps) {
    SCOPED_TRACE(map);
    Race race(map, 2);                    // Red is a person who does not play
    ok(*race.play, {{"cmd", "events"}});  // what the menu played before
    race.run(3.5);
    // With two people the others are not there, cars and all.
    for (const char* absent : {"Rokav_Player_Green", "Rokav_Player_Yellow"})
      EXPECT_FALSE(ok(*race.play, {{"cmd", "object"}, {"name", absent}})["active"].get<bool>());
    for (double t = 0; t < kMatchSeconds && race.match().outcome.winner.empty(); t += 0.25) {
      steerBlue(race);
      race.run(0.25);
    }
    EXPECT_EQ(race.match().outcome.winner, "Blue")
        << "Blue at " << race.player(game::Slot::Blue).part(game::Root).position().x << ", "
        << race.player(game::Slot::Blue).part(game::Root).position().z;
    // A driver is heard by the engine, never by footsteps.
    const auto sounds = ok(*race.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "footstep"), 0);
    EXPECT_TRUE(race.car(game::Slot::Blue).st->isPlaying());
  }
}

// The truck road is far longer than the screen: the camera rides along, close while the pack is
// close, and backs off to keep a person left idle at the grid in view, until the one in front is
// too far ahead for both to be seen: then it keeps the front.
TEST(RaceMaps, TheTruckCameraRidesAlongWithThePeopleOnANarrowScreen) {
  const glm::ivec2 screen{960, 720};
  constexpr float kBothInView = 200;  // units of road that the farthest view holds, and a little
  Race race(kMaps[2], 2, 1, 1, screen);
  auto seen = [&](const char* name) {
    const json s = ok(*race.play, {{"cmd", "object"}, {"name", name}})["screen"];
    return !s.is_null() && s[0] >= 0 && s[0] <= screen.x && s[1] >= 0 && s[1] <= screen.y;
  };
  auto cameraDistance = [&] {
    const glm::vec3 root = race.player(game::Slot::Blue).part(game::Root).position();
    const json c = ok(*race.play, {{"cmd", "object"}, {"name", "Main Camera"}})["position"];
    return glm::distance(root, glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()));
  };
  race.run(3.5);
  EXPECT_LT(cameraDistance(), 45) << "the grid is seen from close by";
  float farthest = 0;
  for (double t = 0; t < kMatchSeconds && race.match().outcome.winner.empty(); t += 0.5) {
    steerBlue(race);
    race.run(0.5);
    if (!race.match().outcome.winner.empty()) break;
    const float apart = glm::distance(race.player(game::Slot::Blue).part(game::Root).position(),
                                      race.player(game::Slot::Red).part(game::Root).position());
    farthest = std::max(farthest, apart);
    EXPECT_TRUE(seen("Rokav_Player_Blue/Rokav_Root")) << "at " << t;
    if (apart < kBothInView) {
      EXPECT_TRUE(seen("Rokav_Player_Red/Rokav_Root")) << "at " << t << ", " << apart << " apart";
    }
  }
  EXPECT_EQ(race.match().outcome.winner, "Blue");
  EXPECT_GT(farthest, kBothInView) << "Blue drove far from the idle Red";
}

// On the two circuits the camera rides over the cars: near enough at the grid for a car to read
// at a glance, and backing off as the bots leave an idle person behind, so that every car stays
// in the picture and clear of the sticks in all four corners.
TEST(RaceMaps, TheCircuitCameraKeepsTheCarsBigAndClearOfTheSticks) {
  constexpr float kReadable = 44;  // canvas units across a car at the grid
  for (const char* map : {kMaps[0], kMaps[1]}) {
    SCOPED_TRACE(map);
    Race race(map, 1);
    race.run(3.5);
    const eng::Object& car = *race.scene().find("Car_Blue");
    const auto shell = test::drawnBounds(race.play->engine(), car);
    ASSERT_TRUE(shell);
    EXPECT_GT(shell->z - shell->x, kReadable);
    std::vector<glm::vec4> rings;
    for (game::Slot slot : game::kSlots)
      rings.push_back(
          race.scene().find(game::joystickName(slot))->findChild("Visual")->get<eng::Sprite>()->canvasRect());
    const glm::vec2 half = race.play->engine().ui().visibleCanvas() / 2.0f;
    for (double t = 0; t < 40 && race.match().outcome.winner.empty(); t += 0.5) {
      race.run(0.5);
      for (game::Slot slot : game::kSlots) {
        const auto r = test::drawnBounds(race.play->engine(),
                                         *race.scene().find("Car_" + std::string(game::colourWord(slot))));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->x > -half.x && r->z < half.x && r->y > -half.y && r->w < half.y)
            << game::colourWord(slot) << " leaves the picture at " << t;
        for (const glm::vec4& ring : rings)
          EXPECT_FALSE(test::ringTouches(ring, *r)) << game::colourWord(slot) << " under a stick at " << t;
      }
    }
  }
}

TEST(RaceMaps, AWreckedTruckComesBackAndDrivesOn) {
  Race race(kMaps[2], 1, 5);
  race.run(4.5);
  game::RokavController& red = race.player(game::Slot::Red);
  red.PlayerDead("carDestroyedByChainsaw_");  // what a saw's touch reports
  race.run(0.2);
  EXPECT_FALSE(red.thisCarPlayerObject->activeSelf());
  EXPECT_TRUE(ok(*race.play, {{"cmd", "object"}, {"name", "Wreck_Red(Clone)"}})["active"].get<bool>());
  race.run(1.2);
  ASSERT_TRUE(red.isPlayerAlive);
  EXPECT_TRUE(red.thisCarPlayerObject->activeInHierarchy());
  const float backAt = red.part(game::Root).position().x;
  race.run(2);
  EXPECT_LT(red.part(game::Root).position().x, backAt - 10) << "it drives on towards the finish";
}

}  // namespace
}  // namespace scenes
