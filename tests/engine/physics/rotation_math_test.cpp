#include "engine/physics/rotation_math.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace eng::physics {
namespace {

glm::quat fromVector(glm::vec3 p) {
  const float angle = glm::length(p);
  return angle < 1e-9f ? glm::quat(1, 0, 0, 0) : glm::angleAxis(angle, p / angle);
}

TEST(RotationVector, IsAxisTimesAngleTheShorterWay) {
  struct Case {
    glm::vec3 axis;
    float angle;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, 0.5f, {0.5f, 0, 0}},
      {{0, 1, 0}, -2.0f, {0, -2.0f, 0}},
      {{0, 0, 1}, 1e-7f, {0, 0, 1e-7f}},
      // 270 degrees one way is 90 the other.
      {{0, 0, 1}, glm::radians(270.0f), {0, 0, -glm::radians(90.0f)}},
  };
  for (const Case& c : cases) {
    const glm::vec3 p = rotationVector(glm::angleAxis(c.angle, c.axis));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], c.expected[k], 1e-5f) << c.angle;
  }
  // The quaternion's sign and length do not matter.
  const glm::quat q = glm::angleAxis(1.2f, glm::normalize(glm::vec3(1, 2, 3)));
  const glm::vec3 p = rotationVector(q), flipped = rotationVector(-2.0f * q);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], flipped[k], 1e-5f);
}

// The row's axis must predict how a component of the relative rotation vector moves when the child
// turns at w relative to the parent (w in the parent's frame, so the rotation grows on the left).
TEST(LimitRowAxis, PredictsTheRateOfEachComponent) {
  const glm::vec3 poses[] = {{0, 0, 0}, {0.3f, 0, 0}, {0.4f, -0.7f, 0.2f}, {1.5f, 1.0f, -0.8f}, {0, 2.9f, 0}};
  const glm::vec3 spins[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3f, -0.5f, 0.8f}};
  constexpr float dt = 1e-3f;
  for (glm::vec3 p : poses) {
    for (glm::vec3 w : spins) {
      const glm::vec3 later = rotationVector(fromVector(w * dt) * fromVector(p));
      const glm::vec3 earlier = rotationVector(fromVector(-w * dt) * fromVector(p));
      const glm::vec3 rate = (later - earlier) / (2 * dt);
      for (int k = 0; k < 3; ++k) {
        glm::vec3 u(0);
        u[k] = 1;
        EXPECT_NEAR(glm::dot(limitRowAxis(p, u), w), rate[k], 2e-2f)
            << "p " << p.x << "," << p.y << "," << p.z;
      }
    }
  }
}

}  // namespace
}  // namespace eng::physics
