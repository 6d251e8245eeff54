#include "engine/platform/window_impl.h"

#include <cairo.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "engine/engine.h"

namespace eng::detail {
namespace {

// Rumble strength of Device::vibrate, of 0xffff: strong enough to feel, not to rattle a table.
constexpr Uint16 kRumbleLow = 0xa000;
constexpr Uint16 kRumbleHigh = 0xc000;

/// The icon as an SDL surface with straight alpha, or null when the file is missing or unreadable.
SDL_Surface* loadIcon(const std::filesystem::path& file) {
  if (file.empty() || !std::filesystem::exists(file)) return nullptr;
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    spdlog::warn("window icon {} could not be read", file.string());
    return nullptr;
  }
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (icon) {
    cairo_surface_flush(png);
    const unsigned char* src = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
      auto* out = static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch;
      for (int x = 0; x < w; ++x) {
        // Cairo keeps native-endian premultiplied ARGB.
        const std::uint32_t p = row[x];
        const std::uint8_t a = p >> 24;
        auto straight = [a](std::uint32_t c) { return std::uint8_t(a ? std::min(255u, c * 255 / a) : 0); };
        out[4 * x + 0] = straight((p >> 16) & 0xff);
        out[4 * x + 1] = straight((p >> 8) & 0xff);
        out[4 * x + 2] = straight(p & 0xff);
        out[4 * x + 3] = a;
      }
    }
  }
  cairo_surface_destroy(png);
  return icon;
}

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker runs after SDL has unloaded the GL driver, whose statics then no longer hold
/// the few blocks it keeps for the life of the process: they would be reported as ours, with
/// stacks into a library that is gone. The sanitizer builds keep the driver loaded to the end.
void keepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void keepGlDriverLoaded() {}
#endif

}  // namespace

Window::Window(const WindowOptions& options) : devKeys_(options.devKeys) {
  // Our own handlers turn SIGTERM and SIGINT into a save and quit (QuitSignal).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A gamepad keeps working while another window has the focus, as on a console.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // OpenGL ES through EGL on X too: a missing or broken driver then fails with an error we can
  // report, where the X route ends the process from inside Xlib.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Mesa's drivers take the drawing calls on a thread of their own, so that a software renderer's
  // vertex work and binning run beside the game's next step instead of on its thread. Read when
  // the driver starts; a setting of the player's own wins, and other drivers ignore the name.
  setenv("mesa_glthread", "true", 0);
  const std::string threaded = SDL_getenv("mesa_glthread");
  threadedDriver_ = threaded == "true" || threaded == "1" || threaded == "yes";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
    throw EngineError(fmt::format(
        "No display to open a window on ({}): start Ormalune from a desktop session, or set DISPLAY.",
        SDL_GetError()));
  // With no display SDL falls back to drawing nowhere; that is only wanted when asked for by name
  // (SDL_VIDEODRIVER=offscreen runs the real window code without an X server).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw EngineError(
        "No display to open a window on: start Ormalune from a desktop session, or set DISPLAY.");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.size.x, options.size.y, flags));
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw EngineError(fmt::format(
        "Could not open an OpenGL ES window ({}): install the Mesa EGL and GLES drivers (libegl-mesa0, "
        "libgl1-mesa-dri) or update the graphics driver.",
        why));
  }
  gl_ = SDL_GL_CreateContext(window_.get());
  if (!gl_) {
    std::string why = SDL_GetError();
    window_.reset();
    SDL_Quit();
    throw EngineError(fmt::format(
        "This machine offers no OpenGL ES 3.0 ({}): install the Mesa drivers (libgl1-mesa-dri) or update "
        "the graphics driver.",
        why));
  }
  keepGlDriverLoaded();
  // Vsync when the driver has it; the frame loop paces itself either way.
  if (SDL_GL_SetSwapInterval(1) != 0) spdlog::info("no vsync: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 320, 180);
  presenter_ = PresentThread::start(window_.get(), gl_);

  if (SDL_Surface* icon = loadIcon(options.icon)) {
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
  }
  // SDL starts with text input on; it follows the widgets' text focus from here.
  SDL_StopTextInput();
  // The clusters' keys by scan code: where they sit on the keyboard, whatever its layout.
  for (const KeyCluster& cluster : kKeyClusters) {
    for (std::string_view name : {cluster.up, cluster.down, cluster.left, cluster.right, cluster.alsoDown,
                                  cluster.action[0], cluster.action[1], cluster.action[2]}) {
      if (name.empty()) continue;
      const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
      if (code == SDL_SCANCODE_UNKNOWN) spdlog::error("keyboard cluster key '{}' is unknown to SDL", name);
      clusterKeys_[name] = code;
    }
  }
}

Window::~Window() {
  presenter_.reset();
  pads_.clear();
  for (SDL_JoystickID id : devPads_) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  if (gl_) SDL_GL_DeleteContext(gl_);
  window_.reset();
  SDL_Quit();
}

void Window::makeCurrent() {
  if (!presenter_) {
    SDL_GL_MakeCurrent(window_.get(), gl_);
    return;
  }
  SDL_GL_MakeCurrent(nullptr, gl_);
  presenter_->ensure(glm::max(drawableSize(), glm::ivec2(1)));
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

void Window::present() {
  if (presenter_)
    presenter_->present();
  else
    SDL_GL_SwapWindow(window_.get());
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

void Window::setSize(glm::ivec2 size) {
  if (fullscreen()) setFullscreen(false);
  SDL_SetWindowSize(window_.get(), size.x, size.y);
}

void Window::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

PumpResult Window::pump(Input& input) {
  // Text input follows the focus, so that an on-screen keyboard or an input method opens only then.
  if (input.textFocus != bool(SDL_IsTextInputActive())) {
    if (input.textFocus)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  PumpResult result;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, input, result);
  updateControls(input);
  return result;
}

void Window::handle(const SDL_Event& event, Input& input, PumpResult& result) {
  const glm::vec2 window = size();
  switch (event.type) {
    case SDL_QUIT:
      result.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) result.focusLost = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) result.resumed = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touch screens also send mouse events; the fingers below already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
      input.addTouch({TouchEvent::kMouseFinger,
                      mouseDown_ ? TouchPhase::Down : TouchPhase::Up,
                      {float(event.button.x), float(event.button.y)}});
      break;
    case SDL_MOUSEMOTION:
      // A mouse is a finger only while its button is held.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input.addTouch(
          {TouchEvent::kMouseFinger, TouchPhase::Move, {float(event.motion.x), float(event.motion.y)}});
      break;
    case SDL_MOUSEWHEEL: {
      // The wheel scrolls what lies under the pointer: tell where that is, even with no button held.
      if (!mouseDown_) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.addTouch({TouchEvent::kMouseFinger, TouchPhase::Move, {float(x), float(y)}});
      }
      float steps = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      input.addWheel(steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool up = event.type == SDL_FINGERUP;
      const int finger = fingerSlot(event.tfinger.fingerId, up);
      if (finger < 0) break;
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                               : up                         ? TouchPhase::Up
                                                            : TouchPhase::Move;
      input.addTouch({finger, phase, glm::vec2(event.tfinger.x, event.tfinger.y) * window});
      break;
    }
    case SDL_TEXTINPUT:
      if (input.textFocus) input.addText(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, input);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      plugPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      unplugPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
          event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
        input.pressBack();
      break;
    default:
      break;
  }
}

void Window::handleKey(const SDL_KeyboardEvent& key, Input& input) {
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode sym = key.keysym.sym;
  // The engine's own keys reach the game neither down nor up.
  const bool devPadKey = devKeys_ && (sym == SDLK_F9 || sym == SDLK_F10);
  if (sym == SDLK_ESCAPE || sym == SDLK_F11 || devPadKey) {
    if (!down || key.repeat) return;
    if (sym == SDLK_ESCAPE) return input.pressBack();
    if (sym == SDLK_F11) return setFullscreen(!fullscreen());
    return devPadHook(sym);
  }
  if (down && !key.repeat)
    for (std::size_t slot = 0; slot < kKeyClusters.size(); ++slot)
      for (std::string_view name : kKeyClusters[slot].action)
        if (const auto it = clusterKeys_.find(name);
            !name.empty() && it != clusterKeys_.end() && it->second == key.keysym.scancode)
          tapped_[slot] = true;
  if (down && input.textFocus) {
    // Held keys repeat while typing, as in any text field.
    if (sym == SDLK_BACKSPACE) input.pressErase();
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) input.pressEnter();
    return;
  }
  if (devKeys_ && !key.repeat && !input.textFocus) input.keyEvent(SDL_GetKeyName(sym), down);
}

int Window::fingerSlot(SDL_FingerID id, bool release) {
  auto it = fingers_.find(id);
  int slot = -1;
  if (it != fingers_.end()) {
    slot = it->second;
  } else if (!release) {
    // The lowest number no finger on the screen has, so that finger numbers stay small.
    for (slot = 0; std::ranges::any_of(fingers_, [&](const auto& f) { return f.second == slot; }); ++slot) {
    }
    fingers_[id] = slot;
  }
  if (release) fingers_.erase(id);
  return slot;
}

void Window::plugPad(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    spdlog::warn("gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.contains(id)) {
    // Added twice (at start SDL may report a pad both ways): keep the one already open.
    SDL_GameControllerClose(controller);
    return;
  }
  const auto slot = padSlots_.plug(id);
  if (!slot) {
    spdlog::info("a fifth gamepad ({}) is ignored: four colours are taken",
                 SDL_GameControllerName(controller));
    SDL_GameControllerClose(controller);
    return;
  }
  SDL_GameControllerSetPlayerIndex(controller, *slot);
  Pad pad;
  pad.controller.reset(controller);
  pad.id = id;
  pads_.emplace(id, std::move(pad));
  spdlog::info("gamepad '{}' steers slot {}", SDL_GameControllerName(controller), *slot);
}

void Window::unplugPad(SDL_JoystickID id) {
  if (const auto slot = padSlots_.unplug(id)) spdlog::info("gamepad of slot {} unplugged", *slot);
  pads_.erase(id);
  std::erase(devPads_, id);
}

void Window::updateControls(Input& input) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Clusters are off under --dev-keys, and while a name is typed.
  const bool clustersOn = !devKeys_ && !input.textFocus;
  auto held = [&](std::string_view name) {
    const auto it = clusterKeys_.find(name);
    return it != clusterKeys_.end() && it->second != SDL_SCANCODE_UNKNOWN && keys[it->second];
  };
  for (int slot = 0; slot < int(kKeyClusters.size()); ++slot) {
    ControlState state = clustersOn ? clusterControl(kKeyClusters[slot], held) : ControlState{};
    if (clustersOn && tapped_[std::size_t(slot)]) state.button = true;
    tapped_[std::size_t(slot)] = false;
    if (const auto padId = padSlots_.padIn(slot)) {
      SDL_GameController* pad = pads_.at(static_cast<int>(*padId)).controller.get();
      glm::vec2 stick = padStick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                 SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
      const glm::vec2 dpad{float(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) -
                               float(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)),
                           float(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) -
                               float(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN))};
      if (stick == glm::vec2(0) && dpad != glm::vec2(0)) stick = glm::normalize(dpad);
      if (stick != glm::vec2(0)) state.stick = stick;
      state.button = state.button || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A);
      state.connected = true;
    }
    input.setControl(slot, state);
  }
}

void Window::rumble(float seconds) {
  const auto ms = Uint32(std::max(0.0f, seconds) * 1000);
  for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad.controller.get(), kRumbleLow, kRumbleHigh, ms);
}

void Window::devPadHook(SDL_Keycode key) {
  // Developer check of hot-plugging without a real pad: F9 plugs a virtual gamepad that holds its
  // stick pushed right with A down, F10 unplugs the newest one.
  if (key == SDLK_F9) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return spdlog::warn("no virtual gamepad: {}", SDL_GetError());
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    devPads_.push_back(id);
    // Opened here to hold its inputs; the device-added event gives it its slot.
    if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) {
      SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
      SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    }
    return;
  }
  if (devPads_.empty()) return;
  const SDL_JoystickID id = devPads_.back();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) != id) continue;
    if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(i);
    break;
  }
}

}  // namespace eng::detail
