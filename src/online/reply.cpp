/*
 * Wraps parsed JSON in a cursor: each [] step returns a new ReplyValue that shares the parsed
 * root, points at the inner value and carries a longer path. A failed check throws with that path,
 * so the message tells which member of the reply was wrong.
 */
#include "online/reply.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace online {

std::optional<ReplyValue> ReplyValue::parse(std::string_view body) {
  nlohmann::json value = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return ReplyValue(std::move(value));
}

// root_ is declared before value_ and so is already set when value_ takes its pointer.
ReplyValue::ReplyValue(nlohmann::json value)
    : root_(std::make_shared<const nlohmann::json>(std::move(value))), value_(root_.get()) {}

// Holding the root keeps `value` valid after the ReplyValue it was reached from is gone.
ReplyValue::ReplyValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value,
                       std::string path)
    : root_(std::move(root)), value_(value), path_(std::move(path)) {}

void ReplyValue::fail(std::string_view what) const {
  throw BadReply(fmt::format("the reply's {} {}", path_.empty() ? std::string("body") : path_, what));
}

ReplyValue ReplyValue::operator[](std::string_view key) const {
  if (!value_->is_object()) fail("is not an object");
  const auto found = value_->find(key);
  std::string path = path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
  // The temporary carries the longer path, so the message names the absent member, such as
  // "user.name", and not its parent. fail never returns, so the moved path is not used again
  // below.
  if (found == value_->end()) ReplyValue(root_, value_, std::move(path)).fail("is missing");
  return ReplyValue(root_, &*found, std::move(path));
}

ReplyValue ReplyValue::operator[](std::size_t index) const {
  if (!value_->is_array()) fail("is not a list");
  std::string path = fmt::format("{}[{}]", path_, index);
  if (index >= value_->size()) ReplyValue(root_, value_, std::move(path)).fail("is missing");
  return ReplyValue(root_, &(*value_)[index], std::move(path));
}

std::size_t ReplyValue::size() const {
  if (!value_->is_array()) fail("is not a list");
  return value_->size();
}

// Does not throw on a value that is no object; it answers false.
bool ReplyValue::has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

std::string ReplyValue::text() const {
  if (value_->is_string()) return value_->get<std::string>();
  if (value_->is_number()) return value_->dump();
  fail("is neither text nor a number");
}

int ReplyValue::integer() const {
  // A number with a point is not an integer, even 1.0: the server sends integers as integers.
  constexpr auto kLargest = std::int64_t(std::numeric_limits<int>::max());
  // Unsigned values are tested in their own type first: read as a signed 64-bit number,
  // 18446744073709551615 would become -1 and pass the range test.
  if (value_->is_number_unsigned()) {
    if (value_->get<std::uint64_t>() > std::uint64_t(kLargest)) fail("is out of range");
    return int(value_->get<std::uint64_t>());
  }
  if (!value_->is_number_integer()) fail("is not an integer");
  const auto wide = value_->get<std::int64_t>();
  if (wide < std::numeric_limits<int>::min() || wide > kLargest) fail("is out of range");
  return int(wide);
}

int ReplyValue::parsedInteger() const {
  const std::string digits = text();
  int parsed = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
  // from_chars stops at the first character that does not fit, so "12a" and "1.5" leave stop short
  // of end and fail; "-7" reads as -7, and a value too large for int sets error.
  if (digits.empty() || error != std::errc() || stop != end) fail("is not a whole number");
  return parsed;
}

}  // namespace online
