// A save that holds random values, values of the wrong type or damaged bytes: the game starts on
// it and plays on without a crash or a warning. The saves are made by playing, then spoilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/platform/store.h"
#include "playtest/monkey.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

/// A save as a few minutes of play leave it: hundreds of keys of every type.
const fs::path& playedSave() {
  static const fs::path file = [] {
    fs::path f = fs::path(::testing::TempDir()) / fmt::format("played-{}.db", ::getpid());
    playtest::MonkeyOptions options;
    options.seed = 5;
    options.seconds = test::kSanitized ? 60 : 120;
    options.store = f;
    playtest::runMonkey(options);
    return f;
  }();
  return file;
}

eng::Store::Value randomValue(std::mt19937& random) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  auto any = [&](auto choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
  };
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      return any(std::vector<int>{0, -1, -7, 1, 99, INT_MAX, INT_MIN, int(random())});
    case 1:
      return any(std::vector<float>{0, -1, 0.5f, 1e30f, -1e30f, nan, inf, -inf});
    case 2: {
      std::string text =
          any(std::vector<std::string>{"", "x", "-3", "1e99", "\xff\xfe\xc3", std::string(5000, 'a')});
      return text;
    }
    default: {
      std::vector<float> list(std::uniform_int_distribution<std::size_t>(0, 40)(random));
      for (float& f : list) f = any(std::vector<float>{0, 1, -1, nan, inf, 1e20f});
      return list;
    }
  }
}

/// Each key, with a chance, gets a value of any type and any size; a few keys go.
void spoilValues(const fs::path& file, std::mt19937& random) {
  eng::Store store(file);
  for (const auto& [key, value] : store.all()) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 30)
      store.set(key, randomValue(random));
    else if (roll < 35)
      store.remove(key);
  }
}

/// Bytes of the file overwritten at random, or its tail cut off.
void spoilBytes(const fs::path& file, std::mt19937& random) {
  const auto size = fs::file_size(file);
  if (std::bernoulli_distribution(0.3)(random)) {
    fs::resize_file(file, std::uniform_int_distribution<std::uintmax_t>(0, size - 1)(random));
    return;
  }
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  const int damage = std::uniform_int_distribution<int>(1, 64)(random);
  for (int i = 0; i < damage; ++i) {
    f.seekp(std::streamoff(std::uniform_int_distribution<std::uintmax_t>(0, size - 1)(random)));
    f.put(char(random()));
  }
}

class DamagedSave : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSave, TheGameStartsOnItAndPlaysOn) {
  const int seed = GetParam();
  std::mt19937 random(static_cast<unsigned>(seed));
  const fs::path file = fs::path(::testing::TempDir()) / fmt::format("damaged-{}-{}.db", ::getpid(), seed);
  for (const char* tail : {"", ".good", "-journal", "-wal"}) fs::remove(file.string() + tail);
  fs::copy_file(playedSave(), file);
  // Odd seeds spoil the values, even ones the bytes, and every third both.
  if (seed % 2 == 1 || seed % 3 == 0) spoilValues(file, random);
  if (seed % 2 == 0 || seed % 3 == 0) spoilBytes(file, random);

  playtest::MonkeyOptions options;
  options.seed = static_cast<std::uint64_t>(seed);
  options.seconds = test::kSanitized ? 30 : 60;
  options.store = file;
  const playtest::MonkeyReport report = playtest::runMonkey(options);
  const std::vector<std::string> faults = report.faults;
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSave, ::testing::Range(1, 9));

// Gold below zero can come of a damaged save only; the menu shows none instead, and pays on from
// there.
TEST(DamagedSave, GoldBelowZeroCountsAsNone) {
  const fs::path file = fs::path(::testing::TempDir()) / fmt::format("negative-gold-{}.db", ::getpid());
  for (const char* tail : {"", ".good", "-journal", "-wal"}) fs::remove(file.string() + tail);
  {
    eng::Store store(file);
    store.setInt("inFirstLanguageSelected", 1);
    store.setInt("firstOpenforDailyRew", 1);  // not a first start, which gives the first gold
    store.setInt("currentGold_", -7);
  }
  playtest::Options options;
  options.store = file;
  playtest::Playtest play(options);
  test::ok(play, {{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(test::ok(play, {{"cmd", "get"}, {"key", "currentGold_"}})["value"], 0);
  const std::vector<std::string> texts = test::shownTexts(play);
  EXPECT_EQ(std::ranges::find(texts, "-7"), texts.end());
}

// A level below 1 locked all twelve games behind "LEVEL 1"; a huge progress printed as a negative
// number. Stored values out of range read as the nearest sound ones.
TEST(DamagedSave, LevelValuesOutOfRangeReadAsTheNearestSoundOnes) {
  struct Case {
    const char* name;
    eng::Store::Value level, progress;
    int soundLevel;
    float soundProgress;
  };
  const Case cases[] = {
      {"a level of 0", 0, 0.5f, 1, 0.5f},
      {"below zero", -4, -2.0f, 1, 0},
      {"no numbers", std::string("lots"), std::vector<float>{0.5f}, 1, 0},
      {"too big", 7, 1e38f, 7, 1},
      {"the other types", 4.6f, 1, 4, 1},
      {"as sound as it is", 3, 0.25f, 3, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = fs::path(::testing::TempDir()) / fmt::format("level-{}.db", ::getpid());
    for (const char* tail : {"", ".good", "-journal", "-wal"}) fs::remove(file.string() + tail);
    {
      eng::Store store(file);
      store.setInt("inFirstLanguageSelected", 1);
      store.setInt("firstOpenforDailyRew", 1);
      store.setInt("oneTimePrefForLevelSystem", 1);
      store.set("sonLevelDegeri", c.level);
      store.set("sonXpDegeri", c.progress);
    }
    playtest::Options options;
    options.store = file;
    playtest::Playtest play(options);
    test::ok(play, {{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(test::get(play, "sonLevelDegeri"), c.soundLevel);
    EXPECT_EQ(test::get(play, "sonXpDegeri"), c.soundProgress);
    for (const std::string& text : test::shownTexts(play)) EXPECT_FALSE(text.starts_with('-')) << text;
    // The games for two to four people open from level 1.
    test::press(play, {{"calls", "homeMenu_234PlayersGo"}});
    const std::vector<std::string> texts = test::shownTexts(play);
    EXPECT_EQ(std::ranges::find(texts, "LEVEL 1"), texts.end());
  }
}

}  // namespace
}  // namespace scenes
