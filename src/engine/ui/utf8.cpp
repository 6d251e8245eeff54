#include "engine/ui/utf8.h"

namespace eng::utf8 {
namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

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
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    out += c;
  }
  return out;
}

}  // namespace eng::utf8
