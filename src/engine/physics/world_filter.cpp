#include <algorithm>

#include "engine/physics/detail/world_impl.h"

namespace eng::physics {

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
  if (bodyA && bodyB && bodyA->group != 0 && bodyA->group == bodyB->group) return false;
  const bool triggerA = tagA->collider && tagA->collider->builtTrigger;
  const bool triggerB = tagB->collider && tagB->collider->builtTrigger;
  if (triggerA || triggerB) return bodyA || bodyB;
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
      point.m_combinedFriction = a->owner.friction() * b->owner.friction();
      point.m_combinedRestitution = std::max(a->owner.bounce(), b->owner.bounce());
    }
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace eng::physics
