/*
 * Builds the test ragdoll from one table of parts and switches it between its driven and its limp
 * state. The constructor walks the table once, making an object, a shape, a body and a driven
 * joint per part, and a second, x-mirrored set for parts that have a twin. Each finished part goes
 * into the map under its sided name, where its children find it as their parent. Limp mode walks
 * the same table, so the table is also the source of the springs that are restored.
 */
#include "ragdoll_rig.h"

#include <optional>
#include <stdexcept>

#include "engine/scene/object.h"

namespace eng::testing {
namespace {

constexpr float kLimpSpring = 25;

enum class Shape { Sphere, CapsuleX, CapsuleY, CapsuleZ };
enum class Frame { Body, Arm };  // arms: X up, Y right, Z back, on both sides

// One row of the table. Centre and anchor are both measured from the rig's origin between the
// feet, not from the parent part; the constructor turns the anchor into the part's own space.
struct Part {
  const char* name;
  const char* parent;  // nullptr: tied to the world
  Shape shape;
  float radius, length, mass;
  glm::vec3 centre, anchor;  // the right side; the left is mirrored in x
  // Indexed by the joint's own axes X, Y, Z in degrees; without a value the joint keeps its
  // default limits.
  std::optional<std::array<AngleLimit, 3>> limits;
  float spring;
  Frame frame = Frame::Body;
  bool mirrored = false;  // has a left twin
  bool drive = true;
};

constexpr AngleLimit kLock{0, 0};
AngleLimit sym(float d) { return {-d, d}; }

// A parent's row must come before its children's, because the constructor looks the parent up
// among the parts already built. Three single rows and six mirrored ones give 3 + 2 x 6 = 15
// bodies.
const Part kParts[] = {
    {"Pelvis", nullptr, Shape::Sphere, .45f, 0, 3, {0, 1.75f, 0}, {0, 1.75f, 0}, std::nullopt, 5000},
    {"Torso",
     "Pelvis",
     Shape::CapsuleY,
     .5f,
     .2f,
     1.5f,
     {0, 2.45f, 0},
     {0, 2, 0},
     {{sym(45), sym(45), sym(45)}},
     500},
    {"Head",
     "Torso",
     Shape::Sphere,
     .45f,
     0,
     .7f,
     {0, 3.4f, 0},
     {0, 3, 0},
     {{sym(35), sym(35), sym(35)}},
     500},
    {"UpperArm",
     "Torso",
     Shape::CapsuleX,
     .17f,
     .3f,
     .4f,
     {.85f, 2.75f, 0},
     {.55f, 2.75f, 0},
     {{sym(110), sym(110), sym(100)}},
     500,
     Frame::Arm,
     true},
    {"Forearm",
     "UpperArm",
     Shape::CapsuleX,
     .16f,
     .3f,
     .4f,
     {1.45f, 2.75f, 0},
     {1.15f, 2.75f, 0},
     {{AngleLimit{-5, 120}, sym(50), sym(50)}},
     500,
     Frame::Arm,
     true},
    {"Hand",
     "Forearm",
     Shape::Sphere,
     .22f,
     0,
     .4f,
     {1.9f, 2.75f, 0},
     {1.75f, 2.75f, 0},
     {{kLock, kLock, kLock}},
     500,
     Frame::Arm,
     true,
     false},
    {"Thigh",
     "Pelvis",
     Shape::CapsuleY,
     .22f,
     .3f,
     .8f,
     {.3f, 1.25f, 0},
     {.3f, 1.6f, 0},
     {{AngleLimit{-45, 70}, sym(20), sym(25)}},
     5000,
     Frame::Body,
     true},
    {"Shin",
     "Thigh",
     Shape::CapsuleY,
     .19f,
     .27f,
     .8f,
     {.3f, .575f, 0},
     {.3f, .9f, 0},
     {{AngleLimit{-100, 0}, kLock, kLock}},
     5000,
     Frame::Body,
     true},
    {"Foot",
     "Shin",
     Shape::CapsuleZ,
     .2f,
     .5f,
     .8f,
     {.3f, .2f, .1f},
     {.3f, .25f, 0},
     {{sym(30), kLock, kLock}},
     5000,
     Frame::Body,
     true},
};

/// The arms' joint frame in the part's frame: columns X = up, Y = right, Z = back.
const glm::quat kArmFrame =
    glm::quat_cast(glm::mat3(glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)));

// Takes the table's name without a side: "Thigh" is found, "LeftThigh" throws.
const Part& find(const std::string& name) {
  for (const Part& p : kParts)
    if (name == p.name) return p;
  throw std::out_of_range(name);
}

/// "Torso", or "LeftThigh" for a part with a twin.
std::string sided(const std::string& name, bool left) {
  if (!find(name).mirrored) return name;
  return std::string(left ? "Left" : "Right") + name;
}

}  // namespace

RagdollRig::RagdollRig(PhysicsScene& s, glm::vec3 at, int group) {
  for (const Part& p : kParts) {
    for (bool left : {false, true}) {
      if (left && !p.mirrored) continue;
      const glm::vec3 side(left ? -1 : 1, 1, 1);
      const std::string name = sided(p.name, left);
      // The parent is taken from the same side: LeftForearm hangs on LeftUpperArm. A parent
      // without a twin ignores the side, so both upper arms hang on Torso.
      Object* parent = p.parent ? parts.at(sided(p.parent, left)) : nullptr;
      Object& o = s.create(name, at + p.centre * side, parent);
      Collider* shape = nullptr;
      switch (p.shape) {
        case Shape::Sphere:
          shape = &o.add<SphereCollider>(p.radius);
          break;
        case Shape::CapsuleX:
          shape = &o.add<CapsuleCollider>(p.radius, p.length, 0);
          break;
        case Shape::CapsuleY:
          shape = &o.add<CapsuleCollider>(p.radius, p.length, 1);
          break;
        case Shape::CapsuleZ:
          shape = &o.add<CapsuleCollider>(p.radius, p.length, 2);
          break;
      }
      shape->setFriction(std::string(p.name) == "Foot" ? 0.7f : 0.6f);
      RigidBody& body = o.add<RigidBody>();
      body.setMass(p.mass);
      body.setDrag(0.2f);
      body.setAngularDrag(0.5f);
      // Triples the inertia, then raises it to at least 0.1. For a hand, 0.4 x 0.4 x 0.22^2 is
      // about 0.008, tripled 0.023, so the floor applies and the light part does not spin up so
      // easily.
      body.setInertiaScale(3, 0.1f);
      body.setContinuous(true);
      body.setMaxAngularVelocity(50);
      // One group for all parts keeps them from colliding with each other. Neighbours overlap by
      // design: a thigh's centre is 0.58 from the pelvis's, less than their radii 0.45 + 0.22, and
      // contacts there would fight the joints.
      s.world.setCollisionGroup(body, group);

      DrivenJoint& joint = o.add<DrivenJoint>();
      joint.spring = p.spring;
      joint.drive = p.drive;
      // Needs the object in its final place. For the right forearm the anchor comes out at x 1.15
      // - 1.45 = -0.3, for the left at +0.3.
      joint.anchor = o.inverseTransformPoint(at + p.anchor * side);
      if (p.frame == Frame::Arm) joint.axes = kArmFrame;
      if (p.limits) {
        joint.limits = *p.limits;
        // Mirroring in x reverses turns about the up axis, which is the arm frame's X, so {-5,
        // 120} is negated and swapped. The legs' X axis points sideways and its turns survive the
        // mirroring, so their uneven limits serve both sides; the other arm limits are symmetric.
        if (left && std::string(p.name) == "Forearm") joint.limits[0] = {-120, 5};
      }
      // glm takes w first, so this is a turn about z of 2 atan(0.577), about 60 degrees once
      // normalised, in opposite senses left and right. The arms are built in a T-pose but driven
      // towards this one.
      if (std::string(p.name) == "UpperArm")
        joint.targetRotation = glm::quat(1, 0, 0, left ? 0.577f : -0.577f);
      if (parent)
        joint.connectedBody = parent->getRef<RigidBody>();
      else
        joint.maxError = 0.7f;  // the balance drive on the root
      parts[name] = &o;
    }
  }
}

void RagdollRig::setLimp(bool limp) {
  for (const Part& p : kParts) {
    for (bool left : {false, true}) {
      if (left && !p.mirrored) continue;
      DrivenJoint& j = joint(sided(p.name, left));
      j.spring = limp ? kLimpSpring : p.spring;
      // Only the root's drive is switched. The other joints keep the flag from the table, so the
      // hands stay undriven in both states.
      if (!p.parent) j.drive = !limp;
    }
  }
}

}  // namespace eng::testing
