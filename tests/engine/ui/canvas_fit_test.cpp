/*
 * Checks the mapping between window pixels and canvas units against a table of window shapes.
 * Pixels count from the top left with y down, while the canvas has its origin in the centre with y
 * up. The tests build a CanvasFit from a window size and compare its scale, visible extent,
 * anchors and conversions with values worked out by hand, and then check that parked widgets stay
 * out of view.
 */
#include "engine/ui/canvas_fit.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// The scale is in pixels per canvas unit and is the smaller of the two ratios to 1280 x 720. For
// 1024 x 768 these are 0.8 and about 1.07, so 0.8 wins and 768 / 0.8 = 960 units are visible in
// height.
struct Shape {
  glm::ivec2 pixels;
  float scale;
  glm::vec2 visible;
};

// 4:3 shows more canvas above and below, 21:9 more to the sides; 16:9 shows exactly the safe area.
const Shape kShapes[] = {
    {{1024, 768}, 0.8f, {1280, 960}},
    {{1280, 720}, 1.0f, {1280, 720}},
    {{1920, 1080}, 1.5f, {1280, 720}},
    {{2520, 1080}, 1.5f, {1680, 720}},
};

TEST(CanvasFit, SafeAreaAlwaysFitsAndWiderWindowsShowMore) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(testing::Message() << s.pixels.x << "x" << s.pixels.y);
    const CanvasFit fit(s.pixels);
    EXPECT_FLOAT_EQ(fit.scale, s.scale);
    EXPECT_NEAR(fit.visible.x, s.visible.x, 1e-3);
    EXPECT_NEAR(fit.visible.y, s.visible.y, 1e-3);
    EXPECT_GE(fit.visible.x, kCanvasSize.x - 1e-3f);
    EXPECT_GE(fit.visible.y, kCanvasSize.y - 1e-3f);
    // The window's corners are the visible canvas's corners, and the centre is the origin.
    EXPECT_NEAR(fit.toCanvas({0, 0}).x, -s.visible.x / 2, 1e-3);
    EXPECT_NEAR(fit.toCanvas({0, 0}).y, s.visible.y / 2, 1e-3);
    const glm::vec2 centre = fit.toCanvas(glm::vec2(s.pixels) / 2.0f);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const glm::vec2 back = fit.toPixel(fit.toCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

TEST(CanvasFit, AnchorsStickToTheVisibleEdges) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(testing::Message() << s.pixels.x << "x" << s.pixels.y);
    const CanvasFit fit(s.pixels);
    const glm::vec2 w(s.pixels);
    // The expected pixels depend on the window's size, so the table is built anew for every shape.
    const struct {
      Anchor anchor;
      glm::vec2 pixel;
    } cases[] = {
        {Anchor::TopLeft, {0, 0}},         {Anchor::TopRight, {w.x, 0}},    {Anchor::BottomLeft, {0, w.y}},
        {Anchor::BottomRight, {w.x, w.y}}, {Anchor::Top, {w.x / 2, 0}},     {Anchor::Bottom, {w.x / 2, w.y}},
        {Anchor::Left, {0, w.y / 2}},      {Anchor::Right, {w.x, w.y / 2}}, {Anchor::Centre, w / 2.0f},
    };
    for (const auto& c : cases) {
      const glm::vec2 pixel = fit.toPixel(fit.anchorPoint(c.anchor));
      EXPECT_NEAR(pixel.x, c.pixel.x, 1e-2);
      EXPECT_NEAR(pixel.y, c.pixel.y, 1e-2);
    }
  }
}

TEST(CanvasFit, ParkedWidgetsLieOutsideEveryShape) {
  // Whatever the shape, the window never reaches the parking lines.
  for (const Shape& s : kShapes) {
    const glm::vec4 seen = CanvasFit(s.pixels).visibleRect();
    // z and w are the right and top edges. The view is centred on the origin, so these two cover
    // the left and bottom as well.
    EXPECT_LT(seen.z, kParkedBeyond.x);
    EXPECT_LT(seen.w, kParkedBeyond.y);
  }
  EXPECT_FALSE(parkedAway({0, 0}));
  // The limits lie at 1500 across and between 537 and 538 up or down; being past one of them, on
  // either side, is enough.
  EXPECT_FALSE(parkedAway({1500, -537}));
  EXPECT_TRUE(parkedAway({0, 538}));
  EXPECT_TRUE(parkedAway({0, -600}));
  EXPECT_TRUE(parkedAway({1501, 0}));
  EXPECT_TRUE(parkedAway({-2000, 0}));
}

}  // namespace
}  // namespace eng
