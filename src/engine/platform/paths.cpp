#include "engine/platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

fs::path home() {
  if (const char* value = std::getenv("HOME"); value && *value) return value;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return fs::temp_directory_path();
}

/// An XDG base folder with the game's folder in it. The XDG rules ignore a relative setting.
fs::path xdgFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute()) {
    return fs::path(value) / "ormalune";
  }
  return home() / fallback / "ormalune";
}

}  // namespace

fs::path dataFolder() {
  fs::path folder = xdgFolder("XDG_DATA_HOME", ".local/share");
  // A folder that cannot be made is reported by whoever writes there, with the file's name.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

fs::path configFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

fs::path assetFolderFor(const fs::path& executable) {
  if (const char* value = std::getenv("ORMALUNE_ASSETS"); value && *value) return fs::absolute(value);
  std::vector<fs::path> candidates;
  // Installed: <prefix>/bin/ormalune beside <prefix>/share/ormalune. First, so that the build
  // folders named below never shadow an installed game.
  if (!executable.empty()) {
    candidates.push_back((executable.parent_path() / "../share/ormalune").lexically_normal());
  }
#ifdef ORMALUNE_SOURCE_DIR
  candidates.push_back(fs::path(ORMALUNE_SOURCE_DIR) / "assets");  // run from its build folder
#endif
#ifdef ORMALUNE_ASSET_DIR
  candidates.emplace_back(ORMALUNE_ASSET_DIR);  // an installed executable moved out of its prefix
#endif
  fs::path here = fs::absolute("assets");
  std::error_code error;
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return here;
}

fs::path assetFolder() {
  std::error_code error;
  return assetFolderFor(fs::read_symlink("/proc/self/exe", error));
}

}  // namespace eng
