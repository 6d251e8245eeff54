#pragma once
// Where a collider's shape sits on its body.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/body_impl.h"

namespace eng::physics {

/// In its body's object frame (unscaled), from the hierarchy and the collider's centre.
btTransform placeInObject(const Collider::Impl& collider, const Object& bodyObject);
/// From its body's centre of mass, in the body's frame.
btTransform placeInBody(const Collider::Impl& collider, const RigidBody::Impl& body);
/// Equal to within float noise.
bool sameTransform(const btTransform& a, const btTransform& b);

}  // namespace eng::physics
