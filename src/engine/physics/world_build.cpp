// Building bodies and lone colliders in Bullet, and applying a body's settings.
#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/placement.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/scene/object.h"

namespace eng {

using physics::placeInBody;
using physics::placeInObject;
using physics::sameTransform;
using physics::toBt;
using physics::toGlm;

namespace {

constexpr float kContinuousThreshold = 0.3f;  // motion per step above which a body sweeps
constexpr float kSweptRadius = 0.1f;

/// The inertia of a shape of mass `mass` placed at `place`, about the body's axes through `centre`
/// (the diagonal only: Bullet keeps a diagonal inertia).
glm::vec3 placedInertia(const btCollisionShape& shape, float mass, const btTransform& place,
                        glm::vec3 centre) {
  // Turns the shape's own inertia into the body's axes, then adds the parallel axis term. With
  // mass 2 at d = (3, 0, 0), x gains 2 * (9 - 9) = 0 while y and z gain 18 each.
  btVector3 own;
  shape.calculateLocalInertia(mass, own);
  const btMatrix3x3& r = place.getBasis();
  const glm::vec3 d = toGlm(place.getOrigin()) - centre;
  glm::vec3 inertia;
  for (int k = 0; k < 3; ++k) {
    inertia[k] = r[k][0] * r[k][0] * own.x() + r[k][1] * r[k][1] * own.y() + r[k][2] * r[k][2] * own.z();
    inertia[k] += mass * (glm::dot(d, d) - d[k] * d[k]);
  }
  return inertia;
}

}  // namespace

// Builds or rebuilds a body with its colliders and triggers. Everything leaves the Bullet world
// first and returns at the end, so that new shapes, flags and layers are all in place when Bullet
// files the objects again.
void PhysicsWorld::Impl::buildBody(RigidBody::Impl& body) {
  Object& object = body.owner.object();
  removeFromWorld(body);
  for (Collider::Impl* collider : body.triggers) removeFromWorld(*collider);

  // Shapes, and the centre of mass as their volumes share the mass.
  float volume = 0;
  glm::vec3 weighted(0);
  for (Collider::Impl* collider : body.children) {
    const glm::vec3 scale = collider->owner.object().lossyScale();
    // A shape is kept for as long as its collider and scale stay the same; scale is part of the
    // shape, so a change to it needs a new one.
    if (collider->dirty || !collider->shape || scale != collider->scale) {
      collider->shape = physics::buildShape(collider->owner, scale, true);
      collider->scale = scale;
      collider->dirty = false;
    }
    volume += collider->shape.volume;
    // Volumes 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
    weighted += collider->shape.volume * toGlm(placeInObject(*collider, object).getOrigin());
  }
  const glm::vec3 previousCentre = body.centreOfMass;
  // An override wins over the computed centre; with no volume at all, the object's origin serves.
  body.centreOfMass = body.centreOfMassOverride.value_or(volume > 0 ? weighted / volume : glm::vec3(0));

  auto compound = std::make_unique<btCompoundShape>();
  glm::vec3 inertia(0);
  for (Collider::Impl* collider : body.children) {
    // Must come after centreOfMass is set: Bullet's body frame has its origin there, which is also
    // why placedInertia() is given a centre of zero.
    collider->offset = placeInBody(*collider, body);
    collider->version = collider->owner.object().transformVersion();
    compound->addChildShape(collider->offset, collider->shape.shape.get());
    // Shares add up to 1, so the sum is the inertia of a body of mass 1; applyBodyProperties()
    // multiplies in the real mass, which can then change without a rebuild.
    const float share = collider->shape.volume / volume;
    inertia += placedInertia(*collider->shape.shape, share, collider->offset, glm::vec3(0));
  }
  body.unitInertia = body.children.empty() ? glm::vec3(0.1f) : inertia;
  // One collider placed exactly on the body's frame is used directly, without the compound around
  // it. Any offset or turn needs the compound to hold it.
  body.usesCompound =
      body.children.size() != 1 || !sameTransform(body.children.front()->offset, btTransform::getIdentity());
  btCollisionShape* shape = body.usesCompound ? compound.get() : body.children.front()->shape.shape.get();

  const btTransform pose = body.bodyTransform(object.position(), object.rotation());
  if (!body.body) {
    btRigidBody::btRigidBodyConstructionInfo info(body.owner.mass(), nullptr, shape);
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body.tag);
    // The stored velocities are used only when the Bullet body is first made; a rebuild keeps
    // those it already has.
    body.body->setLinearVelocity(toBt(body.velocity));
    body.body->setAngularVelocity(toBt(body.angularVelocity));
    // Set here so that applyBodyProperties() sees no switch of kind, which would zero the
    // velocities just given.
    body.builtKinematic = body.owner.isKinematic();
  } else {
    body.body->setCollisionShape(shape);
    if (previousCentre != body.centreOfMass) dropJointsOf(body);  // their anchors moved
  }
  // The old compound may be freed only now, because until setCollisionShape() above the Bullet
  // body still pointed at it.
  body.compound = std::move(compound);
  body.retired.clear();
  body.body->setWorldTransform(pose);
  // Bullet works out a kinematic body's velocity from the gap between this transform and the world
  // transform, so setting just one would make the jump look like motion.
  body.body->setInterpolationWorldTransform(pose);
  body.version = object.transformVersion();
  body.layer = object.layer();
  body.shapeDirty = false;
  // Comes before adding: Bullet looks at the mass, the flags and the gravity setting as it takes
  // the body in. The body is out of the world here, so the call does not add it back by itself.
  applyBodyProperties(body);
  if (!body.inWorld) {
    addToWorld(*body.body, body.layer, true);
    body.inWorld = true;
  }

  // Triggers stay out of the compound, so they add no volume or inertia. Each is a Bullet object
  // of its own that detects overlaps without pushing, placed at the body's pose times its offset.
  for (Collider::Impl* collider : body.triggers) {
    const glm::vec3 scale = collider->owner.object().lossyScale();
    if (collider->dirty || !collider->shape || scale != collider->scale) {
      collider->shape = physics::buildShape(collider->owner, scale, true);
      collider->scale = scale;
      collider->dirty = false;
    }
    collider->offset = placeInBody(*collider, body);
    if (!collider->object) {
      collider->object = std::make_unique<btCollisionObject>();
      collider->object->setUserPointer(&collider->tag);
    }
    collider->object->setCollisionShape(collider->shape.shape.get());
    collider->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    collider->object->setWorldTransform(pose * collider->offset);
    collider->layer = collider->owner.object().layer();
    collider->version = collider->owner.object().transformVersion();
    addToWorld(*collider->object, collider->layer, false);
    collider->inWorld = true;
  }
}

// Carries the owner's settings over to the Bullet body without touching its shapes. It can run
// alone when only settings changed, and takes the body out of the world and back if it switched
// between kinematic and dynamic.
void PhysicsWorld::Impl::applyBodyProperties(RigidBody::Impl& body) {
  btRigidBody& rb = *body.body;
  const RigidBody& settings = body.owner;
  const bool kinematic = settings.isKinematic();
  const bool switched = kinematic != body.builtKinematic;
  // Bullet files bodies as static, kinematic or dynamic when they are added.
  const bool readd = switched && body.inWorld;
  if (readd) removeFromWorld(body);
  if (switched) {
    body.quiet = true;
    // A switch either way starts from rest, so the old motion does not carry over into the new
    // kind.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  }
  int flags = rb.getCollisionFlags();
  if (kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    // A mass of 0 makes Bullet mark the body static, so the flags are read again after
    // setMassProps() and that mark is replaced by the kinematic one.
    flags = (rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
            btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Unit inertia 0.1 with mass 5 and scale 1 gives 0.5 on an axis. The floor is applied to each
    // axis separately; Bullet takes an inertia of 0 to mean that the axis cannot be turned.
    const glm::vec3 inertia =
        glm::max(body.unitInertia * settings.mass() * body.inertiaScale, glm::vec3(body.inertiaFloor));
    rb.setMassProps(settings.mass(), toBt(inertia));
    flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  rb.setCollisionFlags(flags);
  // setMassProps() stores the inertia in the body's own axes only; this brings the world-space
  // tensor in line with the present rotation.
  rb.updateInertiaTensor();
  rb.setDamping(settings.drag(), settings.angularDrag());
  // Comes after the mass, because setGravity() turns the acceleration into a force using the mass
  // set by then.
  if (settings.useGravity() && !kinematic) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(world.getGravity());
  } else {
    // Zero gravity alone would not last: without this flag, Bullet gives a dynamic body the
    // world's gravity again whenever it is added.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  const unsigned freeze = settings.freeze();
  // A factor of 0 cancels motion along that world axis, and 1 leaves it free.
  rb.setLinearFactor(btVector3(freeze & kFreezePositionX ? 0 : 1, freeze & kFreezePositionY ? 0 : 1,
                               freeze & kFreezePositionZ ? 0 : 1));
  rb.setAngularFactor(btVector3(freeze & kFreezeRotationX ? 0 : 1, freeze & kFreezeRotationY ? 0 : 1,
                                freeze & kFreezeRotationZ ? 0 : 1));
  if (body.continuous) {
    // The sweep's sphere must fit inside the body.
    btVector3 low, high;
    rb.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    // Half sizes of 0.5, 0.05 and 0.5 give inner 0.05, so the body sweeps once it moves more than
    // 0.05 in a step, with a sphere of 0.045.
    const float inner = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
    rb.setCcdMotionThreshold(std::min(kContinuousThreshold, inner));
    rb.setCcdSweptSphereRadius(std::min(kSweptRadius, inner * 0.9f));
  } else {
    // Bullet takes a threshold of 0 as no sweeping at all.
    rb.setCcdMotionThreshold(0);
    rb.setCcdSweptSphereRadius(0);
  }
  rb.setSleepingThresholds(0, 0);
  rb.forceActivationState(DISABLE_DEACTIVATION);
  // Remembered for the next call, which finds a switch by comparing with it.
  body.builtKinematic = kinematic;
  body.propsDirty = false;
  if (readd) {
    addToWorld(rb, body.layer, true);
    body.inWorld = true;
  }
}

// Builds a collider that belongs to no body as a static object placed straight from its own
// transform. An existing Bullet object is reused, but leaves the world first so that it comes back
// with its present shape and layer.
void PhysicsWorld::Impl::buildLoneCollider(Collider::Impl& collider) {
  const Object& object = collider.owner.object();
  removeFromWorld(collider);
  const glm::vec3 scale = object.lossyScale();
  if (collider.dirty || !collider.shape || scale != collider.scale) {
    collider.shape = physics::buildShape(collider.owner, scale, false);
    collider.scale = scale;
  }
  if (!collider.object) {
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setUserPointer(&collider.tag);
  }
  collider.object->setCollisionShape(collider.shape.shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  collider.object->setCollisionFlags(flags);
  // The centre goes through the object's full transform, while the rotation is passed on by
  // itself; scale is already built into the shape.
  collider.object->setWorldTransform(toBt(object.transformPoint(collider.owner.centre()), object.rotation()));
  collider.layer = object.layer();
  collider.version = object.transformVersion();
  collider.dirty = false;
  addToWorld(*collider.object, collider.layer, false);
  collider.inWorld = true;
}

// Does nothing if the body is not in the world, so callers need not check. The Bullet body itself
// is kept for adding again.
void PhysicsWorld::Impl::removeFromWorld(RigidBody::Impl& body) {
  if (!body.inWorld) return;
  world.removeRigidBody(body.body.get());
  body.inWorld = false;
}

void PhysicsWorld::Impl::removeFromWorld(Collider::Impl& collider) {
  if (!collider.inWorld) return;
  world.removeCollisionObject(collider.object.get());
  collider.inWorld = false;
}

void PhysicsWorld::Impl::addToWorld(btCollisionObject& object, int layer, bool isBody) {
  // Each layer is one bit: layer 3 gives group 8. The & 31 keeps the shift and the mask index in
  // range, so layer 35 counts as 3. By default Bullet pairs two objects only if each one's mask
  // contains the other's group.
  const int group = static_cast<int>(1u << (layer & 31));
  const int mask = static_cast<int>(layerMasks[layer & 31]);
  if (isBody)
    world.addRigidBody(static_cast<btRigidBody*>(&object), group, mask);
  else
    world.addCollisionObject(&object, group, mask);
}

// Bullet's origin is the centre of mass, not the object's origin. An object at (1, 0, 0), turned
// 90 degrees about z with its centre at (0, 2, 0), gives a body at (-1, 0, 0).
btTransform RigidBody::Impl::bodyTransform(glm::vec3 position, glm::quat rotation) const {
  return toBt(position + rotation * centreOfMass, rotation);
}

// The inverse of bodyTransform(): the body at (-1, 0, 0) from that example leads back to (1, 0,
// 0). The rotation is read first because the position needs it.
void RigidBody::Impl::objectPose(glm::vec3& position, glm::quat& rotation) const {
  const btTransform& t = body->getWorldTransform();
  rotation = toGlm(t.getRotation());
  position = toGlm(t.getOrigin()) - rotation * centreOfMass;
}

}  // namespace eng
