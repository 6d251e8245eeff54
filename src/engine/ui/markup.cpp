/*
 * Splits marked text into plain bytes and coloured spans in one pass, with a stack of open
 * colours. A span is written when the colour is about to change and at the end of the text.
 * "[FF0000]a[00FF00]b[-]c" gives "abc": red over 0 to 1, green over 1 to 2, red over 2 to 3.
 */
#include "engine/ui/markup.h"

#include <optional>

namespace eng {
namespace {

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

/// "RRGGBB" or "RRGGBBAA" as a colour; anything else is not a colour tag.
std::optional<glm::vec4> colourTag(std::string_view body) {
  if (body.size() != 6 && body.size() != 8) return std::nullopt;
  glm::vec4 colour{1};
  for (std::size_t i = 0; i < body.size(); i += 2) {
    const auto high = hexDigit(body[i]), low = hexDigit(body[i + 1]);
    if (!high || !low) return std::nullopt;
    // Each pair fills one channel, "80" giving 128 / 255 or about 0.5; with six digits alpha keeps
    // its 1.
    colour[static_cast<int>(i / 2)] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return colour;
}

}  // namespace

MarkedText parseMarkup(std::string_view text, bool markup) {
  MarkedText out;
  if (!markup) {
    out.plain = std::string(text);
    return out;
  }
  std::vector<glm::vec4> stack;  // open colours, innermost last
  std::size_t spanStart = 0;
  auto closeSpan = [&] {
    // Uses the innermost colour, so it must run before the stack changes; empty stretches leave no
    // span.
    if (!stack.empty() && out.plain.size() > spanStart)
      out.spans.push_back({spanStart, out.plain.size(), stack.back()});
    spanStart = out.plain.size();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      const std::size_t close = text.find(']', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view body = text.substr(i + 1, close - i - 1);
        if (body == "-") {
          closeSpan();
          if (!stack.empty()) stack.pop_back();
          i = close + 1;
          continue;
        }
        if (auto colour = colourTag(body)) {
          closeSpan();
          stack.push_back(*colour);
          i = close + 1;
          continue;
        }
      }
    }
    out.plain += text[i++];
  }
  closeSpan();
  return out;
}

}  // namespace eng
