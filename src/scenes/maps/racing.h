#pragma once
// The racing map: a kart circuit in the countryside. Three laps win; a lap counts once the car has
// passed its six checkpoints in order.
#include "engine/scene/scene.h"
#include "scenes/maps/race_kit.h"

namespace scenes {

/// The circuit, its karts and where its gates lie; the tests check its lines of sight.
race::RaceRecipe racingRecipe();
void buildRacing(eng::Scene& scene);

}  // namespace scenes
