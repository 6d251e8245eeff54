// The game's entry: reads the flags, opens the window and runs the frame loop until the game quits
// or the window is closed.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "common/keys.h"
#include "common/version.h"
#include "engine/engine.h"
#include "engine/platform/paths.h"
#include "engine/platform/store.h"
#include "scenes/scene_table.h"

namespace {

/// "1280x720" as a size, or none.
std::optional<glm::ivec2> parseSize(const std::string& text) {
  // The size is accepted only if both numbers use up their whole range. In "1280x720", x is 4, the
  // first parse must stop at index 4 and the second at the end of the text. "1280x720px" or
  // "1x2x3" leaves p2 short of the end and gives none.
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  glm::ivec2 size;
  const char* end = text.data() + text.size();
  auto [p1, e1] = std::from_chars(text.data(), text.data() + x, size.x);
  auto [p2, e2] = std::from_chars(text.data() + x + 1, end, size.y);
  if (e1 != std::errc() || e2 != std::errc() || p1 != text.data() + x || p2 != end) return std::nullopt;
  // Both limits are inclusive. A minus sign gets through from_chars, so negative sizes are turned
  // away here.
  if (size.x < 320 || size.y < 180 || size.x > 16384 || size.y > 16384) return std::nullopt;
  return size;
}

// Returns the exit code, so that a caller can print and leave main in one statement: 2 for a bad
// command line, 1 for an error once the engine is being set up or running.
int fail(const std::string& message, int code = 2) {
  std::cerr << "ormalune: " << message << '\n';
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // The log is for whoever started the game; it goes where errors go.
  spdlog::set_default_logger(spdlog::stderr_color_mt("ormalune"));
  CLI::App app{"Ormalune: a party game for one to four people round one screen."};
  app.set_version_flag("--version", std::string(game::kVersion));
  bool fullscreen = false, devKeys = false;
  std::string size = "1280x720", language, scene, quality;
  // Optional, because a path that was not given is handled differently from a path that was.
  std::optional<std::string> storeFile, configFile;
  std::uint64_t seed = 0;
  app.add_flag("--fullscreen", fullscreen, "Desktop fullscreen (F11 switches it while playing)");
  app.add_option("--size", size, "Window size, WxH")->capture_default_str();
  app.add_option("--language", language, "Language code (en, ru, zh …); default: the desktop's");
  app.add_option("--store", storeFile, "Settings and progress file; default: save.db in the data folder");
  app.add_option("--config", configFile, "Service addresses and accounts (JSON)");
  app.add_option("--scene", scene, "Start in this scene (writes gameType, as the menu would)");
  app.add_option("--seed", seed, "Seed of the game's random source; default: from the clock");
  app.add_option("--quality", quality, "Drawing quality; default: low on a software renderer")
      ->check(CLI::IsMember({"low", "high"}));
  app.add_flag("--dev-keys", devKeys, "Keys reach the game by name; the keyboard clusters are off");
  // CLI11 reports --help and --version by throwing. Both types derive from ParseError, so their
  // handlers must come first, or asking for help would end as an error with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    return fail(fmt::format("{}. Run 'ormalune --help' for the flags.", what));
  }

  const auto windowSize = parseSize(size);
  if (!windowSize)
    return fail(fmt::format("--size {} is not a size such as 1280x720 (at least 320x180).", size));

  eng::EngineConfig config;
  // Must run before the check of --scene, which looks the name up in config.scenes.
  scenes::addGame(config);
  if (!scene.empty() && std::ranges::none_of(config.scenes, [&](const auto& s) { return s.name == scene; })) {
    std::vector<std::string> names;
    for (const auto& s : config.scenes) names.push_back(s.name);
    return fail(fmt::format("there is no scene '{}'; the scenes are: {}.", scene, fmt::join(names, ", ")));
  }
  config.size = *windowSize;
  config.fullscreen = fullscreen;
  config.language = language;
  config.devKeys = devKeys;
  // 0 stands for no seed, so --seed 0 takes the clock as well.
  config.seed = seed ? seed : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  // Without --quality the string is empty and the config keeps its own default; IsMember has
  // already refused other words.
  if (quality == "low") config.quality = eng::Quality::Low;
  if (quality == "high") config.quality = eng::Quality::High;
  if (configFile) config.configFile = *configFile;

  try {
    // dataFolder() is called only when no --store was given, and inside the try, so that an
    // exception from it still ends in a message.
    config.storeFile = storeFile ? std::filesystem::path(*storeFile) : eng::dataFolder() / "save.db";
    eng::Engine engine(std::move(config));
    // Scene 0 first, as always; then the asked scene, handed over the way the menu hands it.
    engine.runFrame(false);
    if (!scene.empty()) {
      // Written before the load, so that the new scene can already read it.
      engine.store().set(game::keys::gameType, scene);
      engine.scene().load(scene);
    }
    return engine.run();
  } catch (const eng::EngineError& e) {
    // The message is printed as it stands; the handler below presents other exceptions as bugs.
    return fail(e.what(), 1);
  } catch (const std::exception& e) {
    return fail(fmt::format("{}. This is a bug; please report it with the lines above.", e.what()), 1);
  }
}
