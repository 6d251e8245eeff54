/*
 * Feeds an Input by hand with key, touch, text and control events and reads back what the game
 * would see. Events change the stored state, beginFrame() clears what lasts a single frame, and
 * devKeys and textFocus decide whether the key queries show that state.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

TEST(Input, DeveloperKeysArePressedOnceHeldUntilUpAndOnlyWhenAskedFor) {
  Input input;
  input.keyEvent("G", true);
  EXPECT_FALSE(input.keyDown("G")) << "without --dev-keys no key reaches the game";
  // The event sent before the switch still counts: the flag filters the queries and not the
  // recording, so G is already down here.
  input.devKeys = true;
  EXPECT_TRUE(input.keyDown("G"));
  EXPECT_TRUE(input.keyHeld("G"));
  input.beginFrame();
  input.keyEvent("G", true);  // the key repeating while held
  EXPECT_FALSE(input.keyDown("G"));
  EXPECT_TRUE(input.keyHeld("G"));
  input.textFocus = true;
  EXPECT_FALSE(input.keyHeld("G"));
  input.textFocus = false;
  // Hiding the key behind text focus was not a release, so no key-up is due until the real one
  // below.
  EXPECT_FALSE(input.keyUp("G"));
  input.keyEvent("G", false);
  EXPECT_FALSE(input.keyHeld("G"));
  EXPECT_TRUE(input.keyUp("G"));
  input.beginFrame();
  EXPECT_FALSE(input.keyUp("G")) << "up for the one frame it came up in";
  input.keyEvent("T", false);  // never went down
  EXPECT_FALSE(input.keyUp("T"));
}

TEST(Input, TheHorizontalAxisIsRightAgainstLeft) {
  struct Case {
    std::vector<const char*> held;
    float axis;
  };
  // Either key of a side gives the full 1, and opposite sides cancel across the two pairs: Right
  // with A is 1 - 1 = 0.
  const Case cases[] = {{{}, 0},        {{"Right"}, 1}, {{"D"}, 1},
                        {{"Left"}, -1}, {{"A"}, -1},    {{"Right", "A"}, 0}};
  for (const Case& c : cases) {
    Input input;
    input.devKeys = true;
    for (const char* key : c.held) input.keyEvent(key, true);
    EXPECT_EQ(input.axis("Horizontal"), c.axis) << c.held.size();
    EXPECT_EQ(input.axis("Vertical"), 0);
  }
  Input plain;
  plain.keyEvent("Right", true);
  EXPECT_EQ(plain.axis("Horizontal"), 0) << "without --dev-keys";
}

TEST(Input, AFrameStartsWithNothingButHeldKeysAndControls) {
  Input input;
  // Sets one of everything that lasts a frame, plus a control, which must survive beginFrame().
  input.addTouch({1, TouchPhase::Down, {10, 20}});
  input.pressBack();
  input.addText("a");
  input.pressEnter();
  input.pressErase();
  input.addWheel(2);
  input.setControl(3, {{1, 0}, true, true});
  input.beginFrame();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_FALSE(input.backPressed());
  EXPECT_EQ(input.typedText(), "");
  EXPECT_FALSE(input.enterPressed());
  EXPECT_FALSE(input.erasePressed());
  EXPECT_EQ(input.wheel(), 0);
  EXPECT_TRUE(input.control(3).button) << "the platform rewrites the clusters itself";
}

}  // namespace
}  // namespace eng
