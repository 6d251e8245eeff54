// The pieces that swing and turn: the pendulum, the sweeping arm, the turntable, the roller and
// the long drum. Each hangs on a hinge to the world.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "games/course/pendulum.h"
#include "games/course/spinners.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_piece_sounds.h"
#include "scenes/courses/course_pieces.h"
#include "scenes/courses/course_pieces_kit.h"

namespace scenes::courses {

using namespace detail;
namespace kit = eng::kit;

namespace {

// The pendulum: a hammer on a rod this long from an axle this high. Its spin is capped so that it
// swings out to about 55 degrees however often it is kicked.
constexpr float kAxleHeight = 7.8f;
constexpr float kRodLength = 5.5f;
constexpr float kHammerMass = 20;
constexpr float kHammerTopSpin = 1.9f;
// Each pass through the bottom kicks it with the same work, whatever its speed; the air takes
// more the faster it goes, so that the swing settles where the two match.
constexpr float kHammerKick = 3;
constexpr float kHammerDrag = 0.3f;
// The sweeping arm, at hip height, turning at a pace a player can read.
constexpr float kArmHeight = 0.9f;
constexpr float kArmThickness = 0.55f;
constexpr float kArmTopSpin = 1.4f;
constexpr float kTurnerMass = 40;
// Walked-on turners stand their top this high above the foot, a low kerb.
constexpr float kTurnerTop = 0.35f;
constexpr float kDiscThickness = 0.3f;
constexpr float kRollerLength = 6;

constexpr float kTurn = 6.2831853f;

/// A hinge to the world through the body's own origin, about a world axis.
void hingeToWorld(eng::Object& o, glm::vec3 worldAxis, glm::vec3 localAnchor = glm::vec3(0)) {
  auto& hinge = o.add<eng::HingeJoint>();
  hinge.anchor = localAnchor;
  hinge.axis = glm::normalize(glm::inverse(o.rotation()) * worldAxis);
}

/// A dynamic turner that nothing but its hinge holds.
eng::RigidBody& turnerBody(eng::Object& o, float mass, bool gravity) {
  auto& body = o.add<eng::RigidBody>();
  body.setMass(mass);
  body.setUseGravity(gravity);
  body.setAngularDrag(0.05f);
  return body;
}

eng::MeshPtr gantryMesh(bool alongCourse) {
  // Swinging along the course, the posts stand beside it; across, they stand clear of the swing.
  const float half = alongCourse ? 3.4f : 6.4f;
  kit::MeshBuilder b;
  for (float x : {-half, half}) {
    b.add(kit::roundedBox({0.6f, kAxleHeight + 0.6f, 0.6f}, 0.12f, kFrame),
          {x, (kAxleHeight + 0.6f) * 0.5f, 0});
    b.add(kit::roundedBox({1.2f, 0.3f, 1.2f}, 0.1f, kFrameDark), {x, 0.15f, 0});
  }
  b.add(kit::roundedBox({2 * half + 0.6f, 0.6f, 0.6f}, 0.12f, kFrame), {0, kAxleHeight + 0.6f, 0});
  b.add(kit::roundedBox({1.0f, 0.9f, 1.0f}, 0.15f, kHazardYellow), {0, kAxleHeight + 0.2f, 0});
  return share(b.build(), 0.3f);
}

eng::MeshPtr hammerMesh(bool alongCourse) {
  // The head's long axis lies along the swing, so that it strikes with a face.
  const glm::vec3 lying = alongCourse ? glm::vec3(90, 0, 0) : glm::vec3(0, 0, 90);
  kit::MeshBuilder b;
  b.add(kit::cylinder(0.9f, 2.2f, kStrikeRed, 20, 0.2f), {}, lying);
  for (float s : {-1.0f, 1.0f}) {
    const glm::vec3 end = alongCourse ? glm::vec3(0, 0, s * 1.1f) : glm::vec3(s * 1.1f, 0, 0);
    b.add(kit::cylinder(0.95f, 0.2f, pal::kGoalWhite, 20, 0.05f), end, lying);
  }
  b.add(kit::cylinder(0.16f, kRodLength, pal::kMetal, 10), {0, kRodLength * 0.5f + 0.6f, 0});
  b.add(kit::sphere(0.35f, kHazardYellow, 10), {0, kRodLength, 0});
  return share(b.build(), 0.1f);
}

eng::MeshPtr armMesh(float radius) {
  kit::MeshBuilder b;
  const int stripes = std::max(3, int(radius * 2 / 0.8f)) | 1;
  const float w = 2 * radius / float(stripes);
  for (int i = 0; i < stripes; ++i)
    b.add(kit::roundedBox({w, kArmThickness, kArmThickness}, 0.05f, i % 2 ? kHazardBlack : kHazardYellow, 1),
          {-radius + w * (float(i) + 0.5f), 0, 0});
  // The knobs at its ends are a hand across: eight rings are round enough.
  for (float s : {-1.0f, 1.0f}) b.add(kit::sphere(0.45f, kStrikeRed, 8), {s * radius, 0, 0});
  b.add(kit::cylinder(0.55f, 0.8f, kFrameDark, 16, 0.1f));
  return share(b.build(), 0.1f);
}

eng::MeshPtr discMesh(float radius) {
  kit::MeshBuilder b;
  b.add(kit::cylinder(radius, kDiscThickness, kPlatformDark, 32, 0.08f));
  // Candy wedges, so that the turn shows from far.
  constexpr int kWedges = 8;
  for (int i = 0; i < kWedges; ++i) {
    const float a = kTurn * float(i) / kWedges;
    b.add(kit::roundedBox({0.5f, 0.04f, radius * 0.85f}, 0.02f, i % 2 ? pal::kGoalWhite : kPadPink, 0),
          {std::sin(a) * radius * 0.5f, kDiscThickness * 0.5f, std::cos(a) * radius * 0.5f},
          {0, glm::degrees(a), 0});
  }
  b.add(kit::cylinder(0.6f, 0.08f, kHazardYellow, 16), {0, kDiscThickness * 0.5f + 0.02f, 0});
  return share(b.build(), 0.1f);
}

/// A drum along its own y axis with ribs, so that its turn shows.
eng::MeshPtr drumMesh(float radius, float length, glm::vec4 body, glm::vec4 rib) {
  kit::MeshBuilder b;
  b.add(kit::cylinder(radius, length, body, 28, 0.1f));
  const int ribs = std::max(6, int(kTurn * radius / 1.2f));
  for (int i = 0; i < ribs; ++i) {
    const float a = kTurn * float(i) / float(ribs);
    b.add(kit::roundedBox({0.22f, length - 0.3f, 0.12f}, 0.04f, rib, 1),
          {std::cos(a) * radius, 0, std::sin(a) * radius}, {0, -glm::degrees(a), 0});
  }
  for (float s : {-1.0f, 1.0f})
    b.add(kit::cylinder(radius * 0.35f, 0.1f, kHazardYellow, 16), {0, s * length * 0.5f, 0});
  return share(b.build(), 0.1f);
}

}  // namespace

eng::Object& placePendulum(eng::Scene& scene, const Placement& where, bool sideways) {
  eng::Object& root = pieceRoot(scene, "Pendulum", where);
  const bool alongCourse = !sideways;
  eng::Object& gantry = drawn(scene, "PendulumGantry", root, gantryMesh(alongCourse));
  const float half = alongCourse ? 3.4f : 6.4f;
  for (float x : {-half, half})
    gantry.add<eng::BoxCollider>(glm::vec3(0.6f, kAxleHeight + 0.6f, 0.6f))
        .setCentre({x, (kAxleHeight + 0.6f) * 0.5f, 0});

  // The swinging part's origin is the hammer's head, well away from the axle above it.
  const float headHeight = kAxleHeight - kRodLength;
  eng::Object& arm = drawn(scene, "PendulumArm", root, hammerMesh(alongCourse), {0, headHeight, 0});
  auto& body = turnerBody(arm, kHammerMass, true);
  body.setMaxAngularVelocity(kHammerTopSpin);
  body.setDrag(kHammerDrag);
  body.setContinuous(true);
  const glm::vec3 axis = alongCourse ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  hingeToWorld(arm, axis, {0, kRodLength, 0});
  // The ragdoll knows the head by this name on the hazard layer, and is knocked back by it.
  eng::Object& striker = scene.create("PendulumCollider", &arm);
  striker.setLayer(game::layers::kHazard);
  auto& head = striker.add<eng::CylinderCollider>(0.9f, 2.2f, alongCourse ? 2 : 0);
  head.setFriction(0.4f);
  arm.setLayer(game::layers::kHazard);

  auto& pendulum = root.add<game::Pendulum>();
  pendulum._rb = arm.getRef<eng::RigidBody>();
  pendulum.force = kHammerKick;
  pendulum.sideMode = alongCourse;
  pendulum.pendulumCollider = striker.ref();
  addStrokeSound(arm, "pendulumSwoosh", 0.8f);
  return root;
}

eng::Object& placeSpinner(eng::Scene& scene, const Placement& where, float radius) {
  eng::Object& root = pieceRoot(scene, "Spinner", where);
  kit::MeshBuilder post;
  post.add(kit::cylinder(0.45f, kArmHeight, kFrame, 16, 0.05f), {0, kArmHeight * 0.5f, 0});
  post.add(kit::cylinder(0.9f, 0.2f, kFrameDark, 20, 0.05f), {0, 0.1f, 0});
  drawn(scene, "SpinnerPost", root, share(post.build(), 0.3f))
      .add<eng::CylinderCollider>(0.45f, kArmHeight * 2, 1);
  eng::Object& arm = drawn(scene, "SpinnerArm", root, armMesh(radius), {0, kArmHeight, 0});
  auto& shape = arm.add<eng::BoxCollider>(glm::vec3(2 * radius + 0.9f, kArmThickness, kArmThickness));
  shape.setFriction(0.3f);
  turnerBody(arm, kTurnerMass, false).setContinuous(true);
  hingeToWorld(arm, {0, 1, 0});
  arm.add<game::Spinner>().maxSpeed = kArmTopSpin;
  addHum(arm, "machineHum", 0.3f);
  return root;
}

eng::Object& placeSpinningDisc(eng::Scene& scene, const Placement& where, float radius) {
  eng::Object& root = pieceRoot(scene, "SpinningDisc", where);
  eng::Object& disc =
      drawn(scene, "SpinningDiscTop", root, discMesh(radius), {0, kTurnerTop - kDiscThickness * 0.5f, 0});
  disc.setLayer(game::layers::kGround);
  disc.add<eng::CylinderCollider>(radius, kDiscThickness, 1).setFriction(1);
  turnerBody(disc, kTurnerMass, false);
  hingeToWorld(disc, {0, 1, 0});
  disc.add<game::SpinningDiscObject>();
  addHum(disc, "machineHum", 0.2f);
  return root;
}

eng::Object& placeWheel(eng::Scene& scene, const Placement& where, float radius) {
  eng::Object& root = pieceRoot(scene, "Wheel", where);
  const float axle = radius + 0.05f;
  kit::MeshBuilder stands;
  for (float s : {-1.0f, 1.0f}) {
    const float x = s * (kRollerLength * 0.5f + 0.35f);
    stands.add(kit::roundedBox({0.5f, axle + 0.5f, 1.0f}, 0.1f, kFrame), {x, (axle + 0.5f) * 0.5f, 0});
    stands.add(kit::cylinder(0.3f, 0.6f, kHazardYellow, 12), {x, axle, 0}, {0, 0, 90});
  }
  eng::Object& frame = drawn(scene, "WheelStands", root, share(stands.build(), 0.3f));
  for (float s : {-1.0f, 1.0f})
    frame.add<eng::BoxCollider>(glm::vec3(0.5f, axle + 0.5f, 1.0f))
        .setCentre({s * (kRollerLength * 0.5f + 0.35f), (axle + 0.5f) * 0.5f, 0});
  // The drum lies across the course: its own y axis along x.
  eng::Object& drum = scene.create("WheelDrum", &root);
  drum.setLocalPosition({0, axle, 0});
  drum.setLocalEuler({0, 0, 90});
  drum.add<eng::MeshRenderer>(drumMesh(radius, kRollerLength, kPlatform, kPlatformDark));
  drum.setLayer(game::layers::kGround);
  drum.add<eng::CylinderCollider>(radius, kRollerLength, 1).setFriction(1);
  turnerBody(drum, kTurnerMass, false);
  hingeToWorld(drum, root.right());
  auto& wheel = drum.add<game::WheelObject>();
  wheel.rotateDirection = root.right();
  addHum(drum, "machineHum", 0.15f);
  return root;
}

eng::Object& placeHugeWheel(eng::Scene& scene, const Placement& where, float radius, float length) {
  eng::Object& root = pieceRoot(scene, "HugeWheel", where);
  // Its up axis lies along the course, and its top stands a low kerb above the floor.
  eng::Object& drum = scene.create("HugeWheelDrum", &root);
  drum.setLocalPosition({0, kTurnerTop - radius, 0});
  drum.setLocalEuler({90, 0, 0});
  drum.add<eng::MeshRenderer>(drumMesh(radius, length, kPadCyan, pal::darker(kPadCyan, 0.3f)));
  drum.setLayer(game::layers::kGround);
  drum.add<eng::CylinderCollider>(radius, length, 1).setFriction(1);
  turnerBody(drum, kTurnerMass * 3, false);
  hingeToWorld(drum, drum.up());
  drum.add<game::HugeWheelObject>();
  addHum(drum, "machineHum", 0.2f);
  return root;
}

}  // namespace scenes::courses
