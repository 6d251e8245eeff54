// The knock-out map as it is played: bots brawl an idle person off the stage, and absent colours
// are neither seen nor touched.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/floating_text.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr const char* kMap = "_234Players_Map_10_KnockOut";

using scenes::test::ok;

float pelvisY(playtest::Playtest& p, const std::string& colour) {
  return ok(p, {{"cmd", "object"}, {"name", "Rokav_Player_" + colour + "/Rokav_Root"}})["position"][1]
      .get<float>();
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
