#include "online/request_hash.h"

#include <algorithm>

#include "engine/platform/digest.h"

namespace online {

std::string ComputeHash(std::string_view s) { return eng::md5Hex(s); }

namespace {

// The text's characters in reverse order, each kept whole (a UTF-8 sequence is not split).
std::string reversedCharacters(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t end = s.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    out.append(s.substr(start, end - start));
    end = start;
  }
  return out;
}

}  // namespace

std::string requestHash(std::string_view s, int windowStart) {
  const std::string reversed = reversedCharacters(s);
  const std::string both = ComputeHash(s) + ComputeHash(reversed);
  return both.substr(std::size_t(std::clamp(windowStart, 0, kHashWindowLast)), 32);
}

}  // namespace online
