#pragma once
// Per-game rules of the match controller, as data: what set-up hides for the absent colours, how
// the timer's end is judged, which maps end when one player is left, and the time-up words.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game::match {

/// What set-up hides on one game type, by the number of people (1 to 3; four hide nothing).
struct HideRow {
  /// Entries of the per-map object table, by people - 1.
  std::array<std::vector<int>, 3> entries;
  /// The courses switch the sticks off for one person only and hide nothing else.
  bool sticksForOnePersonOnly = false;
};

/// The row of a game type; none for the party board and any other value (nothing is hidden).
std::optional<HideRow> hideRowFor(std::string_view gameType);

/// How the time-out judges a match.
enum class TimeOutRule {
  None,       // the timer stops at its last label; the match does not end by time
  Draw,       // the courses, most arenas and the races
  BestScore,  // soccer, chicken and steal: the strictly highest score wins, else a draw
};
TimeOutRule timeOutRuleFor(std::string_view gameType);

/// Combat, tanks, run-away and knock-out end when one player is left alive.
bool endsWhenOneIsLeft(std::string_view gameType);

/// The slots whose scores the time-out compares, by the number of people.
int comparedSlots(int people);

/// "TIME IS UP!" in a language (by its code, a region ignored); none without the words.
std::optional<std::string_view> timeUpWords(std::string_view language);

/// The label that the timer shows at GO for a match length, or none (the scene's text stays).
std::optional<std::string_view> startLabel(int steps);

}  // namespace game::match
