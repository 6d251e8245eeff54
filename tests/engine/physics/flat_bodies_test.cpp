#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/body2d.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// Writes "<event> <other object's name>" for flat contacts and triggers.
class Listener2D : public Cloneable<Listener2D> {
 public:
  explicit Listener2D(std::vector<std::string>& log) : log_(&log) {}
  void onCollisionEnter2D(const Collision2D& c) override { note("enter", c.object->name()); }
  void onCollisionExit2D(const Collision2D& c) override { note("exit", c.object->name()); }
  void onTriggerEnter2D(Collider2D& other) override { note("trigger-enter", other.object().name()); }
  void onTriggerStay2D(Collider2D& other) override { note("trigger-stay", other.object().name()); }
  void onTriggerExit2D(Collider2D& other) override { note("trigger-exit", other.object().name()); }

 private:
  void note(const char* what, const std::string& name) { log_->push_back(std::string(what) + " " + name); }
  std::vector<std::string>* log_;
};

Object& flatBox(PhysicsScene& s, const std::string& name, glm::vec3 at, glm::vec2 size, float mass = 1) {
  Object& o = s.create(name, at);
  o.add<BoxCollider2D>(size);
  o.add<RigidBody2D>().setMass(mass);
  return o;
}

/// An object's Euler z in -180..180.
float signedAngle(const Object& o) {
  const float z = o.euler().z;
  return z > 180 ? z - 360 : z;
}

Object& flatGround(PhysicsScene& s) {
  Object& g = s.create("Ground", {0, -0.5f, 0});
  g.add<BoxCollider2D>(glm::vec2(40, 1));
  return g;
}

// A bar pinned at its left end to a kinematic base, floating free of gravity: the motor drives
// the bar's turn relative to the base, counter-clockwise for a positive speed, and the object
// follows the body.
TEST(FlatHinge, MotorDrivesTheConnectedBodyAndLetsGoWhenSwitchedOff) {
  PhysicsScene s;
  Object& base = flatBox(s, "Base", {0, 0, 0}, {0.2f, 0.2f});
  base.get<RigidBody2D>()->setKinematic(true);
  Object& bar = flatBox(s, "Bar", {1, 0, 0}, {2, 0.2f});
  bar.get<RigidBody2D>()->setGravityScale(0);
  auto& hinge = base.add<HingeJoint2D>();
  hinge.connectedBody = bar.getRef<RigidBody2D>();
  hinge.useMotor = true;
  hinge.motor = {.speed = 90, .maxTorque = 1000};
  EXPECT_EQ(hinge.connectedName(), "Bar");
  s.seconds(1);
  EXPECT_NEAR(hinge.angle(), 90, 4);
  EXPECT_NEAR(bar.euler().z, 90, 4);
  // The pin holds: the bar's middle has swung up over the base.
  EXPECT_NEAR(bar.position().x, 0, 0.1f);
  EXPECT_NEAR(bar.position().y, 1, 0.1f);

  // Speed 0 with the motor on brakes; switched off, the bar coasts on.
  hinge.motor.speed = 0;
  s.seconds(0.2f);
  const float braked = hinge.angle();
  s.seconds(0.5f);
  EXPECT_NEAR(hinge.angle(), braked, 1);
  // A spin about its middle becomes a quarter of it about the pin at its end.
  bar.get<RigidBody2D>()->setAngularVelocity(8);
  hinge.useMotor = false;
  s.seconds(0.5f);
  EXPECT_GT(hinge.angle(), braked + 40);
}

// Under gravity a bar held level by its motor needs m g l / 2 of torque (1 x 25 x 1 = 25 here).
TEST(FlatHinge, MaximumTorqueCapsWhatTheMotorHolds) {
  for (const auto& [torque, holds] : {std::pair{60.0f, true}, std::pair{10.0f, false}}) {
    PhysicsScene s;
    Object& bar = flatBox(s, "Bar", {1, 0, 0}, {2, 0.2f});
    auto& hinge = bar.add<HingeJoint2D>();  // pinned to the world at the bar's left end
    hinge.anchor = {-1, 0};
    hinge.useMotor = true;
    hinge.motor = {.speed = 0, .maxTorque = torque};
    s.seconds(1);
    EXPECT_EQ(bar.position().y > -0.2f, holds) << "max torque " << torque;
  }
}

// A body pinned to the world at its middle stays put while its centre of mass is there, and
// swings round once the centre is set to one side, also while running.
TEST(FlatBody, CentreOfMassSetWhileRunningTurnsAPinnedBody) {
  PhysicsScene s;
  Object& board = flatBox(s, "Board", {0, 2, 0}, {2, 0.4f});
  board.add<HingeJoint2D>();
  s.seconds(0.5f);
  EXPECT_NEAR(signedAngle(board), 0, 0.5f);
  auto& body = *board.get<RigidBody2D>();
  body.setCentreOfMass({0.8f, 0});
  s.steps(1);
  EXPECT_NEAR(body.centreOfMass().x, 0.8f, 1e-4f);
  EXPECT_NEAR(body.centreOfMass().y, 0, 1e-4f);
  s.seconds(0.4f);
  // The heavy right end falls: the board turns clockwise, its angle read in [0, 360).
  EXPECT_GT(board.euler().z, 200);
  EXPECT_LT(board.euler().z, 350);
  EXPECT_NEAR(board.position().x, 0, 0.05f);
}

// A foot's sensor on a box at rest on the ground: one enter, a stay at every step, one exit when
// lifted; the solid contact is told to both sides once, with an exit when it ends.
TEST(FlatTriggers, StayComesEveryStepAtRestAndBothTouchesEndOnce) {
  PhysicsScene s;
  std::vector<std::string> footLog, boxLog, groundLog;
  Object& ground = flatGround(s);
  ground.add<Listener2D>(groundLog);
  Object& box = flatBox(s, "Box", {0, 0.5f, 0}, {1, 1});
  box.add<Listener2D>(boxLog);
  Object& foot = s.create("Foot", {0, 0, 0}, &box);
  foot.add<BoxCollider2D>(glm::vec2(0.8f, 0.2f)).setTrigger(true);  // joins the box's body
  foot.add<Listener2D>(footLog);
  s.seconds(1);
  EXPECT_EQ(count(footLog, "trigger-enter Ground"), 1);
  EXPECT_EQ(count(boxLog, "enter Ground"), 1);
  EXPECT_EQ(count(groundLog, "enter Box"), 1);
  EXPECT_EQ(count(groundLog, "trigger-enter Foot"), 1);
  footLog.clear();
  s.steps(30);
  EXPECT_EQ(count(footLog, "trigger-stay Ground"), 30);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f);  // the sensor pushes nothing

  box.setPosition({0, 5, 0});  // a teleport: the body follows its object
  s.steps(1);
  EXPECT_EQ(count(footLog, "trigger-exit Ground"), 1);
  EXPECT_EQ(count(boxLog, "exit Ground"), 1);
  EXPECT_GT(box.position().y, 4.9f);
}

// Bodies nest: a body below a moving body keeps its own pose in the world, a parent moved by hand
// teleports it, and a body gone non-finite is reported and put back at rest.
TEST(FlatBody, NestedBodiesTeleportWithTheirParentAndNonFiniteIsPutBack) {
  PhysicsScene s;
  flatGround(s);
  Object& torso = flatBox(s, "Torso", {0, 3, 0}, {1, 1});
  Object& arm = flatBox(s, "Arm", {0, 4, 0}, {1, 0.3f});
  arm.setParent(&torso, true);
  s.seconds(1.5f);
  EXPECT_NEAR(torso.position().y, 0.5f, 0.05f);
  EXPECT_NEAR(arm.position().y, 1.15f, 0.05f);  // fell onto the torso's top, not with a doubled move
  torso.setPosition({5, 3, 0});
  s.steps(1);
  EXPECT_NEAR(arm.position().x, 5, 0.1f);
  EXPECT_TRUE(s.world.takeNonFiniteReports().empty());

  Object& stray = flatBox(s, "Stray", {-10, 8, 0}, {0.5f, 0.5f});
  s.steps(1);
  stray.get<RigidBody2D>()->setVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
  s.steps(1);
  const auto reports = s.world.takeNonFiniteReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Stray"), std::string::npos);
  EXPECT_TRUE(std::isfinite(stray.position().x));
  EXPECT_FLOAT_EQ(stray.get<RigidBody2D>()->velocity().x, 0);
}

}  // namespace
}  // namespace eng::testing
