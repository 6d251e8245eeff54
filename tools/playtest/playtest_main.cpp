// build/playtest: reads JSON commands from standard input, answers each on standard output, logs
// on standard error.
#include <iostream>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "playtest/playtest.h"

// Reads the flags into playtest::Options, then lets one Playtest session serve standard input
// until it ends or a quit signal comes. A flag, size or clock that cannot be read exits 2 before
// any engine is built; an EngineError from the session exits 1. Error texts go to standard error,
// which leaves standard output to the answers and the help.
int main(int argc, char** argv) {
  // Standard output carries the answers only.
  spdlog::set_default_logger(spdlog::stderr_color_st("playtest"));

  CLI::App app{"The game without a person: JSON commands in, one JSON answer a line out."};
  playtest::Options options;
  // Kept apart from `options` and copied over only when given, so a flag left out keeps the
  // default in Options.
  std::optional<std::string> store, config, clock;
  std::string size = "1280x720";
  app.add_option("--store", store, "Settings file; default: in memory");
  app.add_option("--seed", options.seed, "Seed of the game's random source")->capture_default_str();
  // The name is not checked here but when the session is built, so an unknown scene exits 1, not
  // 2.
  app.add_option("--scene", options.scene, "Load this scene after scene 0, writing gameType");
  app.add_option("--size", size, "Screen size, WxH")->capture_default_str();
  app.add_option("--language", options.language, "Language code")->capture_default_str();
  app.add_option("--clock", clock, "Wall clock at the start, local time: 2026-01-31T12:00:00; default: now");
  app.add_option("--config", config, "Service addresses and accounts (JSON)");
  app.add_flag("--dev-keys", options.devKeys, "Keys reach the game by name");
  app.footer(R"(Commands, one JSON object a line, each answered on one line:
  run state load get set keys buttons press touch stick key type labels object place events
  services shot die
  {"cmd":"key","name":"Space"}   a key, down for a frame (or "seconds") and up. Without
      --dev-keys only the control clusters' keys reach the game, as a keyboard's do: W A S D
      and Space steer Blue; the arrows and Right Shift or Right Ctrl Red; I J K L and H Green;
      keypad 8 4 5 6 (2) and keypad 0 or Enter Yellow. Back, Enter and Backspace always work.
      Under --dev-keys every key reaches the game by name and the clusters are off.
  {"cmd":"die","value":4}   every die of the board shows 4 from now on, on later boards too;
      {"cmd":"die"} lets them roll again.
  {"cmd":"object","name":"Cup","index":2}   name: a name, or the tail of a path
      (Rokav_Player_Blue/Rokav_Root); index (from 0): which of the objects of that name, the
      active ones first, in scene order. Its screen is the point where the object shows: in a
      panel's 3D view (cups, podium figures) when one on screen shows it, else through the main
      camera; null when off screen.)");
  std::string quality;
  app.add_option("--quality", quality, "Drawing quality of shots; default: low on a software renderer")
      ->check(CLI::IsMember({"low", "high"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives as a ParseError with code 0, and is printed as a success.
    if (e.get_exit_code() == 0) return app.exit(e);
    std::cerr << "playtest: " << e.what() << ". Run 'playtest --help' for the flags.\n";
    return 2;
  }

  int w = 0, h = 0;
  char tail = 0;
  // Exactly two fields must be read: "1280x720" gives 2, "1280" gives 1, and "1280x720p" gives 3
  // because %c picks up the p. Each side must lie between 16 and 16384.
  if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 ||
      h > 16384) {
    std::cerr << "playtest: --size " << size << " is not a size such as 1280x720.\n";
    return 2;
  }
  options.size = {w, h};
  if (clock) {
    options.clock = playtest::parseClock(*clock);
    // An empty clock in Options means the present time, so a mistyped one has to stop here or the
    // session would quietly start now.
    if (!options.clock) {
      std::cerr << "playtest: --clock " << *clock << " is not a time such as 2026-01-31T12:00:00.\n";
      return 2;
    }
  }
  // With no --quality the text is empty, neither line applies, and the choice stays with the
  // engine.
  if (quality == "low") options.quality = eng::Quality::Low;
  if (quality == "high") options.quality = eng::Quality::High;
  if (store) options.store = *store;
  if (config) options.config = *config;

  try {
    // Built inside the try because the constructor itself throws, for example on an unknown scene.
    playtest::Playtest session(std::move(options));
    return session.serve(std::cin, std::cout);
  } catch (const eng::EngineError& e) {
    std::cerr << "playtest: " << e.what() << '\n';
    return 1;
  }
}
