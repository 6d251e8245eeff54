/*
 * Narrows down which objects meet in the physics world and what a meeting does. The pair filter
 * turns pairs away in the broadphase. The dispatcher then hands solid pairs to Bullet's
 * narrowphase, while convex trigger pairs get a plain yes-or-no test and are noted in a list that
 * the world clears before its step and reads after it. Once the contacts exist, the constraint
 * step rewrites their friction and bounce from the colliders, found through the tag each Bullet
 * object carries.
 */
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/world_impl.h"

namespace eng::physics {

namespace {

/// Whether two convex shapes are within the touch distance, margins included. The test runs on
/// the shapes without their margins (a capsule's segment, a box less its rounding), which stops as
/// soon as they overlap instead of searching for the depth.
bool touch(const btCollisionObject& a, const btCollisionObject& b) {
  const auto* shapeA = static_cast<const btConvexShape*>(a.getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(b.getCollisionShape());
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin();
  if (!btGjkEpaSolver2::Distance(shapeA, a.getWorldTransform(), shapeB, b.getWorldTransform(), guess, result))
    return true;  // overlapping, or too close to tell apart
  // The distance is between the bare cores, so both margins come off it: cores 0.10 apart with
  // margins of 0.04 each leave a gap of 0.02, and that is compared with the touch distance.
  return result.distance - shapeA->getMargin() - shapeB->getMargin() <= kTouchDistance;
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
  setNearCallback(&Dispatcher::nearCallback);
}

// A convex trigger pair gets no manifold, so gatherEvents learns of it from triggerTouches_ alone.
// A pair with a non-convex shape goes the default way even when it holds a trigger, because
// touch() casts both shapes to convex ones.
void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  if (!trigger || !a->getCollisionShape()->isConvex() || !b->getCollisionShape()->isConvex()) {
    defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!dispatcher.needsCollision(a, b) || !touch(*a, *b)) return;
  static_cast<Dispatcher&>(dispatcher).triggerTouches_.emplace_back(a, b);
}

// A collider with its own Bullet object is named by the tag and the index is ignored. For a
// compound the index is the place in the body's children, so that list must keep the compound's
// order. The result is null for an untagged object, an index out of range or a slot emptied by
// removeCollider.
Collider::Impl* colliderOf(const btCollisionObject& object, int childIndex) {
  const auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
  if (!tag) return nullptr;
  if (tag->collider) return tag->collider;
  const auto& children = tag->body->children;
  if (!tag->body->usesCompound) return children.empty() ? nullptr : children.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
  return children[childIndex];
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both sides must accept each other; one mask that leaves out the other's group is enough to
  // refuse the pair.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const auto* tagA =
      static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  const auto* tagB =
      static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  if (!tagA || !tagB) return true;
  const RigidBody::Impl* bodyA = tagA->body;
  const RigidBody::Impl* bodyB = tagB->body;
  if (bodyA && bodyA == bodyB) return false;
  // Group 0 means no group: two bodies with 0 still collide, two bodies with 3 do not.
  if (bodyA && bodyB && bodyA->group != 0 && bodyA->group == bodyB->group) return false;
  const bool triggerA = tagA->collider && tagA->collider->builtTrigger;
  const bool triggerB = tagB->collider && tagB->collider->builtTrigger;
  if (triggerA || triggerB) return bodyA || bodyB;
  // Solid pairs need at least one body that is not kinematic, so static against kinematic, or
  // kinematic against kinematic, never reaches the narrowphase.
  return (bodyA && !bodyA->builtKinematic) || (bodyB && !bodyB->builtKinematic);
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  // Friction multiplies and the bounce of the bouncier side wins, per pair of colliders.
  for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      btManifoldPoint& point = manifold.getContactPoint(p);
      const Collider::Impl* a = colliderOf(*manifold.getBody0(), point.m_index0);
      const Collider::Impl* b = colliderOf(*manifold.getBody1(), point.m_index1);
      if (!a || !b) continue;
      // Friction 0.5 against 0.4 gives 0.2, while bounce 0.1 against 0.8 gives 0.8. Both must be
      // written before the base call below, which hands the points to the solver.
      point.m_combinedFriction = a->owner.friction() * b->owner.friction();
      point.m_combinedRestitution = std::max(a->owner.bounce(), b->owner.bounce());
    }
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace eng::physics
