#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/render_fixture.h"
#include "engine/runner/x_screen.h"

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

/// An X server of the test's own (Xvfb) on the first free display, stopped with the test.
class OwnXServer {
 public:
  static constexpr int kWidth = 1024, kHeight = 768;
  OwnXServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // The server writes its display's number once it takes connections.
    pollfd wait{ready[0], POLLIN, 0};
    char number[16] = {};
    if (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0)
      display_ = ":" + std::to_string(std::atoi(number));
    close(ready[0]);
  }
  ~OwnXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;
  /// Empty when no server could start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The window's own thread shows each picture: what the screen shows is the picture drawn whole.
TEST(WindowOnAnXServer, ShowsThePicturesThatItsThreadPutsOnTheScreen) {
  const OwnXServer server;
  if (server.display().empty())
    GTEST_SKIP() << "no Xvfb to open a real window on (scripts/setup.sh installs it)";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  EngineConfig config;
  config.size = {320, 180};
  config.audio = AudioBackend::Silent;
  config.scenes = {{"stage", testing::buildStage}};
  {
    const std::unique_ptr<Engine> window = openWindow(std::move(config));
    Engine& engine = *window;
    for (int frame = 0; frame < 10; ++frame) engine.runFrame(true);
    const Image whole = engine.screenshot();
    engine.runFrame(true);
    const auto screen = testing::XScreen::open(server.display());
    ASSERT_NE(screen, nullptr);
    // Centred on the screen, as the window opens.
    const glm::ivec2 corner{(OwnXServer::kWidth - 320) / 2, (OwnXServer::kHeight - 180) / 2};
    const auto shownMatches = [&] {
      for (const glm::ivec2 at : {glm::ivec2(160, 90), glm::ivec2(40, 40), glm::ivec2(280, 150)}) {
        const std::uint8_t* p = &whole.rgba[(std::size_t(at.y) * 320 + std::size_t(at.x)) * 4];
        const glm::ivec3 drawn(p[0], p[1], p[2]), shown = screen->pixel(corner + at);
        for (int k = 0; k < 3; ++k)
          if (std::abs(drawn[k] - shown[k]) > 3) return false;
      }
      return true;
    };
    bool matched = false;
    for (int tries = 0; tries < 100 && !matched; ++tries) {
      matched = shownMatches();
      if (!matched) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_TRUE(matched) << "the screen does not show the picture";
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
}

}  // namespace
}  // namespace eng
