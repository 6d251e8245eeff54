/*
 * Finds the collider under a screen pixel by casting the camera's ray through the physics world,
 * and finds nothing when the scene has no such world.
 */
#include "engine/physics/pick.h"

#include "engine/render/components.h"
#include "engine/scene/scene.h"

namespace eng {

std::optional<RayHit> pickAt(Scene& scene, const Camera& camera, glm::vec2 pixel, glm::vec2 screen,
                             LayerMask mask, float maxDistance) {
  PhysicsWorld* world = scene.services().physics;
  if (!world) return std::nullopt;
  const Ray ray = camera.screenPointToRay(pixel, screen);
  return world->raycast(ray.origin, ray.direction, maxDistance, mask);
}

}  // namespace eng
