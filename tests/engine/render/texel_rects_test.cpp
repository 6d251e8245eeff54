#include <gtest/gtest.h>

#include "engine/render/detail/renderer_impl.h"

namespace eng::render {
namespace {

// The moving casters' rectangles of the shadow map: a figure's parts make one, figures apart
// stay apart, and past the cap the two that grow least join.
TEST(TexelRects, MergesWhatOverlapsAndKeepsApartWhatDoesNot) {
  TexelRects rects;
  rects.add({0, 0, 0, 10});  // empty
  EXPECT_TRUE(rects.empty());
  rects.add({0, 0, 10, 10});
  rects.add({100, 100, 110, 110});
  rects.add({5, 5, 20, 20});  // overlaps the first
  ASSERT_EQ(rects.rects().size(), 2u);
  EXPECT_EQ(rects.area(), 20 * 20 + 10 * 10);
  // A rectangle that bridges both leaves one, and the growth takes in what it then overlaps.
  rects.add({15, 15, 105, 105});
  ASSERT_EQ(rects.rects().size(), 1u);
  EXPECT_EQ(rects.rects()[0], glm::ivec4(0, 0, 110, 110));
}

TEST(TexelRects, PastTheCapTheNearestJoin) {
  TexelRects rects;
  for (int i = 0; i + 1 < int(TexelRects::kMost); ++i) rects.add({i * 100, 0, i * 100 + 10, 10});
  rects.add({5000, 5000, 5010, 5010});
  rects.add({5012, 5000, 5020, 5010});  // one too many: it joins its neighbour
  ASSERT_EQ(rects.rects().size(), TexelRects::kMost);
  EXPECT_EQ(rects.area(), (long long)(TexelRects::kMost - 1) * 100 + 20 * 10);
  EXPECT_EQ(rects.rects().back(), glm::ivec4(5000, 5000, 5020, 5010));
}

}  // namespace
}  // namespace eng::render
