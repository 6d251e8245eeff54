/*
 * Converts between store values and SQLite columns. readValue() picks the type from the column's
 * storage class and returns an empty value for what the store cannot hold; bindValue() does the
 * reverse for writing. Float lists travel as blobs of four bytes per number with the lowest byte
 * first, so the file does not depend on the machine's byte order.
 */
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/detail/store_values.h"

namespace eng::detail {

namespace {

std::string floatBytes(const std::vector<float>& values) {
  std::string bytes(values.size() * 4, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto bits = std::bit_cast<std::uint32_t>(values[i]);
    // 1.0f has the bits 0x3F800000 and becomes the bytes 00 00 80 3F. floatsFrom() must keep to
    // the same order, or existing lists would read as other numbers.
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<char>((bits >> (8 * b)) & 0xff);
  }
  return bytes;
}

std::vector<float> floatsFrom(const unsigned char* bytes, std::size_t size) {
  std::vector<float> values(size / 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    // The bytes are unsigned and widened before the shift, so 0x80 stays 128 and is not
    // sign-extended over the higher bits.
    for (int b = 0; b < 4; ++b) bits |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
    values[i] = std::bit_cast<float>(bits);
  }
  return values;
}

}  // namespace

Store::Value readValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // SQLite integers have 64 bits. 2147483648 is one above the int range and reads as empty
      // instead of wrapping to a negative number.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      // Tested as a double, before the cast: 1e39 is finite there but beyond the float range.
      if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return {};
      return static_cast<float>(value);
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length comes from SQLite, so a zero byte inside the text does not cut it short.
      return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
      // A blob of 10 bytes would be two floats and a half; it is refused whole instead of losing
      // its tail.
      if (size % 4 != 0) return {};
      return size == 0 ? std::vector<float>{} : floatsFrom(bytes, size);
    }
    default:
      return {};
  }
}

int bindValue(sqlite3_stmt* statement, int index, const Store::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
  if (const float* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (const auto* floats = std::get_if<std::vector<float>>(&value)) {
    // A zero-length blob, not NULL: an empty list stays a list.
    if (floats->empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    const std::string bytes = floatBytes(*floats);
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because bytes is gone when
    // this function returns, before the statement is stepped.
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  }
  return sqlite3_bind_null(statement, index);
}

}  // namespace eng::detail
