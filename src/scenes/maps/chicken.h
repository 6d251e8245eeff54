#pragma once
// The chicken map: a farmyard with a pen in each corner. Catch the hens and carry or throw them
// into your own pen; every hen in it counts while it stays there.
#include "engine/scene/scene.h"

namespace scenes {

void buildChicken(eng::Scene& scene);

}  // namespace scenes
