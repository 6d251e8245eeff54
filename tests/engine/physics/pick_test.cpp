#include "engine/physics/pick.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/render/components.h"

namespace eng::testing {
namespace {

// A touch names the object under it: the middle of the screen sees the box the camera faces,
// a corner sees past it, and a mask that leaves out the box's layer sees through it.
TEST(Pick, ATouchNamesTheObjectUnderIt) {
  PhysicsScene s;
  Object& box = s.create("Crate", {0, 0, 10});
  box.add<BoxCollider>(glm::vec3(2));
  box.setLayer(3);
  Object& eye = s.create("Eye");
  auto& camera = eye.add<Camera>();
  const glm::vec2 screen{1280, 720};
  s.steps(1);

  auto hit = pickAt(*s.scene, camera, screen / 2.0f, screen);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &box);
  EXPECT_NEAR(hit->point.z, 9, 0.01f);  // the near face
  EXPECT_FALSE(pickAt(*s.scene, camera, {5, 5}, screen));
  EXPECT_FALSE(pickAt(*s.scene, camera, screen / 2.0f, screen, ~(1u << 3)));
}

}  // namespace
}  // namespace eng::testing
