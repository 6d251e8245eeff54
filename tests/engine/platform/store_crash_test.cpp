// A copy of the game killed at random moments while it saves: every reopen must find the file as
// it was at one commit, never a mix of two, and never older than a flush that returned.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/store.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Store;

constexpr int kKills = 30;
constexpr int kKeysPerType = 12;
constexpr int kMostGenerations = 200'000;  // the child stops by itself if no kill comes
constexpr int kReplyWaitMs = 30'000;       // a child this slow has hung: fail rather than wait

std::string key(char type, int n) { return fmt::format("{}{}", type, n); }
std::string text(int generation) { return fmt::format("generation {}", generation); }
std::vector<float> floats(int generation) {
  return {static_cast<float>(generation), generation * 0.5f, -static_cast<float>(generation)};
}

/// Writes generation after generation, every key of one generation in one commit, and reports each
/// flushed generation on `report`. Runs in the child and never returns.
[[noreturn]] void writeGenerations(const fs::path& file, int report) {
  try {
    Store store(file);
    int generation = store.getInt(key('i', 0));
    for (int step = 0; step < kMostGenerations; ++step) {
      ++generation;
      for (int n = 0; n < kKeysPerType; ++n) {
        store.setInt(key('i', n), generation);
        store.setFloat(key('f', n), static_cast<float>(generation));
        store.setString(key('s', n), text(generation));
        store.setFloats(key('v', n), floats(generation));
      }
      store.setInt("input", generation, /*saved=*/false);
      if (step % 3 != 2) {
        store.commit();  // mostly commits that the writer may still be busy with at the kill
        continue;
      }
      if (!store.flush()) _exit(3);
      if (write(report, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
  } catch (...) {
    _exit(2);
  }
  _exit(0);
}

/// The next generation the child reported, or 0 at its end or after kReplyWaitMs.
int nextReport(int from) {
  pollfd wait{from, POLLIN, 0};
  if (::poll(&wait, 1, kReplyWaitMs) != 1) return 0;
  int generation = 0;
  return read(from, &generation, sizeof generation) == sizeof generation ? generation : 0;
}

/// The one generation that every key shows, or -1 (with failures) when they disagree.
int generationIn(const Store& store) {
  const int generation = store.getInt(key('i', 0));
  bool same = true;
  for (int n = 0; n < kKeysPerType; ++n) {
    same &= store.getInt(key('i', n)) == generation;
    same &= store.getFloat(key('f', n)) == static_cast<float>(generation);
    same &= store.getString(key('s', n)) == text(generation);
    same &= store.getFloats(key('v', n)) == floats(generation);
  }
  EXPECT_TRUE(same) << "keys of different generations around generation " << generation;
  EXPECT_FALSE(store.has("input"));
  return same ? generation : -1;
}

TEST(StoreCrash, AKillAtAnyMomentLeavesOneWholeGeneration) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  std::mt19937 random(20261229);  // fixed: the same kill schedule on every run
  int reopened = 0;
  int interruptedWrites = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      writeGenerations(file, pipeEnds[1]);
    }
    close(pipeEnds[1]);

    // Let it flush a few generations, then kill it a random moment later, mostly mid-write.
    int flushed = 0;
    const int flushes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flushes; ++i) {
      const int reported = nextReport(pipeEnds[0]);
      ASSERT_GT(reported, 0) << "the child stopped reporting";
      flushed = reported;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    for (int reported = 0; (reported = nextReport(pipeEnds[0])) > 0;) flushed = reported;
    close(pipeEnds[0]);

    interruptedWrites += fs::exists(fs::path(file.string() + "-journal"));
    Store store(file);
    const int generation = generationIn(store);
    EXPECT_GE(generation, flushed) << "a flush that returned was lost";
    EXPECT_GE(generation, reopened) << "the file went back in time";
    reopened = generation;
  }
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
  RecordProperty("kills_during_a_write", interruptedWrites);
}

}  // namespace
