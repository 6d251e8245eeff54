#pragma once
// The party board: an island with a diamond loop of tiles, a fork on its far-left side, chests by
// the trophy tiles and the dice of the seats on screen.
#include "engine/scene/scene.h"

namespace scenes {

void buildPartyBoard(eng::Scene& scene);

}  // namespace scenes
