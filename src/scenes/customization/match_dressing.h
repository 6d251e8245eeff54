#pragma once
// What a match scene needs to dress its figures: the hat templates and the two components on
// "_Scene" that put the hats on the heads and the jerseys on the podium.
#include "engine/scene/scene.h"

namespace scenes::customization {

/// Adds the hat templates (far below the map, hidden once the hats are on) and the dressing
/// components to the match controller's object `host`.
void addMatchDressing(eng::Scene& scene, eng::Object& host);

}  // namespace scenes::customization
