// The flat world's step: builds what joined, teleports what moved, steps Box2D, writes the poses
// back and tells the components what touched.
#include "engine/physics/detail/world2d.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace eng::physics {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }

/// An object's turn about z, in radians, counter-clockwise from +x.
float angleOf(const Object& o) {
  // Follows where the object's +x axis lands in the xy plane, so any tilt out of that plane is
  // dropped.
  const glm::vec3 x = o.rotation() * glm::vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

// Scale is applied before the turn and keeps its sign, so a negative scale mirrors the offset.
// Local (1, 0) with scale 2, turned 90 degrees at (5, 0), gives (5, 2).
glm::vec2 worldPoint(const Object& o, glm::vec2 local) {
  const glm::vec3 scale = o.lossyScale();
  return glm::vec2(o.position() + o.rotation() * glm::vec3(local.x * scale.x, local.y * scale.y, 0));
}

/// `world` in the frame of a body whose origin and turn are `at` and `angle`.
b2Vec2 inFrame(glm::vec2 world, glm::vec2 at, float angle) {
  // Undoes the move, then the turn. World (5, 2) seen from (5, 0) at 90 degrees: d is (0, 2), c is
  // 0 and s is -1, which gives (2, 0).
  const glm::vec2 d = world - at;
  const float c = std::cos(-angle), s = std::sin(-angle);
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

// Only the flag of the topmost ancestor counts; one set further down has no effect here.
bool persistent(const Object& o) {
  const Object* root = &o;
  while (root->parent()) root = root->parent();
  return root->persistent();
}

// 0 for a root object. build() sorts bodies by this so that parents come before the objects below
// them.
int depthOf(const Object& o) {
  int depth = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// A single NaN or infinity in the pose or the velocities is enough for writeBack() to reset the
// body.
bool finite(const b2Body& b) {
  const b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(b.GetAngle()) && std::isfinite(v.x) &&
         std::isfinite(v.y) && std::isfinite(b.GetAngularVelocity());
}

template <class T>
void erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

enum class Phase { Enter, Stay, Exit };

// One handler call, queued by dispatchEvents() and made later by deliver(). The references are
// weak because an earlier handler in the same queue may destroy the target or the other collider.
struct Delivery {
  std::weak_ptr<Component> target;
  Phase phase;
  bool trigger;
  Collision2D collision;
  std::weak_ptr<Component> other;
};

void deliver(const Delivery& d) {
  const auto target = d.target.lock();
  // Checked at delivery, not when queued: a component that an earlier handler removed or disabled
  // hears nothing more from this step.
  if (!target || target->removed() || !target->activeAndEnabled()) return;
  if (!d.trigger) {
    if (d.phase == Phase::Enter) target->onCollisionEnter2D(d.collision);
    if (d.phase == Phase::Exit) target->onCollisionExit2D(d.collision);
    return;
  }
  // The downcast holds because dispatchEvents() fills `other` only from a collider's owner. If
  // that collider has died since, the trigger call is dropped.
  const auto other = std::static_pointer_cast<Collider2D>(d.other.lock());
  if (!other) return;
  if (d.phase == Phase::Enter) target->onTriggerEnter2D(*other);
  if (d.phase == Phase::Stay) target->onTriggerStay2D(*other);
  if (d.phase == Phase::Exit) target->onTriggerExit2D(*other);
}

}  // namespace

// Gravity is given as a positive strength pulling towards -y. The ground is a body without shapes:
// nothing can touch it, and it serves only as the fixed end of hinges that name no connected body.
World2D::World2D(float gravity) : world(b2Vec2(0, -gravity)) {
  world.SetAllowSleeping(false);
  b2BodyDef def;
  ground = world.CreateBody(&def);
}

World2D::~World2D() {
  // Box2D frees its own side with the world; the components only forget it.
  for (HingeJoint2D::Impl* j : joints) j->joint = nullptr, j->own = j->other = nullptr, j->world = nullptr;
  for (Collider2D::Impl* c : colliders)
    c->fixture = nullptr, c->lone = nullptr, c->body = nullptr, c->world = nullptr;
  for (RigidBody2D::Impl* b : bodies) b->body = nullptr, b->world = nullptr;
}

// Only registers the body, and a second call does nothing. The Box2D body is made by build() at
// the next step.
void World2D::add(RigidBody2D::Impl& body) {
  if (body.world) return;
  body.world = this;
  body.massDirty = true;
  bodies.push_back(&body);
  shapesDirty = true;  // the colliders below it move over to it
}

void World2D::remove(RigidBody2D::Impl& body) {
  if (body.world != this) return;
  // Joints go first: Box2D destroys a body's joints along with it, which would leave j->joint
  // dangling. The hinges stay registered, so buildJoints() can tie them again later.
  for (HingeJoint2D::Impl* j : joints)
    if (j->own == &body || j->other == &body) dropJoint(*j);
  for (Collider2D::Impl* c : colliders) {
    if (c->body != &body) continue;
    c->fixture = nullptr, c->body = nullptr;  // gone with the body
    // The pair is forgotten without an Exit event; if the two touch again later, that counts as a
    // new Enter.
    std::erase_if(pairs, [&](const Pair& p) { return p.a == c || p.b == c; });
  }
  if (body.body) {
    // Enabled again, it goes on as it went.
    body.velocity = {body.body->GetLinearVelocity().x, body.body->GetLinearVelocity().y};
    body.angularVelocity = body.body->GetAngularVelocity();
    world.DestroyBody(body.body);
    body.body = nullptr;
  }
  erase(bodies, &body);
  body.world = nullptr;
  // Colliders that lost this body must find another one further up, or become lone, at the next
  // build.
  shapesDirty = true;
}

void World2D::add(Collider2D::Impl& collider) {
  if (collider.world) return;
  collider.world = this;
  // Ids only rise, so they give pairs and events an order that does not depend on memory
  // addresses.
  collider.id = nextColliderId++;
  colliders.push_back(&collider);
  shapesDirty = true;
}

void World2D::remove(Collider2D::Impl& collider) {
  if (collider.world != this) return;
  // The fixture is destroyed before the lone body that may hold it, because destroying that body
  // would free the fixture too and leave nothing valid to pass here.
  if (collider.fixture) collider.fixture->GetBody()->DestroyFixture(collider.fixture);
  if (collider.lone) world.DestroyBody(collider.lone);
  if (collider.body) collider.body->massDirty = true;
  collider.fixture = nullptr, collider.lone = nullptr, collider.body = nullptr;
  // Stored pairs hold raw pointers, so none may outlive the collider's registration. No Exit is
  // sent for them.
  std::erase_if(pairs, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
  erase(colliders, &collider);
  collider.world = nullptr;
}

void World2D::add(HingeJoint2D::Impl& joint) {
  if (joint.world) return;
  joint.world = this;
  joints.push_back(&joint);
}

void World2D::remove(HingeJoint2D::Impl& joint) {
  if (joint.world != this) return;
  dropJoint(joint);
  erase(joints, &joint);
  joint.world = nullptr;
}

// Unties the hinge but leaves it in the list; buildJoints() makes a new joint once both ends are
// available.
void World2D::dropJoint(HingeJoint2D::Impl& joint) {
  if (joint.joint) world.DestroyJoint(joint.joint);
  joint.joint = nullptr, joint.own = joint.other = nullptr;
}

void World2D::clear() {
  // Each loop walks a copy, since remove() erases from the list itself. What hangs under a
  // persistent root stays registered.
  for (HingeJoint2D::Impl* j : std::vector(joints))
    if (!persistent(j->owner.object())) remove(*j);
  for (Collider2D::Impl* c : std::vector(colliders))
    if (!persistent(c->owner.object())) remove(*c);
  for (RigidBody2D::Impl* b : std::vector(bodies))
    if (!persistent(b->owner.object())) remove(*b);
}

// Starts from the stored velocities, which remove() saved if the body was in a world before.
// Recording the transform version here keeps pushPoses() from treating the starting pose as an
// outside move.
void World2D::buildBody(RigidBody2D::Impl& b) {
  const Object& o = b.owner.object();
  b2BodyDef def;
  def.type = b.owner.isKinematic() ? b2_kinematicBody : b2_dynamicBody;
  def.position = toB2(glm::vec2(o.position()));
  def.angle = angleOf(o);
  def.linearVelocity = toB2(b.velocity);
  def.angularVelocity = b.angularVelocity;
  def.gravityScale = b.owner.gravityScale();
  def.linearDamping = b.owner.drag();
  def.angularDamping = b.owner.angularDrag();
  b.body = world.CreateBody(&def);
  b.depth = depthOf(o);
  b.version = o.transformVersion();
  b.massDirty = true;
}

// Rebuilds every fixture from scratch, since a body that joins or leaves can change which body a
// collider belongs to. The stored pairs are left alone: they are matched by collider id, so two
// colliders that go on touching across a rebuild get no second Enter.
void World2D::buildShapes() {
  for (Collider2D::Impl* c : colliders) {
    if (c->fixture) c->fixture->GetBody()->DestroyFixture(c->fixture);
    if (c->lone) world.DestroyBody(c->lone);
    c->fixture = nullptr, c->lone = nullptr, c->body = nullptr;
  }
  for (Collider2D::Impl* c : colliders) {
    const Object& o = c->owner.object();
    // The nearest built body wins, starting with the collider's own object and going up. With none
    // found, the collider gets a body of its own, static by Box2D's default.
    for (const Object* p = &o; p && !c->body; p = p->parent())
      if (const auto* rb = p->get<RigidBody2D>(); rb && rb->impl()->world == this && rb->impl()->body)
        c->body = rb->impl();
    b2Body* target = c->body ? c->body->body : nullptr;
    if (!target) {
      b2BodyDef def;
      def.position = toB2(glm::vec2(o.position()));
      def.angle = angleOf(o);
      target = c->lone = world.CreateBody(&def);
      c->version = o.transformVersion();
    }
    const Object& frame = c->body ? c->body->owner.object() : o;
    const b2Vec2 centre =
        inFrame(worldPoint(o, c->owner.offset()), glm::vec2(frame.position()), angleOf(frame));
    // Box2D wants shapes in the body's frame: a collider turned 90 degrees below a body turned 30
    // is placed at 60.
    const float turn = angleOf(o) - angleOf(frame);
    const glm::vec3 scale = glm::abs(o.lossyScale());
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (const auto* b = dynamic_cast<const BoxCollider2D*>(&c->owner)) {
      // SetAsBox takes half sizes: size 2 at scale 3 passes 3. The floor of 0.005 keeps a box of
      // zero size from degenerating.
      box.SetAsBox(std::max(b->size().x * scale.x / 2, 0.005f), std::max(b->size().y * scale.y / 2, 0.005f),
                   centre, turn);
      def.shape = &box;
    } else if (const auto* r = dynamic_cast<const CircleCollider2D*>(&c->owner)) {
      circle.m_p = centre;
      // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2, 3)
      // gives 1.5.
      circle.m_radius = std::max(r->radius() * std::max(scale.x, scale.y), 0.005f);
      def.shape = &circle;
    } else {
      // A collider of another kind gets no fixture and so takes part in no contact.
      continue;
    }
    def.isSensor = c->owner.isTrigger();
    def.density = def.isSensor ? 0 : 1;  // the body's mass is set apart; shapes give its spread
    def.friction = c->owner.friction();
    def.restitution = c->owner.bounce();
    // Box2D never collides two fixtures that share a negative index, so bodies of group 3 all
    // carry -3 and pass through each other. Index 0 leaves the choice to the filter bits, which
    // collide by default.
    def.filter.groupIndex = static_cast<int16>(c->body ? -c->body->owner.group() : 0);
    // dispatchEvents() reads this back to get from a contact to its colliders.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixture = target->CreateFixture(&def);
  }
  // Creating a fixture with density makes Box2D recompute the body's mass from its shapes, which
  // overwrites what applyMass() had set.
  for (RigidBody2D::Impl* b : bodies) b->massDirty = true;
}

void World2D::applyMass(RigidBody2D::Impl& b) {
  b.massDirty = false;
  if (b.owner.isKinematic()) return;
  // Starts again from the fixtures at density 1, so the result of an earlier call is not scaled a
  // second time.
  b.body->ResetMassData();
  b2MassData shapes;
  b.body->GetMassData(&shapes);
  const float mass = b.owner.mass();
  const glm::vec2 shapeCentre{shapes.center.x, shapes.center.y};
  // The spread about the centre of the shapes, scaled to the body's mass.
  const float aboutCentre =
      shapes.mass > 0 ? (shapes.I - shapes.mass * glm::dot(shapeCentre, shapeCentre)) * mass / shapes.mass
                      : mass * 0.1f;
  const glm::vec2 centre = b.centreOverride.value_or(shapeCentre);
  b2MassData data;
  data.mass = mass;
  data.center = toB2(centre);
  // SetMassData again expects inertia about the origin, so the distance term returns, now with the
  // body's mass and chosen centre: 0.5 + 3 * 1 = 3.5 in the case above. The floor keeps the
  // inertia about the centre positive.
  data.I = std::max(aboutCentre, 1e-4f) + mass * glm::dot(centre, centre);
  b.body->SetMassData(&data);
}

void World2D::buildJoints() {
  // Answers null for a body that is missing, in another world or not built yet, so hinges never
  // tie to one of those.
  const auto built = [&](const RigidBody2D* rb) -> RigidBody2D::Impl* {
    return rb && rb->impl()->world == this && rb->impl()->body ? rb->impl() : nullptr;
  };
  for (HingeJoint2D::Impl* j : joints) {
    const HingeJoint2D& h = j->owner;
    RigidBody2D::Impl* own = built(h.object().get<RigidBody2D>());
    const RigidBody2D* wanted = h.connectedBody.get();
    RigidBody2D::Impl* other = built(wanted);
    if (j->joint && (j->own != own || j->other != other)) dropJoint(*j);
    // No connected body means the ground, but one that is named and not yet built makes the hinge
    // wait. A body is never hinged to itself.
    if (!j->joint && own && (!wanted || other) && own != other) {
      b2RevoluteJointDef def;
      // Initialize also stores the angle between the two bodies at this moment as the joint's
      // zero, from which the limits are measured.
      def.Initialize(own->body, other ? other->body : ground, toB2(worldPoint(h.object(), h.anchor)));
      def.collideConnected = h.collideConnected;
      j->joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
      j->own = own, j->other = other;
    }
    if (!j->joint) continue;
    // Applied at every step and not just at creation, so changes to the hinge's public fields take
    // effect without a dirty flag.
    j->joint->EnableMotor(h.useMotor);
    j->joint->SetMotorSpeed(glm::radians(h.motor.speed));
    j->joint->SetMaxMotorTorque(std::max(h.motor.maxTorque, 0.0f));
    j->joint->EnableLimit(h.useLimits);
    // Box2D requires lower <= upper, so swapped angles are put in order: 30 and -10 become -10 to
    // 30.
    if (h.useLimits)
      j->joint->SetLimits(glm::radians(std::min(h.lowerAngle, h.upperAngle)),
                          glm::radians(std::max(h.lowerAngle, h.upperAngle)));
  }
}

// The order matters: shapes need the bodies they attach to, mass needs the shapes, and joints need
// both ends built.
void World2D::build() {
  bool added = false;
  for (RigidBody2D::Impl* b : bodies)
    if (!b->body) buildBody(*b), added = true;
  if (added)
    std::stable_sort(bodies.begin(), bodies.end(), [](auto* x, auto* y) { return x->depth < y->depth; });
  if (shapesDirty) buildShapes(), shapesDirty = false;
  for (RigidBody2D::Impl* b : bodies)
    if (b->massDirty) applyMass(*b);
  buildJoints();
}

// An object whose transform version differs from the one last recorded was moved from outside, so
// its body jumps there and keeps its velocity. The versions are not updated here; writeBack()
// refreshes them all.
void World2D::pushPoses() {
  for (RigidBody2D::Impl* b : bodies) {
    const Object& o = b->owner.object();
    if (o.transformVersion() == b->version) continue;
    b->body->SetTransform(toB2(glm::vec2(o.position())), angleOf(o));
  }
  for (Collider2D::Impl* c : colliders) {
    const Object& o = c->owner.object();
    if (c->lone && o.transformVersion() != c->version)
      c->lone->SetTransform(toB2(glm::vec2(o.position())), angleOf(o));
  }
}

void World2D::writeBack() {
  // Bodies are in order of depth, so a parent's pose is set before those of the objects below it.
  // The other way round, moving the parent would carry along a child already placed.
  for (RigidBody2D::Impl* b : bodies) {
    if (b->owner.isKinematic()) continue;
    Object& o = b->owner.object();
    if (!finite(*b->body)) {
      // Back to where its object last was, at rest.
      b->body->SetTransform(toB2(glm::vec2(o.position())), angleOf(o));
      b->body->SetLinearVelocity(b2Vec2(0, 0));
      b->body->SetAngularVelocity(0);
      nonFinite.push_back(o.path());
      continue;
    }
    const b2Vec2 p = b->body->GetPosition();
    // The object keeps its z, but its rotation becomes a pure turn about z.
    o.setPose({p.x, p.y, o.position().z}, glm::angleAxis(b->body->GetAngle(), glm::vec3(0, 0, 1)));
  }
  // The poses just written are no outside moves.
  for (RigidBody2D::Impl* b : bodies) b->version = b->owner.object().transformVersion();
  for (Collider2D::Impl* c : colliders) c->version = c->owner.object().transformVersion();
}

void World2D::step(float seconds) {
  build();
  pushPoses();
  for (RigidBody2D::Impl* b : bodies) {
    if (!b->owner.isKinematic()) {
      b->body->ApplyForceToCenter(toB2(b->force), true);
      b->body->ApplyTorque(b->torque, true);
      b->body->ApplyLinearImpulseToCenter(toB2(b->impulse), true);
    }
    // Forces gathered since the last step act for one step only. A kinematic body's are thrown
    // away, so they cannot pile up and burst out when it turns dynamic.
    b->force = b->impulse = glm::vec2(0);
    b->torque = 0;
  }
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  writeBack();
  dispatchEvents();
}

// Gathers the pairs touching now, compares them with those of the last step and queues the handler
// calls: Enter for new pairs, Stay for lasting triggers, Exit for pairs that ended. Lasting
// collisions get no call.
void World2D::dispatchEvents() {
  std::vector<Pair> now;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounding boxes merely overlap.
    if (!contact->IsTouching()) continue;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    auto* a = reinterpret_cast<Collider2D::Impl*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D::Impl*>(fb->GetUserData().pointer);
    if (!a || !b) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    // Sensors produce no contact points, so a trigger reports the midpoint between the two bodies'
    // origins and a zero normal.
    b2Vec2 point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
    if (!trigger && contact->GetManifold()->pointCount > 0) point = manifold.points[0];
    b2Vec2 normal = trigger ? b2Vec2(0, 0) : manifold.normal;
    // Storing the lower id first gives a pair the same key at every step, whichever way round
    // Box2D reports it. The normal flips along with the swap, so it always points from a to b.
    if (a->id > b->id) std::swap(a, b), normal = -normal;
    now.push_back({a, b, trigger, point, normal});
  }
  const auto byIds = [](const Pair& x, const Pair& y) {
    return std::pair(x.a->id, x.b->id) < std::pair(y.a->id, y.b->id);
  };
  // Both the binary searches and the order of the events rely on this sorting; `pairs` is sorted
  // too, being the `now` of the step before.
  std::sort(now.begin(), now.end(), byIds);

  std::vector<Delivery> deliveries;
  // Queues calls for one side of a pair: to all components on the collider's own object, and to
  // those on its body's object if that is a different one. Objects between the two hear nothing.
  const auto side = [&](Collider2D::Impl& own, Collider2D::Impl& other, const Pair& pair, b2Vec2 towardUs,
                        Phase phase) {
    Collision2D c;
    c.collider = &other.owner;
    c.object = &other.owner.object();
    c.body = other.body ? &other.body->owner : nullptr;
    c.ownCollider = &own.owner;
    c.point = {pair.point.x, pair.point.y};
    c.normal = {towardUs.x, towardUs.y};
    const std::weak_ptr<Component> otherRef = other.owner.weak_from_this();
    const auto add = [&](const Object& to) {
      for (const auto& component : to.components())
        deliveries.push_back({component, phase, pair.trigger, c, otherRef});
    };
    add(own.owner.object());
    if (own.body && &own.body->owner.object() != &own.owner.object()) add(own.body->owner.object());
  };
  const auto both = [&](const Pair& pair, Phase phase) {
    // The normal runs from a to b, so a gets it negated: each side sees it pointing from the other
    // towards itself.
    side(*pair.a, *pair.b, pair, -pair.normal, phase);
    side(*pair.b, *pair.a, pair, pair.normal, phase);
  };
  for (const Pair& pair : now) {
    const bool before = std::binary_search(pairs.begin(), pairs.end(), pair, byIds);
    if (!before)
      both(pair, Phase::Enter);
    else if (pair.trigger)
      both(pair, Phase::Stay);
  }
  // An ended pair has no contact left, so Exit passes on the point and normal stored at the last
  // step it touched.
  for (const Pair& pair : pairs)
    if (!std::binary_search(now.begin(), now.end(), pair, byIds)) both(pair, Phase::Exit);
  pairs = std::move(now);
  // Handlers may change anything, so they run once the bookkeeping is done.
  for (const Delivery& d : deliveries) deliver(d);
}

}  // namespace eng::physics
