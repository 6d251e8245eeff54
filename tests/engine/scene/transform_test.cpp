// Axes, Euler angles, the world transform cache and re-parenting.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  // Compares per component with an absolute tolerance, so one axis that is off fails the check
  // even if the others match.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

TEST(Euler, YawTurnsForwardToRightAndTheOrderIsZThenXThenY) {
  // Forward is +z and right is +x, so a positive yaw turns to the right.
  expectNear(eulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  expectNear(eulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});  // pitch down
  // z first: the roll turns +x to +y, then the yaw carries +y along unchanged.
  expectNear(eulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  // x before y: forward is pitched down first, then the yaw swings it to the right.
  expectNear(eulerToQuat({45, 90, 0}) * glm::vec3(0, 0, 1), glm::vec3(0.70711f, -0.70711f, 0));
}

TEST(Euler, RoundTripsIntoTheRangeZeroTo360) {
  const glm::vec3 cases[] = {{0, 0, 0},       {10, 20, 30},  {-10, -20, -30}, {80, 350, 5},
                             {300, 179, 181}, {0, 360, 720}, {89.5f, 45, 12}};
  for (const glm::vec3 input : cases) {
    const glm::vec3 back = quatToEuler(eulerToQuat(input));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      EXPECT_LT(back[i], 360);
      // The inner fmod keeps the sign of its input, so a turn is added and the result reduced
      // again: -10 becomes 350, and 720 becomes 0.
      const float expected = std::fmod(std::fmod(input[i], 360.0f) + 360.0f, 360.0f);
      // The difference is taken round the circle: 359.995 against an expected 0 counts as -0.005,
      // not as almost a full turn.
      EXPECT_NEAR(std::remainder(back[i] - expected, 360.0f), 0, 1e-2f)
          << "axis " << i << " of case " << input.x << "," << input.y << "," << input.z;
    }
  }
  // Straight down: only the combined turn is defined, and it survives.
  const glm::quat down = eulerToQuat({90, 30, 20});
  // At a pitch of 90 yaw and roll turn about the same line, so the angles may come back different
  // for the same rotation. Two rotated axes are compared instead, which together fix the rotation.
  const glm::quat again = eulerToQuat(quatToEuler(down));
  expectNear(again * glm::vec3(1, 0, 0), down * glm::vec3(1, 0, 0));
  expectNear(again * glm::vec3(0, 0, 1), down * glm::vec3(0, 0, 1));
}

TEST(Transform, WorldPoseComposesAndTheVersionGrowsWithAnyAncestorsWrite) {
  Scene scene({}, {}, 1);
  Object& root = scene.create("Root");
  Object& arm = scene.create("Arm", &root);
  Object& hand = scene.create("Hand", &arm);
  root.setLocalPosition({1, 0, 0});
  root.setLocalEuler({0, 90, 0});
  root.setLocalScale(glm::vec3(2));
  arm.setLocalPosition({0, 0, 1});
  // The arm's (0, 0, 1) is scaled to (0, 0, 2), yawed to (2, 0, 0) and then moved by the root's
  // (1, 0, 0), which gives (3, 0, 0).
  expectNear(arm.position(), {3, 0, 0});
  expectNear(arm.forward(), {1, 0, 0});
  expectNear(arm.inverseTransformPoint(arm.transformPoint({1, 2, 3})), {1, 2, 3});

  const auto handVersion = hand.transformVersion();
  const auto rootVersion = root.transformVersion();
  root.setLocalPosition({0, 5, 0});
  // This read lies between two writes to the root. A cache that marked its descendants for the
  // first write and not again after they were read would pass the next check and fail the one
  // after.
  const auto once = hand.transformVersion();
  EXPECT_GT(once, handVersion);
  root.setLocalPosition({0, 6, 0});
  EXPECT_GT(hand.transformVersion(), once) << "a second write after a read must show";
  EXPECT_GT(root.transformVersion(), rootVersion);
  const auto steady = hand.transformVersion();
  hand.setDisplayOffset({1, 1, 1});
  scene.find("Hand");
  EXPECT_EQ(hand.transformVersion(), steady) << "the display offset is not the transform";

  // The point is in world space, so the setter has to undo the root's offset, yaw and scale to
  // find the local position it stores.
  hand.setPosition({7, 8, 9});
  expectNear(hand.position(), {7, 8, 9});
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndScaleWhenAsked) {
  Scene scene({}, {}, 1);
  Object& a = scene.create("A");
  a.setLocalPosition({5, 0, 0});
  a.setLocalEuler({0, 90, 0});
  a.setLocalScale(glm::vec3(2));
  Object& b = scene.create("B");
  b.setLocalPosition({1, 2, 3});
  b.setLocalEuler({0, 45, 0});

  const auto before = b.transformVersion();
  b.setParent(&a);
  expectNear(b.position(), {1, 2, 3});
  expectNear(b.euler(), {0, 45, 0}, 1e-3f);
  expectNear(b.lossyScale(), glm::vec3(1));
  // The new parent has scale 2, so a world scale of 1 needs a local scale of 1 / 2.
  expectNear(b.localScale(), glm::vec3(0.5f));
  EXPECT_GT(b.transformVersion(), before) << "the world did not change, but the parent did";

  // Without keepWorld the local values stay as they are and the world pose changes. With no parent
  // the two are the same, so the object now has a world scale of 0.5.
  b.setParent(nullptr, /*keepWorld=*/false);
  expectNear(b.position(), b.localPosition());
  expectNear(b.localScale(), glm::vec3(0.5f));
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  Scene scene({}, {}, 1);
  Object& eye = scene.create("Eye");
  eye.setPosition({0, 0, 0});
  eye.lookAt({10, 0, 0});
  expectNear(eye.forward(), {1, 0, 0});
  expectNear(eye.up(), {0, 1, 0});
  // Straight down is parallel to the world's up axis, where a cross product with up gives no
  // sideways direction. Forward must still come out right; the roll is left unchecked.
  eye.lookAt({0, -5, 0});
  expectNear(eye.forward(), {0, -1, 0});
}

}  // namespace
}  // namespace eng
