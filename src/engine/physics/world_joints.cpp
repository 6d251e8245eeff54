// Building joints once their bodies are built, and dropping them.
#include "engine/physics/detail/world_impl.h"

namespace eng {

void PhysicsWorld::Impl::buildJoints() {
  for (physics::JointLink* joint : joints) {
    if (joint->constraint || joint->finished) continue;
    RigidBody* own = joint->ownBody();
    if (!own || own->impl()->world != this || !own->impl()->body) continue;
    RigidBody* connected = joint->connectedBody();
    if (connected && (connected->impl()->world != this || !connected->impl()->body)) continue;
    RigidBody::Impl* other = connected ? connected->impl() : nullptr;
    joint->constraint = joint->create(*own->impl(), other);
    if (!joint->constraint) continue;
    // Bullet keeps a linked pair apart by the constraint's record on both bodies, but solves the
    // contacts the pair already had until they are cleared.
    const bool apart = other && !joint->collideConnected();
    world.addConstraint(joint->constraint.get(), apart);
    if (apart && own->impl()->inWorld && other->inWorld) {
      btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
      if (btBroadphasePair* pair =
              cache.findPair(own->impl()->body->getBroadphaseHandle(), other->body->getBroadphaseHandle()))
        cache.cleanOverlappingPair(*pair, &dispatcher);
    }
    joint->builtOwn = own->impl();
    joint->builtConnected = other;
  }
}

void PhysicsWorld::Impl::dropJointsOf(RigidBody::Impl& body) {
  for (physics::JointLink* joint : joints)
    if (joint->builtOwn == &body || joint->builtConnected == &body) dropJoint(*joint);
}

void PhysicsWorld::Impl::dropJoint(physics::JointLink& joint) {
  if (!joint.constraint) return;
  world.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  joint.builtOwn = joint.builtConnected = nullptr;
}

}  // namespace eng
