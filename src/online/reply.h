#pragma once
// A parsed game-server reply, read strictly: a member that is missing or of another JSON type
// throws BadReply, which ends the handler that read it (and nothing else).
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace online {

struct BadReply : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value inside a reply; copies share the parsed reply.
class ReplyValue {
 public:
  /// Parses `body`; nullopt for text that is not JSON.
  static std::optional<ReplyValue> parse(std::string_view body);
  explicit ReplyValue(nlohmann::json value);

  /// A member of an object.
  ReplyValue operator[](std::string_view key) const;
  /// An entry of an array.
  ReplyValue operator[](std::size_t index) const;
  /// The entries of an array.
  std::size_t size() const;
  /// A JSON string as it is, a number in decimal.
  std::string text() const;
  /// A JSON integer that fits 32 bits.
  int integer() const;
  /// The text form read as a decimal integer: a JSON integer or a string of digits.
  int parsedInteger() const;
  bool has(std::string_view key) const;
  const nlohmann::json& json() const { return *value_; }
  const std::string& path() const { return path_; }

 private:
  ReplyValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string path);
  [[noreturn]] void fail(std::string_view what) const;
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace online
