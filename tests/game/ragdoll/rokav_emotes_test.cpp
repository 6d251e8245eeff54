// Idle emotes: which of them a scene runs, the sway and the starting tilt on their timetable (and
// the torso following them only where it may bend), the starting burst staggered by colour, the
// happy and tickle cycles held back while stunned or dead, and the tickle fit's lock-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/ragdoll/rokav_fixture.h"

namespace game::testing {
namespace {

constexpr float kFrame = eng::Clock::kFrameTime * RokavFloor::kTimeScale;  // game seconds

/// A floor with recipes for the emote clips, so that the silent sound records them.
struct EmoteFloor {
  explicit EmoteFloor(int sceneIndex = 1, std::string sceneName = "floor")
      : t(sceneIndex, std::move(sceneName)) {
    std::vector<std::pair<std::string, eng::Recipe>> recipes;
    for (const char* n : {"giggle", "happy", "happyHum", "yeeha", "footstep"})
      recipes.emplace_back(n, eng::Recipe{});
    t.audio.setRecipes(std::move(recipes));
  }
  double now() const { return t.scene->clock().gameTime; }
  RokavFloor t;
};

bool isHappy(const std::string& clip) { return clip == "happy" || clip == "happyHum"; }

TEST(RokavEmotes, TheSceneDecidesWhichEmotesRun) {
  struct Case {
    int index;
    const char* name;
    bool sway, startOnce, tickle;
  };
  for (const Case& c :
       {Case{1, "floor", true, true, true}, Case{11, "_234Players_Map_2_Combat", false, true, true},
        Case{0, "menu", false, false, true}, Case{12, "_234Players_Map_99_Party", false, false, false}}) {
    SCOPED_TRACE(c.name);
    EmoteFloor f(c.index, c.name);
    RokavController& blue = f.t.add(Slot::Blue);
    EXPECT_EQ(blue.isRunning("bodyBenderNumerator"), c.sway);
    EXPECT_EQ(blue.isRunning("bodyBenderReadyStartNumerator"), c.startOnce);
    EXPECT_EQ(blue.isRunning("HappyNumeratorStarter"), c.startOnce);
    EXPECT_EQ(blue.isRunning("TickleNumeratorStarter"), c.tickle);
    f.t.run(1.2f);
    EXPECT_EQ(blue.isRunning("HappyNumeratorLoop"), c.startOnce) << "the burst hands over to the loop";
  }
}

TEST(RokavEmotes, TheSwayAndTheStartingTiltKeepTheirTimetableAndBendOnlyABendableTorso) {
  for (const bool bendable : {true, false}) {
    SCOPED_TRACE(bendable);
    EmoteFloor f;
    RokavController& blue = f.t.add(Slot::Blue);
    blue.bending.canBodyBend = bendable;
    const RokavController::BendState& b = blue.bending;
    float tiltMax = 0, tiltMin = 0, swayAt1 = 0, swayAt3 = 0, swayMax = 0, torsoTurn = 0;
    bool tiltEnded = false;
    f.t.run(5, [&] {
      const double at = f.now();
      tiltMax = std::max(tiltMax, b.bodyBendFactorRightLeft);
      tiltMin = std::min(tiltMin, b.bodyBendFactorRightLeft);
      swayMax = std::max(swayMax, std::abs(b.bodyBendFactorFrontBack));
      if (std::abs(at - 1) < kFrame / 2) swayAt1 = b.bodyBendFactorFrontBack;
      if (std::abs(at - 3) < kFrame / 2) swayAt3 = b.bodyBendFactorFrontBack;
      if (at > 3.6) tiltEnded = tiltEnded || b.bodyBendFactorRightLeft == 0;
      const glm::quat target = blue.joint(Body).targetRotation;
      torsoTurn = std::max(torsoTurn, glm::angle(glm::normalize(target)));
    });
    // Forward first, then back past upright; never deeper than the sway's depth.
    EXPECT_GT(swayAt1, 0.1f);
    EXPECT_LT(swayAt3, -0.1f);
    EXPECT_LE(swayMax, 0.15f + 1e-4f);
    // One full tilt to each side, back upright after about three seconds.
    EXPECT_NEAR(tiltMax, 0.45f, 0.01f);
    EXPECT_NEAR(tiltMin, -0.45f, 0.01f);
    EXPECT_TRUE(tiltEnded);
    if (bendable) {
      EXPECT_GT(torsoTurn, 0.5f);
    } else {
      EXPECT_EQ(torsoTurn, 0.f) << "the emotes run, but the torso keeps upright";
    }
  }
}

TEST(RokavEmotes, TheStartingBurstChirpsTwiceAndShoutsStaggeredByColour) {
  for (const Slot slot : kSlots) {
    SCOPED_TRACE(colourWord(slot));
    EmoteFloor f;
    f.t.add(slot);
    const float a = 0.25f * float(index(slot) + 1);
    std::vector<double> happy, yeeha;
    f.t.run(4.5f, [&] {
      for (const std::string& clip : f.t.audio.takePlayed()) {
        if (isHappy(clip)) happy.push_back(f.now());
        if (clip == "yeeha") yeeha.push_back(f.now());
      }
    });
    ASSERT_EQ(happy.size(), 2u);
    ASSERT_EQ(yeeha.size(), 1u);
    // Each wait ends on a frame, so the three add up to a few frames late at most.
    EXPECT_NEAR(happy[0], a, 3 * kFrame);
    EXPECT_NEAR(happy[1], 3 * a, 3 * kFrame);
    EXPECT_NEAR(yeeha[0], 4 * a, 3 * kFrame);
  }
}

TEST(RokavEmotes, NoChirpWhileStunnedAndNoFitWhileStunnedOrDeadYetTheCyclesGoOn) {
  for (const bool stunned : {true, false}) {
    SCOPED_TRACE(stunned ? "stunned" : "dead");
    EmoteFloor f;
    RokavController& blue = f.t.add(Slot::Blue);
    f.t.run(1.2f);  // past the starting burst, which plays regardless
    f.t.audio.takePlayed();
    if (stunned) {
      blue.isRagdollStunned = true;
    } else {
      blue.isPlayerAlive = false;
    }
    std::vector<std::string> heard;
    f.t.run(60, [&] {
      for (std::string& clip : f.t.audio.takePlayed()) heard.push_back(std::move(clip));
    });
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), isHappy));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "giggle"), 0);
    EXPECT_TRUE(blue.isRunning("HappyNumeratorLoop"));
    EXPECT_TRUE(blue.isRunning("TickleNumeratorStarter"));

    // Well again, the emotes come back.
    blue.isRagdollStunned = false;
    blue.isPlayerAlive = true;
    f.t.run(120, [&] {
      for (std::string& clip : f.t.audio.takePlayed()) heard.push_back(std::move(clip));
    });
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), isHappy));
    EXPECT_GE(std::count(heard.begin(), heard.end(), "giggle"), 1);
  }
}

TEST(RokavEmotes, ATickleFitGigglesAndWigglesThenLocksOutForTwoSeconds) {
  EmoteFloor f(12, "_234Players_Map_99_Party");  // no emotes of its own to get in the way
  RokavController& blue = f.t.add(Slot::Blue);
  f.t.run(0.5f);
  f.t.audio.takePlayed();  // the landing step
  blue.startSequence("bodyTickleNumerator", blue.bodyTickleNumerator());
  EXPECT_EQ(f.t.audio.takePlayed(), std::vector<std::string>{"giggle"});
  EXPECT_FALSE(blue.emotes.canTickle);

  float high = 0, low = 0;
  int swings = 0;
  float last = 0;
  // Twelve steps of 0.055 s, each of them ending on a frame.
  f.t.run(0.9f, [&] {
    const float v = blue.bending.bodyBendFactorRightLeftExtended;
    high = std::max(high, v);
    low = std::min(low, v);
    if ((v > 0.3f) != (last > 0.3f) && v > 0.3f) ++swings;
    last = v;
  });
  EXPECT_GT(high, 0.4f);
  EXPECT_LT(low, -0.4f);
  EXPECT_EQ(swings, 3) << "three times to each side";
  EXPECT_NEAR(blue.bending.bodyBendFactorRightLeftExtended, 0, 0.05f);

  // A second fit during the lock-out, or one on a dead player, does nothing.
  blue.startSequence("bodyTickleNumerator", blue.bodyTickleNumerator());
  f.t.run(1.7f);
  EXPECT_FALSE(blue.emotes.canTickle);
  f.t.run(0.3f);
  EXPECT_TRUE(blue.emotes.canTickle);
  blue.isPlayerAlive = false;
  blue.startSequence("bodyTickleNumerator", blue.bodyTickleNumerator());
  EXPECT_TRUE(blue.emotes.canTickle);
  EXPECT_TRUE(f.t.audio.takePlayed().empty());
}

}  // namespace
}  // namespace game::testing
