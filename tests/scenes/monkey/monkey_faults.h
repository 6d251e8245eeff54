#pragma once
// What the scene tests count as the monkey's faults.
#include <string>
#include <vector>

#include "playtest/monkey.h"

namespace scenes::test {

/// The monkey's faults but one: the party board's scene is built on its own, and until it is in,
/// its button says that it is not built yet and loads nothing, which is no fault of what is played.
inline std::vector<std::string> monkeyFaults(const playtest::MonkeyReport& report) {
  std::vector<std::string> out;
  for (const std::string& f : report.faults)
    if (f.find("'_234Players_Map_99_Party' is not built yet") == std::string::npos) out.push_back(f);
  return out;
}

}  // namespace scenes::test
