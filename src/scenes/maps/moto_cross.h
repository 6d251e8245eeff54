#pragma once
// The motocross map: a dirt track round a farm, walled with straw bales. Three laps win; a lap
// counts once the bike has passed its six checkpoints in order.
#include "engine/scene/scene.h"
#include "scenes/maps/race_kit.h"

namespace scenes {

/// The dirt track, its bikes and where its gates lie; the tests check its lines of sight.
race::RaceRecipe motoCrossRecipe();
void buildMotoCross(eng::Scene& scene);

}  // namespace scenes
