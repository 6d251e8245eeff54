/*
 * Drives a key-value store through its public calls and checks value types, defaults, unsaved
 * keys, removals, locking and the errors for unusable paths. Tests of saved data write through one
 * Store in an inner block, then open a new Store on the same path and read back what reached the
 * disk. The block matters: its end runs the destructor, which flushes and lets go of the file, and
 * a second Store on a file still open would throw. The temporary folder is declared before the
 * stores, so it is removed only after they have closed.
 */
#include "engine/platform/store.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include <limits>

#include "contains.h"
#include "temp_folder.h"

namespace {

using eng::Store;

// find() gives null for an absent key; turning that into an empty Value lets a lost key fail a
// comparison with a readable message instead of a null dereference.
Store::Value valueIn(const Store& store, std::string_view key) {
  const Store::Value* value = store.find(key);
  return value ? *value : Store::Value{};
}

TEST(Store, ValuesKeepTheirTypesAcrossAReopen) {
  // Whole Values are compared after the reopen, so type counts as well as content. The string with
  // a NUL passes its length, 3, because the plain constructor would stop at the NUL and keep just
  // "a".
  const std::vector<std::pair<std::string, Store::Value>> cases = {
      {"int", 42},
      {"negative", -7},
      {"largest", INT_MAX},
      {"smallest", INT_MIN},
      {"float", 0.1f},
      {"wholeFloat", 3.0f},  // stays a float, not an int
      {"string", std::string("h\xc3\xa9llo\nworld")},
      {"emptyString", std::string()},
      {"withNul", std::string("a\0b", 3)},
      {"floats", std::vector<float>{1.5f, -0.25f, 1e-30f, 3.0f}},
      {"noFloats", std::vector<float>{}},  // stays a list, not an absent key
      {"", 5},                             // the empty key is a key like any other
  };
  test::TempFolder folder;
  const auto file = folder / "save.db";
  {
    Store store(file);
    EXPECT_TRUE(store.persistent());
    for (const auto& [key, value] : cases) store.set(key, value);
    store.commit();
    store.setInt("afterTheLastCommit", 9);  // the destructor's flush takes it too
  }
  Store store(file);
  for (const auto& [key, value] : cases) EXPECT_EQ(valueIn(store, key), value) << "key '" << key << "'";
  EXPECT_EQ(store.getInt("afterTheLastCommit"), 9);
  // The twelve cases have distinct keys, and one key was added after the commit: 13 in all. A
  // stray or doubled row would show here.
  EXPECT_EQ(store.all().size(), cases.size() + 1);
}

TEST(Store, AbsentKeysAndOtherTypesReadAsDefaults) {
  // Without a file the store lives in memory alone, which is enough for testing reads.
  Store store;
  EXPECT_FALSE(store.persistent());
  store.setInt("int", 3);
  store.setFloat("float", 2.5f);
  store.setString("string", "7");
  store.setFloats("floats", {1.0f});
  for (const char* key : {"int", "float", "string", "floats", "absent"}) {
    // A string_view compares text; comparing the two char pointers would compare addresses.
    const std::string_view name = key;
    if (name != "int") {
      EXPECT_EQ(store.getInt(key), 0) << key;
    }
    if (name != "float") {
      EXPECT_EQ(store.getFloat(key), 0.0f) << key;
    }
    // No getter converts: the text "7" does not read as the int 7, nor the int 3 as the float 3.0.
    if (name != "string") {
      EXPECT_EQ(store.getString(key), "") << key;
    }
    if (name != "floats") {
      EXPECT_TRUE(store.getFloats(key).empty()) << key;
    }
  }
  EXPECT_EQ(store.typeOf("int"), Store::Type::Int);
  EXPECT_EQ(store.typeOf("float"), Store::Type::Float);
  EXPECT_EQ(store.typeOf("string"), Store::Type::String);
  EXPECT_EQ(store.typeOf("floats"), Store::Type::Floats);
  EXPECT_EQ(store.typeOf("absent"), Store::Type::None);

  // A write of another type replaces the key's type.
  store.setString("int", "now text");
  EXPECT_EQ(store.getInt("int"), 0);
  EXPECT_EQ(store.getString("int"), "now text");

  const eng::Key<int> gold{"gold"};
  // Adding to an absent key starts from the default: 0 + 5, then 5 + 7 = 12.
  store.add(gold, 5);
  store.add(gold, 7);
  EXPECT_EQ(store.get(gold), 12);
  // A damaged save's huge value stays at the bound instead of wrapping round.
  store.set(gold, std::numeric_limits<int>::max());
  store.add(gold, 25);
  EXPECT_EQ(store.get(gold), std::numeric_limits<int>::max());
  store.set(gold, std::numeric_limits<int>::min());
  // The lower bound holds in the same way when the step is negative.
  store.add(gold, -1);
  EXPECT_EQ(store.get(gold), std::numeric_limits<int>::min());
}

TEST(Store, UnsavedKeysNeverReachTheDisk) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  // The saved flag travels with the Key, so writes through it need no flag of their own; writes by
  // plain name pass it each time.
  const eng::Key<float> stickX{"stickX", /*saved=*/false};
  {
    Store store(file);
    store.set(stickX, 0.5f);
    store.setInt("pressed", 1, /*saved=*/false);
    store.setInt("gold", 10);
    store.setInt("becomesUnsaved", 1);
    store.setInt("becomesSaved", 1, /*saved=*/false);
    // This flush puts a row for "becomesUnsaved" on the disk, so the next write has something to
    // take away.
    ASSERT_TRUE(store.flush());
    store.setInt("becomesUnsaved", 2, /*saved=*/false);  // its row goes
    store.setInt("becomesSaved", 2);                     // a saved write makes it saved again
    for (int frame = 0; frame < 5; ++frame) {
      store.set(stickX, frame * 0.1f);
      store.commit();
    }
    EXPECT_TRUE(store.has(stickX));
  }
  Store store(file);
  EXPECT_FALSE(store.has(stickX));
  EXPECT_FALSE(store.has("pressed"));
  EXPECT_FALSE(store.has("becomesUnsaved"));
  EXPECT_EQ(store.getInt("becomesSaved"), 2);
  EXPECT_EQ(store.getInt("gold"), 10);
}

TEST(Store, RemovalsAndClearingReachTheDisk) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  {
    Store store(file);
    for (const char* key : {"a", "b", "c", "d"}) store.setInt(key, 1);
    // Rows for all four keys must be on the disk first; otherwise the removals below would merely
    // cancel writes that were still waiting.
    ASSERT_TRUE(store.flush());
    store.remove("a");
    store.set("b", Store::Value{});  // an empty value removes too
    store.remove("c");
    store.setInt("c", 3);  // removed and set again within one commit
  }
  {
    Store store(file);
    EXPECT_FALSE(store.has("a"));
    EXPECT_FALSE(store.has("b"));
    EXPECT_EQ(store.getInt("c"), 3);
    EXPECT_EQ(store.getInt("d"), 1);
    // clear() and the write after it go out together when the block ends. The order must hold: "c"
    // and "d" go, while "fresh", set later, stays.
    store.clear();
    store.setString("fresh", "yes");
  }
  Store store(file);
  ASSERT_EQ(store.all().size(), 1u);
  EXPECT_EQ(store.getString("fresh"), "yes");
}

TEST(Store, ASecondCopyOfTheGameIsRefusedByAnyName) {
  namespace fs = std::filesystem;
  test::TempFolder folder;
  const auto file = folder / "save.db";
  { Store made(file); }
  fs::create_symlink(file, folder / "link.db");
  fs::create_hard_link(file, folder / "hard.db");
  fs::create_directory(folder / "sub");
  // The same file by four names: its own path, a symbolic link, a hard link and a detour through
  // "..". Comparing paths as text would miss the last three.
  const fs::path names[] = {file, folder / "link.db", folder / "hard.db", folder / "sub" / ".." / "save.db"};
  {
    Store first(file);
    for (const fs::path& name : names) {
      try {
        Store second(name);
        ADD_FAILURE() << "a second store opened the same file as " << name;
      } catch (const eng::StoreError& error) {
        // The message names the path the caller asked for, not the one the first store opened.
        EXPECT_EQ(std::string(error.what()), "another copy of the game is using " + name.string());
      }
    }
    // The refused attempts must leave the first store's lock and file in working order.
    first.setInt("gold", 1);
  }
  Store again(folder / "hard.db");  // the lock went with the first copy
  EXPECT_EQ(again.getInt("gold"), 1);
}

TEST(Store, FilesThatCannotBeUsedAtAllThrowOneSentence) {
  test::TempFolder folder;
  // The unnamed stream closes at the end of this statement, so the file exists before a case uses
  // it.
  std::ofstream(folder / "plainFile") << "x";
  std::filesystem::create_directory(folder / "aFolder");
  struct Case {
    std::filesystem::path file;
    const char* says;
  };
  const Case cases[] = {
      {folder / "plainFile" / "save.db", "cannot create the folder"},  // a file where a folder must be
      {folder / "aFolder", "cannot use the save"},                     // a folder where the file must be
  };
  for (const Case& c : cases) {
    try {
      Store store(c.file);
      ADD_FAILURE() << c.file << " opened";
    } catch (const eng::StoreError& error) {
      EXPECT_TRUE(test::contains(error.what(), c.says));
      // For the first case the parent is "plainFile" itself, for the second the temporary folder.
      EXPECT_TRUE(test::contains(error.what(), c.file.parent_path().string()));
    }
  }
  // A missing folder is made.
  Store store(folder / "new" / "deeper" / "save.db");
  // Two folder levels were missing, so the store has to create the whole chain, not just the last
  // one.
  store.setInt("gold", 1);
  EXPECT_TRUE(store.flush());
}

}  // namespace
