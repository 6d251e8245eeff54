// Bodies, colliders and joints join the world while enabled; Bullet's side is built at the next sync.
#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

// Keeps the order of the remaining items and does nothing if the item is not in the list.
template <class T>
void erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The root's flag alone decides; one set on an object further down has no effect here.
bool persistent(const Object& object) {
  const Object* root = &object;
  while (root->parent()) root = root->parent();
  return root->persistent();
}

}  // namespace

// Only enrols the body. The dirty flags make the next sync build its Bullet side, and a second
// call while it is in a world does nothing.
void PhysicsWorld::Impl::addBody(RigidBody::Impl& body) {
  if (body.world) return;
  body.world = this;
  body.shapeDirty = body.propsDirty = true;
  bodies.push_back(&body);
  structureDirty = true;
}

// Undoes the links from the outside in: joints first, since their constraints refer to the Bullet
// body, then the colliders, then the body itself. The colliders stay in the world without a body
// and are regrouped at the next sync.
void PhysicsWorld::Impl::removeBody(RigidBody::Impl& body) {
  if (body.world != this) return;
  dropJointsOf(body);
  // Slots can be null where removeCollider took a collider out since the last rebuild.
  for (Collider::Impl* collider : body.children) {
    if (collider) collider->body = nullptr, collider->tag.body = nullptr, collider->dirty = true;
  }
  // Unlike children, triggers have a Bullet object of their own, which must leave the world before
  // it is freed.
  for (Collider::Impl* collider : body.triggers) {
    if (!collider) continue;
    removeFromWorld(*collider);
    collider->object.reset();
    collider->body = nullptr, collider->tag.body = nullptr, collider->dirty = true;
  }
  removeFromWorld(body);
  if (body.body) {
    // Enabled again, it goes on as it went.
    body.velocity = physics::toGlm(body.body->getLinearVelocity());
    body.angularVelocity = physics::toGlm(body.body->getAngularVelocity());
  }
  // The Bullet body goes before the compound and the retired shapes, because it points at them
  // without owning them.
  body.body.reset();
  body.drawReady = false;
  body.owner.object().setDisplayCorrection(std::nullopt);  // drawn where its object is from now
  body.compound.reset();
  body.retired.clear();
  body.children.clear();
  body.triggers.clear();
  erase(bodies, &body);
  erase(writeOrder, &body);
  body.world = nullptr;
  structureDirty = true;
}

void PhysicsWorld::Impl::addCollider(Collider::Impl& collider) {
  if (collider.world) return;
  collider.world = this;
  // Each joining gets a fresh id, so a collider that comes back matches no pair from its earlier
  // stay. Ids also order the two sides of a pair.
  collider.id = nextColliderId++;
  collider.dirty = true;
  collider.body = nullptr;
  collider.tag.body = nullptr;
  colliders.push_back(&collider);
  structureDirty = true;
}

void PhysicsWorld::Impl::removeCollider(Collider::Impl& collider) {
  if (collider.world != this) return;
  // Leaving never ends a pair with an exit, and coming back begins it again.
  forgetPairs(collider.id);
  // Slots are set to null instead of erased, so the later children keep the indexes the compound
  // still reports for them.
  if (RigidBody::Impl* body = collider.body) {
    // The compound keeps pointing at the shape until the body is rebuilt at the next sync.
    for (auto* list : {&body->children, &body->triggers})
      std::replace(list->begin(), list->end(), &collider, static_cast<Collider::Impl*>(nullptr));
    // The body takes over the shape to keep it alive, which is why the collider's own copy can be
    // cleared below.
    body->retired.push_back(std::move(collider.shape));
    body->shapeDirty = true;
  }
  removeFromWorld(collider);
  collider.object.reset();
  collider.shape = {};
  collider.body = nullptr;
  collider.tag.body = nullptr;
  erase(colliders, &collider);
  collider.world = nullptr;
  structureDirty = true;
}

void PhysicsWorld::Impl::addJoint(physics::JointLink& joint) {
  if (joint.world) return;
  joint.world = this;
  joints.push_back(&joint);
}

// The constraint must leave Bullet before the joint leaves the list; dropJoint does nothing if
// none was built.
void PhysicsWorld::Impl::removeJoint(physics::JointLink& joint) {
  if (joint.world != this) return;
  dropJoint(joint);
  erase(joints, &joint);
  joint.world = nullptr;
}

// Loops over copies of the lists, because each remove call erases from the original. With
// keepPersistent false everything goes; with it true, a joint stays only if its own body does.
void PhysicsWorld::Impl::detachAll(bool keepPersistent) {
  pairs.clear();
  nonFinite.clear();
  const auto stays = [&](const Component& component) {
    return keepPersistent && persistent(component.object());
  };
  for (physics::JointLink* joint : std::vector(joints)) {
    if (!keepPersistent || !joint->ownBody() || !stays(*joint->ownBody())) removeJoint(*joint);
  }
  for (RigidBody::Impl* body : std::vector(bodies))
    if (!stays(body->owner)) removeBody(*body);
  for (Collider::Impl* collider : std::vector(colliders))
    if (!stays(collider->owner)) removeCollider(*collider);
}

}  // namespace eng
