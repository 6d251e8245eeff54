// Rays and overlap tests. Each first brings Bullet up to date, so that a collider made this frame
// can already be hit.
#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::toBt;
using physics::toGlm;

namespace {

// The layer is cut to 0..31 to keep the shift within 32 bits: layer 3 tests bit 3, and layer 33
// would test bit 1.
bool inMask(const Collider::Impl& collider, LayerMask mask) {
  return (mask >> (collider.owner.object().layer() & 31)) & 1u;
}

/// The nearest hit whose collider (a compound's child is told by its index) passes the mask.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, LayerMask layers, bool triggers)
      : ClosestRayResultCallback(from, to), mask(layers), hitTriggers(triggers) {}

  // Replaces Bullet's group and mask test. Layers are checked later, per collider, since the
  // children of one compound may lie on different layers.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || object->hasContactResponse();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Without shape info the index is -1, which colliderOf accepts for a lone collider or a body
    // with a single plain shape and refuses for a compound.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider::Impl* hit = physics::colliderOf(*result.m_collisionObject, child);
    // Returning the old fraction leaves the ray at its present length, so a collider outside the
    // mask does not hide what lies behind it.
    if (!hit || !inMask(*hit, mask) || result.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    collider = hit;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  LayerMask mask;
  bool hitTriggers;
  Collider::Impl* collider = nullptr;
};

// Gathers the owners of what touches the probe, triggers included. Bullet reports contact points,
// so one collider can come up several times and is listed once.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject& query, LayerMask layers) : probe(query), mask(layers) {}

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // The probe can be on either side of the reported pair; the child index has to be taken from
    // the same side as the other object.
    const bool probeIsA = a->getCollisionObject() == &probe;
    const btCollisionObjectWrapper* other = probeIsA ? b : a;
    Collider::Impl* hit = physics::colliderOf(*other->getCollisionObject(), probeIsA ? indexB : indexA);
    if (hit && inMask(*hit, mask) && std::find(found.begin(), found.end(), &hit->owner) == found.end())
      found.push_back(&hit->owner);
    return 0;
  }

  const btCollisionObject& probe;
  LayerMask mask;
  std::vector<Collider*> found;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            LayerMask mask, bool hitTriggers) const {
  const float length = glm::length(direction);
  // A zero direction has no unit vector, and returning here keeps the division by length below
  // from producing NaN.
  if (length <= 0 || maxDistance <= 0) return std::nullopt;
  impl_->sync();
  const btVector3 from = toBt(origin);
  // The direction is scaled to unit length, so (0, 0, 2) with a maxDistance of 10 ends 10 away,
  // not 20.
  const btVector3 to = toBt(origin + direction / length * maxDistance);
  NearestRay ray(from, to, mask, hitTriggers);
  impl_->world.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.collider) return std::nullopt;
  RayHit hit;
  hit.collider = &ray.collider->owner;
  hit.body = ray.collider->body ? &ray.collider->body->owner : nullptr;
  hit.point = toGlm(ray.m_hitPointWorld);
  hit.normal = glm::normalize(toGlm(ray.m_hitNormalWorld));
  // The fraction runs along the whole segment: 0.25 of a maxDistance of 10 is a distance of 2.5.
  hit.distance = ray.m_closestHitFraction * maxDistance;
  return hit;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, LayerMask mask) const {
  impl_->sync();
  // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe lives on the stack and is never added to the world; contactTest uses it just for
  // this call.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  Overlaps overlaps(probe, mask);
  impl_->world.contactTest(&probe, overlaps);
  // The list is a member of a local, which would be copied without the move.
  return std::move(overlaps.found);
}

}  // namespace eng
