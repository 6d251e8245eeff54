#pragma once
// The game without a person: the same scenes, physics and widgets on a simulated clock, driven by
// JSON commands, one answer each. `build/playtest` reads them from a pipe; tests call handle().
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/platform/commerce.h"

namespace playtest {

struct Options {
  std::optional<std::filesystem::path> store;  // none: in memory
  std::uint64_t seed = 1;
  std::string scene;  // loaded after scene 0, with `gameType` set to it
  glm::ivec2 size{1280, 720};
  std::string language = "en";
  std::optional<std::chrono::system_clock::time_point> clock;  // default: now
  std::optional<std::filesystem::path> config;
  bool devKeys = false;
  std::optional<eng::Quality> quality;  // of the pictures `shot` takes; default: as the game picks
  /// The scenes and their set-up; none means the game's own.
  std::vector<eng::SceneEntry> scenes;
  std::function<void(eng::Engine&)> setUp;
  std::vector<eng::Product> products;
};

class Playtest {
 public:
  /// Starts in scene 0, runs one frame, then loads `options.scene` if given. Throws
  /// eng::EngineError with one clear sentence (an unknown scene, a bad file).
  explicit Playtest(Options options);
  ~Playtest();
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;

  /// One command; the answer has "ok" and, when false, "error".
  nlohmann::json handle(const nlohmann::json& command);
  /// One line of JSON in, one line out; a line that is not a JSON object is an error answer.
  std::string handleLine(std::string_view line);
  /// Answers every line until the end of input or a quit signal (SIGTERM, SIGINT), then saves.
  /// Returns the exit code, 0.
  int serve(std::istream& in, std::ostream& out);

  eng::Engine& engine();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// "2026-01-31T12:00:00" in local time (seconds optional), or none.
std::optional<std::chrono::system_clock::time_point> parseClock(std::string_view text);

}  // namespace playtest
