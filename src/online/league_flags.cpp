/*
 * Names a flag's sprite: the listed "NED" gives "flag_NED", other text gives kUnknownFlag.
 */
#include "common/tournament.h"
#include "online/league_countries.h"

namespace online {

std::string leagueFlagSprite(std::string_view code) {
  if (!isLeagueCode(code)) return std::string(game::tournament::kUnknownFlag);
  return "flag_" + std::string(code);
}

}  // namespace online
