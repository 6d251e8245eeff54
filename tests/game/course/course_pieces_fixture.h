#pragma once
// The course pieces on the ragdoll floor, each with a body set up as the courses set it: the
// stroking ones without gravity and held to their track, the turning ones on a hinge.
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "game/ragdoll/rokav_fixture.h"

namespace game::testing {

/// A box body under `parent` at a local position, without gravity, locked to move along `track`
/// (a world axis) only.
inline eng::RigidBody& trackBox(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec3 at,
                                glm::vec3 track, float mass = 20) {
  eng::Object& o = scene.create(name, parent);
  o.setLocalPosition(at);
  o.add<eng::BoxCollider>(glm::vec3(1));
  auto& body = o.add<eng::RigidBody>();
  body.setMass(mass);
  body.setUseGravity(false);
  unsigned locks = eng::kFreezeRotation;
  if (track.x == 0) locks |= eng::kFreezePositionX;
  if (track.y == 0) locks |= eng::kFreezePositionY;
  if (track.z == 0) locks |= eng::kFreezePositionZ;
  body.setFreeze(locks);
  return body;
}

/// A body hinged to the world through `anchor` (its own frame) about a world axis; a bar unless
/// given a shape.
template <class Shape = eng::BoxCollider, class... ShapeArgs>
eng::RigidBody& hingedBody(eng::Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 axis,
                           glm::vec3 anchor = glm::vec3(0), bool gravity = false, float mass = 20,
                           ShapeArgs... shape) {
  eng::Object& o = scene.create(name);
  o.setPosition(at);
  if constexpr (sizeof...(ShapeArgs) == 0)
    o.add<eng::BoxCollider>(glm::vec3(1.5f, 0.5f, 0.5f));
  else
    o.add<Shape>(shape...);
  auto& body = o.add<eng::RigidBody>();
  body.setMass(mass);
  body.setUseGravity(gravity);
  auto& hinge = o.add<eng::HingeJoint>();
  hinge.anchor = anchor;
  hinge.axis = axis;
  return body;
}

}  // namespace game::testing
