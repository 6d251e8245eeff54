#pragma once
// The run-away map: the sandy courtyard of a desert fort, swept by its cannons. A ball that hits
// a player knocks it out for good; the last one standing wins.
#include "engine/scene/scene.h"

namespace scenes {

void buildRunAway(eng::Scene& scene);

}  // namespace scenes
