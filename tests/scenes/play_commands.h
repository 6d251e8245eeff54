#pragma once
// What the scene tests share when they play through the playtest driver.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace scenes::test {

#ifdef ORMALUNE_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// How many seeds a sweep plays: all of them on the plain build, where it checks the odds; a few
/// under the sanitizers, where it looks for memory faults and a sweep runs several times slower.
inline int sweepSeeds(int all) { return kSanitized ? (all < 2 ? all : 2) : all; }

/// Sends one command and expects it to succeed; the answer either way.
inline nlohmann::json ok(playtest::Playtest& p, const nlohmann::json& command) {
  nlohmann::json answer = p.handle(command);
  EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
  return answer;
}

/// A store key's value as the game holds it now; null where nothing set it.
inline nlohmann::json get(playtest::Playtest& p, const std::string& key) {
  return ok(p, {{"cmd", "get"}, {"key", key}})["value"];
}

/// Sets a store key, as a save or a setting would.
inline void set(playtest::Playtest& p, const std::string& key, const nlohmann::json& value) {
  ok(p, {{"cmd", "set"}, {"key", key}, {"value", value}});
}

/// The names of the operations that a finger could press now.
inline std::set<std::string> pressable(playtest::Playtest& p) {
  std::set<std::string> out;
  const nlohmann::json all = ok(p, {{"cmd", "buttons"}});
  for (const nlohmann::json& b : all["buttons"])
    for (const nlohmann::json& call : b["calls"]) out.insert(call.get<std::string>());
  return out;
}

/// Every text that can be seen now.
inline std::vector<std::string> shownTexts(playtest::Playtest& p) {
  std::vector<std::string> out;
  const nlohmann::json all = ok(p, {{"cmd", "labels"}});
  for (const nlohmann::json& l : all["labels"]) out.push_back(l["text"]);
  return out;
}

/// A press as a finger makes it (`command` without its "cmd"), then a second of play.
inline void press(playtest::Playtest& p, nlohmann::json command) {
  command["cmd"] = "press";
  ok(p, command);
  ok(p, {{"cmd", "run"}, {"seconds", 1}});
}

/// The Back key, then `seconds` of play.
inline void back(playtest::Playtest& p, double seconds = 1) {
  ok(p, {{"cmd", "key"}, {"name", "Back"}});
  ok(p, {{"cmd", "run"}, {"seconds", seconds}});
}

/// The menu as it is after the first start's panels were answered once: none of them opens by
/// itself. Reloads the menu on the first start's defaults.
inline void pastFirstStart(playtest::Playtest& p) {
  ok(p, {{"cmd", "set"}, {"key", "inFirstLanguageSelected"}, {"value", 1}});
  ok(p, {{"cmd", "load"}, {"scene", 0}});
}

}  // namespace scenes::test
