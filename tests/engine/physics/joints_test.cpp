#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// Two overlapping balls side by side in the air.
struct Pair {
  PhysicsScene s;
  Object& a = s.ball("A", {0, 10, 0});
  Object& b = s.ball("B", {0.8f, 10.3f, 0});
  RigidBody& bodyA = *a.get<RigidBody>();
  RigidBody& bodyB = *b.get<RigidBody>();
};

// Added while running, it holds the pair as they are. They overlap and touched before: the
// contacts they had must not go on pushing them apart.
TEST(FixedJoint, HoldsThePairAtItsPoseWhenAdded) {
  Pair p;
  p.s.steps(3);
  FixedJoint& joint = p.a.add<FixedJoint>();
  joint.connectedBody = p.b.getRef<RigidBody>();
  const glm::vec3 offset = p.a.inverseTransformPoint(p.b.position());
  const auto drift = [&] { return glm::distance(p.a.inverseTransformPoint(p.b.position()), offset); };
  p.s.seconds(0.5f);
  EXPECT_LT(drift(), 1e-3f);
  EXPECT_LT(glm::length(p.bodyA.angularVelocity()), 1e-3f);
  p.bodyA.addForce({0, 0, 5}, ForceMode::Impulse);
  p.s.seconds(1);
  EXPECT_LT(drift(), 0.02f);
  EXPECT_GT(p.b.position().z, 2);                           // carried along
  EXPECT_GT(glm::length(p.bodyA.angularVelocity()), 1.0f);  // turning as one
  EXPECT_FALSE(joint.broken());
}

// With a break force of 0 the joint never acts: it is gone before the next solve.
TEST(FixedJoint, BreakForceZeroIsGoneBeforeTheNextSolve) {
  Pair p;
  p.bodyA.setKinematic(true);
  p.s.world.setCollisionGroup(p.bodyA, 1);
  p.s.world.setCollisionGroup(p.bodyB, 1);
  p.s.steps(1);
  FixedJoint& joint = p.b.add<FixedJoint>();
  joint.connectedBody = p.a.getRef<RigidBody>();
  joint.breakForce = 0;
  p.s.steps(1);
  EXPECT_TRUE(joint.broken());
  EXPECT_NEAR(p.bodyB.velocity().y, -25 * 0.02f * 2, 1e-4f);  // two steps of free fall
  p.s.steps(1);
  EXPECT_NEAR(p.bodyB.velocity().y, -25 * 0.02f * 3, 1e-4f);
}

TEST(FixedJoint, BreaksWhenItsForceIsExceeded) {
  struct Case {
    float breakForce;
    bool breaks;  // holding a mass of 1 against gravity takes 25
  };
  for (const Case c : {Case{10, true}, Case{100, false}}) {
    Pair p;
    p.bodyA.setKinematic(true);
    FixedJoint& joint = p.b.add<FixedJoint>();
    joint.connectedBody = p.a.getRef<RigidBody>();
    joint.breakForce = c.breakForce;
    p.s.seconds(1);
    EXPECT_EQ(joint.broken(), c.breaks) << c.breakForce;
    EXPECT_EQ(p.b.position().y < 9, c.breaks) << c.breakForce;
  }
}

/// A door on a vertical hinge at its left edge, tied to the world.
struct Door {
  PhysicsScene s;
  Object& door = s.create("Door", {1, 1, 0});
  HingeJoint& hinge = door.add<HingeJoint>();
  Door() {
    door.add<BoxCollider>(glm::vec3(2, 2, 0.1f));
    door.add<RigidBody>().setUseGravity(false);
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 1, 0};
  }
};

TEST(HingeJoint, MotorTurnsItAndLimitsStopIt) {
  Door d;
  d.hinge.motor = true;
  d.hinge.motorSpeed = 90;
  d.hinge.motorMaxForce = 1000;
  d.s.seconds(0.5f);
  EXPECT_NEAR(std::abs(d.hinge.angle()), 45, 3);
  EXPECT_NEAR(glm::distance(d.door.transformPoint({-1, 0, 0}), glm::vec3(0, 1, 0)), 0, 0.01f);

  Door limited;
  limited.hinge.motor = true;
  limited.hinge.motorSpeed = 90;
  limited.hinge.motorMaxForce = 1000;
  limited.hinge.limit = {-20, 20};
  limited.s.seconds(1);
  EXPECT_NEAR(std::abs(limited.hinge.angle()), 20, 1);
}

}  // namespace
}  // namespace eng::testing
