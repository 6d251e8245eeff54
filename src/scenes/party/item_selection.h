#pragma once
// The party's item selection screen, a scene of its own ("party_item_selection"): nothing in the
// game leads to it yet.
#include "engine/scene/scene.h"

namespace scenes {

void buildItemSelection(eng::Scene& scene);

}  // namespace scenes
