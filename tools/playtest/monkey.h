#pragma once
// A seeded monkey: it plays the whole game from the menu as a careless person would, pressing
// whatever a finger could hit, pushing sticks and pressing Back, at every pace, and checks as it
// goes that nothing breaks: no warning (a missed look-up, a body that is not finite), no negative
// gold or counter gone wild that the game wrote to the store (what a damaged save brought along at
// the first start is the save's), and no screen without a way on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace playtest {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  /// Simulated seconds of play, over all the game's starts.
  double seconds = 600;
  glm::ivec2 size{1280, 720};
  /// The store survives the game's own quits here; none: a temporary file, removed at the end.
  std::optional<std::filesystem::path> store;
  /// A screen with nothing to press that has not moved on by itself within this many simulated
  /// seconds is a fault.
  double stuckAfter = 240;
  /// Told of every fault as it is found.
  std::function<void(const std::string&)> onFault;
  /// Told of each scene the first time the monkey reaches it.
  std::function<void(const std::string&)> onScene;
  /// Told of every action, to retrace a run; none: untold.
  std::function<void(const std::string&)> trace;
};

struct MonkeyReport {
  double seconds = 0;  // simulated
  int actions = 0;
  int starts = 0;                     // 1 plus the quits the game asked for
  std::map<std::string, int> scenes;  // each scene reached, and how often
  std::vector<std::string> faults;    // each with the scene and the second it was found at
};

/// Plays until `seconds` of simulated time have passed. The same options give the same run.
MonkeyReport runMonkey(const MonkeyOptions& options);

/// What is wrong with one stored value, or nothing: gold below zero, a counter out of all
/// reason, a number that is not finite.
std::optional<std::string> storedValueFault(const std::string& key, double value);

}  // namespace playtest
