#pragma once
// The tournament's stored state and its sixteen countries, shared by the party game's menu and the
// older soccer game: a paid knock-out of four countries, the player's semi-final, the other
// semi-final drawn, then the final. The fixture's looks are in scenes/kit/flags.h.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/store.h"

namespace eng {
class Random;
}

namespace game::tournament {

using eng::Key;

/// The three tournaments, 1 to 3.
inline constexpr int kTournaments = 3;
inline constexpr std::array<int, kTournaments> kRequiredLevel{1, 4, 8};

// A tournament from the fee to the prize; it outlives the menu and the app.
inline constexpr Key<int> is_in_tournament{"is_in_tournament"};      // 1 from the fee to the claim
inline constexpr Key<int> whichTournament{"whichTournament"};        // 1-3, 0 when none
inline constexpr Key<int> CountrySelected{"CountrySelected"};        // 1 once a flag is picked
inline constexpr Key<std::string> currentCountry{"currentCountry"};  // the picked flag's name
inline constexpr Key<int> currentCountry_id{"currentCountry_id"};    // its place in the country list
inline constexpr std::array<Key<int>, 3> oppCountry_id{Key<int>{"oppCountry_id1"}, Key<int>{"oppCountry_id2"},
                                                       Key<int>{"oppCountry_id3"}};
/// 0 before the semi-final, 1 once it was launched, 2 once the final was.
inline constexpr Key<int> tournamentMatchStatus{"tournamentMatchStatus"};
/// The other semi-final's winner: 0 opponent 2, 1 opponent 3.
inline constexpr Key<int> sagAltKazanan{"sagAltKazanan"};
/// Which fixture match the start button launched: 1 the semi-final, 2 the final.
inline constexpr Key<int> tournamentLastClickedGameRow{"tournamentLastClickedGameRow"};
/// The game the cup is played on; the older soccer game enters cups without one.
inline constexpr Key<int> tournament_Game_Id{"tournament_Game_Id"};
inline constexpr Key<std::string> lastSelectedTournamentGameName{"lastSelectedTournamentGameName"};

/// The stored prices of the three tournaments, written by the menu's upgrade step, and the marks
/// of a first win; entry k - 1 belongs to tournament k.
inline constexpr std::array<Key<int>, kTournaments> tournament_Fee{
    Key<int>{"tournament_1_Fee"}, Key<int>{"tournament_2_Fee"}, Key<int>{"tournament_3_Fee"}};
inline constexpr std::array<Key<int>, kTournaments> tournament_WinningAward{
    Key<int>{"tournament_1_WinningAward"}, Key<int>{"tournament_2_WinningAward"},
    Key<int>{"tournament_3_WinningAward"}};
inline constexpr std::array<Key<int>, kTournaments> tournament_RunnerUp{
    Key<int>{"tournament_1_RunnerUp"}, Key<int>{"tournament_2_RunnerUp"}, Key<int>{"tournament_3_RunnerUp"}};
inline constexpr std::array<Key<int>, kTournaments> tournament_completed_1time{
    Key<int>{"tournament_1completed_1time"}, Key<int>{"tournament_2completed_1time"},
    Key<int>{"tournament_3completed_1time"}};
/// Whether `k` names one of the three tournaments.
inline bool isTournament(int k) { return k >= 1 && k <= kTournaments; }

/// `countriesIOC`: the sixteen countries by their three-letter codes, which also name the flags.
std::span<const std::string_view> countries();
/// The place of `name` in the list; the last match wins, none for a name not in it.
std::optional<int> countryIndex(std::string_view name);
/// The country at `index`, or empty for an index off the list (a damaged save).
std::string_view countryAt(int index);

/// The sprite that shows a country's flag; an unknown name (a damaged save) gets a plain white one.
std::string flagSprite(std::string_view country);
inline constexpr std::string_view kUnknownFlag = "flag_unknown";

/// Three opponents drawn uniformly from the sixteen, all different from each other and from
/// `own` (which may lie off the list: then only their difference matters).
std::array<int, 3> drawOpponents(int own, eng::Random& random);

/// What the fixture pays: the winner's prize after a won final, the runner-up's after a lost one,
/// a quarter of the runner-up's after a lost semi-final. None while the cup goes on, or for a
/// tournament number outside 1-3.
enum class Outcome { SemiFinalLost, FinalLost, FinalWon };
std::optional<int> prizeFor(const eng::Store& store, int tournament, Outcome outcome);

/// The whole number a prize label shows in decimal; none for any other text.
std::optional<int> wholeNumber(std::string_view text);

}  // namespace game::tournament
