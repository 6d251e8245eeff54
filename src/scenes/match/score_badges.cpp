// The score badges along the top and the scorer's banner.
#include "scenes/match/match_kit.h"

namespace scenes::match {

void buildScoreBadges(eng::Scene& /*scene*/, MatchParts& /*parts*/) {}

}  // namespace scenes::match
