#pragma once
// The tanks map: an army training ground of churned dirt among pine hills. Everyone drives a
// little tank with three lives; barrel stacks burst under fire, concrete traps do not. The last
// one standing wins.
#include "engine/scene/scene.h"

namespace scenes {

void buildTanks(eng::Scene& scene);

}  // namespace scenes
