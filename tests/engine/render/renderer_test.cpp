#include <cstdio>
#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/ui/figure_view.h"

namespace eng {
namespace {

using testing::colourAt;
using testing::luma;

constexpr glm::ivec2 kSize{320, 180};

/// One context and renderer for the suite: compiling the shaders on a software rasteriser is the
/// slow part, so it is done once.
class RendererTest : public ::testing::TestWithParam<Quality> {
 public:
  static void SetUpTestSuite() {
    context_ = GlContext::createOffscreen(kSize);
    renderer_ = std::make_unique<Renderer>(*context_, Quality::High);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    context_.reset();
  }

 protected:
  void SetUp() override {
    renderer().setQuality(GetParam());
    renderer().forgetScene();
  }
  Renderer& renderer() { return *renderer_; }
  std::unique_ptr<Scene> stage(const std::function<void(Scene&)>& extra = {}) {
    return testing::loadedScene([extra](Scene& s) {
      testing::buildStage(s);
      if (extra) extra(s);
    });
  }
  Image draw(Scene& scene, const std::vector<UiDrawItem>& items = {}) {
    renderer().render(scene, items, CanvasMapping::fit(kSize));
    EXPECT_FALSE(renderer().stats().glError);
    return renderer().capture();
  }
  /// Where a world point lands in the picture of the scene's main camera.
  static glm::vec2 pixelOf(Scene& scene, glm::vec3 world) {
    const auto p = Camera::main(scene)->worldToScreen(world, glm::vec2(kSize));
    EXPECT_TRUE(p.has_value());
    return p.value_or(glm::vec2(0));
  }

 private:
  // One context for the whole suite, as making one costs more than the tests.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): made once, in SetUpTestSuite
  static inline std::unique_ptr<GlContext> context_;
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): made once, in SetUpTestSuite
  static inline std::unique_ptr<Renderer> renderer_;
};

// The box turned 45 degrees shows two faces to the camera: the right one towards the sun.
const glm::vec3 kLitFace{0.68f, 1.0f, -0.68f};
const glm::vec3 kShadedFace{-0.68f, 1.0f, -0.68f};
// The sun comes from +x and high, so the box's shadow lies on the ground to its left.
const glm::vec3 kShadowedGround{-2.0f, 0, 0};
const glm::vec3 kSunnyGround{3.0f, 0, 0};
const glm::vec3 kSunnyGroundLeft{-2.4f, 0, -2.8f};

TEST_P(RendererTest, LightsShadowsAndSkyOfAToyStage) {
  auto scene = stage();
  const Image image = draw(*scene);
  ASSERT_EQ(image.width, kSize.x);
  ASSERT_EQ(image.height, kSize.y);

  const glm::vec3 lit = colourAt(image, pixelOf(*scene, kLitFace));
  const glm::vec3 shaded = colourAt(image, pixelOf(*scene, kShadedFace));
  for (glm::vec3 c : {lit, shaded}) {
    EXPECT_GT(c.x, 1.8f * c.y) << "the box is red";
    EXPECT_GT(c.x, 1.8f * c.z) << "the box is red";
  }
  EXPECT_GT(luma(lit), luma(shaded) * 1.3f) << "the face towards the sun is brighter";

  const float shadow = luma(colourAt(image, pixelOf(*scene, kShadowedGround)));
  EXPECT_LT(shadow, 0.8f * luma(colourAt(image, pixelOf(*scene, kSunnyGround))));
  EXPECT_LT(shadow, 0.8f * luma(colourAt(image, pixelOf(*scene, kSunnyGroundLeft))));
  const glm::vec3 grass = colourAt(image, pixelOf(*scene, kSunnyGround));
  EXPECT_GT(grass.y, grass.x);
  EXPECT_GT(grass.y, grass.z);

  // The sky: deeper blue at the top of the picture than just above the horizon.
  const glm::vec3 top = colourAt(image, {kSize.x / 2.0f, 2});
  const glm::vec3 low = colourAt(image, {kSize.x / 2.0f, pixelOf(*scene, {0, 0, 150}).y - 6});
  EXPECT_GT(top.z, top.x + 0.15f);
  EXPECT_GT(low.x - top.x, 0.1f) << "paler near the horizon";

  EXPECT_GT(renderer().stats().drawCalls, 2);
  EXPECT_GT(renderer().stats().triangles, 100);
}

TEST_P(RendererTest, WithoutItsShadowTheGroundIsLit) {
  // The same stage with the box casting nothing: the dark patch must come from the shadow map.
  auto scene = stage([](Scene& s) { s.find("Box")->get<MeshRenderer>()->castShadows = false; });
  const Image image = draw(*scene);
  const float left = luma(colourAt(image, pixelOf(*scene, kShadowedGround)));
  EXPECT_GT(left, 0.9f * luma(colourAt(image, pixelOf(*scene, kSunnyGroundLeft))));
}

TEST_P(RendererTest, AMovingShadowLeavesNothingBehind) {
  // The map is refreshed only about the moving casters, now and last time: a shadow must go
  // with its caster, merged with others or drawn alone (a textured one is never merged).
  for (const bool textured : {false, true}) {
    auto scene = stage([textured](Scene& s) {
      if (!textured) return;
      Material& look = s.find("Box")->get<MeshRenderer>()->material;
      look.texture = std::make_shared<Texture>(1, 1);
      look.texture->setPixel(0, 0, glm::vec4(1));
    });
    Object& box = *scene->find("Box");
    const glm::vec3 away{6, 0, 4};
    const auto shadowed = [&](const Image& image, glm::vec3 at) {
      return luma(colourAt(image, pixelOf(*scene, at))) <
             0.8f * luma(colourAt(image, pixelOf(*scene, kSunnyGroundLeft)));
    };
    EXPECT_TRUE(shadowed(draw(*scene), kShadowedGround)) << "textured " << textured;
    box.setPosition(box.position() + away);
    for (int frame = 0; frame < 2; ++frame) {
      const Image image = draw(*scene);
      EXPECT_FALSE(shadowed(image, kShadowedGround)) << "textured " << textured << ", frame " << frame;
      EXPECT_TRUE(shadowed(image, kShadowedGround + away)) << "textured " << textured << ", frame " << frame;
    }
    box.setPosition(box.position() - away);
    const Image back = draw(*scene);
    EXPECT_TRUE(shadowed(back, kShadowedGround)) << "textured " << textured;
    EXPECT_FALSE(shadowed(back, kShadowedGround + away)) << "textured " << textured;
  }
}

TEST_P(RendererTest, AChangeOfQualityShowsTheMovingShadowAtOnce) {
  // Low quality keeps no map of the moving casters: the first picture after a change to high
  // makes one and fills it from the still casters' before the moving ones are drawn over it.
  auto scene = stage();
  Object& box = *scene->find("Box");
  const Quality other = GetParam() == Quality::Low ? Quality::High : Quality::Low;
  const float sunny = luma(colourAt(draw(*scene), pixelOf(*scene, kSunnyGroundLeft)));
  const glm::vec3 away{6, 0, 4};
  for (const glm::vec3 step : {away, -away}) {
    renderer().setQuality(other);
    draw(*scene);
    box.setPosition(box.position() + step);
    renderer().setQuality(GetParam());
    const Image image = draw(*scene);
    const glm::vec3 shadow = box.position().x > 3 ? kShadowedGround + away : kShadowedGround;
    const glm::vec3 gone = box.position().x > 3 ? kShadowedGround : kShadowedGround + away;
    EXPECT_LT(luma(colourAt(image, pixelOf(*scene, shadow))), 0.8f * sunny);
    EXPECT_GT(luma(colourAt(image, pixelOf(*scene, gone))), 0.9f * sunny);
    EXPECT_NEAR(luma(colourAt(image, pixelOf(*scene, kSunnyGroundLeft))), sunny, 0.05f);
  }
}

TEST_P(RendererTest, AMovingCasterWithoutAStandInCastsThroughACoarseCopy) {
  // The rounded box brings no stand-in: its shadow (the first test's) costs far fewer triangles
  // than the box itself. On low quality a moving caster is an occluder and costs none.
  const bool low = GetParam() == Quality::Low;
  auto casting = stage();
  draw(*casting);
  const int withShadow = renderer().stats().triangles;
  auto quiet = stage([](Scene& s) { s.find("Box")->get<MeshRenderer>()->castShadows = false; });
  draw(*quiet);
  const int withoutShadow = renderer().stats().triangles;
  const auto boxTriangles = int(casting->find("Box")->get<MeshRenderer>()->mesh->triangleCount());
  if (low) {
    EXPECT_EQ(withShadow, withoutShadow);
    return;
  }
  EXPECT_GT(withShadow, withoutShadow);
  EXPECT_LT(withShadow - withoutShadow, boxTriangles / 2);
}

TEST_P(RendererTest, AStandInCastsInPlaceOfItsRenderersMesh) {
  // The box casts through a stand-in of its shape moved off to its right and back, which the
  // camera must never see: moving and merged, standing still and batched, and drawn on its own.
  // On low quality only the still one: a moving caster is an occluder of its own mesh's size.
  enum class Kind { Moving, Still, Textured };
  const std::vector<Kind> kinds = GetParam() == Quality::Low
                                      ? std::vector{Kind::Still}
                                      : std::vector{Kind::Moving, Kind::Still, Kind::Textured};
  const glm::vec3 standIn{4, 1, 5}, standInShadow{2.5f, 0, 5};
  auto plain = stage([](Scene& s) { s.find("Box")->setEuler({0, 0, 0}); });
  const float sunny = luma(colourAt(draw(*plain), pixelOf(*plain, standInShadow)));
  for (Kind kind : kinds) {
    SCOPED_TRACE(int(kind));
    auto scene = stage([kind](Scene& s) {
      Object& box = *s.find("Box");
      box.setEuler({0, 0, 0});
      box.setStatic(kind == Kind::Still);
      auto& look = *box.get<MeshRenderer>();
      look.shadowMesh = std::make_shared<Mesh>(
          kit::MeshBuilder().add(kit::roundedBox({2, 2, 2}, 0, glm::vec4(1)), {4, 0, 5}).build());
      if (kind == Kind::Textured) {
        look.material.texture = std::make_shared<Texture>(1, 1);
        look.material.texture->setPixel(0, 0, glm::vec4(1));
      }
    });
    const Image image = draw(*scene);
    const glm::vec3 box = colourAt(image, pixelOf(*scene, {0.3f, 1, -1}));
    EXPECT_GT(box.x, 1.8f * box.y) << "the box itself is drawn";
    EXPECT_GT(luma(colourAt(image, pixelOf(*scene, kShadowedGround))),
              0.9f * luma(colourAt(image, pixelOf(*scene, kSunnyGroundLeft))))
        << "its own mesh casts nothing";
    EXPECT_LT(luma(colourAt(image, pixelOf(*scene, standInShadow))), 0.8f * sunny) << "the stand-in casts";
    const glm::vec3 unseen = colourAt(image, pixelOf(*scene, standIn - glm::vec3(0, 0, 1)));
    EXPECT_LT(unseen.x, 1.3f * unseen.y) << "the stand-in is not drawn in the picture";
  }
}

TEST_P(RendererTest, AWorldDrawnSmallDrawsARenderersLowMeshInPlaceOfItsMesh) {
  // The low mesh is the box moved off to its right and back: low quality shows it there, and so
  // does high on a software rasteriser, which draws the world at a fraction of the window too;
  // high elsewhere the box itself. Moving and merged, and standing still and batched.
  const glm::vec3 boxFace{0.3f, 1, -1}, lowFace{4.3f, 1, 4};
  const bool low = GetParam() == Quality::Low || renderer().software();
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still);
    auto scene = stage([still](Scene& s) {
      Object& box = *s.find("Box");
      box.setEuler({0, 0, 0});
      box.setStatic(still);
      box.get<MeshRenderer>()->lowMesh = std::make_shared<Mesh>(
          kit::MeshBuilder().add(kit::roundedBox({2, 2, 2}, 0, testing::kRed), {4, 0, 5}).build());
    });
    const Image image = draw(*scene);
    const auto red = [&](glm::vec3 at) {
      const glm::vec3 c = colourAt(image, pixelOf(*scene, at));
      return c.x > 1.8f * c.y;
    };
    EXPECT_EQ(red(boxFace), !low) << "the box's own mesh";
    EXPECT_EQ(red(lowFace), low) << "its low mesh";
  }
}

TEST_P(RendererTest, MirroredObjectsDrawLikeTheirOriginals) {
  auto scene = stage();
  const glm::vec2 at = pixelOf(*scene, kLitFace);
  const glm::vec3 before = colourAt(draw(*scene), at);
  scene->find("Box")->setLocalScale({-1, 1, 1});  // the box is symmetric: the picture must not change
  const glm::vec3 mirrored = colourAt(draw(*scene), at);
  EXPECT_NEAR(before.x, mirrored.x, 0.03f);
  EXPECT_NEAR(before.y, mirrored.y, 0.03f);
  scene->find("Box")->setLocalScale({1, 1, -1});
  EXPECT_NEAR(before.x, colourAt(draw(*scene), at).x, 0.03f);
}

TEST_P(RendererTest, StaticObjectsAreBatchedAndLeaveWhenDestroyed) {
  auto scene = stage([](Scene& s) {
    for (int i = 0; i < 20; ++i) {
      auto& post = s.create("Post");
      post.add<MeshRenderer>(std::make_shared<Mesh>(kit::cylinder(0.3f, 2, {0.2f, 0.3f, 0.9f, 1})));
      post.setPosition({-9.0f + float(i), 1, 6});
      post.setStatic(true);
    }
  });
  const glm::vec3 postTop{-9.0f + 14, 1.5f, 6 - 0.3f};
  const Image first = draw(*scene);
  const int drawCalls = renderer().stats().drawCalls;
  EXPECT_LT(drawCalls, 12) << "twenty posts and the ground share a few draws";
  const glm::vec3 post = colourAt(first, pixelOf(*scene, postTop));
  EXPECT_GT(post.z, post.y + 0.1f) << "a blue post is drawn";

  // A steady frame keeps the still casters' shadows: fewer draws, the same picture.
  const Image second = draw(*scene);
  EXPECT_LT(renderer().stats().drawCalls, drawCalls) << "the posts' shadows are not drawn again";
  EXPECT_EQ(second.rgba, first.rgba);

  scene->destroy(*scene->findAll("Post")[14]);
  scene->endOfFrame();
  const glm::vec3 gone = colourAt(draw(*scene), pixelOf(*scene, postTop));
  EXPECT_LT(gone.z, gone.y) << "the destroyed post left the batch; grass shows";
}

TEST_P(RendererTest, AStillObjectThatMovesIsDrawnAsAMovingOneFromThenOn) {
  // A mark marked still by mistake rides along a row of still posts: the batches, and the sun's
  // map of what stands still, are made again when it first moves and when it leaves them, never
  // while it goes on moving, and it is drawn where it is.
  auto scene = stage([](Scene& s) {
    for (int i = 0; i < 10; ++i) {
      auto& post = s.create("Post");
      post.add<MeshRenderer>(std::make_shared<Mesh>(kit::cylinder(0.3f, 2, {0.2f, 0.3f, 0.9f, 1})));
      post.setPosition({-9.0f + float(i), 1, 6});
      post.setStatic(true);
    }
    auto& mark = s.create("Mark");
    mark.add<MeshRenderer>(std::make_shared<Mesh>(kit::cylinder(0.4f, 2, testing::kRed)));
    mark.setPosition({-3, 1, 2});
    mark.setStatic(true);
  });
  draw(*scene);
  Object& mark = *scene->find("Mark");
  int redrawn = 0;
  for (int step = 1; step <= 6; ++step) {
    mark.setPosition({-3.0f + float(step), 1, 2});
    draw(*scene);
    if (step > 2) redrawn += renderer().stats().stillShadows;
  }
  EXPECT_EQ(redrawn, 0) << "the still casters' map is kept once the mark is drawn as moving";
  const glm::vec3 at = colourAt(draw(*scene), pixelOf(*scene, {3, 1.5f, 2 - 0.4f}));
  EXPECT_GT(at.x, 1.8f * at.y) << "the mark is drawn where it now stands";
}

TEST_P(RendererTest, MovingPlainObjectsShareDrawsAndFollowTheirObjects) {
  // Odd posts are white meshes tinted red by their material, even ones blue in their vertices.
  auto scene = stage([](Scene& s) {
    for (int i = 0; i < 20; ++i) {
      auto& post = s.create("Post");
      Material red;
      red.colour = {0.9f, 0.15f, 0.1f, 1};
      post.add<MeshRenderer>(std::make_shared<Mesh>(kit::cylinder(
                                 0.3f, 2, i % 2 ? glm::vec4(1) : glm::vec4(0.2f, 0.3f, 0.9f, 1))),
                             i % 2 ? red : Material{});
      post.setPosition({-9.0f + float(i), 1, 6});
      if (i == 12) post.setLocalScale({-1, 1, 1});  // mirrored, it must still show its outside
    }
  });
  const auto top = [](int i) { return glm::vec3(-9.0f + float(i), 1.5f, 6 - 0.3f); };
  const Image first = draw(*scene);
  EXPECT_LT(renderer().stats().drawCalls, 12) << "twenty moving posts share a few draws";
  for (int i : {12, 14}) {
    const glm::vec3 blue = colourAt(first, pixelOf(*scene, top(i)));
    EXPECT_GT(blue.z, blue.y + 0.1f) << "post " << i << " is drawn in its own colours";
  }
  const glm::vec3 red = colourAt(first, pixelOf(*scene, top(13)));
  EXPECT_GT(red.x, red.z + 0.2f) << "a material's colour tints its merged vertices";

  scene->findAll("Post")[14]->setPosition({5, 1, -30});
  const glm::vec3 moved = colourAt(draw(*scene), pixelOf(*scene, top(14)));
  EXPECT_LT(moved.z, moved.y) << "the moved post left its place; grass shows";
}

TEST_P(RendererTest, CameraSeesOnlyTheLayersOfItsMask) {
  auto scene = stage([](Scene& s) { s.find("Box")->setLayer(3); });
  const glm::vec2 at = pixelOf(*scene, kLitFace);
  EXPECT_GT(colourAt(draw(*scene), at).x, 0.5f);
  Camera::main(*scene)->cullingMask = ~(1u << 3);
  const glm::vec3 without = colourAt(draw(*scene), at);
  EXPECT_LT(without.x, without.z + 0.1f) << "sky or grass where the box was";
}

TEST_P(RendererTest, WidgetQuadsBlendPremultipliedAndClip) {
  auto scene = stage();
  const Image plain = draw(*scene);
  auto texture = std::make_shared<Texture>(2, 1);
  texture->setPixel(0, 0, {1, 0.9f, 0, 1});  // opaque yellow
  texture->setPixel(1, 0, {0, 1, 0, 0});     // fully clear: its colour must not show
  texture->bilinear = false;
  texture->clamp = true;
  std::vector<UiDrawItem> items(3);
  items[0].rect = {-640, 260, -440, 360};  // top left corner, half see-through blue
  items[0].colour = {0, 0, 1, 0.5f};
  items[1].rect = {-200, -100, 200, 100};  // the middle: the texture
  items[1].texture = texture;
  items[2].rect = {440, 260, 640, 360};  // top right corner, cut to its left half
  items[2].colour = {1, 0, 1, 1};
  items[2].clip = {440, -1000, 540, 1000};
  const Image image = draw(*scene, items);
  const auto pixel = [](glm::vec2 canvas) {  // the stage is 320 x 180: a quarter of the canvas
    return glm::vec2(160 + canvas.x / 4, 90 - canvas.y / 4);
  };

  const glm::vec3 corner = colourAt(image, pixel({-600, 320})),
                  cornerBefore = colourAt(plain, pixel({-600, 320}));
  EXPECT_NEAR(corner.z, cornerBefore.z * 0.5f + 0.5f, 0.03f);
  EXPECT_NEAR(corner.x, cornerBefore.x * 0.5f, 0.03f);

  const glm::vec3 yellow = colourAt(image, pixel({-100, 0}));
  EXPECT_GT(yellow.x, 0.95f);
  EXPECT_GT(yellow.y, 0.85f);
  EXPECT_LT(yellow.z, 0.05f);
  const glm::vec3 clear = colourAt(image, pixel({100, 0})), clearBefore = colourAt(plain, pixel({100, 0}));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(clear[k], clearBefore[k], 0.02f) << "a clear texel adds nothing";

  EXPECT_NEAR(colourAt(image, pixel({480, 320})).y, 0, 0.02f) << "inside the clip: magenta";
  const glm::vec3 cut = colourAt(image, pixel({600, 320})), cutBefore = colourAt(plain, pixel({600, 320}));
  EXPECT_NEAR(cut.y, cutBefore.y, 0.02f) << "beyond the clip: untouched";

  // A texture drawn again after a change is uploaded again.
  texture->setPixel(0, 0, {0, 0, 1, 1});
  texture->touch();
  EXPECT_GT(colourAt(draw(*scene, items), pixel({-100, 0})).z, 0.95f);
}

TEST_P(RendererTest, FigureViewsShowTheirLayerInsideTheirRect) {
  constexpr int kFigureLayer = 7;
  auto scene = stage([](Scene& s) {
    // Far from the stage, on its own layer, seen by a camera that a panel shows.
    auto& figure = s.create("Figure");
    figure.add<MeshRenderer>(std::make_shared<Mesh>(kit::sphere(1, {1, 0.85f, 0.1f, 1})));
    figure.setPosition({500, 0, 500});
    figure.setLayer(kFigureLayer);
    auto& lens = s.create("FigureCamera");
    auto& camera = lens.add<Camera>();
    camera.cullingMask = 1u << kFigureLayer;
    camera.clearToSky = false;
    camera.depth = -5;  // lower than the main camera: only the figure's claim keeps it off the screen
    lens.setPosition({500, 0, 496});
    lens.lookAt({500, 0, 500});
    s.create("Panel").add<FigureView>().camera = lens.getRef<Camera>();
  });
  EXPECT_EQ(Camera::main(*scene), scene->find("Camera")->get<Camera>());
  std::vector<UiDrawItem> items(2);
  items[0].rect = {-640, 120, -240, 360};  // the panel behind the figure
  items[0].colour = {0.2f, 0.2f, 0.3f, 1};
  items[1].kind = UiDrawItem::Kind::Figure;
  items[1].rect = items[0].rect;
  items[1].camera = scene->find("FigureCamera")->get<Camera>();
  const Image image = draw(*scene, items);
  const glm::vec3 middle = colourAt(image, {160 + (-440) / 4.0f, 90 - 240 / 4.0f});
  // Lit from over the camera's shoulder, though the scene's sun shines on its far side.
  EXPECT_GT(middle.x, 0.7f) << "the bright yellow figure in the middle of the panel";
  EXPECT_GT(middle.y, 0.55f);
  EXPECT_LT(middle.z, 0.35f);
  const glm::vec3 edge = colourAt(image, {160 + (-630) / 4.0f, 90 - 350 / 4.0f});
  EXPECT_NEAR(edge.x, 0.2f, 0.03f) << "around the figure, the panel shows through";
  EXPECT_NEAR(edge.z, 0.3f, 0.03f);
  const glm::vec3 box = colourAt(image, pixelOf(*scene, kLitFace));
  EXPECT_GT(box.x, 1.8f * box.y) << "outside the panel, the stage as before";
}

TEST_P(RendererTest, SeeThroughMaterialsBlendFarToNear) {
  auto scene = stage([](Scene& s) {
    // The near pane comes first in the scene, so that drawing in scene order would get it wrong.
    for (auto [name, z, size, colour] : {std::tuple{"Near", -5.0f, 3.0f, glm::vec4(1, 0, 0, 0.5f)},
                                         std::tuple{"Far", -3.0f, 8.0f, glm::vec4(0, 0, 1, 0.5f)}}) {
      auto& pane = s.create(name);
      pane.add<MeshRenderer>(std::make_shared<Mesh>(kit::quad({size, size}, glm::vec4(1))),
                             Material{.colour = colour, .unlit = true, .transparent = true});
      pane.setPosition({-3, 3.5f, z});
      pane.setEuler({0, 180, 0});  // facing the camera, which looks along +z
    }
  });
  const glm::vec2 at = pixelOf(*scene, {-3, 3.5f, -5});
  const glm::vec3 seen = colourAt(draw(*scene), at);
  scene->find("Near")->setActive(false);
  scene->find("Far")->setActive(false);
  const glm::vec3 behind = colourAt(draw(*scene), at);
  // Far first, then near: red over (blue over what is behind).
  EXPECT_NEAR(seen.x, 0.5f + 0.25f * behind.x, 0.03f);
  EXPECT_NEAR(seen.z, 0.25f + 0.25f * behind.z, 0.03f);
}

TEST_P(RendererTest, ParticlesAndLinesDraw) {
  auto scene = stage([](Scene& s) {
    auto& puff = s.create("Puff");
    puff.setPosition({-3, 2.5f, -3});
    auto& e = puff.add<ParticleEmitter>();
    e.burst = 60;
    e.speed = {0, 0.2f};
    e.lifetime = {5, 5};
    e.startSize = e.endSize = 1.0f;
    e.startColour = e.endColour = {1, 1, 1, 1};
    auto& line = s.create("Line").add<LineRenderer>();
    line.from = {1.5f, 2.5f, -3};
    line.to = {4, 2.5f, -3};
    line.width = 0.3f;
    line.colour = {0.1f, 0.1f, 1, 1};
  });
  const Image image = draw(*scene);
  const glm::vec3 puff = colourAt(image, pixelOf(*scene, {-3, 2.5f, -3}));
  EXPECT_GT(luma(puff), 0.9f) << "a bright white puff";
  const glm::vec3 line = colourAt(image, pixelOf(*scene, {2.8f, 2.5f, -3}));
  EXPECT_GT(line.z, 0.8f);
  EXPECT_LT(line.x, 0.3f);
}

TEST_P(RendererTest, TheWorldFillsThePictureUnderPixelSharpWidgets) {
  auto scene = stage();
  const Image plain = draw(*scene);
  // The other quality draws the same world, whatever its resolution.
  renderer().setQuality(GetParam() == Quality::Low ? Quality::High : Quality::Low);
  const Image other = draw(*scene);
  renderer().setQuality(GetParam());
  for (const glm::vec3 at : {kLitFace, kSunnyGround, kShadowedGround}) {
    const glm::vec3 a = colourAt(plain, pixelOf(*scene, at)), b = colourAt(other, pixelOf(*scene, at));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 0.06f);
  }
  // To the last row and column: no strip of the clear colour where a smaller world was stretched.
  for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(kSize.x - 1, 0), glm::vec2(0, kSize.y - 1),
                                 glm::vec2(kSize.x - 1, kSize.y - 1)})
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(colourAt(plain, corner)[k], colourAt(other, corner)[k], 0.06f);

  // A white quad from pixel 10 to 60 across: its edge pixels are its own, their neighbours the world's.
  std::vector<UiDrawItem> items(1);
  items[0].rect = {-600, -100, -400, 100};
  const Image image = draw(*scene, items);
  const auto rgb = [](const Image& i, int x, int y) {
    const std::uint8_t* p = &i.rgba[(std::size_t(y) * std::size_t(i.width) + std::size_t(x)) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
  };
  for (int y = 70; y < 110; y += 7) {
    EXPECT_EQ(rgb(image, 10, y), glm::ivec3(255)) << y;
    EXPECT_EQ(rgb(image, 59, y), glm::ivec3(255)) << y;
    EXPECT_EQ(rgb(image, 9, y), rgb(plain, 9, y)) << y;
    EXPECT_EQ(rgb(image, 60, y), rgb(plain, 60, y)) << y;
  }
}

/// A context that hands each picture's last pass over as a window with a thread for its screen
/// does, and runs it at present(), here, into its own framebuffer.
class HandingOver final : public GlContext {
 public:
  explicit HandingOver(GlContext& inner) : inner_(inner) {}
  void makeCurrent() override { inner_.makeCurrent(); }
  glm::ivec2 drawableSize() const override { return inner_.drawableSize(); }
  unsigned framebuffer() const override { return inner_.framebuffer(); }
  bool canHandOver() const override { return true; }
  void handOver(std::function<void(unsigned)> finish) override { handed_ = std::move(finish); }
  void present() override {
    if (handed_) std::exchange(handed_, {})(inner_.framebuffer());
    ++presented;
  }
  bool handing() const { return bool(handed_); }
  int presented = 0;

 private:
  GlContext& inner_;
  std::function<void(unsigned)> handed_;
};

TEST_P(RendererTest, ThePassHandedToTheScreensThreadDrawsTheSamePicture) {
  auto texture = std::make_shared<Texture>(2, 1);
  texture->setPixel(0, 0, {1, 0.9f, 0, 1});
  texture->setPixel(1, 0, {0, 0.4f, 1, 0.5f});
  std::vector<UiDrawItem> items(4);
  items[0].rect = {-640, 260, -440, 360};
  items[0].colour = {0, 0, 1, 0.5f};
  items[1].rect = {-200, -100, 200, 100};
  items[1].texture = texture;
  items[2].rect = {440, 260, 640, 360};  // cut to its left half
  items[2].colour = {1, 0, 1, 1};
  items[2].clip = {440, -1000, 540, 1000};
  items[3].rect = {-300, -300, 300, -200};  // the white texture again, after another one
  items[3].colour = {0.2f, 1, 0.4f, 0.8f};

  // Its own context over the suite's framebuffer, and a renderer of its own.
  auto scratch = GlContext::createOffscreen(kSize);
  HandingOver screen(*scratch);
  Renderer handing(screen, GetParam());
  const auto handed = [&](Scene& scene) {
    handing.render(scene, items, CanvasMapping::fit(kSize));
    EXPECT_FALSE(handing.stats().glError);
    EXPECT_TRUE(screen.handing()) << "nothing was handed over";
    screen.present();
    return handing.capture();
  };
  auto scene = stage();
  auto bare = testing::loadedScene([](Scene& s) { s.create("Sky").add<Sky>().horizon = {0.2f, 0.5f, 0.9f}; });
  for (Scene* drawn : {scene.get(), bare.get()}) {
    const Image whole = draw(*drawn, items), split = handed(*drawn);
    ASSERT_EQ(split.rgba.size(), whole.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(whole.rgba[i]) - int(split.rgba[i])));
    EXPECT_LE(worst, 1) << (drawn == bare.get() ? "without a camera" : "with the world");
  }

  // A figure's picture is drawn whole, and so is one asked for whole.
  std::vector<UiDrawItem> withFigure = items;
  withFigure.push_back({});
  withFigure.back().kind = UiDrawItem::Kind::Figure;
  handing.render(*scene, withFigure, CanvasMapping::fit(kSize));
  EXPECT_FALSE(screen.handing());
  handing.setWholePictures(true);
  handing.render(*scene, items, CanvasMapping::fit(kSize));
  EXPECT_FALSE(screen.handing());
}

TEST_P(RendererTest, WidgetsKeptInALayerShowAsDrawnAfterEachChange) {
  // Two veils of panel over the whole screen: enough cover for the screen's thread to keep them.
  auto texture = std::make_shared<Texture>(2, 1);
  texture->setPixel(0, 0, {1, 0.9f, 0, 1});
  texture->setPixel(1, 0, {0, 0.4f, 1, 0.5f});
  std::vector<UiDrawItem> items(4);
  items[0].rect = {-640, -360, 640, 360};
  items[0].colour = {0.1f, 0.2f, 0.3f, 0.4f};
  items[1].rect = {-600, -340, 600, 340};
  items[1].colour = {0.9f, 0.8f, 0.7f, 0.3f};
  items[2].rect = {-200, -100, 200, 100};
  items[2].texture = texture;
  items[3].rect = {300, 200, 400, 300};
  items[3].colour = {1, 0, 1, 1};

  auto scratch = GlContext::createOffscreen(kSize);
  HandingOver screen(*scratch);
  Renderer handing(screen, GetParam());
  auto scene = stage();
  auto bare = testing::loadedScene([](Scene& s) { s.create("Sky").add<Sky>().horizon = {0.2f, 0.5f, 0.9f}; });
  const auto compare = [&](Scene& drawn, const char* step) {
    handing.render(drawn, items, CanvasMapping::fit(kSize));
    ASSERT_TRUE(screen.handing()) << step;
    screen.present();
    const Image split = handing.capture(), whole = draw(drawn, items);
    ASSERT_EQ(split.rgba.size(), whole.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(whole.rgba[i]) - int(split.rgba[i])));
    EXPECT_LE(worst, 2) << step;
  };
  compare(*scene, "first");
  compare(*scene, "unchanged");
  items[3].rect = {-500, -300, -400, -200};
  compare(*scene, "a quad moved");
  items[3].rect = {1e9f, 1e9f, 1e9f + 100, 1e9f + 100};
  compare(*scene, "a quad moved far off the screen");
  items[3].rect = {-500, -300, -400, -200};
  compare(*scene, "and back");
  items.push_back(items[3]);
  items.back().rect = {100, 100, 200, 200};
  compare(*scene, "a quad more");
  const UiDrawItem textured = items[2];
  items.erase(items.begin() + 2);
  compare(*scene, "a quad fewer");
  items.insert(items.begin() + 2, textured);
  compare(*scene, "a quad back");
  texture->setPixel(0, 0, {0, 1, 0, 1});
  texture->touch();
  compare(*scene, "its texture written again");
  compare(*bare, "without a world");
}

INSTANTIATE_TEST_SUITE_P(Qualities, RendererTest, ::testing::Values(Quality::Low, Quality::High),
                         [](const auto& info) { return info.param == Quality::High ? "High" : "Low"; });

TEST(OffscreenContext, ReportsWhatItIs) {
  auto context = GlContext::createOffscreen({64, 32});
  EXPECT_EQ(context->drawableSize(), glm::ivec2(64, 32));
  EXPECT_NE(context->framebuffer(), 0u);
  Renderer renderer(*context, Quality::Low);
  EXPECT_NE(renderer.description().find("OpenGL ES"), std::string::npos);
  // An empty scene still gives a picture of the right size, cleared to the sky's horizon.
  auto scene = testing::loadedScene([](Scene&) {});
  renderer.render(*scene, {}, CanvasMapping::fit({64, 32}));
  const Image image = renderer.capture();
  ASSERT_EQ(image.rgba.size(), 64u * 32 * 4);
  const Sky defaults;
  EXPECT_NEAR(image.rgba[0] / 255.0f, defaults.horizon.x, 0.01f);
}

}  // namespace
}  // namespace eng
