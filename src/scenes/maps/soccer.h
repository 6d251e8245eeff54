#pragma once
// The soccer map: a little stadium for one against one (or four people), centred where the arena
// maps of the game all lie.
#include "engine/scene/scene.h"

namespace scenes {

void buildSoccer(eng::Scene& scene);

}  // namespace scenes
