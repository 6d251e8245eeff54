// Damaged save files: moved aside whole, the last good copy used, the log told.
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "contains.h"
#include "engine/platform/detail/store_file.h"
#include "engine/platform/store.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Store;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(at);
  out << bytes;
}

std::vector<fs::path> filesNamed(const fs::path& folder, std::string_view part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

using testing_support::LogCapture;

/// Two sessions: the second opens with gold 100, so its good copy holds 100, then writes 250.
void playTwoSessions(const fs::path& file) {
  {
    Store store(file);
    store.setInt("gold", 100);
    store.setString("name", "Ada");
  }
  Store store(file);
  store.setInt("gold", 250);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init): std::ios::trunc is a constant
const Damage kDamages[] = {
    {"not a database",
     [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "my shopping list\n"; }},
    // The second page holds the settings table: a wrecked page header fails the integrity check.
    {"a wrecked page", [](const fs::path& file) { overwrite(file, 4096, std::string(64, '\xff')); }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, 4096 + 100); }},
};

TEST(StoreDamage, ADamagedFileIsMovedAsideAndTheGoodCopyUsed) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    test::TempFolder folder;
    const auto file = folder / "save.db";
    playTwoSessions(file);
    ASSERT_GE(fs::file_size(file), 8192u);
    damage.apply(file);
    const std::string damaged = bytesOf(file);

    LogCapture log;
    {
      Store store(file);
      EXPECT_EQ(store.getInt("gold"), 100);
      EXPECT_EQ(store.getString("name"), "Ada");
      store.setInt("gold", 300);  // and the restored file takes writes
    }
    const auto aside = filesNamed(folder.path(), "save.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytesOf(aside.front()), damaged);  // whole, not overwritten
    EXPECT_TRUE(test::contains(log.text(), "damaged"));
    EXPECT_TRUE(test::contains(log.text(), aside.front().string()));
    EXPECT_TRUE(test::contains(log.text(), "last good copy"));
    EXPECT_EQ(Store(file).getInt("gold"), 300);
    // The copy that took the damaged file's place is locked as the file was.
    Store first(file);
    EXPECT_THROW(Store{file}, eng::StoreError);
  }
}

TEST(StoreDamage, WithoutAGoodCopyTheStoreStartsEmpty) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  playTwoSessions(file);
  fs::remove(eng::detail::goodCopyOf(file));
  kDamages[0].apply(file);

  LogCapture log;
  Store store(file);
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(filesNamed(folder.path(), "save.db.damaged-").size(), 1u);
  EXPECT_TRUE(test::contains(log.text(), "no good copy"));
}

std::map<std::string, Store::Value> rowsOf(const fs::path& file) {
  eng::detail::StoreFile raw(file);
  std::map<std::string, Store::Value> rows;
  for (auto& [key, value] : raw.load()) rows.emplace(std::move(key), std::move(value));
  return rows;
}

// A save emptied by accident would pass for a new player, and its copy at the open would then wipe
// the good copy too.
TEST(StoreDamage, ASaveThatHoldsNoSettingsBesideAGoodCopyIsDamaged) {
  const Damage kEmptied[] = {
      {"zero bytes", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"no settings table",
       [](const fs::path& file) {
         eng::detail::StoreFile(file).execute("DROP TABLE settings; CREATE TABLE notes (x)");
       }},
  };
  for (const Damage& damage : kEmptied) {
    SCOPED_TRACE(damage.name);
    test::TempFolder folder;
    const auto file = folder / "save.db";
    playTwoSessions(file);
    damage.apply(file);
    LogCapture log;
    {
      Store store(file);
      EXPECT_EQ(store.getInt("gold"), 100);
      EXPECT_EQ(store.getString("name"), "Ada");
    }
    EXPECT_EQ(filesNamed(folder.path(), "save.db.damaged-").size(), 1u);
    EXPECT_EQ(log.lines(), 1u) << log.text();
    EXPECT_TRUE(test::contains(log.text(), "holds no settings"));
    EXPECT_EQ(std::get<int>(rowsOf(eng::detail::goodCopyOf(file)).at("gold")), 100);
  }

  // With no good copy, an empty file is a new player's, and nothing is said.
  test::TempFolder folder;
  const auto file = folder / "save.db";
  std::ofstream{file};
  LogCapture log;
  Store store(file);
  EXPECT_TRUE(store.all().empty());
  EXPECT_TRUE(filesNamed(folder.path(), "damaged").empty());
  EXPECT_EQ(log.lines(), 0u) << log.text();
}

TEST(StoreDamage, OnlyAWriteOfTheGameMakesTheGoodCopySmaller) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  playTwoSessions(file);
  const fs::path good = eng::detail::goodCopyOf(file);
  eng::detail::StoreFile(file).execute("DELETE FROM settings WHERE key = 'name'");
  {
    Store store(file);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(rowsOf(good).size(), 2u) << "an open replaced the good copy with less";
    store.setInt("gold", 300);
    ASSERT_TRUE(store.flush());
  }
  const auto rows = rowsOf(good);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(std::get<int>(rows.at("gold")), 300);
}

std::string stampAt(std::chrono::system_clock::time_point when) {
  const std::time_t time = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local));
}

TEST(StoreDamage, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  { Store store(file); }
  // Files moved aside in the seconds around this one, under the names this move would pick.
  const auto now = std::chrono::system_clock::now();
  for (int second = -1; second <= 2; ++second) {
    std::ofstream(folder / ("save.db.damaged-" + stampAt(now + std::chrono::seconds(second)))) << "earlier";
  }
  kDamages[0].apply(file);
  const std::string damaged = bytesOf(file);
  Store store(file);

  int earlier = 0;
  int moved = 0;
  for (const fs::path& aside : filesNamed(folder.path(), "save.db.damaged-")) {
    const std::string bytes = bytesOf(aside);
    earlier += bytes == "earlier";
    moved += bytes == damaged;
  }
  EXPECT_EQ(earlier, 4);
  EXPECT_EQ(moved, 1);
}

TEST(StoreDamage, RowsOfNoKnownTypeReadAsDefaultsAndTheFileStays) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  {
    Store store(file);
    store.setInt("fine", 3);
  }
  {
    // What another program, or bit rot that the integrity check cannot see, might leave.
    eng::detail::StoreFile raw(file);
    raw.execute(
        "INSERT INTO settings (key, value) VALUES"
        " ('tooBig', 9999999999), ('tooSmall', -9999999999), ('huge', 1e300), ('infinite', 9e999),"
        " ('nothing', NULL), ('oddBlob', x'010203'), (x'6b6579', 5), ('gold', 'lots')");
  }
  Store store(file);
  for (const char* key : {"tooBig", "tooSmall", "huge", "infinite", "nothing", "oddBlob", "key"}) {
    EXPECT_FALSE(store.has(key)) << key;
    EXPECT_EQ(store.getInt(key), 0) << key;
  }
  EXPECT_EQ(store.getInt("gold"), 0);  // text where the game wants a number
  EXPECT_EQ(store.getString("gold"), "lots");
  EXPECT_EQ(store.getInt("fine"), 3);
  EXPECT_TRUE(filesNamed(folder.path(), "damaged").empty());
}

}  // namespace
