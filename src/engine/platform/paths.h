#pragma once
// Where things live: saves under the XDG data folder, settings under the XDG config folder, and the
// game's read-only assets wherever the game was installed or built.
#include <filesystem>

namespace eng {

/// $XDG_DATA_HOME/ormalune (default ~/.local/share/ormalune), created on demand.
std::filesystem::path dataFolder();
/// $XDG_CONFIG_HOME/ormalune (default ~/.config/ormalune).
std::filesystem::path configFolder();
/// The assets folder: beside the executable in a build, or the installed share folder.
std::filesystem::path assetFolder();

}  // namespace eng
