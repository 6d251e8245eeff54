/*
 * Turns the distance and the parting speed of two bodies into one equal and opposite pull along
 * the line between them.
 */
#include "engine/physics/spring_joint.h"

#include <glm/geometric.hpp>

#include "engine/scene/object.h"

namespace eng {

void SpringJoint::connect(RigidBody* body) {
  connectedBody = body ? body->object().getRef<RigidBody>() : Ref<RigidBody>();
  rest_ = -1;
}

void SpringJoint::fixedUpdate() {
  RigidBody* other = connectedBody.get();
  RigidBody* own = object().get<RigidBody>();
  if (!other || !own || !other->object().activeInHierarchy()) return;
  const glm::vec3 apart = own->position() - other->position();
  const float length = glm::length(apart);
  if (rest_ < 0) rest_ = length;
  // Tied at 3 and now 5 apart with tolerance 0.5, stretch is 1.5, so spring 10 pulls with 15
  // before damping.
  const float stretch = length - rest_ - tolerance;
  if (stretch <= 0 || length < 1e-5f) return;
  const glm::vec3 along = apart / length;
  const float closing = glm::dot(own->velocity() - other->velocity(), along);
  const float pull = spring * stretch + damper * closing;
  // A fast approach makes closing negative enough to outweigh the stretch; the spring then goes
  // slack.
  if (pull <= 0) return;
  if (!own->isKinematic()) own->addForce(-along * pull);
  if (!other->isKinematic()) other->addForce(along * pull);
}

}  // namespace eng
