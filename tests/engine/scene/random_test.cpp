/*
 * Checks the random source by its results: integer ranges through the set of values seen over many
 * draws, float ranges draw by draw, and seeding by comparing first values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/random.h"

namespace eng {
namespace {

TEST(Random, WholeNumbersExcludeTheSecondBoundAndALargerFirstBoundCountsDown) {
  struct Case {
    int a, b;
    std::set<int> expected;
  };
  // {5, 2} starts at the included 5 and stops short of 2, giving 3, 4 and 5; equal bounds give
  // that bound itself.
  const Case cases[] = {{0, 3, {0, 1, 2}}, {5, 2, {3, 4, 5}}, {-2, 1, {-2, -1, 0}}, {4, 4, {4}}, {7, 6, {7}}};
  Random random(11);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(random.range(c.a, c.b));
    EXPECT_EQ(seen, c.expected) << c.a << ".." << c.b;
  }
  // This span is wider than an int can hold, so a plain b - a would overflow.
  const int wide = random.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatsStayInsideTheirBoundsAndSeedsRepeat) {
  Random random(3);
  float low = 1, high = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    const float r = random.range(2.0f, -1.0f);
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 2.0f);
    ASSERT_LE(glm::length(random.insideUnitSphere()), 1.0f);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);

  Random a(42), b(42), c(43);
  const auto first = a.next();
  EXPECT_EQ(first, b.next());
  EXPECT_NE(first, c.next());
}

}  // namespace
}  // namespace eng
