/*
 * Finds a collider's pose relative to its body: placeInObject goes through world space, and
 * placeInBody shifts that result to the centre of mass.
 */
#include "engine/physics/detail/placement.h"

#include "engine/physics/detail/bullet_convert.h"
#include "engine/scene/object.h"

namespace eng::physics {

btTransform placeInObject(const Collider::Impl& collider, const Object& bodyObject) {
  const Object& object = collider.owner.object();
  const glm::quat inverse = glm::inverse(bodyObject.rotation());
  const glm::vec3 centre = object.transformPoint(collider.owner.centre());
  // Only position and rotation are undone, so the body object's scale stays in the offset.
  return toBt(inverse * (centre - bodyObject.position()), inverse * object.rotation());
}

btTransform placeInBody(const Collider::Impl& collider, const RigidBody::Impl& body) {
  btTransform place = placeInObject(collider, body.owner.object());
  place.setOrigin(place.getOrigin() - toBt(body.centreOfMass));
  return place;
}

bool sameTransform(const btTransform& a, const btTransform& b) {
  // The length is squared: 1e-12 means 1e-6 units.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         a.getRotation().angleShortestPath(b.getRotation()) < 1e-6f;
}

}  // namespace eng::physics
