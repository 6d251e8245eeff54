#pragma once
// What the older monster-truck arenas share: the truck of each slot (the kit's monster truck in
// its colour, with its driver, its turning wheels and their dust, its engine loop and the model
// that a chainsaw leaves as a wreck), the yard recipe that seats the four in it, the walled floor
// with its boundary volume, and the chainsaws.
#include <string_view>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/older/arena_yard.h"

namespace game {
class MonsterTruckController;
}

namespace scenes::older {

/// The yard of either arena: four trucks steered by the sticks, no scores, the end at time-out
/// (nothing scores, so a draw); the scene sets the starts and the camera.
YardRecipe truckYardRecipe(std::string_view gameType, std::string_view endWord);

/// How an arena's sky, floor and walls look.
struct ArenaLook {
  palette::SkyPreset sky;
  glm::vec4 floor{}, floorDark{};  // the dirt, and its ruts
  glm::vec4 wallA{}, wallB{};      // alternate wall blocks
};

/// The sky with its clouds, the floor inside walls named "collider_" (`half` their inner
/// half-size), "ColSphere", the volume round all of it that a truck leaves only over a wall, and
/// the trucks' shared sound source.
void buildTruckArena(eng::Scene& scene, props::PropKit& kit, glm::vec2 half, const ArenaLook& look);

/// A running chainsaw, solid, named "Chainsaw", its bar along `yaw`.
eng::Object& buildChainsaw(eng::Scene& scene, glm::vec3 at, float yaw);

}  // namespace scenes::older
