#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context, and its event pump into Input. Private to
// the engine (it includes SDL).
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/platform/controls.h"
#include "engine/platform/input.h"
#include "engine/platform/window_present.h"
#include "engine/render/renderer.h"

namespace eng::detail {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool devKeys = false;
  std::filesystem::path icon;  // ignored when missing
};

/// What a pump saw that the engine acts on.
struct PumpResult {
  bool quit = false;       // the window was closed
  bool focusLost = false;  // commit the store
  bool resized = false;
  bool resumed = false;  // the window came back from being minimised
};

class Window : public GlContext {
 public:
  /// Opens the window; throws EngineError with what to do when there is no display or no ES 3.
  explicit Window(const WindowOptions& options);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void makeCurrent() override;
  glm::ivec2 drawableSize() const override;
  void present() override;
  unsigned framebuffer() const override { return presenter_ ? presenter_->framebuffer() : 0; }
  bool canHandOver() const override { return presenter_ != nullptr; }
  void handOver(std::function<void(unsigned framebuffer)> finish) override {
    if (presenter_) presenter_->handOver(std::move(finish));
  }
  void settle() override {
    if (presenter_) presenter_->settle();
  }
  bool threadedDriver() const override { return threadedDriver_; }

  /// Window size in the pixels that touches are given in.
  glm::ivec2 size() const;
  void setSize(glm::ivec2 size);
  /// Desktop fullscreen: the desktop keeps its resolution.
  void setFullscreen(bool on);
  bool fullscreen() const;

  /// Delivers the events since the last call to `input`, and the clusters' and pads' controls.
  PumpResult pump(Input& input);
  /// Rumbles every gamepad for `seconds`.
  void rumble(float seconds);

 private:
  void handle(const SDL_Event& event, Input& input, PumpResult& result);
  void handleKey(const SDL_KeyboardEvent& key, Input& input);
  void plugPad(int deviceIndex);
  void unplugPad(SDL_JoystickID id);
  void updateControls(Input& input);
  int fingerSlot(SDL_FingerID id, bool release);
  void devPadHook(SDL_Keycode key);

  bool threadedDriver_ = false;

  struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  struct Pad {
    std::unique_ptr<SDL_GameController, SdlDeleter> controller;
    SDL_JoystickID id = -1;
  };

  bool devKeys_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  SDL_GLContext gl_ = nullptr;
  std::unique_ptr<PresentThread> presenter_;  // null when this thread swaps
  std::map<SDL_JoystickID, Pad> pads_;
  PadSlots padSlots_;
  std::map<std::string_view, SDL_Scancode> clusterKeys_;
  /// A cluster's action key that went down since the last frame: the slot's button is down for
  /// that frame even if the key is already up again, so that no quick tap is lost.
  std::array<bool, 4> tapped_{};
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  std::vector<SDL_JoystickID> devPads_;
};

}  // namespace eng::detail
