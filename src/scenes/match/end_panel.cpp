// The end panel: the winner's banners and names, the buttons, the gold won.
#include "scenes/match/match_kit.h"

namespace scenes::match {

void buildEndPanel(eng::Scene& /*scene*/, MatchParts& /*parts*/) {}

}  // namespace scenes::match
