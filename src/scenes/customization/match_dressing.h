#pragma once
// What a match scene needs to dress its figures: the hat templates and the two components on
// "_Scene" that put the hats on the heads and the jerseys on the podium.
#include <string_view>

#include "engine/scene/scene.h"

namespace scenes::customization {

/// Adds the dressing components to the match controller's object `host`: the podium's jerseys, and
/// with `ragdollHats` the ragdolls' hat placer and its templates (far below the map, hidden once
/// the hats are on).
void addMatchDressing(eng::Scene& scene, eng::Object& host, bool ragdollHats = true);

/// The older types' hats: the placer whose table serves `gameType` on `host`, and its twenty
/// templates tagged "Hats_" (a stand-in first), parked far below the map, each at `neckScale`,
/// the world scale of the characters' neck joints. Nothing for a type that no table serves.
void addNeckHats(eng::Scene& scene, eng::Object& host, std::string_view gameType, float neckScale);

}  // namespace scenes::customization
