/*
 * Counts, cuts and cleans UTF-8 text at two levels of strictness. The counting and cutting
 * functions only tell continuation bytes from the rest, so they take broken text without decoding
 * it. printable() decodes each sequence in full and replaces what is malformed, and
 * withoutControls() builds on its result.
 */
#include "engine/ui/utf8.h"

namespace eng::utf8 {
namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The length of the well-formed sequence at `at` and its code point; 0 when it is broken.
std::size_t decode(std::string_view text, std::size_t at, char32_t& point) {
  // Reads a byte at once, so `at` must lie inside the text. `point` may hold a half-built value
  // when 0 is returned.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t size = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0)
    size = 2, point = lead & 0x1F, least = 0x80;
  else if ((lead & 0xF0) == 0xE0)
    size = 3, point = lead & 0x0F, least = 0x800;
  else if ((lead & 0xF8) == 0xF0)
    size = 4, point = lead & 0x07, least = 0x10000;
  else
    return 0;
  // A sequence cut off by the end of the text is broken; testing it here keeps the loop below
  // inside the text.
  if (at + size > text.size()) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!continuation(byte)) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    point = (point << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and points past the last one are no characters.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return size;
}

bool isBidiControl(char32_t point) {
  return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

bool isControl(char32_t point) { return point < 0x20 || point == 0x7F; }

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!continuation(static_cast<unsigned char>(text[i])) || i == 0) ++count;
  return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation(static_cast<unsigned char>(text[i])) && i != 0) continue;
    // The cut falls just before the code point one too many: for 61 C3 A9 62 and a count of 2 it
    // returns the first three bytes.
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

void eraseLast(std::string& text) {
  while (!text.empty()) {
    const bool lead = !continuation(static_cast<unsigned char>(text.back()));
    text.pop_back();
    if (lead) break;
  }
}

std::string withoutControls(std::string_view text) {
  std::string out = printable(text);
  std::erase(out, '\n');
  return out;
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    const std::size_t size = decode(text, at, point);
    if (size == 0) {
      out += kReplacement;
      // Steps over one byte only, so that a good character right after the broken lead is kept. A
      // cut-off E2 82 therefore gives two replacements.
      ++at;
      continue;
    }
    if (!(isControl(point) && point != '\n') && !isBidiControl(point)) out.append(text.substr(at, size));
    at += size;
  }
  return out;
}

}  // namespace eng::utf8
