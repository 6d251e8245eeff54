/*
 * Adds joints to the physics world and removes them, using the link's world pointer to skip
 * needless calls, and measures anchors from a body's centre of mass.
 */
#include "engine/physics/detail/joint_impl.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng::physics {

void registerJoint(Component& joint, JointLink& link) {
  if (link.world) return;
  if (PhysicsWorld* world = joint.scene().services().physics) world->impl().addJoint(link);
}

void unregisterJoint(JointLink& link) {
  if (link.world) link.world->removeJoint(link);
}

glm::vec3 offsetFromCentre(const Object& object, glm::vec3 localPoint, const RigidBody::Impl& body) {
  const glm::vec3 arm = object.transformPoint(localPoint) - object.position();
  // Only the rotation is undone, so any scale from transformPoint stays in.
  return glm::inverse(object.rotation()) * arm - body.centreOfMass;
}

}  // namespace eng::physics
