// When the camera carries the sun's map along, the scenery's shadows are drawn again over a few
// frames rather than in one, and end as they would have been drawn at once.
#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

constexpr glm::ivec2 kSize{320, 180};

TEST(StillShadows, AMovedFitIsDrawnOverAFewFramesAndEndsAsIfDrawnAtOnce) {
  const auto context = GlContext::createOffscreen(kSize);
  Renderer renderer(*context, Quality::Low);
  const CanvasMapping canvas = CanvasMapping::fit(kSize);
  // Posts along the way, in several of the batches' regions, so that there is more than a slice.
  auto scene = testing::loadedScene([](Scene& s) {
    testing::buildStage(s);
    for (int i = 0; i < 40; ++i) {
      auto& post = s.create("Post");
      post.add<MeshRenderer>(std::make_shared<Mesh>(kit::cylinder(0.3f, 3, {0.2f, 0.3f, 0.9f, 1})));
      post.setPosition({-100.0f + 5.0f * float(i), 1.5f, 4});
      post.setStatic(true);
    }
  });
  Object& eye = *scene->find("Camera");
  renderer.render(*scene, {}, canvas);
  EXPECT_TRUE(renderer.stats().stillShadows);

  // Far enough along for the map to move several of its steps.
  eye.setPosition(eye.position() + glm::vec3(30, 0, 0));
  renderer.render(*scene, {}, canvas);
  EXPECT_FALSE(renderer.stats().stillShadows) << "not drawn again all at once";
  for (int frame = 0; frame < 8; ++frame) renderer.render(*scene, {}, canvas);
  const Image slid = renderer.capture();

  renderer.forgetScene();
  renderer.render(*scene, {}, canvas);
  EXPECT_TRUE(renderer.stats().stillShadows);
  EXPECT_EQ(slid.rgba, renderer.capture().rgba);
}

}  // namespace
}  // namespace eng
