#pragma once
// The street map's scenery (street_city.cpp).
#include "engine/scene/scene.h"
#include "scenes/kit/props.h"

namespace scenes::street {

/// The road, pavements, houses, tunnel, street furniture, the crossing's ends and the floor.
void buildCity(eng::Scene& scene, props::PropKit& kit);

}  // namespace scenes::street
