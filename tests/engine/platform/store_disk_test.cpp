// A disk that refuses writes: the write fails with one sentence, memory goes on, the file stays as
// it was, and the next commit tries again.
//
// A real full or read-only disk is a tiny tmpfs, which needs the right to mount (as root has); without
// it those cases are skipped. The blocked-journal case runs everywhere: a folder squats on the
// journal's name, so that no transaction can start, much as on a disk that takes no new file.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "contains.h"
#include "engine/platform/store.h"
#include "small_disk.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Store;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A store with a saved state, and changes that the disk will refuse.
struct SavedGame {
  explicit SavedGame(const fs::path& file) : store(file) {
    store.setInt("gold", 1);
    store.setString("name", "Ada");
    EXPECT_TRUE(store.flush());
  }
  static void change(Store& store) {
    store.setInt("gold", 2);
    store.setString("big", std::string(20'000, 'b'));  // pages more than a full disk holds
    store.remove("name");
  }
  static void expectChangedMemory(const Store& store) {
    EXPECT_EQ(store.getInt("gold"), 2);
    EXPECT_EQ(store.getString("big").size(), 20'000u);
    EXPECT_FALSE(store.has("name"));
  }
  void change() { change(store); }
  void expectChangedMemory() const { expectChangedMemory(store); }
  Store store;
};

void expectChangedFile(const fs::path& file) {
  Store reopened(file);
  EXPECT_EQ(reopened.getInt("gold"), 2);
  EXPECT_EQ(reopened.getString("big").size(), 20'000u);
  EXPECT_FALSE(reopened.has("name"));
}

TEST(StoreDisk, ABlockedJournalFailsTheWriteAndTheNextCommitRetries) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  {
    SavedGame game(file);
    const std::string before = bytesOf(file);
    fs::create_directory(file.string() + "-journal");
    game.change();
    EXPECT_FALSE(game.store.flush());
    EXPECT_TRUE(test::contains(game.store.lastError(), "Could not save to " + file.string()));
    game.expectChangedMemory();
    EXPECT_EQ(bytesOf(file), before);

    game.store.commit();  // still blocked: still failing, nothing lost
    EXPECT_FALSE(game.store.flush());

    fs::remove(file.string() + "-journal");
    EXPECT_TRUE(game.store.flush());  // no new change: the failed one goes again
    EXPECT_EQ(game.store.lastError(), "");
  }
  expectChangedFile(file);
}

TEST(StoreDisk, AFullDiskFailsTheWriteAndTheNextCommitRetries) {
  test::TempFolder folder;
  test::SmallDisk disk(folder / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs the right to mount: " << std::strerror(errno);
  const auto file = folder / "disk" / "save.db";
  {
    SavedGame game(file);
    const std::string before = bytesOf(file);
    disk.fill();
    game.change();
    EXPECT_FALSE(game.store.flush());
    EXPECT_TRUE(test::contains(game.store.lastError(), "the disk is full"));
    game.expectChangedMemory();
    EXPECT_EQ(bytesOf(file), before);

    disk.unfill();
    EXPECT_TRUE(game.store.flush());
    EXPECT_EQ(game.store.lastError(), "");
  }
  expectChangedFile(file);
}

TEST(StoreDisk, AReadOnlyDiskFailsTheWriteAndTheNextCommitRetries) {
  test::TempFolder folder;
  test::SmallDisk disk(folder / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs the right to mount: " << std::strerror(errno);
  const auto file = folder / "disk" / "save.db";
  { SavedGame game(file); }
  const std::string before = bytesOf(file);
  // Linux turns a disk read-only only while no file on it is open for writing: so the save opens on
  // a disk that is read-only already.
  ASSERT_TRUE(disk.setReadOnly(true));
  {
    Store store(file);
    EXPECT_EQ(store.getInt("gold"), 1);
    SavedGame::change(store);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(test::contains(store.lastError(), "the disk is read-only"));
    SavedGame::expectChangedMemory(store);
    EXPECT_EQ(bytesOf(file), before);

    ASSERT_TRUE(disk.setReadOnly(false));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.lastError(), "");
  }
  expectChangedFile(file);
}

// Where no save can be made at all the game goes on in memory, saying why, rather than stopping.
TEST(StoreDisk, OnAReadOnlyDiskWithNoSaveTheGameGoesOnAndSavesOnceItCan) {
  test::TempFolder folder;
  test::SmallDisk disk(folder / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs the right to mount: " << std::strerror(errno);
  ASSERT_TRUE(disk.setReadOnly(true));
  const auto file = folder / "disk" / "save.db";
  {
    Store store(file);
    EXPECT_TRUE(test::contains(store.lastError(), "the disk is read-only")) << store.lastError();
    store.setInt("gold", 5);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("gold"), 5);

    // A folder that is missing too cannot be made: the same, in memory alone.
    Store deeper(folder / "disk" / "saves" / "save.db");
    EXPECT_FALSE(deeper.persistent());
    EXPECT_TRUE(test::contains(deeper.lastError(), "cannot be made")) << deeper.lastError();

    ASSERT_TRUE(disk.setReadOnly(false));
    EXPECT_TRUE(store.flush());
  }
  EXPECT_EQ(Store(file).getInt("gold"), 5);
}

}  // namespace
