#pragma once
// The board screen's thirteen texts in the ten languages that have their own set, chosen by the
// device's language in code; every other language keeps the texts the scene set.
#include <string_view>

namespace game {

struct BoardWords {
  std::string_view title, goal, keyHint;  // the start panel's three lines
  std::string_view turn, winner;
  std::string_view notEnoughKeys, moreKeysNeeded;
  std::string_view keyReward, trophyEarned, rollAgain, death;
  std::string_view miniGameTitle, miniGameHint;
};

/// The set of `language` ("pt-BR" reads Portuguese), or null for a language without one.
const BoardWords* boardWords(std::string_view language);

}  // namespace game
