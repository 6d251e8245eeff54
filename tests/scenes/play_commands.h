#pragma once
// What the scene tests share when they play through the playtest driver.
#include <gtest/gtest.h>

#include "playtest/playtest.h"

namespace scenes::test {

/// Sends one command and expects it to succeed; the answer either way.
inline nlohmann::json ok(playtest::Playtest& p, const nlohmann::json& command) {
  nlohmann::json answer = p.handle(command);
  EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
  return answer;
}

/// The menu as it is after the first start's panels were answered once: none of them opens by
/// itself. Reloads the menu on the first start's defaults.
inline void pastFirstStart(playtest::Playtest& p) {
  ok(p, {{"cmd", "set"}, {"key", "inFirstLanguageSelected"}, {"value", 1}});
  ok(p, {{"cmd", "load"}, {"scene", 0}});
}

}  // namespace scenes::test
