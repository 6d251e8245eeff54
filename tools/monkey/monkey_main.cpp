// build/monkey: plays the whole game from the menu with random fingers for a while and says
// what broke. Exits 1 when it found a fault.
#include <iostream>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "playtest/monkey.h"

// Turns the flags into MonkeyOptions, lets runMonkey play, and prints a summary line from its
// report. It exits 0 when the report holds no fault, and 2 when a flag is wrong or the engine
// throws an EngineError, so 1 keeps its one meaning. Faults are printed while the run goes on,
// through the callbacks set before it starts.
int main(int argc, char** argv) {
  CLI::App app{"A seeded monkey: random presses, sticks and Back through the whole game, with checks."};
  playtest::MonkeyOptions options;
  double minutes = 10;
  std::optional<std::string> store;
  bool quiet = false, trace = false;
  app.add_option("--seed", options.seed, "Seed of the monkey and of the game")->capture_default_str();
  app.add_option("--minutes", minutes, "Simulated minutes of play")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--store", store, "Settings file to play on and keep; default: a fresh one, removed");
  app.add_flag("--quiet", quiet, "Only the faults and the summary");
  app.add_flag("--trace", trace, "Every action too, to retrace a run");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help as well, with exit code 0; app.exit then prints the help text and
    // returns 0.
    if (e.get_exit_code() == 0) return app.exit(e);
    std::cerr << "monkey: " << e.what() << ". Run 'monkey --help' for the flags.\n";
    return 2;
  }
  // The monkey counts in seconds: the default 10 minutes become 600.
  options.seconds = minutes * 60;
  // Not tied to --quiet, so both flags together still print each action.
  if (trace) options.trace = [](const std::string& line) { std::cout << "monkey:   " << line << '\n'; };
  if (store) options.store = *store;
  // The game's own log would drown the monkey's lines.
  spdlog::set_level(spdlog::level::err);
  // Flushed at once, so a fault already found is not lost if the game then crashes.
  options.onFault = [](const std::string& fault) { std::cout << "monkey: " << fault << '\n' << std::flush; };
  if (!quiet)
    options.onScene = [](const std::string& scene) { std::cout << "monkey: reached " << scene << '\n'; };

  playtest::MonkeyReport report;
  try {
    report = playtest::runMonkey(options);
  } catch (const eng::EngineError& e) {
    std::cerr << "monkey: " << e.what() << '\n';
    return 2;
  }
  std::cout << fmt::format(
      "monkey: seed {}: {:.0f} simulated s, {} actions, {} starts, {} scenes, {} faults\n", options.seed,
      report.seconds, report.actions, report.starts, report.scenes.size(), report.faults.size());
  return report.faults.empty() ? 0 : 1;
}
