#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/physics/spring_joint.h"
#include "engine/scene/object.h"

namespace eng::testing {

namespace {

// Two weightless balls 4 apart, tied by a spring: a rope that pulls once stretched past the length
// it was tied at and never pushes; untied, or with its partner gone, it pulls nothing.
TEST(SpringJoint, PullsOnlyWhenStretchedPastItsTiedLength) {
  PhysicsScene s;
  Object& a = s.ball("A", {0, 5, 0});
  Object& b = s.ball("B", {4, 5, 0});
  RigidBody& bodyA = *a.get<RigidBody>();
  RigidBody& bodyB = *b.get<RigidBody>();
  bodyA.setUseGravity(false);
  bodyB.setUseGravity(false);
  SpringJoint& spring = a.add<SpringJoint>();
  spring.spring = 50;
  s.steps(5);
  EXPECT_EQ(bodyB.velocity(), glm::vec3(0)) << "untied";

  spring.connect(&bodyB);
  s.steps(1);
  EXPECT_FLOAT_EQ(spring.restLength(), 4);
  bodyB.setVelocity({-1, 0, 0});  // closer: slack
  s.steps(10);
  EXPECT_NEAR(bodyB.velocity().x, -1, 1e-3f);
  EXPECT_NEAR(bodyA.velocity().x, 0, 1e-3f);

  bodyB.setPosition({6, 5, 0});
  bodyB.setVelocity(glm::vec3(0));
  s.steps(10);
  EXPECT_LT(bodyB.velocity().x, -0.5f) << "pulled back";
  EXPECT_GT(bodyA.velocity().x, 0.5f) << "and the other toward it";

  b.setActive(false);
  const glm::vec3 before = bodyA.velocity();
  s.steps(10);
  EXPECT_NEAR(glm::distance(bodyA.velocity(), before), 0, 1e-3f) << "its partner gone";
}

}  // namespace
}  // namespace eng::testing
