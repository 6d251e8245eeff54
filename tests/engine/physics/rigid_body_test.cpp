/*
 * Checks how a rigid body answers forces, teleports, kinematic switches, freezes, changes to its
 * mass properties and non-finite values. Most tests start from a lone floating ball, change it
 * between steps, step the world by hand and compare velocities or positions with values worked out
 * from the step of 0.02 and gravity of 25. Setters and forces take effect in the next step unless
 * a test reads the value back at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// A ball in empty space, without gravity or drag.
struct Floating {
  PhysicsScene s;
  Object& ball = s.ball("Ball", {0, 10, 0}, 0.5f, 2);
  RigidBody& body = *ball.get<RigidBody>();
  Floating() {
    body.setUseGravity(false);
    body.setAngularDrag(0);
    // One step up front puts the ball into the running simulation, so what a test then sets is a
    // change to a live body.
    s.steps(1);
  }
};

// A plain force acts for exactly one step (added from anywhere between steps) and forces add up.
TEST(RigidBody, AForceActsForOneStepAndForcesAddUp) {
  Floating f;
  f.body.addForce({100, 0, 0});
  f.body.addForce({100, 0, 0});
  f.s.steps(1);
  const float step = f.s.world.settings().step;
  // 200 of force on a mass of 2 for 0.02 seconds gives a speed of 2.
  EXPECT_NEAR(f.body.velocity().x, 200 / 2.0f * step, 1e-4f);
  f.s.steps(5);
  EXPECT_NEAR(f.body.velocity().x, 200 / 2.0f * step, 1e-4f);  // gone after its step
}

TEST(RigidBody, ForceModesScaleByMassAndStep) {
  struct Case {
    ForceMode mode;
    float expected;  // speed after one step from 1 unit (mass 2, step 0.02)
  };
  // Force is divided by mass and multiplied by the step (1 / 2 x 0.02), Acceleration only
  // multiplied by the step, Impulse only divided by mass, and VelocityChange taken as it is.
  const Case cases[] = {{ForceMode::Force, 0.01f},
                        {ForceMode::Acceleration, 0.02f},
                        {ForceMode::Impulse, 0.5f},
                        {ForceMode::VelocityChange, 1.0f}};
  for (const Case& c : cases) {
    Floating f;
    f.body.addForce({0, 0, 1}, c.mode);
    f.s.steps(1);
    EXPECT_NEAR(f.body.velocity().z, c.expected, 1e-5f) << static_cast<int>(c.mode);
  }
  Floating spun;
  spun.body.addTorque({0, 3, 0}, ForceMode::VelocityChange);
  spun.s.steps(1);
  EXPECT_NEAR(spun.body.angularVelocity().y, 3, 1e-4f);
}

TEST(RigidBody, TeleportKeepsVelocity) {
  Floating f;
  f.body.setVelocity({3, 0, 0});
  f.body.setPosition({0, 20, 0});
  f.s.steps(1);
  EXPECT_NEAR(f.ball.position().y, 20, 1e-4f);
  // The step after the teleport already moves the ball on from its new place: 3 x 0.02 = 0.06.
  EXPECT_NEAR(f.ball.position().x, 3 * f.s.world.settings().step, 1e-4f);
  EXPECT_NEAR(f.body.velocity().x, 3, 1e-4f);
  // So does moving the object itself.
  f.ball.setPosition({5, 5, 5});
  f.s.steps(1);
  EXPECT_NEAR(f.body.velocity().x, 3, 1e-4f);
  EXPECT_NEAR(f.ball.position().z, 5, 1e-4f);
}

TEST(RigidBody, MovingAParentTeleportsTheBodiesBelowIt) {
  PhysicsScene s;
  Object& root = s.create("Root");
  Object& ball = s.ball("Ball", {0, 10, 0});
  ball.setParent(&root);
  RigidBody& body = *ball.get<RigidBody>();
  body.setUseGravity(false);
  body.setVelocity({1, 0, 0});
  s.steps(1);
  root.setPosition({100, 0, 0});
  s.steps(1);
  // The parent's move of 100 is added to the ball's own travel of two steps at speed 1; neither
  // replaces the other.
  EXPECT_NEAR(ball.position().x, 100 + 2 * 0.02f, 1e-3f);
  EXPECT_NEAR(body.velocity().x, 1, 1e-4f);
}

TEST(RigidBody, SwitchingKinematicZeroesTheVelocities) {
  for (bool toKinematic : {true, false}) {
    Floating f;
    // The step lets the body become kinematic in the simulation before it is given velocities and
    // switched back.
    if (!toKinematic) f.body.setKinematic(true), f.s.steps(1);
    f.body.setVelocity({4, 0, 0});
    f.body.setAngularVelocity({0, 2, 0});
    f.body.setKinematic(toKinematic);
    // Read before any step: the linear velocity must be zero as soon as the switch is made. The
    // steps below then show that no old motion comes back.
    EXPECT_EQ(f.body.velocity(), glm::vec3(0)) << toKinematic;
    const glm::vec3 before = f.ball.position();
    f.s.steps(3);
    EXPECT_EQ(f.body.angularVelocity(), glm::vec3(0)) << toKinematic;
    EXPECT_NEAR(glm::distance(f.ball.position(), before), 0, 1e-5f) << toKinematic;
  }
}

TEST(RigidBody, KinematicMovePositionCarriesWhatRestsOnIt) {
  PhysicsScene s;
  Object& platform = s.create("Platform", {0, 0, 0});
  platform.add<BoxCollider>(glm::vec3(6, 1, 6)).setFriction(1);
  RigidBody& carrier = platform.add<RigidBody>();
  carrier.setKinematic(true);
  Object& box = s.create("Box", {0, 1, 0});
  box.add<BoxCollider>(glm::vec3(1));
  box.add<RigidBody>();
  s.seconds(1);
  for (int i = 0; i < 50; ++i) {
    // Each target is 0.04 beyond where the platform now is, so 50 steps carry it 2 units at a
    // speed of 2. Moving it through the solver gives it a velocity that friction can pass on; the
    // box's wider tolerance leaves room for slip at the start.
    carrier.movePosition(platform.position() + glm::vec3(0.04f, 0, 0));
    s.steps(1);
  }
  EXPECT_NEAR(platform.position().x, 2, 1e-3f);
  EXPECT_NEAR(box.position().x, 2, 0.15f);  // friction took it along
}

TEST(RigidBody, FreezeGravityAndSpinCap) {
  Floating f;
  f.body.setFreeze(kFreezePositionX | kFreezeRotationZ);
  f.body.setUseGravity(true);
  f.body.setMaxAngularVelocity(2);
  f.body.addForce({500, 0, 500}, ForceMode::Force);
  // The z part of the spin is frozen away and the rest is capped, so of (0, 100, 100) a spin of
  // length 2 about y remains. Angular drag is off, so it does not decay over the ten steps.
  f.body.addTorque({0, 100, 100}, ForceMode::VelocityChange);
  f.s.steps(10);
  EXPECT_EQ(f.body.velocity().x, 0);
  EXPECT_GT(f.body.velocity().z, 1);
  EXPECT_NEAR(f.body.velocity().y, -25 * 10 * 0.02f, 1e-3f);
  EXPECT_EQ(f.body.angularVelocity().z, 0);
  EXPECT_NEAR(glm::length(f.body.angularVelocity()), 2, 1e-4f);
  f.body.setUseGravity(false);
  // With gravity off the ball must keep the speed it has gained, neither falling faster nor
  // stopping.
  const float falling = f.body.velocity().y;
  f.s.steps(10);
  EXPECT_NEAR(f.body.velocity().y, falling, 1e-4f);
}

// The centre of mass moves while running without moving the object; a push there does not spin.
TEST(RigidBody, CentreOfMassSetWhileRunning) {
  Floating f;
  f.body.setCentreOfMass({0, -0.4f, 0});
  const glm::vec3 before = f.ball.position();
  f.s.steps(1);
  EXPECT_NEAR(glm::distance(f.ball.position(), before), 0, 1e-5f);
  EXPECT_NEAR(f.body.centreOfMass().y, -0.4f, 1e-6f);
  // Aimed at the shifted centre of mass, the push has no lever arm and only moves the ball.
  f.body.addForceAtPosition({0, 0, 50}, f.ball.position() + glm::vec3(0, -0.4f, 0), ForceMode::Impulse);
  f.s.steps(1);
  EXPECT_LT(glm::length(f.body.angularVelocity()), 1e-4f);
  // The same push at the ball's middle now passes 0.4 above the centre of mass and turns it about
  // x. The position is read again because the first push has set the ball moving.
  f.body.addForceAtPosition({0, 0, 50}, f.ball.position(), ForceMode::Impulse);
  f.s.steps(1);
  EXPECT_GT(std::abs(f.body.angularVelocity().x), 1);
}

TEST(RigidBody, InertiaScaleAndFloor) {
  // A small ball's inertia (0.4 m r^2 = 0.008 for mass 2, r 0.1) is tripled, then floored at 0.1.
  struct Case {
    float scale, floor, inertia;
  };
  for (const Case c : {Case{1, 0, 0.008f}, Case{3, 0, 0.024f}, Case{3, 0.1f, 0.1f}}) {
    PhysicsScene s;
    Object& ball = s.ball("Ball", {0, 10, 0}, 0.1f, 2);
    RigidBody& body = *ball.get<RigidBody>();
    body.setUseGravity(false);
    body.setInertiaScale(c.scale, c.floor);
    // The expected spin is 1 / inertia, up to 125 for 0.008, so the cap is raised well out of the
    // way.
    body.setMaxAngularVelocity(1000);
    body.addTorque({0, 1, 0}, ForceMode::Impulse);
    s.steps(1);
    EXPECT_NEAR(body.angularVelocity().y, 1 / c.inertia, 1e-2f / c.inertia) << c.scale << " " << c.floor;
  }
}

TEST(RigidBody, CollidersFollowAChangingScale) {
  PhysicsScene s;
  s.ground();
  Object& ball = s.ball("Ball", {0, 0.5f, 0});
  s.seconds(1);
  // The radius grows from 0.5 to 1 while the centre is still at 0.5, so the ball starts half sunk
  // and the contact has to lift it to 1. The ray then finds its top at 2, which shows that queries
  // use the new size as well.
  ball.setLocalScale(glm::vec3(2));
  s.seconds(1);
  EXPECT_NEAR(ball.position().y, 1, 0.03f);
  EXPECT_NEAR(s.world.raycast({0, 5, 0}, {0, -1, 0}, 10)->point.y, 2, 0.03f);
}

TEST(RigidBody, NonFiniteBodiesAreResetAndReported) {
  Floating f;
  f.body.setVelocity({std::numeric_limits<float>::infinity(), 0, 0});
  f.s.steps(1);
  const auto reports = f.s.world.takeNonFiniteReports();
  ASSERT_EQ(reports.size(), 1u);
  // The report is the object's path in the scene. The ball is put back at its last finite position
  // with no velocity, and taking the reports empties the list, so the second call finds none.
  EXPECT_EQ(reports[0], f.ball.path());
  EXPECT_EQ(f.body.velocity(), glm::vec3(0));
  EXPECT_NEAR(f.ball.position().y, 10, 1e-4f);
  EXPECT_TRUE(f.s.world.takeNonFiniteReports().empty());
}

}  // namespace
}  // namespace eng::testing
