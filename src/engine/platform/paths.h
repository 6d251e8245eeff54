#pragma once
// Where things live: saves under the XDG data folder, settings under the XDG config folder, and the
// game's read-only assets wherever the game was installed or built.
#include <filesystem>

namespace eng {

/// $XDG_DATA_HOME/ormalune (default ~/.local/share/ormalune), created on demand.
std::filesystem::path dataFolder();
/// $XDG_CONFIG_HOME/ormalune (default ~/.config/ormalune).
std::filesystem::path configFolder();
/// The assets folder, as an absolute path: $ORMALUNE_ASSETS when set; else the first folder that
/// exists of <executable's folder>/../share/ormalune (installed), the source tree's assets (a
/// build), the configured install folder; else ./assets. Any working directory will do.
std::filesystem::path assetFolder();
/// The same as seen from an executable at `executable` (assetFolder() asks for the running one).
std::filesystem::path assetFolderFor(const std::filesystem::path& executable);

}  // namespace eng
