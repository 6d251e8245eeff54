#pragma once
// The match's short word tables by device language: one row a language, looked up by the code's
// language part, so that "pt-BR" and "pt_BR" read Portuguese.
#include <span>
#include <string_view>

namespace game::match {

template <typename Words>
struct LanguageWords {
  std::string_view language;
  Words words;
};

/// The row of `language`, or null for a language without one.
template <typename Words>
const Words* wordsFor(std::span<const LanguageWords<Words>> table, std::string_view language) {
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  for (const LanguageWords<Words>& row : table)
    if (row.language == base) return &row.words;
  return nullptr;
}

}  // namespace game::match
