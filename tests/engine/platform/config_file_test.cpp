/*
 * Writes small JSON files into a temporary folder, loads them through ConfigFile and checks the
 * text each member reads back as, where the default file is looked for, and what each failure
 * says. Each test has a folder of its own and shares only the write helper with the others.
 */
#include "engine/platform/config_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "contains.h"
#include "env_guard.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::ConfigError;
using eng::ConfigFile;

// Makes the parent folders first, since a file stream does not. The unnamed stream closes at the
// end of its statement, so the text is on disk before a load reads it.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(ConfigFile, MembersReadAsText) {
  test::TempFolder folder;
  const auto file = folder / "services.json";
  write(file, R"({"scores": "https://scores.example/api", "port": 8080, "share": 0.25, "ads": true,
                  "off": "", "unset": null})");
  const ConfigFile config = ConfigFile::load(file);
  EXPECT_EQ(config.get("scores"), "https://scores.example/api");
  EXPECT_EQ(config.get("port"), "8080");
  EXPECT_EQ(config.get("share"), "0.25");
  EXPECT_EQ(config.get("ads"), "true");
  EXPECT_EQ(config.get("off"), "");
  EXPECT_EQ(config.get("unset"), "");
  EXPECT_EQ(config.get("absent"), "");
}

TEST(ConfigFile, TheDefaultFileIsOptionalAndRead) {
  test::TempFolder folder;
  test::EnvGuard env;
  // Points the default lookup at the temporary folder, so a config file of the user running the
  // tests plays no part.
  env.set("XDG_CONFIG_HOME", folder.path().string());
  EXPECT_EQ(ConfigFile::load(std::nullopt).get("scores"), "");  // no file: every service off

  write(folder / "ormalune" / "config.json", R"({"scores": "http://127.0.0.1:1"})");
  EXPECT_EQ(ConfigFile::load(std::nullopt).get("scores"), "http://127.0.0.1:1");

  write(folder / "ormalune" / "config.json", "{");  // present and broken is an error, not silence
  EXPECT_THROW(ConfigFile::load(std::nullopt), ConfigError);
}

TEST(ConfigFile, ABrokenFileIsOneErrorNamingItAndWhatIsWrong) {
  test::TempFolder folder;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* says;
  };
  // The truncated text is 11 characters long, so the parser runs out at column 12.
  const Case cases[] = {
      {"missing", nullptr, "no such file"},
      {"empty", "", "parse error"},
      {"truncated", "{\"scores\": ", "line 1, column 12"},
      {"not an object", "[\"https://scores.example\"]", "one JSON object"},
      {"nested object", "{\"scores\": {\"url\": \"x\"}}", "\"scores\" must be a string"},
      {"list value", "{\"ports\": [1, 2]}", "\"ports\" must be a string"},
  };
  for (const Case& c : cases) {
    const auto file = folder / (std::string(c.name) + ".json");
    // A null text skips the write, so the path does not exist when it is loaded.
    if (c.text) write(file, c.text);
    try {
      ConfigFile::load(file);
      // Reached only if load did not throw; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const ConfigError& error) {
      const std::string what = error.what();
      EXPECT_TRUE(test::contains(what, file.string() + ": ")) << c.name;
      EXPECT_TRUE(test::contains(what, c.says)) << c.name;
      EXPECT_TRUE(test::contains(what, "; fix or remove it")) << c.name;
      // The JSON library puts this prefix in its own messages; it must not show through in ours.
      EXPECT_FALSE(test::contains(what, "json.exception")) << c.name;
    }
  }
}

}  // namespace
