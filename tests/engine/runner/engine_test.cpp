/*
 * Runs the whole engine without a window, one frame at a time, and reads the outcome from its
 * store, clock, device and purchases. Small components leave their traces in the store, which the
 * tests can read from outside the scene. Most tests start from the same headless configuration and
 * change only what they need. Work asked for between frames, such as a purchase or a signal, is
 * looked at after further frames have run.
 */
#include "engine/engine.h"

#include <csignal>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/platform/commerce.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace {

/// Counts the lifecycle calls the engine's frame makes, in the store, so tests can read them.
class FrameCounter : public Cloneable<FrameCounter> {
 public:
  void fixedUpdate() override { bump("fixed"); }
  void update() override { bump("update"); }
  void lateUpdate() override { bump("late"); }

 private:
  void bump(const char* key) { scene().services().store->add(Key<int>{key, false}, 1); }
};

// Gives a fresh configuration on each call, with a fixed seed and a single scene whose one object
// counts its frames. No save file is named, so a test that wants one sets it.
EngineConfig headless() {
  EngineConfig config;
  config.headless = true;
  config.seed = 3;
  config.scenes = {{"counting", [](Scene& scene) { scene.create("Counter").add<FrameCounter>(); }}};
  return config;
}

TEST(HeadlessEngine, RunsLogicFramesAndFixedStepsOnTheSimulatedClock) {
  Engine engine(headless());
  for (int i = 0; i < 60; ++i) engine.runFrame(false);
  EXPECT_EQ(engine.scene().name(), "counting");
  EXPECT_EQ(engine.scene().clock().frame, 60);
  // Each simulated frame lasts 1/60 s however long it really takes, so 60 of them make one second.
  EXPECT_NEAR(engine.scene().clock().realTime, 1.0, 1e-6);
  EXPECT_EQ(engine.store().getInt("update"), 60);
  EXPECT_EQ(engine.store().getInt("late"), 60);
  // A second of game time in steps of 0.02.
  EXPECT_NEAR(engine.store().getInt("fixed"), 50, 1);
  EXPECT_EQ(engine.renderer(), nullptr);  // nothing is drawn until a shot asks
  EXPECT_EQ(engine.scene().services().renderer, nullptr);
}

TEST(HeadlessEngine, TimeScaleZeroStopsGameTweensAndPhysicsButNotWidgetTweens) {
  Engine engine(headless());
  // This frame runs at normal speed and is the extra one in the 61 updates expected below.
  engine.runFrame(false);
  Object& counter = *engine.scene().find("Counter");
  float game = 0, real = 0;
  // Both tweens go from 0 to 1 in half a second and differ only in their time base. The 60 frames
  // below last a full second, enough for the real-time one to finish.
  engine.tweens().value(
      counter.ref(), [&] { return game; }, [&](float v) { game = v; }, 1, 0.5f);
  engine.tweens().value(
      counter.ref(), [&] { return real; }, [&](float v) { real = v; }, 1, 0.5f, {.time = TimeBase::Real});
  engine.scene().clock().timeScale = 0;
  // The count is taken after the first frame and compared later, so the test need not know whether
  // that frame already made a fixed step.
  const int fixedBefore = engine.store().getInt("fixed");
  for (int i = 0; i < 60; ++i) engine.runFrame(false);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(engine.store().getInt("fixed"), fixedBefore);
  EXPECT_EQ(engine.store().getInt("update"), 61);  // frames go on
}

TEST(HeadlessEngine, TermSignalAsksTheGameToSaveAndQuit) {
  Engine engine(headless());
  engine.runFrame(false);
  ASSERT_FALSE(engine.device().quitRequested());
  // By default SIGTERM would end the process. The engine must exist by now, for its handler to be
  // in place, and raise returns only after that handler has run.
  ASSERT_EQ(std::raise(SIGTERM), 0);  // only a flag is set: the process goes on
  engine.runFrame(false);
  EXPECT_TRUE(engine.device().quitRequested());
  EXPECT_EQ(engine.run(), 0);  // the loop ends at once, saving
}

/// Stores what it holds only when the app stops.
class HoldsUntilQuit : public Cloneable<HoldsUntilQuit> {
 public:
  // Adding rather than setting makes a second call visible: the stored value would be 2.
  void onAppQuit() override { scene().services().store->add(Key<int>{"held"}, 1); }
};

TEST(HeadlessEngine, AtExitStartedComponentsStoreWhatTheyHoldBeforeTheSave) {
  test::TempFolder folder;
  EngineConfig config = headless();
  config.storeFile = folder / "save.db";
  config.scenes = {{"holding", [](Scene& scene) {
                      scene.create("Active").add<HoldsUntilQuit>();
                      Object& asleep = scene.create("Asleep");
                      asleep.add<HoldsUntilQuit>();
                      // Switched off before any frame has run, so this component never starts and
                      // must not be told of the quit.
                      asleep.setActive(false);
                    }}};
  {
    // The inner block destroys the first engine before the second opens the same file, so the
    // value read below comes from the save and not from memory.
    Engine engine(config);
    // The active component needs a frame to start in before the quit is asked for.
    engine.runFrame(false);
    engine.device().quit();
    EXPECT_EQ(engine.run(), 0);
  }
  Engine again(config);
  EXPECT_EQ(again.store().getInt("held"), 1) << "told once, and only the active one";
}

TEST(HeadlessEngine, BoughtNonConsumablesAreKeptAndRestoredLater) {
  EngineConfig config = headless();
  config.products = {{.id = "noAds", .consumable = false}, {.id = "coins", .consumable = true}};
  Engine engine(std::move(config));
  // With the shop set to succeed, only the id missing from the products can fail.
  engine.purchases().mode = StoreMode::Ok;
  engine.runFrame(false);
  std::vector<PurchaseResult> results;
  for (const char* id : {"noAds", "coins", "unknown"})
    engine.purchases().buy(id, [&](PurchaseResult r) { results.push_back(r); });
  EXPECT_TRUE(results.empty());  // never inside the call
  engine.runFrame(false);
  engine.runFrame(false);
  // Results arrive in the order the purchases were asked for.
  EXPECT_EQ(results, (std::vector{PurchaseResult::Ok, PurchaseResult::Ok, PurchaseResult::Failed}));

  std::vector<std::string> restored;
  engine.purchases().restore([&](const std::string& id) { restored.push_back(id); });
  EXPECT_TRUE(restored.empty());
  engine.runFrame(false);
  engine.runFrame(false);
  EXPECT_EQ(restored, std::vector<std::string>{"noAds"});  // a consumable is not owned
}

TEST(HeadlessEngine, BrokenFilesAreOneClearError) {
  EngineConfig config = headless();
  config.configFile = "/nonexistent/ormalune.json";
  try {
    Engine engine(std::move(config));
    // FAIL also leaves the test function, so the cases below are not tried once this one has gone
    // wrong.
    FAIL() << "a missing named config file was accepted";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/ormalune.json"), std::string::npos) << e.what();
  }
  // The configuration was moved into the engine above, so each case builds a new one.
  config = headless();
  // No folder can be created under /proc, even by root, so the save cannot be opened there.
  config.storeFile = "/proc/ormalune/save.db";
  EXPECT_THROW(Engine{std::move(config)}, EngineError);
  config = headless();
  // An empty path differs from one never set: the other tests leave it unset and run without
  // complaint.
  config.storeFile = "";  // --store ''
  try {
    Engine engine(std::move(config));
    FAIL() << "an empty path was taken for a save";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("path of the save is empty"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
