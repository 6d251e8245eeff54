#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/input.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {
namespace {

/// Opens the engine's window. The GL driver that SDL's offscreen video loads fills caches of its
/// own at the first context, held by the driver's globals, and SDL unloads the driver when the
/// window closes: the leak checker then sees those caches as lost. They are not ours, so what is
/// allocated while the window opens is left out of the check; the headless tests check ours.
std::unique_ptr<Engine> openWindow(EngineConfig config) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  auto engine = std::make_unique<Engine>(std::move(config));
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  return engine;
}

/// The real window code on SDL's offscreen driver, which needs no X server.
class WindowedEngine : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowedEngine, OpensAWindowAndDrawsIntoIt) {
  EngineConfig config;
  config.size = {640, 360};
  config.audio = AudioBackend::Silent;
  config.scenes = {{"empty", [](Scene& scene) { scene.create("Nothing"); }}};
  const std::unique_ptr<Engine> window = openWindow(std::move(config));
  Engine& engine = *window;
  ASSERT_NE(engine.renderer(), nullptr);
  EXPECT_EQ(engine.scene().services().renderer, engine.renderer());  // the game may ask it
  EXPECT_EQ(engine.screenSize(), glm::ivec2(640, 360));
  engine.runFrame(true);
  const Image picture = engine.screenshot();
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 360);
  engine.setScreenSize({800, 600});
  engine.runFrame(true);
  EXPECT_EQ(engine.screenSize(), glm::ivec2(800, 600));
  // Nothing plugged in and no key held: every slot is at rest.
  for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(engine.input().control(slot).connected);
}

}  // namespace
}  // namespace eng
