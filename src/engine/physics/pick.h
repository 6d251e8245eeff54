#pragma once
// What a touch points at in the world: a ray from a camera through a screen pixel.
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/physics_world.h"

namespace eng {

class Camera;
class Scene;

/// The nearest solid collider under `pixel` (from the top left of a `screen`-sized window) seen
/// by `camera`, or none. Needs the scene's physics world.
std::optional<RayHit> pickAt(Scene& scene, const Camera& camera, glm::vec2 pixel, glm::vec2 screen,
                             LayerMask mask = kAllLayers, float maxDistance = 1000);

}  // namespace eng
