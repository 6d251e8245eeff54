#pragma once
// How the stand-in reads what a request names. The game server's addresses carry their parameters
// after the action word, each as "&key=value", with no "?"; the league's and the promotion's use a
// query after "?"; the league's score report is a form. Each is split at "&" and "=" before its
// values are percent-decoded, so that an "&" inside a nickname (sent as %26) stays inside it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game_server {

/// The pieces of a query, a form or the tail of a game-server address, in the order they came; a
/// piece without "=" is a key with an empty value (the league's request word).
class Params {
 public:
  using Pair = std::pair<std::string, std::string>;
  Params() = default;
  explicit Params(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}
  /// The first value under `key`, if the key came.
  std::optional<std::string_view> find(std::string_view key) const;
  /// The first piece's key: the league's request word.
  std::string_view first() const { return pairs_.empty() ? std::string_view() : pairs_.front().first; }

 private:
  std::vector<Pair> pairs_;
};

/// `text` with every "%" and two hexadecimal digits turned into that byte (and "+" into a blank
/// where `plusIsBlank`, as in a form); none for a "%" not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text, bool plusIsBlank = false);

/// `text` cut at every "&", each piece at its first "=", then decoded; empty pieces are skipped.
/// None when a piece does not decode.
std::optional<Params> splitPieces(std::string_view text, bool plusIsBlank = false);

}  // namespace game_server
