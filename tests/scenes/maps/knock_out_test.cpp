// The knock-out map as it is played: a stage that a running player does not leave at once, bots
// that brawl to the end, a person who can outlast them, a winner's fall that the camera watches
// from over the sea, and absent colours that are neither seen nor touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/floating_text.h"
#include "playtest/playtest.h"
#include "scenes/maps/map_play.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr const char* kMap = "_234Players_Map_10_KnockOut";

using scenes::test::MapPlay;
using scenes::test::ok;

constexpr float kSeaLevel = -13;

glm::vec3 pelvis(playtest::Playtest& p, const std::string& colour) {
  const json at = ok(p, {{"cmd", "object"}, {"name", "Rokav_Player_" + colour + "/Rokav_Root"}})["position"];
  return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}
float pelvisY(playtest::Playtest& p, const std::string& colour) { return pelvis(p, colour).y; }

/// Holds `colour`'s stick towards the world point `to` on the ground (the camera looks along -z:
/// the stick's right is world -x, its up world -z); at `to` itself it lets go.
void steerTo(playtest::Playtest& p, const std::string& colour, glm::vec3 to) {
  const glm::vec3 at = pelvis(p, colour);
  const glm::vec2 d{to.x - at.x, to.z - at.z};
  if (glm::length(d) < 0.5f) {
    ok(p, {{"cmd", "stick"}, {"colour", colour}});
    return;
  }
  const glm::vec2 n = glm::normalize(d);
  ok(p, {{"cmd", "stick"}, {"colour", colour}, {"x", -n.x}, {"y", -n.y}});
}

// A player who holds the stick from GO takes seconds to run off the stage, taken over the eight
// ways it can go: the stage is wide, and on its corner sides a bumper stops a runner for a while.
TEST(KnockOutMap, AHeldStickTakesSecondsToRunAPlayerOffTheStage) {
  constexpr float kDiagonal = 0.7071f;
  const glm::vec2 ways[] = {{0, -1},
                            {0, 1},
                            {-1, 0},
                            {1, 0},
                            {kDiagonal, kDiagonal},
                            {-kDiagonal, kDiagonal},
                            {kDiagonal, -kDiagonal},
                            {-kDiagonal, -kDiagonal}};
  std::vector<double> upFor;
  for (const glm::vec2 way : ways) {
    MapPlay play(kMap, 2, /*seed=*/3);
    play.run(3.2);  // to GO
    ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", way.x}, {"y", way.y}});
    double t = 0;
    for (; t < 6 && pelvisY(*play.play, "Blue") > -1; t += 0.1) play.run(0.1);
    upFor.push_back(t);
  }
  std::sort(upFor.begin(), upFor.end());
  EXPECT_GE(upFor[upFor.size() / 2], 2.0) << ::testing::PrintToString(upFor);  // the median
  EXPECT_GE(upFor.front(), 1.0);
}

// Keeping to the middle and shoving whoever comes near, Blue outlasts the three bots on some
// seeds: the match ends with Blue the winner.
TEST(KnockOutMap, BlueKeepingToTheMiddleCanOutlastTheBots) {
  int blueWins = 0;
  const int seeds = scenes::test::sweepSeeds(6);
  for (int seed = 1; seed <= seeds; ++seed) {
    MapPlay play(kMap, 1, seed);
    play.run(3.2);
    const auto keepTheMiddle = [&] {
      const glm::vec3 blue = pelvis(*play.play, "Blue");
      const auto across = [&](glm::vec3 p) {
        return glm::distance(glm::vec2(p.x, p.z), glm::vec2(blue.x, blue.z));
      };
      if (glm::length(glm::vec2(blue.x, blue.z)) > 3) return steerTo(*play.play, "Blue", glm::vec3(0));
      std::optional<glm::vec3> nearest;
      for (const char* bot : {"Red", "Green", "Yellow"})
        if (const glm::vec3 b = pelvis(*play.play, bot);
            b.y > -1 && (!nearest || across(b) < across(*nearest)))
          nearest = b;
      if (nearest && across(*nearest) < 4) return steerTo(*play.play, "Blue", *nearest);
      ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});
    };
    if (play.runUntilOver(70, 0.2, keepTheMiddle) && play.match().outcome.winner == "Blue") ++blueWins;
  }
  EXPECT_GE(blueWins, scenes::test::kSanitized ? 0 : 2) << "of " << seeds;
}

// The last one standing wins; when the winner then goes over the edge too, the end's camera
// follows it down only as far as a little over the sea, and goes on looking at the sea.
TEST(KnockOutMap, AWinnersFallIsWatchedFromOverTheSea) {
  MapPlay play(kMap, 2, /*seed=*/1);
  play.run(4);
  ok(*play.play, {{"cmd", "place"}, {"name", "Rokav_Player_Red/Rokav_Root"}, {"position", {0, -18, 40}}});
  ASSERT_TRUE(play.runUntilOver(5, 0.5));
  EXPECT_EQ(play.match().outcome.winner, "Blue");
  ok(*play.play, {{"cmd", "place"}, {"name", "Rokav_Player_Blue/Rokav_Root"}, {"position", {0, -3, 18}}});
  float lowest = 1e9f;
  for (int k = 0; k < 12; ++k) {
    play.run(0.5);
    lowest = std::min(
        lowest, ok(*play.play, {{"cmd", "object"}, {"name", "Main Camera"}})["position"][1].get<float>());
  }
  EXPECT_LT(pelvisY(*play.play, "Blue"), kSeaLevel - 20);  // gone far under
  EXPECT_GT(lowest, kSeaLevel + 3);
  EXPECT_LT(lowest, kSeaLevel + 12);  // it did follow
}

/// One or none left on the stage: the match is decided.
bool decided(playtest::Playtest& p) {
  int standing = 0;
  for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) standing += pelvisY(p, colour) > -10;
  return standing <= 1;
}

// With one idle person the bots brawl until one is left standing, well before the time is up; on
// some seeds they take the person with them.
TEST(KnockOutMap, BotsKnockPlayersOffBeforeTheTimeIsUp) {
  int decidedEarly = 0, blueKnockedOff = 0;
  const int seeds[] = {1, 2, 3, 4, 5};
  for (int seed : seeds) {
    playtest::Options options;
    options.seed = seed;
    options.scene = kMap;
    playtest::Playtest play(options);
    // One person: the menu's first start stores a count of two.
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 1}});
    ok(play, {{"cmd", "load"}, {"scene", kMap}});
    if (seed == seeds[0]) {
      // After GO the bots wear their names.
      ok(play, {{"cmd", "run"}, {"seconds", 3.5}});
      std::set<std::string> tags;
      for (eng::FloatingText* t :
           play.engine().scene().find("UI Root")->getAllInChildren<eng::FloatingText>())
        tags.insert(t->text());
      for (const char* name : {"Player-1", "Alex", "Angel", "George"}) EXPECT_TRUE(tags.count(name)) << name;
    }
    // 60 steps of a second each, after a countdown of about three: decided before the last ten.
    for (int s = 0; s < 50 && !decided(play); s += 5) {
      const json state = ok(play, {{"cmd", "run"}, {"seconds", 5}});
      EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    }
    if (decided(play)) ++decidedEarly;
    if (pelvisY(play, "Blue") > -10) continue;
    ++blueKnockedOff;
    // The sea shows the fall's end.
    const json fx = ok(play, {{"cmd", "object"}, {"name", "Rokav_Player_Blue/Steal_1/deathParticleFX"}});
    EXPECT_TRUE(fx["active"].get<bool>()) << seed;
  }
  EXPECT_GE(decidedEarly, 4) << "of " << std::size(seeds);
  EXPECT_GE(blueKnockedOff, 1) << "of " << std::size(seeds);
}

// A player over the edge drops behind the stage: its name tag goes with it rather than float on
// over the stage, and the others keep theirs.
TEST(KnockOutMap, ANameTagGoesOverTheEdgeWithItsPlayer) {
  playtest::Options options;
  options.scene = kMap;
  playtest::Playtest play(options);
  ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
  ok(play, {{"cmd", "load"}, {"scene", kMap}});
  ok(play, {{"cmd", "run"}, {"seconds", 3.5}});
  auto tagShown = [&](const std::string& colour) {
    for (eng::FloatingText* t : play.engine().scene().find("UI Root")->getAllInChildren<eng::FloatingText>())
      if (t->object().name() == "HudText_" + colour) return t->enabled();
    return false;
  };
  ASSERT_TRUE(tagShown("Blue"));
  ok(play, {{"cmd", "place"}, {"name", "Rokav_Player_Blue/Rokav_Root"}, {"position", {0, -4, -12}}});
  ok(play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_FALSE(tagShown("Blue"));
  EXPECT_TRUE(tagShown("Red"));
}

TEST(KnockOutMap, AbsentColoursAreNeitherSeenNorTouched) {
  struct Case {
    int people;
    std::vector<std::string> absent;
  };
  const Case cases[] = {{2, {"Green", "Yellow"}}, {3, {"Yellow"}}};
  for (const Case& c : cases) {
    playtest::Options options;
    options.seed = 3;
    options.scene = kMap;
    playtest::Playtest play(options);
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", c.people}});
    ok(play, {{"cmd", "load"}, {"scene", kMap}});
    const json state = ok(play, {{"cmd", "run"}, {"seconds", 4}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    for (const std::string& colour : c.absent) {
      // Inactive, its bodies are out of the physics and its looks out of the picture.
      EXPECT_FALSE(ok(play, {{"cmd", "object"}, {"name", "Rokav_Player_" + colour}})["active"].get<bool>());
      EXPECT_FALSE(ok(play, {{"cmd", "object"}, {"name", "Joystick_" + colour}})["active"].get<bool>());
      std::string shadow = colour + "PlayerShadow";
      shadow[0] = static_cast<char>(shadow[0] - 'A' + 'a');
      EXPECT_FALSE(ok(play, {{"cmd", "object"}, {"name", shadow}})["active"].get<bool>()) << shadow;
    }
    // The people steer their own colours; nobody scores here, so no colour shows a score badge.
    ok(play, {{"cmd", "stick"}, {"colour", "Red"}, {"x", 0}, {"y", 1}});
    for (const char* colour : {"Blue", "Red"})
      EXPECT_FALSE(
          ok(play, {{"cmd", "object"}, {"name", std::string("ScoreBadge_") + colour}})["active"].get<bool>());
  }
}

}  // namespace
}  // namespace scenes
