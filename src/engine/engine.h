#pragma once
// The engine: owns the services and the scene and runs frames, in a window in real time, or without
// one on a simulated clock (tools and tests).
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/commerce.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace eng {

class Store;
class Audio;
class Input;
class Device;
class Texts;
class LocalAds;
class LocalPurchases;
class Http;
class PhysicsWorld;
class Tweens;
class Ui;
class ConfigFile;
enum class AudioBackend;

struct EngineConfig {
  std::string title = "Ormalune";
  /// No window: a simulated clock, input from a tool, drawing only into shots.
  bool headless = false;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  std::optional<Quality> quality;                  // default: low on a software renderer, high elsewhere
  std::string language;                            // default: the device's
  std::optional<std::filesystem::path> storeFile;  // none: in memory
  std::optional<std::filesystem::path> configFile;
  std::uint64_t seed = 1;
  bool devKeys = false;
  /// Default: the sound device in a window, silence headless; tests may ask for the loopback mix.
  std::optional<AudioBackend> audio;
  /// The wall clock's start on a simulated clock; it then moves with simulated time.
  std::optional<std::chrono::system_clock::time_point> clockStart;
  std::vector<SceneEntry> scenes;
  std::vector<Product> products;
  /// Called once the services exist and before scene 0 is built (recipes, sprites, theme).
  std::function<void(class Engine&)> setUp;
};

/// One clear sentence for the person at the keyboard (no display, no OpenGL ES 3, a bad file).
struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// One logic frame: input, physics steps, updates, tweens, late updates, end of frame, the
  /// store's commit, and (when drawing) a picture.
  void runFrame(bool draw);
  /// The real-time loop of the game: 60 logic frames a second, as many pictures as the machine
  /// manages, long stalls dropped. Returns the exit code.
  int run();
  /// The app stops: tells the scene (onAppQuit), then saves everything (signals, closing the window).
  void saveNow();
  /// True once SIGTERM or SIGINT has arrived: whatever drives the frames should stop, as the game's
  /// own loop does once the next frame has asked the game to quit.
  bool stopSignalled() const;

  Scene& scene();
  Services& services();
  Store& store();
  Audio& audio();
  Input& input();
  Device& device();
  Texts& texts();
  LocalAds& ads();
  LocalPurchases& purchases();
  Http& http();
  PhysicsWorld& physics();
  Tweens& tweens();
  Ui& ui();
  const ConfigFile& settings() const;
  /// Null when nothing is drawn (headless until the first shot).
  Renderer* renderer();
  /// Draws the current frame offscreen (headless) or reads the window, for shots.
  Image screenshot();
  glm::ivec2 screenSize() const;
  void setScreenSize(glm::ivec2 size);
  void setFullscreen(bool on);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
