#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/render/detail/drawn_pose.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// Logic frames as the engine runs them, each ending with the poses for drawing.
struct Frames {
  PhysicsScene s;
  explicit Frames(float timeScale) { s.scene->clock().timeScale = timeScale; }
  /// One frame; returns how many steps it took.
  int frame() {
    s.scene->advanceClocks();
    const int steps = s.scene->physicsStepsDue();
    s.steps(steps);
    s.world.updateDrawPoses(alpha());
    return steps;
  }
  float alpha() const { return s.scene->clock().physicsAlpha; }
};

glm::vec3 drawnPosition(const Object& o) {
  return glm::vec3(render::nearestCorrection(o) * o.worldMatrix()[3]);
}

// At a quarter speed a step comes about every fifth frame; the ball is drawn lower every frame, never
// ahead of the physics, and at the two ends of the step exactly where it began and where it ended.
TEST(DrawPoses, SlowMotionMovesEveryFrameBetweenTheLastStepsPoses) {
  Frames f(0.25f);
  Object& ball = f.s.ball("Ball", {0, 10, 0});
  float drawnBefore = 10;
  int stepped = 0, still = 0;
  for (int i = 0; i < 60; ++i) {
    const float before = ball.position().y;
    const int steps = f.frame();
    ASSERT_LE(steps, 1);
    steps ? ++stepped : ++still;
    const float drawn = drawnPosition(ball).y;
    if (stepped == 0) {
      EXPECT_FALSE(ball.displayCorrection()) << "not stepped yet: drawn where it is";
      continue;
    }
    EXPECT_LT(drawn, drawnBefore) << "frame " << i;
    EXPECT_GE(drawn, ball.position().y - 1e-5f) << "never ahead of the physics";
    EXPECT_NEAR(drawnPosition(ball).x, 0, 1e-6f);
    drawnBefore = drawn;
    if (steps == 0) continue;
    f.s.world.updateDrawPoses(0);
    EXPECT_NEAR(drawnPosition(ball).y, before, 1e-5f) << "alpha 0: as the step began";
    f.s.world.updateDrawPoses(1);
    EXPECT_FALSE(ball.displayCorrection()) << "alpha 1: exactly where the step left it";
    f.s.world.updateDrawPoses(f.alpha());
  }
  EXPECT_GT(still, 2 * stepped) << "slow motion leaves frames without a step";
}

// A body moved by hand between steps is drawn at its new place at once, and the next steps
// interpolate from there: nothing is drawn on the way from the old place.
TEST(DrawPoses, TeleportsSnap) {
  const std::vector<std::pair<const char*, void (*)(Object&, glm::vec3)>> moves = {
      {"object", [](Object& o, glm::vec3 p) { o.setPosition(p); }},
      {"body", [](Object& o, glm::vec3 p) { o.get<RigidBody>()->setPosition(p); }},
      {"parent", [](Object& o, glm::vec3 p) { o.parent()->setPosition(p - o.localPosition()); }},
  };
  for (const auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    Frames f(0.25f);
    Object& rig = f.s.create("Rig");
    Object& ball = f.s.ball("Ball", {0, 10, 0});
    ball.setParent(&rig);
    while (f.frame() == 0 || f.alpha() == 0) {
    }
    ASSERT_TRUE(ball.displayCorrection());
    move(ball, {5, 3, 0});
    f.s.world.updateDrawPoses(f.alpha());
    EXPECT_NEAR(glm::distance(drawnPosition(ball), glm::vec3(5, 3, 0)), 0, 1e-5f);
    for (int i = 0; i < 20; ++i) {
      f.frame();
      EXPECT_NEAR(drawnPosition(ball).x, 5, 1e-5f);
      EXPECT_LE(drawnPosition(ball).y, 3 + 1e-5f);
    }
  }
}

// Drawn where the object is: a body until its first step, and one that left the world.
TEST(DrawPoses, BodiesNotInTheLastStepHaveNoCorrection) {
  Frames f(0.25f);
  Object& ball = f.s.ball("Ball", {0, 10, 0});
  while (f.frame() == 0 || f.alpha() == 0) {
  }
  Object& late = f.s.ball("Late", {3, 10, 0});
  f.s.world.updateDrawPoses(f.alpha());
  EXPECT_FALSE(late.displayCorrection());
  ASSERT_TRUE(ball.displayCorrection());
  ball.get<RigidBody>()->setEnabled(false);
  EXPECT_FALSE(ball.displayCorrection());
}

// What is below a body is drawn with its correction, down to a body of its own.
TEST(DrawPoses, DescendantsTakeTheNearestBodysCorrection) {
  Frames f(0.25f);
  Object& ball = f.s.ball("Ball", {0, 10, 0});
  Object& hat = f.s.create("Hat", {0, 10.6f, 0}, &ball);
  Object& feather = f.s.create("Feather", {0.2f, 10.8f, 0}, &hat);
  Object& moon = f.s.ball("Moon", {4, 12, 0});
  moon.setParent(&ball);
  moon.get<RigidBody>()->setUseGravity(false);
  while (f.frame() == 0 || f.alpha() == 0) {
  }
  ASSERT_TRUE(ball.displayCorrection());
  const glm::vec3 shift = drawnPosition(ball) - ball.position();
  EXPECT_GT(shift.y, 1e-4f);
  for (const Object* o : {&hat, &feather})
    EXPECT_NEAR(glm::distance(drawnPosition(*o), o->position() + shift), 0, 1e-5f) << o->name();
  EXPECT_NEAR(glm::distance(drawnPosition(moon), moon.position()), 0, 1e-5f) << "a body of its own at rest";
}

}  // namespace
}  // namespace eng::testing
