#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

// A small ball at 50 units a second moves one unit a step: past a wall 0.5 thick, unless it
// sweeps. Without sweeping it passes, which shows the case is a real one.
TEST(ContinuousCollision, AFastBallDoesNotPassAThinWall) {
  for (bool continuous : {true, false}) {
    PhysicsScene s;
    Object& wall = s.create("Wall", {0, 1, 5});
    wall.add<BoxCollider>(glm::vec3(4, 4, 0.5f));
    Object& ball = s.ball("Ball", {0, 1, 0.3f}, 0.1f, 0.5f);
    RigidBody& body = *ball.get<RigidBody>();
    body.setUseGravity(false);
    body.setContinuous(continuous);
    body.setVelocity({0, 0, 50});
    s.seconds(0.5f);
    if (continuous)
      EXPECT_LT(ball.position().z, 5) << "swept";
    else
      EXPECT_GT(ball.position().z, 5) << "not swept";
  }
}

}  // namespace
}  // namespace eng::testing
