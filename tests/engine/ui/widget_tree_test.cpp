#include "engine/ui/canvas_fit.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

void expectRect(glm::vec4 actual, glm::vec4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "component " << i;
}

using WidgetTree = UiTest;

TEST_F(WidgetTree, RectComesFromSizePivotScaleAndTheParentWidget) {
  Panel& panel = add<Panel>("Panel", {100, 50}, {400, 300});
  panel.object().setLocalScale({2, 2, 1});
  Sprite& icon = add<Sprite>("Icon", {10, 20}, {30, 40}, &panel.object());
  icon.pivot = {0, 1};  // top left
  // A plain object in between adds its offset, scaled by the parent widget's scale.
  Object& group = scene->create("Group", &panel.object());
  group.setLocalPosition({5, 0, 0});
  Sprite& deep = add<Sprite>("Deep", {0, 0}, {10, 10}, &group);

  expectRect(panel.canvasRect(), {-300, -250, 500, 350});
  EXPECT_EQ(icon.parentWidget(), &panel);
  EXPECT_EQ(icon.canvasPosition(), glm::vec2(120, 90));
  expectRect(icon.canvasRect(), {120, 10, 180, 90});
  EXPECT_EQ(deep.parentWidget(), &panel);
  expectRect(deep.canvasRect(), {100, 40, 120, 60});
}

TEST_F(WidgetTree, AnchorsFollowTheVisibleEdgesAtEveryShape) {
  Sprite& corner = add<Sprite>("Corner", {-60, -40}, {100, 60});
  corner.anchor = Anchor::TopRight;
  Sprite& foot = add<Sprite>("Foot", {0, 50}, {200, 40});
  foot.anchor = Anchor::Bottom;
  for (glm::ivec2 window : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y);
    ui.setScreen(window);
    const glm::vec2 half = CanvasFit(window).visible / 2.0f;
    EXPECT_NEAR(corner.canvasPosition().x, half.x - 60, 1e-3);
    EXPECT_NEAR(corner.canvasPosition().y, half.y - 40, 1e-3);
    EXPECT_NEAR(foot.canvasPosition().y, -half.y + 50, 1e-3);
    // In pixels, the corner widget keeps its distance from the window's corner.
    const glm::vec2 pixel = ui.toPixel(corner.canvasPosition());
    EXPECT_NEAR(window.x - pixel.x, 60 * ui.scale(), 1e-2);
    EXPECT_NEAR(pixel.y, 40 * ui.scale(), 1e-2);
  }
}

TEST_F(WidgetTree, ParkedWidgetsAreNeitherDrawnNorTouchedAtAnyShape) {
  int clicks = 0;
  Button& parked = button("Parked", {0, 560}, clicks);
  parked.size = {400, 120};  // tall enough to reach into a 4:3 window if it were drawn
  Panel& away = add<Panel>("Away", {1600, 0}, {300, 300});
  Button& inside = button("Inside", {-300, 0}, clicks, &away.object());  // back at x = 1300
  Button& home = button("Home", {0, 0}, clicks);
  for (glm::ivec2 window : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y);
    ui.setScreen(window);
    const std::vector<Widget*> drawn = ui.drawList(*scene);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &parked), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &inside), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &home), 1);
    EXPECT_FALSE(parked.touchable());
    EXPECT_FALSE(inside.touchable());
    EXPECT_TRUE(home.touchable());
    EXPECT_FALSE(listed(parked));
    EXPECT_EQ(ui.hit(*scene, {0, 470}), nullptr);
  }
  ui.setScreen({1024, 768});
  tap({0, 470});
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTree, AlphaMultipliesDownAndZeroTakesNoTouches) {
  int clicks = 0;
  Panel& outer = add<Panel>("Outer", {0, 0}, {600, 400});
  outer.blocksTouches = false;
  Panel& inner = add<Panel>("Inner", {0, 0}, {500, 300}, &outer.object());
  inner.blocksTouches = false;
  Button& b = button("Button", {0, 0}, clicks, &inner.object());
  outer.alpha = 0.5f;
  inner.alpha = 0.4f;
  b.alpha = 0.5f;
  EXPECT_FLOAT_EQ(b.effectiveAlpha(), 0.1f);
  const auto& items = ui.drawItems(*scene);
  ASSERT_FALSE(items.empty());
  EXPECT_NEAR(items.back().colour.w, 0.1f, 1e-6);  // the button's own picture
  tap({0, 0});
  EXPECT_EQ(clicks, 1);

  // A group at alpha 0 hides and disarms everything under it, though each keeps its own alpha.
  outer.alpha = 0;
  EXPECT_EQ(b.effectiveAlpha(), 0);
  EXPECT_FALSE(b.touchable());
  EXPECT_EQ(ui.hit(*scene, {0, 0}), nullptr);
  EXPECT_FALSE(listed(b));
  EXPECT_TRUE(ui.drawList(*scene).empty());
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
  outer.alpha = 1;
  tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTree, DrawOrderIsTheTreeWithSiblingsByDepth) {
  Panel& back = add<Panel>("Back", {0, 0}, {100, 100});
  Sprite& high = add<Sprite>("High", {0, 0}, {10, 10}, &back.object());
  high.depth = 5;
  Sprite& low = add<Sprite>("Low", {0, 0}, {10, 10}, &back.object());
  Sprite& underHigh = add<Sprite>("UnderHigh", {0, 0}, {10, 10}, &high.object());
  Panel& front = add<Panel>("Front", {0, 0}, {100, 100});
  front.depth = -1;  // a root drawn before the other root, though made after it
  // A plate under its parent's own widget, and what stands on the plate, before the parent too.
  Sprite& plate = add<Sprite>("Plate", {0, 0}, {10, 10}, &high.object());
  plate.behindParent = true;
  Sprite& onPlate = add<Sprite>("OnPlate", {0, 0}, {10, 10}, &plate.object());
  const std::vector<Widget*> expected{&front, &back, &low, &plate, &onPlate, &high, &underHigh};
  EXPECT_EQ(ui.drawList(*scene), expected);
}

TEST_F(WidgetTree, APanelBlocksWhatLiesBehindIt) {
  int behind = 0, onPanel = 0;
  button("Behind", {0, 0}, behind);
  Panel& panel = add<Panel>("Modal", {100, 0}, {300, 300});
  button("OnPanel", {0, -100}, onPanel, &panel.object());
  tap({0, 0});  // on the panel, over the button behind it
  EXPECT_EQ(behind, 0);
  tap({-55, 0});  // beside the panel: the button behind is bare there
  EXPECT_EQ(behind, 1);
  tap({100, -100});
  EXPECT_EQ(onPanel, 1);
  // Not blocking, the panel lets the finger through; at alpha 0 it blocks nothing either.
  panel.blocksTouches = false;
  tap({0, 0});
  EXPECT_EQ(behind, 2);
  panel.blocksTouches = true;
  panel.alpha = 0;
  tap({0, 0});
  EXPECT_EQ(behind, 3);
}

}  // namespace
}  // namespace eng::testing
