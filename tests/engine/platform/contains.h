#pragma once
// A readable failure for "this text says that": the whole text is printed when it does not.
#include <string_view>

#include <gtest/gtest.h>

namespace test {

inline testing::AssertionResult contains(std::string_view text, std::string_view part) {
  if (text.find(part) != std::string_view::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" does not contain \"" << part << "\"";
}

}  // namespace test
