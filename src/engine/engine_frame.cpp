// The frame: one fixed logic step of the game, and the real-time loop around it.
#include <malloc.h>

#include <chrono>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/engine.h"
#include "engine/engine_impl.h"
#include "engine/platform/window_impl.h"

namespace eng {
namespace {

/// Changed keys reach the disk at least this often (real seconds).
constexpr double kCommitInterval = 1.0;

}  // namespace

void Engine::Impl::pumpWindow() {
  const detail::PumpResult result = window->pump(input);
  if (result.resized) ui.setScreen(window->size());
  if (result.focusLost) commit();
  if (result.resumed) scene->notifyAppResume();
  if (result.quit) device.quit();
}

void Engine::runFrame(bool draw) {
  Impl& e = *impl_;
  Scene& scene = *e.scene;

  if (e.window) e.pumpWindow();
  if (e.quitSignal.raised()) {
    e.quitSignal.clear();
    e.stopSignalled = true;
    spdlog::info("asked to stop: saving and quitting");
    e.device.quit();
  }

  // The scene clears the physics world and the widgets itself when a load takes effect, and has
  // the renderer let go of the last scene (Impl's constructor). A held background load stays
  // pending, so a load counts once it is no longer pending.
  const bool pending = scene.loadPending();
  scene.applyPendingLoad();
  const bool loaded = pending && !scene.loadPending();
  if (loaded) {
    e.commit();
    // What the last scene freed goes back to the system (a few ms). The allocator trims only the
    // tops of its heaps by itself, and not at all while drawing offscreen (gl_offscreen.cpp):
    // pages freed below live blocks, in the renderer's threads' heaps above all, would stay
    // resident, and every load leave a little more behind.
    malloc_trim(0);
  }
  e.ui.dispatch(scene, e.input);

  scene.advanceClocks();
  for (int steps = scene.physicsStepsDue(); steps > 0; --steps) {
    scene.fixedUpdate();
    e.physics.step(scene);
    scene.afterPhysicsStep();
  }
  for (const std::string& body : e.physics.takeNonFiniteReports())
    scene.warn(fmt::format("body {} is not finite and was put to rest", body));
  scene.update();
  e.tweens.advance(TimeBase::Game, scene.clock().deltaTime());
  e.tweens.advance(TimeBase::Real, Clock::kFrameTime);
  scene.lateUpdate();
  e.http.poll();
  e.ads.update(scene, Clock::kFrameTime);
  e.purchases.update(scene, Clock::kFrameTime);
  scene.endOfFrame();
  // What the platform or a tool writes from here on belongs to the next frame.
  e.input.beginFrame();

  if (scene.clock().realTime - e.lastCommit >= kCommitInterval) {
    e.lastCommit = scene.clock().realTime;
    e.commit();
  }

  // The new scene's first-use work belongs to its load, once its first frame has made what it
  // shows: the first picture then takes as long as any other.
  if (loaded && e.renderer) {
    e.physics.updateDrawPoses(scene.clock().physicsAlpha);
    e.renderer->prepare(scene, e.ui);
  }

  if (draw && e.renderer) {
    GlContext& context = e.window ? static_cast<GlContext&>(*e.window) : *e.offscreen;
    context.makeCurrent();
    e.physics.updateDrawPoses(scene.clock().physicsAlpha);
    e.renderer->render(scene, e.ui);
    context.present();
  }
}

int Engine::run() {
  Impl& e = *impl_;
  if (!e.window) {
    // Headless there is no real time to keep: frames follow each other until the game quits.
    while (!e.device.quitRequested()) runFrame(false);
    saveNow();
    return 0;
  }
  using Steady = std::chrono::steady_clock;
  auto last = Steady::now();
  GlContext& context = *e.window;
  // A picture is put on the screen after the next logic step, which runs while the renderer's
  // threads finish it, rather than before, when the wait would leave this thread idle.
  bool drawnNotShown = false;
  const auto show = [&] {
    if (!drawnNotShown) return;
    context.makeCurrent();
    context.present();
    drawnNotShown = false;
  };
  while (!e.device.quitRequested()) {
    const auto now = Steady::now();
    int due = e.pacer.advance(std::chrono::duration<double>(now - last).count());
    last = now;
    if (due == 0) {
      show();
      // Without vsync nothing else would slow the loop down: sleep until the next frame is due.
      std::this_thread::sleep_for(std::chrono::duration<double>(e.pacer.untilNextFrame()));
      continue;
    }
    while (due-- > 0 && !e.device.quitRequested()) runFrame(false);
    show();
    context.makeCurrent();
    e.physics.updateDrawPoses(e.scene->clock().physicsAlpha);
    e.renderer->render(*e.scene, e.ui);
    drawnNotShown = true;
  }
  saveNow();
  return 0;
}

}  // namespace eng
