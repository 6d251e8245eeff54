/*
 * Turns the parameter text of addresses and forms into pairs: splitPieces cuts it, sends both
 * halves of a piece through percentDecoded and hands the result to a Params, which find searches
 * in arrival order. One half that does not decode fails the whole text, so a caller gets all the
 * pairs or none.
 */
#include "game_server/address.h"

namespace game_server {

std::optional<std::string_view> Params::find(std::string_view key) const {
  for (const Pair& pair : pairs_) {
    if (pair.first == key) return pair.second;
  }
  return std::nullopt;
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> percentDecoded(std::string_view text, bool plusIsBlank) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 refuses it, while
      // "%41" passes and becomes 4 * 16 + 1 = 65, "A".
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = hexDigit(text[i + 1]);
      const int low = hexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(plusIsBlank && c == '+' ? ' ' : c);
    }
  }
  return out;
}

std::optional<Params> splitPieces(std::string_view text, bool plusIsBlank) {
  std::vector<Params::Pair> pairs;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view piece = text.substr(0, amp);
    // After the last piece the rest must become empty to end the loop; npos + 1 would wrap to 0
    // and take the same text again.
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (piece.empty()) continue;
    const std::size_t equals = piece.find('=');
    auto key = percentDecoded(piece.substr(0, equals), plusIsBlank);
    auto value = equals == std::string_view::npos ? std::optional<std::string>(std::string())
                                                  : percentDecoded(piece.substr(equals + 1), plusIsBlank);
    if (!key || !value) return std::nullopt;
    pairs.emplace_back(std::move(*key), std::move(*value));
  }
  return Params(std::move(pairs));
}

}  // namespace game_server
