/*
 * Checks which data, config and asset folders the game picks, by pointing environment variables
 * into a temporary folder and comparing paths. The guard is declared after the folder, so the
 * variables are put back before the folder object goes away.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include "env_guard.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(Paths, FoldersFollowTheXdgSettingsAndFallBackToHome) {
  test::TempFolder folder;
  test::EnvGuard env;
  // Set before the first lookup, so the fallbacks under home land in the temporary folder and not
  // in the real one.
  env.set("HOME", (folder / "home").string());

  env.set("XDG_DATA_HOME", (folder / "data").string());
  env.set("XDG_CONFIG_HOME", (folder / "config").string());
  EXPECT_EQ(eng::dataFolder(), folder / "data" / "ormalune");
  EXPECT_TRUE(fs::is_directory(folder / "data" / "ormalune"));  // made on demand
  EXPECT_EQ(eng::configFolder(), folder / "config" / "ormalune");

  // Unset, or relative (which the XDG rules say to ignore): the folders under home.
  for (const std::optional<std::string>& setting :
       {std::optional<std::string>(), std::optional<std::string>("rel")}) {
    // Setting a variable again is fine: the guard undoes its changes in reverse, so the value from
    // before the test comes back last.
    env.set("XDG_DATA_HOME", setting);
    env.set("XDG_CONFIG_HOME", setting);
    EXPECT_EQ(eng::dataFolder(), folder / "home" / ".local/share/ormalune");
    EXPECT_EQ(eng::configFolder(), folder / "home" / ".config/ormalune");
  }
  EXPECT_TRUE(fs::is_directory(folder / "home" / ".local/share/ormalune"));
}

TEST(Paths, AnInstalledShareFolderWinsOverTheSourceTree) {
  test::TempFolder folder;
  test::EnvGuard env;
  // A value from the surrounding environment would win over both folders compared below.
  env.set("ORMALUNE_ASSETS", std::nullopt);
  // This file is not created; its path is enough to lead from prefix/bin to prefix/share/ormalune.
  const fs::path executable = folder / "prefix" / "bin" / "ormalune";

  // Not installed: the build-time source tree's assets, wherever the working directory is.
  const fs::path fromSource = eng::assetFolderFor(executable);
  EXPECT_TRUE(fromSource.is_absolute());
  EXPECT_TRUE(fs::exists(fromSource / "ormalune.desktop")) << fromSource;

  fs::create_directories(folder / "prefix" / "share" / "ormalune");
  EXPECT_EQ(eng::assetFolderFor(executable), folder / "prefix" / "share" / "ormalune");

  // The folder "mine" is not created either: the variable wins without it having to exist.
  env.set("ORMALUNE_ASSETS", (folder / "mine").string());
  EXPECT_EQ(eng::assetFolderFor(executable), folder / "mine");
  EXPECT_EQ(eng::assetFolder(), folder / "mine");
}

}  // namespace
