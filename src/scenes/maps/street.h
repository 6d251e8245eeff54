#pragma once
#include "engine/scene/scene.h"

namespace scenes {

/// "_234Players_Map_9_Street": cross six lanes of traffic and reach the bus first.
void buildStreet(eng::Scene& scene);

}  // namespace scenes
