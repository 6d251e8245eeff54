// The soccer map as a player reaches it: who is on the pitch, Red's bot at work against an idle
// person, and the ball kept inside the stadium.
#include <gtest/gtest.h>

#include <string>

#include "games/soccer/goal_script.h"
#include "match/ball_camera.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/maps/soccer_pitch.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;
using namespace soccer;

constexpr const char* kSoccer = "_234Players_Map_1_Soccer";
constexpr float kGoalLine = kHalf.x + kBallRadius;  // the ball's centre this far along x is in

using scenes::test::ok;

glm::vec3 where(playtest::Playtest& p, const std::string& name) {
  const json at = ok(p, {{"cmd", "object"}, {"name", name}})["position"];
  return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

std::unique_ptr<playtest::Playtest> soccerFor(int people, std::uint64_t seed = 1) {
  playtest::Options options;
  options.seed = seed;
  options.scene = kSoccer;
  auto play = std::make_unique<playtest::Playtest>(options);
  // The menu's first start stores a count of its own: every count is set here.
  ok(*play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", people}});
  ok(*play, {{"cmd", "load"}, {"scene", kSoccer}});
  return play;
}

TEST(SoccerMap, OnlyThePlayingColoursAndTheirShadowsAreSeen) {
  struct Case {
    int people;
    bool green, yellow;
  };
  // One person plays one against one with the Red bot.
  for (const Case& c :
       {Case{1, false, false}, Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
    auto play = soccerFor(c.people);
    const json state = ok(*play, {{"cmd", "run"}, {"seconds", 0.5}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    auto active = [&](const char* name) {
      return ok(*play, {{"cmd", "object"}, {"name", name}})["active"].get<bool>();
    };
    for (const char* name : {"Rokav_Player_Blue", "Rokav_Player_Red", "bluePlayerShadow", "redPlayerShadow"})
      EXPECT_TRUE(active(name)) << name << " with " << c.people;
    EXPECT_EQ(active("greenPlayerShadow"), c.green) << c.people;
    EXPECT_EQ(active("yellowPlayerShadow"), c.yellow) << c.people;
    // A hidden player's object is inactive, so the look-up by name misses it.
    EXPECT_EQ(play->handle({{"cmd", "object"}, {"name", "Rokav_Player_Green"}})["active"] == true, c.green);
    EXPECT_EQ(play->handle({{"cmd", "object"}, {"name", "Rokav_Player_Yellow"}})["active"] == true, c.yellow);
  }
}

/// Plays `seconds` with an idle Blue, the kick-off putting the ball back after each goal; every
/// frame the ball must be inside the walls and under the lid.
struct BotMatch {
  int redGoals = 0, blueGoals = 0;
  float furthestX = 0, furthestZ = 0, highest = 0;
};

BotMatch playIdle(playtest::Playtest& play, float seconds) {
  BotMatch m;
  constexpr float kSample = 0.1f;
  for (float t = 0; t < seconds; t += kSample) {
    ok(play, {{"cmd", "run"}, {"seconds", kSample}});
    const glm::vec3 ball = where(play, std::string(game::goalScript::kBallName)) - kCentre;
    m.furthestX = std::max(m.furthestX, std::abs(ball.x));
    m.furthestZ = std::max(m.furthestZ, std::abs(ball.z));
    m.highest = std::max(m.highest, ball.y);
  }
  const game::GameController& match = *game::gameControllerOf(play.engine().scene());
  m.blueGoals = match.scores.player[0];
  m.redGoals = match.scores.player[1];
  return m;
}

TEST(SoccerMap, RedsBotScoresAgainstAnIdlePersonForMostSeeds) {
  int seedsScored = 0;
  constexpr int kSeeds = 5;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    auto play = soccerFor(1, seed);
    // A third of the match, after the countdown.
    ok(*play, {{"cmd", "run"}, {"seconds", 33}});
    if (game::gameControllerOf(play->engine().scene())->scores.player[1] > 0) ++seedsScored;
  }
  EXPECT_GE(seedsScored, 4) << "of " << kSeeds;
}

TEST(SoccerMap, TheBallStaysInTheStadiumThroughALongBotMatch) {
  for (int seed : {2, 7}) {
    auto play = soccerFor(1, seed);
    const BotMatch m = playIdle(*play, 45);
    EXPECT_LE(m.furthestX, kHalf.x + kGoalDepth) << seed;
    EXPECT_LE(m.furthestZ, kHalf.y) << seed;
    EXPECT_LE(m.highest, kLidHeight) << seed;
    EXPECT_GT(m.redGoals, 0) << seed << ": the ball was in play";
    // The match camera and the ball camera agree on the overview, so neither drags the other.
    EXPECT_LT(glm::distance(where(*play, "Main Camera"), game::cameraHandler::kOverviewPoint), 0.05f) << seed;
    const json state = ok(*play, {{"cmd", "state"}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  }
}

TEST(SoccerMap, BlueScoresByDribblingTheBallIntoTheRedGoal) {
  auto play = soccerFor(2);
  ok(*play, {{"cmd", "run"}, {"seconds", 3.7}});
  // Red, a person too, stands aside. Blue steers as a person would: to just behind the ball on
  // its line to the red goal (at -x), then through it. Stick right runs to -x, stick up to -z.
  ok(*play, {{"cmd", "place"},
             {"name", "Rokav_Player_Red"},
             {"position", {kCentre.x - 6, kCentre.y, kCentre.z + 8}}});
  const glm::vec2 goal{kCentre.x - kHalf.x - 1, kCentre.z};
  bool scored = false;
  for (int i = 0; i < 150 && !scored; ++i) {
    const glm::vec3 b = where(*play, std::string(game::goalScript::kBallName));
    const glm::vec3 r = where(*play, "Rokav_Player_Blue/Rokav_Root");
    const glm::vec2 ball{b.x, b.z}, blue{r.x, r.z};
    const glm::vec2 behind = ball + glm::normalize(ball - goal) * 3.0f;
    const bool lined = glm::distance(blue, behind) < 1.5f || glm::distance(blue, ball) < 2.5f;
    const glm::vec2 aim = lined ? goal - blue : behind - blue;
    const glm::vec2 d = glm::normalize(aim);
    ok(*play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", -d.x}, {"y", -d.y}});
    ok(*play, {{"cmd", "run"}, {"seconds", 0.1}});
    scored = where(*play, std::string(game::goalScript::kBallName)).x < kCentre.x - kGoalLine;
  }
  EXPECT_TRUE(scored);
  ok(*play, {{"cmd", "run"}, {"seconds", 0.1}});
  const json events = ok(*play, {{"cmd", "events"}});
  int horns = 0;
  for (const json& sound : events["sounds"]) horns += sound == "goalHorn";
  EXPECT_EQ(horns, 1);
}

}  // namespace
}  // namespace scenes
