#pragma once
// What the street, run-away and push-race maps wire alike: the hint of how to win, and the
// deaths that the players' hazard sensors report.
#include <string>

#include "scenes/match/match_kit.h"

namespace scenes::maps {

/// The one-line hint "infoGameTrick" at the top of the screen, shown for a while after GO; its
/// text is the key's in the street maps' table.
void addHint(eng::Scene& scene, match::MatchParts& parts, const std::string& key);

/// The players' hazard sensors hand their kills to the ragdoll (traffic, the hurting ball), and
/// the hurting ball's one-time hurt flag is read off the ball.
void wireHazardDeaths(const match::MatchParts& parts);

}  // namespace scenes::maps
