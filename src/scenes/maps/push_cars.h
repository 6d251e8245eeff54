#pragma once
// The push race: four lanes on a dirt strip at a country fair. Each player shoves a soap-box
// cart with one button; the first cart over the chequered line wins.
#include "engine/scene/scene.h"

namespace scenes {

void buildPushCars(eng::Scene& scene);

}  // namespace scenes
