#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/physics/rotation_math.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// A weightless-looking ball in the air, turned by a steady torque against a joint.
struct Turned {
  PhysicsScene s;
  Object& ball = s.ball("Ball", {0, 5, 0}, 0.5f, 1);
  RigidBody& body = *ball.get<RigidBody>();
  DrivenJoint& joint = ball.add<DrivenJoint>();
  Turned() {
    body.setUseGravity(false);
    body.setAngularDrag(0);
    body.setMaxAngularVelocity(100);
  }
  /// The turn about y after `seconds` of `torque`.
  float turnUnder(glm::vec3 torque, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      body.addTorque(torque);
      s.steps(1);
    }
    return physics::rotationVector(ball.rotation()).y;
  }
};

// The drive's rows are softened in the solver: its static stiffness is exactly the spring.
TEST(DrivenJoint, StaticStiffnessIsTheSpring) {
  for (float spring : {25.0f, 500.0f, 5000.0f}) {
    Turned t;
    t.joint.spring = spring;
    EXPECT_NEAR(t.turnUnder({0, 0.3f * spring, 0}, 10), 0.3f, 2e-3f) << spring;
    EXPECT_NEAR(t.body.angularVelocity().y, 0, 1e-3f) << spring;  // implicit: it damps itself
  }
}

TEST(DrivenJoint, DrivesTowardTheInverseOfTheTarget) {
  Turned t;
  t.joint.targetRotation = glm::angleAxis(0.5f, glm::vec3(0, 1, 0)) * 3.0f;  // normalised before use
  EXPECT_NEAR(t.turnUnder({0, 0, 0}, 3), -0.5f, 1e-3f);
}

// Capped, the drive's torque stops growing at spring x maxError, so a larger torque wins.
TEST(DrivenJoint, MaxErrorCapsTheDrive) {
  struct Case {
    float maxError;
    bool holds;
  };
  for (const Case c : {Case{0, true}, Case{0.7f, false}}) {
    Turned t;
    t.joint.spring = 500;
    t.joint.maxError = c.maxError;
    const float turn = t.turnUnder({0, 0.84f * 500, 0}, 1);
    if (c.holds)
      EXPECT_NEAR(turn, 0.84f, 1e-2f);
    else
      EXPECT_GT(std::abs(t.body.angularVelocity().y), 1.0f);
  }
}

/// A child ball hanging from a kinematic parent by a limited, undriven joint.
struct Limited {
  PhysicsScene s;
  Object& parent = s.create("Parent", {0, 5, 0});
  Object& child = s.ball("Child", {0, 4, 0}, 0.3f, 1);
  RigidBody& body = *child.get<RigidBody>();
  DrivenJoint& joint = child.add<DrivenJoint>();
  Limited() {
    parent.add<SphereCollider>(0.3f);
    parent.add<RigidBody>().setKinematic(true);
    s.world.setCollisionGroup(*parent.get<RigidBody>(), 1);
    s.world.setCollisionGroup(body, 1);
    body.setUseGravity(false);
    body.setMaxAngularVelocity(100);
    joint.connectedBody = parent.getRef<RigidBody>();
    joint.anchor = {0, 1, 0};  // the parent's centre
    joint.drive = false;
  }
  glm::vec3 turnUnder(glm::vec3 torque) {
    for (int i = 0; i < 150; ++i) {
      body.addTorque(torque);
      s.steps(1);
    }
    return glm::degrees(physics::rotationVector(glm::inverse(parent.rotation()) * child.rotation()));
  }
};

// Limits are in the target's sign: [-10, 20] on x holds the child's turn within [-20, 10].
TEST(DrivenJoint, LimitsHoldTheNearerBoundInTheTargetsSign) {
  struct Case {
    glm::vec3 torque;
    int axis;
    float expected;
  };
  const Case cases[] = {{{40, 0, 0}, 0, 10}, {{-40, 0, 0}, 0, -20}, {{0, 40, 0}, 1, 0}, {{0, 0, 40}, 2, 30}};
  for (const Case& c : cases) {
    Limited l;
    l.joint.limits = {AngleLimit{-10, 20}, AngleLimit{0, 0}, AngleLimit{-30, 5}};
    const glm::vec3 turn = l.turnUnder(c.torque);
    EXPECT_NEAR(turn[c.axis], c.expected, 0.5f) << c.axis << " " << c.expected;
    EXPECT_LT(l.joint.gap(), 0.01f);
  }
}

TEST(DrivenJoint, AnchorHoldsUnderGravityAndFollowsTheParent) {
  Limited l;
  l.body.setUseGravity(true);
  l.joint.limits = {};
  l.s.seconds(2);
  EXPECT_LT(l.joint.gap(), 0.02f);
  EXPECT_NEAR(l.child.position().y, 4, 0.05f);  // hangs straight down from the anchor
  // A kinematic parent moved by its transform drags the child along by the anchor.
  float worst = 0;
  for (int i = 0; i < 100; ++i) {
    l.parent.translate({0.02f, 0, 0});
    l.s.steps(1);
    worst = std::max(worst, l.s.world.largestJointGapLastStep());
  }
  EXPECT_LT(worst, 0.05f);  // a moving kinematic parent is met where it goes next: a step ahead
  l.s.seconds(1);
  EXPECT_LT(glm::distance(l.child.transformPoint({0, 1, 0}), l.parent.position()), 0.005f);
  EXPECT_GT(l.child.position().x, 1.0f);
}

}  // namespace
}  // namespace eng::testing
