// Poses for drawing between fixed steps: each dynamic body is drawn part of the way through its
// last step, so motion stays smooth when a step comes only every few frames (slow motion).
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

glm::mat4 matrixOf(glm::vec3 position, glm::quat rotation) {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
}

}  // namespace

void PhysicsWorld::updateDrawPoses(float alpha) {
  using physics::toGlm;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  for (RigidBody::Impl* body : impl_->bodies) {
    Object& object = body->owner.object();
    const bool stepped = body->drawReady && body->dynamic() && object.transformVersion() == body->drawVersion;
    if (!stepped || alpha == 1) {
      object.setDisplayCorrection(std::nullopt);
      continue;
    }
    // The centre of mass moves on a straight line and turns on the shortest arc; the correction
    // from its current frame to the drawn one is the same for the object and all below it.
    const glm::vec3 from = toGlm(body->drawFrom.getOrigin()), to = toGlm(body->drawTo.getOrigin());
    const glm::quat toRotation = toGlm(body->drawTo.getRotation());
    const glm::vec3 position = from * (1 - alpha) + to * alpha;
    const glm::quat rotation = glm::slerp(toGlm(body->drawFrom.getRotation()), toRotation, alpha);
    const glm::mat4 inverseCurrent =
        glm::mat4_cast(glm::conjugate(toRotation)) * glm::translate(glm::mat4(1), -to);
    object.setDisplayCorrection(matrixOf(position, rotation) * inverseCurrent);
  }
}

}  // namespace eng
