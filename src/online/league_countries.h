#pragma once
// The world-cup league's 48 countries by name and three-letter code, the code also naming the
// country's flag. The tournament's sixteen are among them. A code from the league server is taken
// only when it is one of these: it names a sprite, and nothing else.
#include <span>
#include <string>
#include <string_view>

namespace online {

struct LeagueCountry {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::size_t kLeagueCountries = 48;

/// The 48, the tournament's sixteen first in their own order.
std::span<const LeagueCountry> leagueCountries();

/// Three capital letters that name one of the 48.
bool isLeagueCode(std::string_view code);

/// The sprite of a country's flag; the plain flag for a text that is not a league code.
std::string leagueFlagSprite(std::string_view code);

}  // namespace online
