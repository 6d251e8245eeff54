#include "engine/platform/quit_signal.h"

#include <csignal>

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(QuitSignal, TermAndInterruptSetTheFlagAndNothingElse) {
  for (int signal : {SIGTERM, SIGINT}) {
    QuitSignal quit;
    EXPECT_FALSE(quit.raised());
    // A real signal, delivered to this thread before raise() returns; the process lives on.
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(quit.raised()) << signal;
    quit.clear();
    EXPECT_FALSE(quit.raised());
  }
}

TEST(QuitSignal, PutsThePreviousHandlerBack) {
  static volatile std::sig_atomic_t seen = 0;
  auto* previous = std::signal(SIGTERM, [](int) { seen = 1; });
  { QuitSignal quit; }
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(seen, 1);
  std::signal(SIGTERM, previous);
}

}  // namespace
}  // namespace eng
