// A save that takes no writes: the game plays on, and the player is told once, on screen, that
// progress will not be kept. A blocked journal (a folder on its name) fails every commit on any
// machine; a read-only disk needs the right to mount one, and is skipped without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/small_disk.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "Progress cannot be saved and will not be kept.";

long timesShown(playtest::Playtest& play) { return std::ranges::count(test::shownTexts(play), kNotice); }

/// Plays where the save takes no writes (from the start, or once `spoil` has run): told once,
/// within a few seconds, and never again.
void expectToldOnce(const fs::path& file, const std::function<void(playtest::Playtest&)>& spoil = {}) {
  playtest::Options options;
  options.store = file;
  playtest::Playtest play(options);
  if (spoil) spoil(play);
  test::set(play, "currentGold_", 40);  // something to keep
  test::ok(play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(timesShown(play), 1);
  test::ok(play, {{"cmd", "run"}, {"seconds", 10}});
  EXPECT_EQ(timesShown(play), 0) << "the notice stays";
  test::ok(play, {{"cmd", "load"}, {"scene", 0}});
  test::set(play, "currentGold_", 60);
  test::ok(play, {{"cmd", "run"}, {"seconds", 3}});
  EXPECT_EQ(timesShown(play), 0) << "told twice";
  EXPECT_EQ(test::get(play, "currentGold_"), 60);
}

TEST(SaveNotice, ASaveWhoseCommitsAllFailIsToldOnceAndPlayGoesOn) {
  const ::test::TempFolder folder;
  const fs::path file = folder / "save.db";
  expectToldOnce(file, [&](playtest::Playtest& play) {
    ASSERT_TRUE(play.engine().store().flush());  // no transaction is under way
    fs::create_directory(file.string() + "-journal");
  });
}

TEST(SaveNotice, AReadOnlyDiskIsToldOnceAndPlayGoesOn) {
  const ::test::TempFolder folder;
  ::test::SmallDisk disk(folder / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs the right to mount: " << std::strerror(errno);
  ASSERT_TRUE(disk.setReadOnly(true));
  expectToldOnce(folder / "disk" / "save.db");
}

TEST(SaveNotice, ASaveThatTakesWritesSaysNothing) {
  const ::test::TempFolder folder;
  playtest::Options options;
  options.store = folder / "save.db";
  playtest::Playtest play(options);
  test::set(play, "currentGold_", 40);
  for (int second = 0; second < 3; ++second) {
    test::ok(play, {{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(timesShown(play), 0);
  }
}

}  // namespace
}  // namespace scenes
