#pragma once
// Message digests of byte strings, as lower-case hexadecimal text.
#include <string>
#include <string_view>

namespace eng {

/// The MD5 digest of the bytes: 32 lower-case hexadecimal digits, most significant first.
std::string md5Hex(std::string_view bytes);

}  // namespace eng
