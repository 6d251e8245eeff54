// The gold counter, the level bar and the templates of the flying coins and XP.
#include "scenes/match/match_kit.h"

namespace scenes::match {

void buildRewardCounters(eng::Scene& /*scene*/, MatchParts& /*parts*/) {}

}  // namespace scenes::match
