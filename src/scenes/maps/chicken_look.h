#pragma once
// A hen: a round white body that takes its catcher's colour, a head with a comb, beak and eyes,
// wings that flap and legs that step, all posed by its animator from the game's four bools.
#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace game {
class ChickenController;
}

namespace scenes::carry {

/// The body's half height: the hen's centre stands this high over the floor.
inline constexpr float kHenCentreHeight = 0.75f;

/// The hen's look alone, "ChickenModel_" under `parent` (its centre at the parent's origin), with
/// its body "ChickenModel_/ChickenMesh", head, wings and legs: what a hen's animator poses.
eng::Object& buildHenModel(eng::Scene& scene, eng::Object& parent);

/// A hen "Chicken_" tagged "Chickens_" on the item layer, standing on `feet`, its rules added
/// (an item, with its idle routine) and its colours by catcher set.
game::ChickenController& buildHen(eng::Scene& scene, glm::vec3 feet);

}  // namespace scenes::carry
