#pragma once
// The engine's parts, in the order they are made (and the reverse of the order they go).
#include <memory>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/frame_pacer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/commerce.h"
#include "engine/platform/config_file.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/quit_signal.h"
#include "engine/platform/store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"

namespace eng {

namespace detail {
class Window;
}

struct Engine::Impl {
  explicit Impl(EngineConfig engineConfig);
  ~Impl();

  EngineConfig config;
  QuitSignal quitSignal;
  ConfigFile settings;
  std::unique_ptr<Store> store;
  Audio audio;
  Input input;
  Device device;
  Texts texts;
  LocalAds ads;
  LocalPurchases purchases;
  Http http;
  PhysicsWorld physics;
  Tweens tweens;
  Ui ui;
  std::unique_ptr<detail::Window> window;  // none headless
  std::unique_ptr<GlContext> offscreen;    // headless shots only
  std::unique_ptr<Renderer> renderer;      // made with the window, or at the first shot
  Services services;
  std::unique_ptr<Scene> scene;
  FramePacer pacer{Clock::kFrameTime};
  double lastCommit = 0;  // real time of the last periodic commit
  bool saved = false;
  bool stopSignalled = false;  // a quit signal reached a frame

  void openWindow();
  void makeRenderer(GlContext& context);
  void pumpWindow();
  /// The store's changed keys to disk (in the background); errors are logged.
  void commit();
};

}  // namespace eng
