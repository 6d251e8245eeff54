#pragma once
// What the combat and tanks maps share: one walled arena floor, cover that stops or breaks under
// bullets, the match recipe, the hint, and the guns (or small tanks) that every player carries
// with their lives and ammunition shown over the head. Each map dresses the arena as its own place.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "scenes/match/match_kit.h"

namespace scenes::guns {

/// The middle of the floor's top; a standing pelvis is 1.75 above it.
inline constexpr glm::vec3 kCentre{-38, 4.94f, 85.5f};
inline constexpr glm::vec2 kHalf{20, 10.5f};  // the floor's half-size along x and z
inline constexpr float kWallHeight = 10;      // the unseen walls, higher than any bullet flies

/// A point on the floor, from its middle.
constexpr glm::vec3 onFloor(float x, float z) { return {kCentre.x + x, kCentre.y, kCentre.z + z}; }

/// The floor's body "Ground" (out to the horizon, so that a bullet that leaves the arena ends) and
/// the four unseen walls, named as the bullets know them.
void buildArenaBody(eng::Scene& scene);

/// Cover on the floor: a breakable piece goes with the first bullet that strikes it.
eng::Object& placeCover(eng::Scene& scene, eng::MeshPtr mesh, glm::vec3 at, float yaw, bool breakable);

/// The match of either map: 90 steps, the four in the corners, the camera over the +z side.
match::MatchRecipe arenaRecipe();

/// The one-line hint that shows after GO, by its text key.
void addHint(eng::Scene& scene, const match::MatchParts& parts, const std::string& key);

/// Hands every player its gun: a blaster, or a small tank around the waist in tank mode.
void armPlayers(eng::Scene& scene, const match::MatchParts& parts, bool tankMode);

}  // namespace scenes::guns
