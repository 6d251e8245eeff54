// Bringing Bullet up to date before a step or a query: what joined or left, what changed, and the
// objects' transforms.
#include <algorithm>
#include <unordered_map>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/placement.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::placeInBody;
using physics::sameTransform;
using physics::toBt;

namespace {

// A root has depth 0 and its child 1.
int depthOf(const Object& object) {
  int depth = 0;
  for (const Object* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

}  // namespace

// Runs in stages that rely on one another: grouping decides which bodies and shapes are dirty,
// building makes the Bullet objects, pushTransforms dereferences them, and buildJoints skips any
// joint whose bodies are not built yet.
void PhysicsWorld::Impl::sync() {
  if (structureDirty) rebuildStructure();
  // A changed scale rebuilds the shape; a collider whose object moved may have changed body.
  bool regroup = false;
  for (Collider::Impl* collider : colliders) {
    const Object& object = collider->owner.object();
    // A scale can only have changed with the transform: between steps, queries skip the walk up.
    if (const std::uint64_t version = object.transformVersion(); version != collider->scaleSeenAt) {
      // Kept apart from version, which pushTransforms still needs unchanged to notice the same
      // move.
      collider->scaleSeenAt = version;
      if (object.lossyScale() != collider->scale) {
        collider->dirty = true;
        if (collider->body) collider->body->shapeDirty = true;
      }
    }
    // A collider on its body's own object stays with that body wherever the object goes, so the
    // walk up the parents is skipped.
    const bool onBodyObject = collider->body && &collider->body->owner.object() == &object;
    if (!onBodyObject && object.transformVersion() != collider->version) {
      const RigidBody* above = nullptr;
      for (const Object* o = &object; o && !above; o = o->parent())
        for (const RigidBody* body : o->getAll<RigidBody>())
          if (body->impl()->world == this) above = body;
      // Catches a reparented object: if the body found above differs from the one on record, null
      // included, the groups are made again.
      if ((above ? above->impl() : nullptr) != collider->body) regroup = true;
    }
  }
  // Must come before the build loop, since regrouping marks more bodies and colliders as dirty.
  if (regroup) rebuildStructure();
  // A missing body or a changed shape needs a full build; changed properties alone are applied to
  // the existing one.
  for (RigidBody::Impl* body : bodies) {
    if (!body->body || body->shapeDirty)
      buildBody(*body);
    else if (body->propsDirty)
      applyBodyProperties(*body);
  }
  for (Collider::Impl* collider : colliders)
    if (!collider->body && (collider->dirty || !collider->object)) buildLoneCollider(*collider);
  // Removing and adding again makes Bullet take up the new filter bits. The stored layers are used
  // here; an object that changed its own layer is handled in pushTransforms.
  if (layersDirty) {
    layersDirty = false;
    for (RigidBody::Impl* body : bodies) {
      removeFromWorld(*body);
      addToWorld(*body->body, body->layer, true);
      body->inWorld = true;
    }
    for (Collider::Impl* collider : colliders) {
      if (!collider->object) continue;
      removeFromWorld(*collider);
      addToWorld(*collider->object, collider->layer, false);
      collider->inWorld = true;
    }
  }
  pushTransforms();
  buildJoints();
}

// Works out which body owns each collider, then compares that with the last grouping. It builds
// nothing: it only marks what differs, and the rest of sync does the building.
void PhysicsWorld::Impl::rebuildStructure() {
  structureDirty = false;
  // If an object holds two bodies, emplace keeps the one that joined first.
  std::unordered_map<const Object*, RigidBody::Impl*> byObject;
  for (RigidBody::Impl* body : bodies) byObject.emplace(&body->owner.object(), body);

  std::unordered_map<RigidBody::Impl*, std::pair<std::vector<Collider::Impl*>, std::vector<Collider::Impl*>>>
      members;
  for (Collider::Impl* collider : colliders) {
    RigidBody::Impl* owner = nullptr;
    // The walk starts at the collider's own object and stops at the nearest body, so a body on a
    // child object takes its colliders from one further up.
    for (const Object* o = &collider->owner.object(); o && !owner; o = o->parent())
      if (auto found = byObject.find(o); found != byObject.end()) owner = found->second;
    const bool trigger = collider->owner.isTrigger();
    // Switching between solid and trigger counts as a change even with the same owner, because
    // solids are part of the body's shape and triggers are objects of their own.
    if (owner != collider->body || trigger != collider->builtTrigger) {
      // Both the body that loses the collider and the one that gains it, below, have to rebuild
      // their shapes.
      if (collider->body) collider->body->shapeDirty = true;
      removeFromWorld(*collider);
      collider->object.reset();
      collider->body = owner;
      collider->tag.body = owner;
      collider->builtTrigger = trigger;
      collider->dirty = true;
      if (owner) owner->shapeDirty = true;
    }
    if (owner) (trigger ? members[owner].second : members[owner].first).push_back(collider);
  }
  for (RigidBody::Impl* body : bodies) {
    // The lookup creates empty lists for a body without colliders, so one that just lost its last
    // collider still compares as changed.
    auto& [children, triggers] = members[body];
    // Order and null slots count in this comparison. After a removal, [A, null, C] differs from
    // the new [A, C], so the compound is rebuilt and its child indexes match the list again.
    if (children != body->children || triggers != body->triggers) {
      body->children = std::move(children);
      body->triggers = std::move(triggers);
      body->shapeDirty = true;
    }
    body->depth = depthOf(body->owner.object());
  }
  writeOrder = bodies;
  // Sorted by depth for writeBack; bodies of equal depth keep the order in which they joined.
  std::stable_sort(writeOrder.begin(), writeOrder.end(),
                   [](const RigidBody::Impl* a, const RigidBody::Impl* b) { return a->depth < b->depth; });
}

// Carries object changes over to Bullet, bodies first and then what hangs on them. Versions tell
// what moved: writeBack records them after each step, so the poses it wrote are not pushed back.
void PhysicsWorld::Impl::pushTransforms() {
  for (RigidBody::Impl* body : bodies) {
    btRigidBody& rb = *body->body;
    Object& object = body->owner.object();
    if (object.layer() != body->layer) {
      // Pairs that the new layer ends go quietly; those it keeps go on.
      body->layer = object.layer();
      // Tells gatherEvents to drop this body's ended pairs without an exit; the flag is cleared
      // there after the next step.
      body->quiet = true;
      removeFromWorld(*body);
      addToWorld(rb, body->layer, true);
      body->inWorld = true;
    }
    const bool moved = object.transformVersion() != body->version;
    const bool pendingMove = body->movePosition || body->moveRotation;
    if (pendingMove || moved) {
      // A half that was not requested comes from the object: a move of the position alone keeps
      // the object's rotation.
      const btTransform pose = body->bodyTransform(body->movePosition.value_or(object.position()),
                                                   body->moveRotation.value_or(object.rotation()));
      if (body->builtKinematic && !body->teleport) {
        // Bullet gives a kinematic body the velocity of this move, so what it meets is pushed.
        rb.setCenterOfMassTransform(pose);
      } else {
        // A dynamic or teleported body jumps. Setting the interpolation pose to the same place
        // leaves no difference between the two from which a velocity could be derived.
        rb.setWorldTransform(pose);
        rb.setInterpolationWorldTransform(pose);
        rb.updateInertiaTensor();
      }
      // Set for requested moves only, as the object has not made them yet; writeBack then brings
      // it to the new pose. When the object itself moved, there is nothing to write.
      body->kinematicMoved = pendingMove && body->builtKinematic;
      body->movePosition.reset();
      body->moveRotation.reset();
    }
    // A teleport holds for one push, so the next kinematic move again carries a velocity.
    body->teleport = false;
    body->version = object.transformVersion();

    bool offsetMoved = false;
    for (int i = 0; i < static_cast<int>(body->children.size()); ++i) {
      Collider::Impl* child = body->children[i];
      // Null slots are skipped, yet i still counts them, because it must match the compound's
      // child index.
      if (!child || child->owner.object().transformVersion() == child->version) continue;
      child->version = child->owner.object().transformVersion();
      const btTransform place = placeInBody(*child, *body);
      // The version can change while the place within the body stays the same, as when both move
      // together; the compound is then left alone.
      if (sameTransform(place, child->offset)) continue;
      child->offset = place;
      offsetMoved = true;
      if (body->usesCompound) body->compound->updateChildTransform(i, place);
    }
    // Built without the compound, the lone collider sat on the centre of mass; only a move of it
    // can take it off.
    if (offsetMoved && !body->usesCompound && !body->children.empty() &&
        !sameTransform(body->children.front()->offset, btTransform::getIdentity()))
      buildBody(*body);  // its lone collider moved off the centre of mass: it needs the compound
    for (Collider::Impl* trigger : body->triggers) {
      if (!trigger) continue;
      const Object& own = trigger->owner.object();
      // The offset is worked out again only after a change, but the pose below is set on each
      // sync, because the body may have moved in the step: a body at x = 5 without rotation and an
      // offset of 1 puts the trigger at 6.
      if (own.transformVersion() != trigger->version) trigger->offset = placeInBody(*trigger, *body);
      trigger->version = own.transformVersion();
      trigger->object->setWorldTransform(rb.getWorldTransform() * trigger->offset);
    }
  }
  for (Collider::Impl* collider : colliders) {
    const Object& object = collider->owner.object();
    // A body's trigger has its own Bullet object and so its own layer, which can differ from the
    // body's. Solid children have no entry in the world to move.
    if (collider->body && collider->builtTrigger && object.layer() != collider->layer) {
      collider->layer = object.layer();
      collider->quiet = true;
      removeFromWorld(*collider);
      addToWorld(*collider->object, collider->layer, false);
      collider->inWorld = true;
    }
    // From here on only colliders without a body are left; the others were placed with their body
    // above.
    if (collider->body) continue;
    // A new layer rebuilds the lone collider, while a plain move just shifts the existing object.
    if (object.layer() != collider->layer) {
      collider->quiet = true;
      buildLoneCollider(*collider);
    } else if (object.transformVersion() != collider->version) {
      // The centre is given in the object's space, so it goes through the full transform, scale
      // included, while the rotation is taken as it is.
      collider->object->setWorldTransform(
          toBt(object.transformPoint(collider->owner.centre()), object.rotation()));
      collider->version = object.transformVersion();
    }
  }
}

}  // namespace eng
