#include <gtest/gtest.h>

#include "engine/render/detail/renderer_impl.h"

namespace eng::render {
namespace {

DrawItem caster(glm::vec3 centre, glm::vec3 halfSize) {
  DrawItem item;
  item.centre = centre;
  item.halfSize = halfSize;
  item.radius = glm::length(halfSize);
  return item;
}

/// A standing figure of three touching parts at `feet`.
void addFigure(std::vector<DrawItem>& items, glm::vec3 feet) {
  items.push_back(caster(feet + glm::vec3(0, 0.4f, 0), {0.2f, 0.4f, 0.2f}));  // legs
  items.push_back(caster(feet + glm::vec3(0, 1.1f, 0), {0.3f, 0.3f, 0.2f}));  // body
  items.push_back(caster(feet + glm::vec3(0, 1.6f, 0), {0.2f, 0.2f, 0.2f}));  // head
}

// Low quality's moving casters: a figure's parts make one ellipsoid about its middle, figures
// apart stay apart, and so do the small ones on something many times their size.
TEST(Occluders, GroupsTouchingPartsOfALikeSize) {
  // The same far along a course as at the world's middle.
  for (const glm::vec3 at : {glm::vec3(0), glm::vec3(0, 0, 3000)}) {
    SCOPED_TRACE(at.z);
    std::vector<DrawItem> items;
    addFigure(items, at);
    addFigure(items, at + glm::vec3(5, 0, 0));
    items.push_back(caster(at + glm::vec3(0, -0.25f, 0), {8, 0.25f, 8}));  // a moving platform under both
    Occluders occluders;
    occluders.gather(items, ~0u, at, 50);
    const auto& found = occluders.ellipsoids();
    ASSERT_EQ(found.size(), 3u);
    int figures = 0;
    for (const auto& e : found) {
      if (e.half.x > 4) continue;  // the platform
      ++figures;
      EXPECT_NEAR(e.centre.y, 0.95f, 0.2f) << "about the figure's middle";
      EXPECT_GT(e.half.y, e.half.x) << "standing: taller than wide";
      EXPECT_NEAR(e.half.y, 0.9f, 0.3f) << "about as tall as the figure";
    }
    EXPECT_EQ(figures, 2);
  }
}

TEST(Occluders, KeepsTheNearestAndLeavesOutWhatCastsNothing) {
  std::vector<DrawItem> items;
  for (int i = 0; i < int(Occluders::kMost) + 4; ++i) addFigure(items, {float(i) * 3, 0, 0});
  DrawItem still = caster({1, 0, 1}, glm::vec3(1));
  still.still = true;
  DrawItem glass = caster({1, 0, 2}, glm::vec3(1));
  glass.transparent = true;
  DrawItem quiet = caster({1, 0, 3}, glm::vec3(1));
  quiet.castShadows = false;
  DrawItem hidden = caster({1, 0, 4}, glm::vec3(1));
  hidden.layerBit = 2;
  DrawItem batch = caster({1, 0, 5}, glm::vec3(1));
  batch.batch = true;
  items.insert(items.end(), {still, glass, quiet, hidden, batch});
  Occluders occluders;
  occluders.gather(items, 1u, glm::vec3(0), 1000);
  const auto& found = occluders.ellipsoids();
  ASSERT_EQ(found.size(), Occluders::kMost);
  for (const auto& e : found) {
    EXPECT_LT(e.centre.x, float(Occluders::kMost) * 3) << "one of the nearest figures";
    EXPECT_LT(std::abs(e.centre.z), 0.5f) << "none of the casters that cast nothing";
  }
  // Beyond the reach of the view's shadows, nothing.
  occluders.gather(items, 1u, glm::vec3(0, 0, 500), 10);
  EXPECT_TRUE(occluders.ellipsoids().empty());
}

}  // namespace
}  // namespace eng::render
