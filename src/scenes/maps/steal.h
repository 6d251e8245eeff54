#pragma once
// The steal map: a bank's back yard with the vault's cash stacked in the middle and a drop zone
// in each colour's corner. Grab bundles and bring them to your zone; each one counts.
#include "engine/scene/scene.h"

namespace scenes {

void buildSteal(eng::Scene& scene);

}  // namespace scenes
