#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_fixture.h"

namespace eng {
namespace {

using testing::colourAt;

constexpr glm::ivec2 kSize{320, 180};

bool red(glm::vec3 c) { return c.x > 1.8f * c.y && c.x > 1.8f * c.z; }

// The red box of the stage hangs below a rig whose correction moves it 3 to the left: it is drawn
// there, and a camera below a corrected object sees the picture move the other way.
TEST(DrawnPose, MeshesAndCamerasBelowACorrectionMoveWithIt) {
  auto scene = testing::loadedScene([](Scene& s) {
    testing::buildStage(s);
    Object& rig = s.create("Rig");
    s.find("Box")->setParent(&rig);
  });
  const Camera& camera = *Camera::main(*scene);
  const glm::vec2 home = *camera.worldToScreen({0, 1, -1}, glm::vec2(kSize));
  const glm::vec2 moved = *camera.worldToScreen({-3, 1, -1}, glm::vec2(kSize));
  const glm::vec2 right = *camera.worldToScreen({3, 1, -1}, glm::vec2(kSize));

  const auto context = GlContext::createOffscreen(kSize);
  Renderer renderer(*context, Quality::Low);
  auto draw = [&] {
    renderer.render(*scene, {}, CanvasMapping::fit(kSize));
    return renderer.capture();
  };
  ASSERT_TRUE(red(colourAt(draw(), home)));
  scene->find("Rig")->setDisplayCorrection(glm::translate(glm::mat4(1), glm::vec3(-3, 0, 0)));
  const Image shifted = draw();
  EXPECT_FALSE(red(colourAt(shifted, home)));
  EXPECT_TRUE(red(colourAt(shifted, moved)));

  // The same move on the camera's rig: the box, back at home, is seen where a point 3 to its right
  // was seen before.
  scene->find("Rig")->setDisplayCorrection(std::nullopt);
  Object& eyeRig = scene->create("EyeRig");
  scene->find("Camera")->setParent(&eyeRig);
  eyeRig.setDisplayCorrection(glm::translate(glm::mat4(1), glm::vec3(-3, 0, 0)));
  EXPECT_NEAR(glm::distance(*camera.worldToScreen({0, 1, -1}, glm::vec2(kSize)), right), 0, 0.01f);
  const Image seen = draw();
  EXPECT_TRUE(red(colourAt(seen, right)));
  EXPECT_FALSE(red(colourAt(seen, home)));
}

}  // namespace
}  // namespace eng
