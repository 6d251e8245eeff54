// Scene loads: deferred to the next frame, persistent roots survive, the clocks go on; background
// loads hold at 0.9.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

using testing::Log;
using testing::Recorder;
using testing::runFrame;

class Loads : public ::testing::Test {
 protected:
  Loads()
      : scene({},
              {{"menu",
                [this](Scene& s) {
                  s.create("MenuPanel").add<Recorder>(log, "panel");
                  Object& keeper = s.create("Keeper");
                  keeper.add<Recorder>(log, "keeper");
                  s.create("KeeperChild", &keeper);
                  keeper.setPersistent(true);
                }},
               {"arena", [this](Scene& s) { s.create("Arena").add<Recorder>(log, "arena"); }}},
              3) {
    // load() only asks; the frame after it builds the menu. Clearing the log then lets each test
    // see only its own calls.
    scene.load("menu");
    runFrame(scene);
    log.clear();
  }
  // Declared before the scene because the recorders write to it: it has to exist before the first
  // build and to outlive the scene.
  Log log;
  Scene scene;
};

TEST_F(Loads, TakeEffectAfterTheFrameAndKeepPersistentRootsAndTheClocks) {
  Object* keeper = scene.find("Keeper");
  scene.clock().timeScale = 0.5f;
  const double gameTime = scene.clock().gameTime;
  ASSERT_TRUE(scene.load("arena"));
  EXPECT_TRUE(scene.loadPending());
  EXPECT_EQ(scene.name(), "menu");
  EXPECT_NE(scene.find("MenuPanel"), nullptr) << "still there for the rest of this frame";
  runFrame(scene);
  EXPECT_EQ(scene.name(), "arena");
  EXPECT_EQ(scene.index(), 1);
  EXPECT_FALSE(scene.loadPending());
  // The old scene is taken down completely before the new one awakes, and the keeper, which has a
  // recorder too, logs nothing.
  EXPECT_EQ(log, (Log{"panel.disable", "panel.destroy", "arena.awake", "arena.enable", "arena.start"}));
  EXPECT_EQ(scene.find("MenuPanel"), nullptr);
  EXPECT_EQ(scene.find("Keeper"), keeper);
  EXPECT_NE(scene.findPath("Keeper/KeeperChild"), nullptr);
  // Keeper, KeeperChild and Arena: a persistent root brings its children along.
  EXPECT_EQ(scene.objectCount(), 3u);
  EXPECT_EQ(scene.clock().timeScale, 0.5f);
  // The load does not reset the clock: its frame adds the usual 1/60 s at half speed, 1/120 s.
  EXPECT_NEAR(scene.clock().gameTime, gameTime + Clock::kFrameTime * 0.5, 1e-9);

  log.clear();
  scene.reload();
  runFrame(scene);
  EXPECT_EQ(log, (Log{"arena.disable", "arena.destroy", "arena.awake", "arena.enable", "arena.start"}))
      << "the persistent keeper is neither destroyed nor awoken again";
}

TEST_F(Loads, UnknownScenesAreRefusedWithAWarning) {
  EXPECT_FALSE(scene.load("nowhere"));
  // The table has two rows, so 2 is the first index past its end. A refused request must leave no
  // load pending.
  EXPECT_FALSE(scene.load(2));
  EXPECT_FALSE(scene.load(-1));
  EXPECT_EQ(scene.loadInBackground(5), nullptr);
  EXPECT_FALSE(scene.loadPending());
  EXPECT_EQ(scene.takeWarnings(),
            (std::vector<std::string>{"unknown scene 'nowhere'", "unknown scene index 2",
                                      "unknown scene index -1", "unknown scene index 5"}));
}

TEST(SceneTable, ARowWithoutABuilderKeepsItsIndexButCannotBeLoaded) {
  Scene scene({}, {{"menu", [](Scene& s) { s.create("Menu"); }}, {"later", nullptr}}, 1);
  scene.load("menu");
  runFrame(scene);
  EXPECT_FALSE(scene.load("later"));
  EXPECT_EQ(scene.loadInBackground(1), nullptr);
  // A frame is run because loads are deferred: had either refused request been kept, the name
  // would change here.
  runFrame(scene);
  EXPECT_EQ(scene.name(), "menu");
  EXPECT_EQ(scene.takeWarnings(), (std::vector<std::string>{"scene 'later' is not built yet"}));  // told once
}

TEST_F(Loads, ABackgroundLoadHoldsAtExactlyNineTenthsUntilAllowed) {
  auto loading = scene.loadInBackground(1);
  ASSERT_NE(loading, nullptr);
  // Set before any frame runs, so the load cannot switch scenes as soon as it is ready.
  loading->allowActivation = false;
  float last = 0;
  for (int frame = 0; frame < 3; ++frame) {
    runFrame(scene);
    EXPECT_GT(loading->progress, last);
    last = loading->progress;
  }
  for (int frame = 0; frame < 20; ++frame) runFrame(scene);
  // Compared without tolerance: the waiting load rests on the float 0.9f itself, so a game may
  // test for that value, and 20 further frames do not move it.
  EXPECT_EQ(loading->progress, 0.9f);
  EXPECT_FALSE(loading->done);
  EXPECT_EQ(scene.name(), "menu");

  loading->allowActivation = true;
  // One frame after the permission is enough for the whole switch, with progress going straight
  // from 0.9 to 1.
  runFrame(scene);
  EXPECT_TRUE(loading->done);
  EXPECT_EQ(loading->progress, 1.0f);
  EXPECT_EQ(scene.name(), "arena");
  EXPECT_NE(scene.find("Arena"), nullptr);
}

TEST(Clock, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
  Scene scene({}, {}, 1);
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    scene.advanceClocks();
    // A scene with no table needs no frames here: the clocks are advanced by hand, and the steps
    // due are asked for once after each advance.
    steps += scene.physicsStepsDue();
    EXPECT_GE(scene.clock().physicsAlpha, 0);
    EXPECT_LT(scene.clock().physicsAlpha, 1);
  }
  // 60 frames make one second of game time, so 50 steps mean 0.02 s each. A frame of 1/60 s is
  // shorter than a step: the first frame has none due, the second, at 0.033 s, has one.
  EXPECT_EQ(steps, 50);
  scene.clock().timeScale = 0;
  for (int frame = 0; frame < 60; ++frame) {
    scene.advanceClocks();
    steps += scene.physicsStepsDue();
  }
  EXPECT_EQ(steps, 50);
  // Frames and real time go on at time scale zero, reaching 120 and 2 s, while game time stays at
  // the 1 s of the first half.
  EXPECT_EQ(scene.clock().frame, 120);
  EXPECT_NEAR(scene.clock().realTime, 2.0, 1e-5);
  EXPECT_NEAR(scene.clock().gameTime, 1.0, 1e-5);
}

}  // namespace
}  // namespace eng
