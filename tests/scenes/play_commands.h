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

}  // namespace scenes::test
