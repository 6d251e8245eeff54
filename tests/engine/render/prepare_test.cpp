// A scene prepared at its load leaves no first-use work to its first picture, and looks the same.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace eng {
namespace {

constexpr glm::ivec2 kSize{320, 180};

/// The toy stage with what a scene's first picture uploads besides: a textured moving crate and
/// a widget's texture.
struct Stage {
  std::unique_ptr<Scene> scene;
  std::vector<UiDrawItem> items;
};

Stage makeStage() {
  Stage stage;
  stage.scene = testing::loadedScene([](Scene& s) {
    testing::buildStage(s);
    auto& crate = s.create("Crate");
    auto& look =
        crate.add<MeshRenderer>(std::make_shared<Mesh>(kit::roundedBox({1, 1, 1}, 0.1f, glm::vec4(1))));
    look.material.texture = std::make_shared<Texture>(2, 2);
    look.material.texture->setPixel(0, 0, {0.2f, 0.4f, 0.9f, 1});
    crate.setPosition({-2.5f, 0.5f, 1});
  });
  auto badge = std::make_shared<Texture>(1, 1);
  badge->setPixel(0, 0, {1, 0.8f, 0, 1});
  stage.items.resize(1);
  stage.items[0].rect = {-640, 260, -440, 360};
  stage.items[0].texture = badge;
  return stage;
}

TEST(ScenePreparation, TheFirstPictureOfAPreparedSceneUploadsAndRedrawsNothing) {
  const auto context = GlContext::createOffscreen(kSize);
  for (const Quality quality : {Quality::Low, Quality::High}) {
    SCOPED_TRACE(quality == Quality::Low ? "low" : "high");
    Renderer renderer(*context, quality);
    const CanvasMapping canvas = CanvasMapping::fit(kSize);

    Stage unprepared = makeStage();
    renderer.render(*unprepared.scene, unprepared.items, canvas);
    EXPECT_GE(renderer.stats().uploads, 4) << "ground, box, crate and their textures";
    EXPECT_TRUE(renderer.stats().stillShadows);
    const Image expected = renderer.capture();

    // Another scene between, whose still casters' shadows must not stay behind in the map.
    renderer.forgetScene();
    const auto other = testing::loadedScene([](Scene& s) {
      testing::buildStage(s);
      auto& wall = s.create("Wall");
      wall.add<MeshRenderer>(std::make_shared<Mesh>(kit::roundedBox({6, 3, 0.5f}, 0.1f, glm::vec4(1))));
      wall.setPosition({-3, 1.5f, 3});
      wall.setStatic(true);
    });
    renderer.render(*other, {}, canvas);
    renderer.forgetScene();
    Stage prepared = makeStage();
    renderer.prepare(*prepared.scene, prepared.items);
    renderer.render(*prepared.scene, prepared.items, canvas);
    EXPECT_EQ(renderer.stats().uploads, 0);
    EXPECT_FALSE(renderer.stats().stillShadows);
    EXPECT_FALSE(renderer.stats().glError);
    EXPECT_EQ(renderer.capture().rgba, expected.rgba) << "preparing changes nothing in the picture";

    // What changes after the preparation is still uploaded in the picture.
    prepared.items[0].texture->setPixel(0, 0, {0, 0, 1, 1});
    prepared.items[0].texture->touch();
    renderer.render(*prepared.scene, prepared.items, canvas);
    EXPECT_EQ(renderer.stats().uploads, 1);
  }
}

TEST(ScenePreparation, ATextureShrunkOnScreenShowsTheMeanOfItsTexels) {
  // Its smaller levels are made on upload; a missing or wrong one would show black or one colour.
  const auto context = GlContext::createOffscreen(kSize);
  Renderer renderer(*context, Quality::Low);
  auto checks = std::make_shared<Texture>(67, 33);  // odd sizes: the last row and column go
  for (int y = 0; y < checks->height; ++y)
    for (int x = 0; x < checks->width; ++x)
      checks->setPixel(x, y, (x + y) % 2 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1));
  std::vector<UiDrawItem> items(1);
  items[0].texture = checks;
  items[0].rect = {-16, -16, 16, 16};  // eight pixels of the 320 x 180 picture
  const auto empty = testing::loadedScene([](Scene&) {});
  renderer.render(*empty, items, CanvasMapping::fit(kSize));
  const glm::vec3 mean = testing::colourAt(renderer.capture(), {160, 90});
  EXPECT_NEAR(mean.x, 0.5f, 0.1f);
  EXPECT_NEAR(mean.y, 0, 0.02f);
  EXPECT_NEAR(mean.z, 0.5f, 0.1f);
}

TEST(ScenePreparation, ALoadPreparesTheNextSceneWhenThereIsARenderer) {
  EngineConfig config;
  config.headless = true;
  config.size = kSize;
  config.scenes = {{"start", [](Scene& s) { s.create("Nothing"); }},
                   {"stage", [](Scene& s) {
                      testing::buildStage(s);
                      auto& title = s.create("Title").add<Label>("Ready?");
                      title.size = {300, 60};
                    }}};
  Engine engine(std::move(config));
  engine.runFrame(false);
  engine.screenshot();  // the renderer exists from here on
  engine.scene().load("stage");
  engine.runFrame(false);
  engine.runFrame(true);
  EXPECT_EQ(engine.renderer()->stats().uploads, 0) << "the load uploaded the stage and the title's text";
  EXPECT_FALSE(engine.renderer()->stats().stillShadows);
  EXPECT_GT(engine.renderer()->stats().drawCalls, 0);
}

}  // namespace
}  // namespace eng
