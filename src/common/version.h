#pragma once
#include <string_view>

namespace game {
/// Shown by --version and in the settings panel.
inline constexpr std::string_view kVersion = "0.1.0";
}  // namespace game
