// A disk that refuses writes: the write fails with one sentence, memory goes on, the file stays as
// it was, and the next commit tries again.
//
// A real full or read-only disk is a tiny tmpfs, which needs the right to mount (as root has); without
// it those cases are skipped. The blocked-journal case runs everywhere: a folder squats on the
// journal's name, so that no transaction can start, much as on a disk that takes no new file.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "contains.h"
#include "engine/platform/store.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Store;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A small tmpfs mounted on a folder for one scope.
class SmallDisk {
 public:
  explicit SmallDisk(fs::path at) : at_(std::move(at)) {
    fs::create_directories(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kOptions) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool setReadOnly(bool on) {
    return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV | (on ? MS_RDONLY : 0),
                   kOptions) == 0;
  }
  /// Takes every free byte into one file.
  void fill() {
    std::ofstream out(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
  }
  void unfill() { fs::remove(at_ / "filler"); }

 private:
  static constexpr const char* kOptions = "size=256k";
  fs::path at_;
  bool mounted_ = false;
};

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
  SmallDisk disk(folder / "disk");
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
  SmallDisk disk(folder / "disk");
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

}  // namespace
