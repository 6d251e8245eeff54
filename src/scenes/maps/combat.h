#pragma once
// The combat map: a sandy courtyard inside a desert fort. Everyone carries a blaster and has
// three lives; crates break under fire, stone blocks do not. The last one standing wins.
#include "engine/scene/scene.h"

namespace scenes {

void buildCombat(eng::Scene& scene);

}  // namespace scenes
