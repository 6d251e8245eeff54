#pragma once
// The hash that every game-server request carries. The client and the server share its window's
// start (a setting of the deployment): H(s) is the 32 characters from that start of the MD5 of s
// followed by the MD5 of s reversed.
#include <string>
#include <string_view>

namespace online {

/// The hash window's starts that leave 32 characters: 0 to 32.
inline constexpr int kHashWindowLast = 32;

/// 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
std::string ComputeHash(std::string_view s);

/// H(s) for a window starting at `windowStart`, clamped to 0..32.
std::string requestHash(std::string_view s, int windowStart);

}  // namespace online
