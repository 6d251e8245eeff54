#pragma once
// What the older tank and ship arenas give each of their players besides the yard's: its look in
// its colour, its barrel with a loaded shell, the muzzle flash, the wreck's effects, and its five
// rounds floating over it.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "scenes/older/arena_yard.h"

namespace game {
class TankBullet;
class TankController;
}  // namespace game

namespace scenes::older {

struct TankLook {
  std::function<eng::MeshPtr(game::Slot)> mesh;
  eng::MeshPtr shadowMesh;  // its plain outline for the sun's map; may be empty
  float scale = 1;
  float lift = 0;       // of the look, so that it stands (or floats) on y = 0
  glm::vec3 barrel{0};  // the barrel, in the player object's frame (it fires along -z)
  float hudHeight = 3;  // the rounds, over the player
  /// Adds the shell's rules (a TankBullet or a WarShipCannon) to the loaded shell.
  std::function<game::TankBullet&(eng::Object&)> addShell;
  std::string shellBlast = "shellBlast";
  std::string tankFiring = "tankFiring";  // the shot
};

void dressTank(eng::Scene& scene, game::TankController& tank, game::Slot slot, const TankLook& look);

/// The yard of either arena: the four in the corners `start` (x, z) from the middle, each barrel
/// towards it; the last one left wins, or "Draw" at time-out; no scores; the camera high over the
/// near side. The scene adds the controller and sets the body's size.
YardRecipe tankYardRecipe(std::string_view gameType, std::string_view endWord, glm::vec2 start,
                          TankLook look);

}  // namespace scenes::older
