// Contact and trigger events, dispatched after the step from the pairs Bullet found touching.
#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::kTouchDistance;
using physics::PairKey;
using physics::PairState;
using physics::toGlm;

namespace {

using physics::Delivery;
using physics::PairList;
using physics::Phase;

PairList::const_iterator findPair(const PairList& list, const PairKey& key) {
  const auto at = std::lower_bound(list.begin(), list.end(), key,
                                   [](const auto& entry, const PairKey& k) { return entry.first < k; });
  return at != list.end() && at->first == key ? at : list.end();
}

glm::vec3 pointVelocity(const RigidBody::Impl* body, glm::vec3 point) {
  if (!body || !body->body) return glm::vec3(0);
  // Dynamic bodies as the step began, before the solver answered the contact; kinematic ones as
  // Bullet derived them from their move.
  const bool dynamic = body->dynamic();
  const glm::vec3 v = dynamic ? body->stepVelocity : toGlm(body->body->getLinearVelocity());
  const glm::vec3 w = dynamic ? body->stepAngularVelocity : toGlm(body->body->getAngularVelocity());
  return v + glm::cross(w, point - toGlm(body->body->getCenterOfMassPosition()));
}

/// Contacts need a dynamic body; triggers any body.
bool givesEvents(const Collider::Impl& a, const Collider::Impl& b) {
  if (a.builtTrigger || b.builtTrigger) return a.body || b.body;
  return (a.body && a.body->dynamic()) || (b.body && b.body->dynamic());
}

Collision seenBy(const Collider::Impl& own, const Collider::Impl& other, glm::vec3 point, glm::vec3 normal) {
  Collision c;
  c.collider = &other.owner;
  c.object = &other.owner.object();
  c.body = other.body ? &other.body->owner : nullptr;
  c.ownCollider = &own.owner;
  c.point = point;
  c.normal = normal;
  c.relativeVelocity = pointVelocity(own.body, point) - pointVelocity(other.body, point);
  return c;
}

bool quiet(const Collider::Impl* c) { return c->quiet || (c->body && c->body->quiet); }

/// Both the collider's object and its body's object hear of it.
void addDeliveries(std::vector<Delivery>& out, const Collider& own, const Collider& other, Phase phase,
                   bool trigger, const Collision& collision) {
  const Object& object = own.object();
  const RigidBody* body = own.impl()->body ? &own.impl()->body->owner : nullptr;
  const std::weak_ptr<Component> otherRef = std::const_pointer_cast<Component>(other.shared_from_this());
  const auto add = [&](const Object& to) {
    for (const auto& component : to.components())
      out.push_back({component, phase, trigger, collision, otherRef});
  };
  add(object);
  if (body && &body->object() != &object) add(body->object());
}

void deliver(const Delivery& d) {
  const auto target = d.target.lock();
  if (!target || target->removed() || !target->activeAndEnabled()) return;
  if (d.trigger) {
    const auto other = std::static_pointer_cast<Collider>(d.other.lock());
    if (!other) return;
    switch (d.phase) {
      case Phase::Enter:
        target->onTriggerEnter(*other);
        break;
      case Phase::Stay:
        target->onTriggerStay(*other);
        break;
      case Phase::Exit:
        target->onTriggerExit(*other);
        break;
    }
    return;
  }
  switch (d.phase) {
    case Phase::Enter:
      target->onCollisionEnter(d.collision);
      break;
    case Phase::Stay:
      target->onCollisionStay(d.collision);
      break;
    case Phase::Exit:
      target->onCollisionExit(d.collision);
      break;
  }
}

}  // namespace

void PhysicsWorld::Impl::gatherEvents() {
  // Every touching point first, then sorted and merged per pair: the first point of a pair (in
  // Bullet's order) describes it, and the impulses of all its points add up.
  touching.clear();
  const auto touch = [&](Collider::Impl* a, Collider::Impl* b, glm::vec3 at, glm::vec3 normal,
                         float impulse) {
    if (!a || !b || a == b || !givesEvents(*a, *b)) return;
    if (a->id > b->id) std::swap(a, b), normal = -normal;
    PairState state;
    state.first = &a->owner;
    state.second = &b->owner;
    state.trigger = a->builtTrigger || b->builtTrigger;
    state.ofFirst = seenBy(*a, *b, at, normal);
    state.ofSecond = seenBy(*b, *a, at, -normal);
    state.ofFirst.impulse = state.ofSecond.impulse = impulse;
    touching.emplace_back(PairKey{a->id, b->id}, state);
  };
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > kTouchDistance) continue;
      // Bullet's normal points from body 1 toward body 0.
      touch(physics::colliderOf(*manifold.getBody0(), point.m_index0),
            physics::colliderOf(*manifold.getBody1(), point.m_index1),
            toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
            toGlm(point.m_normalWorldOnB), point.getAppliedImpulse());
    }
  }
  // A trigger's touch has no point of its own: it is told where the two colliders are between them.
  for (const auto& [a, b] : dispatcher.triggerTouches()) {
    const btVector3 at = (a->getWorldTransform().getOrigin() + b->getWorldTransform().getOrigin()) * 0.5f;
    touch(physics::colliderOf(*a, 0), physics::colliderOf(*b, 0), toGlm(at), glm::vec3(0), 0);
  }
  std::stable_sort(touching.begin(), touching.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::size_t kept = 0;
  for (auto& i : touching) {
    if (kept > 0 && touching[kept - 1].first == i.first) {
      touching[kept - 1].second.ofFirst.impulse += i.second.ofFirst.impulse;
      touching[kept - 1].second.ofSecond.impulse += i.second.ofSecond.impulse;
    } else {
      touching[kept++] = i;
    }
  }
  touching.resize(kept);

  deliveries.clear();
  const auto both = [&](const PairState& state, Phase phase) {
    addDeliveries(deliveries, *state.first, *state.second, phase, state.trigger, state.ofFirst);
    addDeliveries(deliveries, *state.second, *state.first, phase, state.trigger, state.ofSecond);
  };
  for (const auto& [key, state] : touching) {
    const auto before = findPair(pairs, key);
    both(state,
         before != pairs.end() && before->second.trigger == state.trigger ? Phase::Stay : Phase::Enter);
  }
  for (auto& [key, state] : pairs) {
    // Gone, or turned between solid and trigger: the old kind of touch ends.
    if (const auto now = findPair(touching, key);
        now != touching.end() && now->second.trigger == state.trigger)
      continue;
    // A layer change or a kinematic switch ends what it ends without an exit.
    if (quiet(state.first->impl()) || quiet(state.second->impl())) continue;
    // The bodies as they are now: one may have left since the last touch.
    const auto bodyOf = [](const Collider* c) { return c->impl()->body ? &c->impl()->body->owner : nullptr; };
    state.ofFirst.body = bodyOf(state.second);
    state.ofSecond.body = bodyOf(state.first);
    both(state, Phase::Exit);
  }
  std::swap(pairs, touching);
  for (Collider::Impl* collider : colliders) collider->quiet = false;
  for (RigidBody::Impl* body : bodies) body->quiet = false;

  // Handlers may change anything, so they run only once the bookkeeping is done.
  // A handler may step nothing, but may add or remove bodies: deliver from a list of our own.
  std::vector<Delivery> now;
  std::swap(now, deliveries);
  for (const Delivery& d : now) deliver(d);
  now.clear();
  if (deliveries.empty()) std::swap(now, deliveries);  // keep the capacity for the next step
}

void PhysicsWorld::Impl::forgetPairs(std::uint64_t colliderId) {
  std::erase_if(pairs, [&](const auto& entry) {
    return entry.first.low == colliderId || entry.first.high == colliderId;
  });
}

}  // namespace eng
