// The pause panel and its buttons, and the tournament's leave confirmation.
#include "scenes/match/match_kit.h"

namespace scenes::match {

void buildPausePanel(eng::Scene& /*scene*/, MatchParts& /*parts*/) {}

}  // namespace scenes::match
