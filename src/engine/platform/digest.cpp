/*
 * Hashes the bytes in one MD5Data call, which also writes the hexadecimal text.
 */
#include "engine/platform/digest.h"

#include <cstdint>

#include <md5.h>

namespace eng {

std::string md5Hex(std::string_view bytes) {
  char text[MD5_DIGEST_STRING_LENGTH];
  MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text);
  // 16 digest bytes make 32 digits; the terminating NUL in the buffer is left out.
  return std::string(text, MD5_DIGEST_LENGTH * 2);
}

}  // namespace eng
