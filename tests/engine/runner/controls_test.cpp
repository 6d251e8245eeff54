#include "engine/platform/controls.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace eng {
namespace {

ControlState press(const KeyCluster& cluster, std::set<std::string> keys) {
  return clusterControl(cluster, [&](std::string_view name) { return keys.contains(std::string(name)); });
}

TEST(KeyClusters, EachSlotSteersFromItsOwnKeys) {
  struct Case {
    int slot;
    std::set<std::string> keys;
    glm::vec2 stick;
    bool button;
  };
  const float d = 1 / std::sqrt(2.0f);
  const Case cases[] = {
      {0, {"W"}, {0, 1}, false},
      {0, {"W", "D", "Space"}, {d, d}, true},  // a diagonal is no faster than straight
      {0, {"A", "D"}, {0, 0}, false},          // opposite keys cancel
      {1, {"Down", "Left", "Right Ctrl"}, {-d, -d}, true},
      {2, {"J", "H"}, {-1, 0}, true},
      {3, {"Keypad 2"}, {0, -1}, false},  // the second down key of the keypad
      {3, {"Keypad 5", "Keypad Enter"}, {0, -1}, true},
      {1, {"W", "Space"}, {0, 0}, false},  // another cluster's keys do nothing here
  };
  for (const Case& c : cases) {
    const ControlState state = press(kKeyClusters[c.slot], c.keys);
    EXPECT_NEAR(state.stick.x, c.stick.x, 1e-6) << c.slot << " " << *c.keys.begin();
    EXPECT_NEAR(state.stick.y, c.stick.y, 1e-6) << c.slot << " " << *c.keys.begin();
    EXPECT_EQ(state.button, c.button) << c.slot << " " << *c.keys.begin();
    EXPECT_FALSE(state.connected);
  }
}

TEST(PadStick, DeadZoneInTheMiddleYUpAndAtMostOne) {
  EXPECT_EQ(padStick(3000, -3000), glm::vec2(0));
  EXPECT_NEAR(padStick(32767, 0).x, 1, 1e-6);
  EXPECT_NEAR(padStick(0, 32767).y, -1, 1e-6);  // pads report down as positive
  EXPECT_NEAR(glm::length(padStick(-32768, -32768)), 1, 1e-6);
  // Just past the dead zone the value is small, not a jump.
  EXPECT_LT(glm::length(padStick(7500, 0)), 0.05f);
}

TEST(PadSlots, EachPadTakesTheLowestFreeSlot) {
  PadSlots slots;
  EXPECT_EQ(slots.plug(10), 0);
  EXPECT_EQ(slots.plug(11), 1);
  EXPECT_EQ(slots.plug(12), 2);
  EXPECT_EQ(slots.plug(11), std::nullopt);  // plugged already
  EXPECT_EQ(slots.unplug(11), 1);
  EXPECT_EQ(slots.unplug(11), std::nullopt);
  EXPECT_EQ(slots.padIn(1), std::nullopt);
  EXPECT_EQ(slots.plug(13), 1);  // Red's slot was free again
  EXPECT_EQ(slots.plug(14), 3);
  EXPECT_EQ(slots.plug(15), std::nullopt);  // a fifth pad gets no colour
  EXPECT_EQ(slots.slotOf(14), 3);
  EXPECT_EQ(slots.padIn(0), 10);
}

}  // namespace
}  // namespace eng
