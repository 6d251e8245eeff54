#pragma once
// The monster-truck map: one straight run along a canyon rim, with chainsaws by the road and a fall
// on either side. The first truck over the finish wins; a wrecked or fallen truck starts again.
#include "engine/scene/scene.h"
#include "scenes/maps/race_kit.h"

namespace scenes {

/// The canyon road, its trucks and where its gates lie; the tests check its lines of sight.
race::RaceRecipe monsterTrucksRecipe();
void buildMonsterTrucks(eng::Scene& scene);

}  // namespace scenes
