/*
 * Drops one ball and checks that it settles on ground that counts no body.
 */
#include <gtest/gtest.h>
#include "engine/physics/physics_fixture.h"
namespace eng::testing {
TEST(Smoke, BallFallsAndRests) {
  PhysicsScene s;
  s.ground();
  Object& ball = s.ball("Ball", {0, 3, 0});
  s.seconds(3);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_EQ(s.world.bodyCount(), 1u);
}
}
