#pragma once
// Counting and cutting UTF-8 text by code points, for limits that people see as letters.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

/// Code points in `text`; a stray continuation byte counts as one.
std::size_t length(std::string_view text);
/// The first `count` code points of `text`, never splitting one.
std::string_view prefix(std::string_view text, std::size_t count);
/// Removes the last code point (a no-op on empty text).
void eraseLast(std::string& text);
/// Drops control characters (new lines, tabs, escapes) that a one-line field does not hold, and
/// the bidirectional controls that printable() drops.
std::string withoutControls(std::string_view text);
/// What can be drawn of any text, a stored name too: control characters other than the new line
/// go (a NUL among them), and so do the bidirectional embeddings, overrides and isolates, which
/// would turn the letters around them; a broken sequence becomes U+FFFD.
std::string printable(std::string_view text);

}  // namespace eng::utf8
