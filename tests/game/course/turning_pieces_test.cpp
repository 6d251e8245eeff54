// The pendulum's kicks, one way and then the other as it passes the bottom, and the four turners:
// each turns its own way at the speed its cap or condition sets, and the roller loses its drive
// while knocked into motion.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/course/course_pieces_fixture.h"
#include "games/course/pendulum.h"
#include "games/course/spinners.h"

namespace game::testing {
namespace {

// Builds hinged or free bodies over a RokavFloor, attaches the course pieces, steps the scene with
// frame or run, and reads back angular velocity or position. Apart from the last test, which sets
// velocities by hand, the bodies are moved only by their components and the physics. The expected
// signs follow from the axis each body is hinged on, so changing an axis or a rotation in the
// setup also changes which component a check must read.
TEST(Pendulum, IsKickedAtTheBottomTheNegativeWayFirstAndTheOtherWayAtEachReturn) {
  for (const bool sideMode : {false, true}) {
    SCOPED_TRACE(sideMode ? "kicked about -x" : "kicked about +z");
    RokavFloor t;
    eng::Object& root = t.scene->create("Pendulum");
    // The hinge takes the absolute axis, but the first kick is measured along this signed one: in
    // side mode an angular velocity of +0.5 about x reads as -0.5, the negative way.
    const glm::vec3 axis = sideMode ? glm::vec3(-1, 0, 0) : glm::vec3(0, 0, 1);
    // The swinging part hangs 4 below its hinge, its origin at the bottom; kicked gently.
    eng::RigidBody& arm = hingedBody(*t.scene, "Arm", {0, 2, 0}, glm::abs(axis), {0, 4, 0}, true, 10);
    arm.object().setParent(&root);
    auto& p = root.add<Pendulum>();
    // The component sits on the root while the body is on its child, so the reference is set by
    // hand before the first frame.
    p._rb = arm.object().getRef<eng::RigidBody>();
    p.force = 0.4f;
    p.sideMode = sideMode;
    t.frame();
    const float first = glm::dot(arm.angularVelocity(), axis);
    EXPECT_LT(first, 0) << "the first kick goes the negative way";
    EXPECT_FALSE(p.applyingForce) << "still near the bottom after one step";
    // Swinging: each return through the bottom flips the side of the next kick.
    int flips = 0;
    // Read after the first frame, so a change of side made during that frame is not counted as a
    // flip.
    bool wasRight = p.isRight;
    float highest = 0;
    t.run(20, [&] {
      if (p.isRight != wasRight) ++flips;
      wasRight = p.isRight;
      highest = std::max(highest, arm.object().position().y);
    });
    EXPECT_GE(flips, 6);
    // The hinge is at height 6 with the arm 4 below it, so 2.5 means a rise of 0.5, a swing of
    // about 29 degrees.
    EXPECT_GT(highest, 2.5f) << "it swings out";
  }
}

TEST(Pendulum, AFakeShadowSlidesDiagonallyAsTheStrikerRises) {
  RokavFloor t;
  eng::Object& root = t.scene->create("Pendulum");
  auto& p = root.add<Pendulum>();
  eng::Object& striker = t.scene->create("PendulumCollider");
  striker.setPosition({1, 3, 2});
  eng::Object& shadow = t.scene->create("Shadow");
  p.pendulumCollider = striker.ref();
  p.shadowObj = shadow.ref();
  p.shadowMode = true;
  t.frame();
  const glm::vec3 f = p.shadowProjectorFollowVector;
  // The striker's height of 3 is taken off both x and z, giving -2 and -1 before the follow
  // vector's own offsets; the shadow's height is the vector's y alone.
  EXPECT_NEAR(glm::distance(shadow.position(), glm::vec3(1 - 3 - f.x, f.y, 2 - 3 - f.z)), 0, 1e-4f);
}

TEST(Turners, EachTurnsItsOwnWayAtTheSpeedItsCapOrConditionSets) {
  RokavFloor t;
  eng::RigidBody& arm = hingedBody(*t.scene, "Spinner", {0, 2, 0}, {0, 1, 0});
  arm.object().add<Spinner>().isClockwise = true;
  eng::RigidBody& disc = hingedBody<eng::CylinderCollider>(*t.scene, "Disc", {10, 2, 0}, {0, 1, 0}, {}, false,
                                                           40, 4.0f, 0.3f, 1);
  disc.object().add<SpinningDiscObject>();  // clockwise by default
  eng::RigidBody& roller = hingedBody(*t.scene, "Wheel", {20, 2, 0}, {1, 0, 0});
  roller.object().add<WheelObject>();
  eng::Object& drumAt = t.scene->create("Drum");
  drumAt.setPosition({30, 4, 0});
  drumAt.setEuler({90, 0, 0});  // its up along world z
  drumAt.add<eng::CylinderCollider>(2.5f, 10.0f, 1);
  auto& drum = drumAt.add<eng::RigidBody>();
  drum.setMass(120);
  drum.setUseGravity(false);
  auto& hinge = drumAt.add<eng::HingeJoint>();
  // The axis is in the drum's own space: its up, turned 90 degrees about x, lies along world z, so
  // the drum's checks read z.
  hinge.axis = {0, 1, 0};
  drumAt.add<HugeWheelObject>();
  t.frame();
  EXPECT_NEAR(drum.angularVelocity().z, 0.5f, 0.05f) << "the drum is set turning at once";
  t.run(5);
  EXPECT_NEAR(arm.angularVelocity().y, 3.75f, 0.05f) << "clockwise is about world up, capped";
  EXPECT_NEAR(disc.angularVelocity().y, 2, 0.3f) << "pushed while below 2";
  EXPECT_NEAR(roller.angularVelocity().x, -1, 0.05f) << "against its direction, capped at 1";
  EXPECT_NEAR(drum.angularVelocity().z, 0.5f, 0.1f) << "pushed about its own up while below";
  // Lengths are summed, so drifts in opposite directions cannot cancel out.
  EXPECT_LT(glm::length(arm.velocity()) + glm::length(disc.velocity()) + glm::length(roller.velocity()),
            0.05f);
}

TEST(WheelObject, KnockedIntoMotionItLosesItsDriveUntilItSlows) {
  RokavFloor t;
  eng::Object& o = t.scene->create("Wheel");
  o.setPosition({0, 3, 0});
  o.add<eng::SphereCollider>(0.5f);
  auto& body = o.add<eng::RigidBody>();
  body.setUseGravity(false);
  o.add<WheelObject>();
  t.frame();
  // Clears any spin left by the first frame, since the check below expects none.
  body.setAngularVelocity(glm::vec3(0));
  body.setVelocity({0, 0, 2});
  t.run(0.5f);
  EXPECT_NEAR(glm::length(body.angularVelocity()), 0, 1e-3f) << "no drive while moving at 2";
  body.setVelocity({0, 0, 0.5f});
  t.run(0.5f);
  EXPECT_GT(glm::length(body.angularVelocity()), 0.5f) << "driven again below 1";
}

}  // namespace
}  // namespace game::testing
