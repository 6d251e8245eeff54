#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

/// A camera, a still post (batched with the scenery) and a moving box, whose meshes `held` sees.
void buildDrawnStage(Scene& scene, std::vector<std::weak_ptr<const Mesh>>& held) {
  auto& eye = scene.create("Camera");
  eye.add<Camera>();
  eye.setPosition({0, 2, -6});
  eye.lookAt({0, 1, 0});
  auto& post = scene.create("Post");
  const MeshPtr still = std::make_shared<Mesh>(kit::cylinder(0.3f, 2, {0.2f, 0.3f, 0.9f, 1}));
  post.add<MeshRenderer>(still);
  post.setStatic(true);
  auto& box = scene.create("Box");
  const MeshPtr moving = std::make_shared<Mesh>(kit::roundedBox({1, 1, 1}, 0.1f, {0.9f, 0.2f, 0.1f, 1}));
  box.add<MeshRenderer>(moving);
  box.setPosition({2, 0.5f, 0});
  held = {still, moving};
}

// The renderer keeps the last frame's gathering and its batches: were they kept through a load,
// two scenes' meshes would be in memory at once while the next is built, and the last one's would
// go only at a later frame.
TEST(DrawnEngine, ALoadLetsGoOfTheLastScenesMeshesBeforeTheNextIsBuilt) {
  std::vector<std::weak_ptr<const Mesh>> held;
  int stillHeldAtBuild = -1;
  EngineConfig config;
  config.headless = true;
  config.size = {320, 180};
  config.scenes = {{"first", [&held](Scene& scene) { buildDrawnStage(scene, held); }},
                   {"second", [&](Scene&) {
                      stillHeldAtBuild = 0;
                      for (const auto& mesh : held) stillHeldAtBuild += mesh.expired() ? 0 : 1;
                    }}};
  Engine engine(config);
  engine.runFrame(false);
  ASSERT_EQ(engine.scene().name(), "first");
  engine.screenshot();
  for (int i = 0; i < 3; ++i) engine.runFrame(true);
  ASSERT_GT(engine.renderer()->stats().drawCalls, 0);

  engine.scene().load("second");
  engine.runFrame(true);
  EXPECT_EQ(engine.scene().name(), "second");
  EXPECT_EQ(stillHeldAtBuild, 0) << "the first scene's meshes were still held when the second was built";
}

}  // namespace
}  // namespace eng
