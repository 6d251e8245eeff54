#pragma once
// Texts from the text tables that code fills in, such as "LEVEL 8": the table's text for a key
// with its "{}" replaced by a value.
#include <string>
#include <string_view>

#include "engine/ui/texts.h"

namespace game {

/// The current language's text of `key`, or `fallback` where there are no tables or no such key.
inline std::string textOr(const eng::Texts* texts, std::string_view key, std::string_view fallback) {
  return texts && texts->has(key) ? texts->get(key) : std::string(fallback);
}

/// `text` with its first "{}" replaced by `value`; a text without one is returned as it is.
inline std::string fillIn(std::string text, std::string_view value) {
  if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace game
