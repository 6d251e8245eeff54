/*
 * Drives the UI with simulated fingers, the mouse and control slots, and checks which widgets
 * react and how. Tests report touches through the fixture and then run a frame, after which they
 * read click counters, held states or the log of a Pad. A finger belongs to the widget it went
 * down on until it lifts, and a plain button clicks only if it lifts inside. The last test goes
 * the other way, asking the UI for points that can be pressed and pressing them.
 */
#include <fmt/format.h>

#include "ui_fixture.h"

namespace eng::testing {
namespace {

using Touch = UiTest;

/// Records the raw fingers it gets, as the game's on-screen sticks would.
class Pad : public Cloneable<Pad, Widget>, public TouchHandler {
 public:
  // The log is borrowed and must be alive whenever a touch can reach the pad. A copy of the pad
  // would write to the same log.
  explicit Pad(std::vector<std::string>& log) : log_(&log) {}
  void touchDown(int finger, glm::vec2 p) override { note("down", finger, p); }
  void touchMove(int finger, glm::vec2 p) override { note("move", finger, p); }
  void touchUp(int finger, glm::vec2 p, bool inside) override {
    note(inside ? "up" : "up-outside", finger, p);
  }

 private:
  void note(const char* what, int finger, glm::vec2 p) {
    // Positions are rounded to whole canvas units, which keeps the expected lines exact, as in
    // "down 3 -300,-200".
    log_->push_back(fmt::format("{} {} {:.0f},{:.0f}", what, finger, p.x, p.y));
  }
  std::vector<std::string>* log_;
};

TEST_F(Touch, FourFingersWorkFourButtonsAtOnce) {
  int clicks[4] = {};
  const glm::vec2 at[4] = {{-400, 200}, {400, 200}, {-400, -200}, {400, -200}};
  Button* buttons[4];
  for (int i = 0; i < 4; ++i) buttons[i] = &button(fmt::format("B{}", i), at[i], clicks[i]);
  // All four presses are reported before a single frame, so one frame must handle several fingers.
  for (int i = 0; i < 4; ++i) finger(i, TouchPhase::Down, at[i]);
  frame();
  for (Button* b : buttons) EXPECT_TRUE(b->isHeld());
  // They wander about their buttons and come up in another order, one outside its button.
  for (int i = 0; i < 4; ++i) finger(i, TouchPhase::Move, at[i] + glm::vec2(20, -10));
  frame();
  finger(2, TouchPhase::Up, at[2]);
  finger(0, TouchPhase::Up, at[0] + glm::vec2(30, 0));
  frame();
  EXPECT_FALSE(buttons[0]->isHeld());
  EXPECT_TRUE(buttons[1]->isHeld());
  EXPECT_TRUE(buttons[3]->isHeld());
  finger(3, TouchPhase::Up, at[3]);
  finger(1, TouchPhase::Up, {0, 0});  // dragged off its button before letting go
  frame();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 0);
  EXPECT_EQ(clicks[2], 1);
  EXPECT_EQ(clicks[3], 1);
  for (Button* b : buttons) EXPECT_FALSE(b->isHeld());
}

TEST_F(Touch, EachFingerKeepsTheWidgetItWentDownOn) {
  int a = 0, b = 0;
  Button& left = button("A", {-100, 0}, a);
  int released = 0;
  // Release and click are separate: this fires even though the finger lifts off the button, where
  // no click is given.
  left.onRelease.push_back({"released", [&released] { ++released; }});
  button("B", {100, 0}, b);
  finger(0, TouchPhase::Down, {-100, 0});
  frame();
  finger(0, TouchPhase::Move, {100, 0});
  frame();
  finger(0, TouchPhase::Up, {100, 0});
  frame();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);  // a finger arriving from elsewhere presses nothing
  EXPECT_EQ(released, 1);
  // The mouse is one more finger.
  finger(TouchEvent::kMouseFinger, TouchPhase::Down, {100, 0});
  frame();
  finger(TouchEvent::kMouseFinger, TouchPhase::Up, {100, 0});
  frame();
  EXPECT_EQ(b, 1);
}

TEST_F(Touch, PressScaleSquashesWhileHeldAndIsRestored) {
  int clicks = 0;
  Button& b = button("B", {0, 0}, clicks);
  // A scale other than 1 shows that the squash multiplies the button's own scale (2 becomes 1.8)
  // and that letting go restores that scale, not 1.
  b.object().setLocalScale({2, 2, 1});
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  EXPECT_NEAR(b.object().localScale().x, 1.8f, 1e-6);
  // Squashed, it still counts a finger at its old edge as inside.
  finger(0, TouchPhase::Up, {115, 0});
  frame();
  EXPECT_EQ(b.object().localScale(), glm::vec3(2, 2, 1));
  EXPECT_EQ(clicks, 1);
  // Hidden while held, it springs back and clicks nobody.
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  b.object().setActive(false);
  // Checked with no frame in between: deactivating must itself restore the scale.
  EXPECT_EQ(b.object().localScale(), glm::vec3(2, 2, 1));
  finger(0, TouchPhase::Up, {0, 0});
  frame();
  EXPECT_EQ(clicks, 1);
  // Code may press it while it is hidden.
  b.click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(b.object().localScale(), glm::vec3(2, 2, 1));
}

TEST_F(Touch, ASteppingButtonStepsOnceATapAndEverFasterWhileHeld) {
  int steps = 0;
  Button& plus = button("Plus", {0, 0}, steps);
  plus.repeatWhileHeld = true;
  tap({0, 0});
  EXPECT_EQ(steps, 1) << "a tap is one step, not one at the press and one at the release";
  plus.click();
  EXPECT_EQ(steps, 2);

  // Runs frames at 60 to the second and returns the steps made meanwhile. It sends no touch, so a
  // finger that is down stays down from one call to the next.
  auto hold = [&](float seconds) {
    const int before = steps;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) frame();
    return steps - before;
  };
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  // The press itself makes a step, taking the count from 2 to 3 before any repeat.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(hold(0.4f), 0) << "a moment's wait before it repeats";
  // The comma drops the count of the second second, so the values compared are those of the first
  // and third. Both come after the initial wait, which the 0.4 seconds above have used up in part.
  const int firstSecond = hold(1), thirdSecond = (hold(1), hold(1));
  EXPECT_GE(firstSecond, 4);
  EXPECT_GT(thirdSecond, 2 * firstSecond) << "it speeds up";
  EXPECT_LE(thirdSecond, 60) << "at most a step a frame";
  finger(0, TouchPhase::Up, {0, 0});
  frame();
  EXPECT_EQ(hold(1), 0) << "and stops with the finger, stepping no more at the release";
}

TEST_F(Touch, ClickAreaOffLetsFingersThroughAndPaddingGrowsTheTarget) {
  int back = 0, front = 0;
  button("Back", {0, 0}, back);
  Button& top = button("Front", {0, 0}, front);
  top.clickArea = false;
  tap({0, 0});
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 1);
  // A widget that lets fingers through must not be offered as touchable either.
  EXPECT_FALSE(listed(top));
  top.clickArea = true;
  top.touchPadding = {30, 30};
  tap({80, 0});
  EXPECT_EQ(front, 1);
}

TEST_F(Touch, TouchHandlersGetRawFingersInCanvasUnits) {
  std::vector<std::string> log;
  add<Pad>("Pad", {-300, -200}, {200, 200}, nullptr, log);
  finger(3, TouchPhase::Down, {-300, -200});
  frame();
  finger(3, TouchPhase::Move, {-100, -150});  // beyond its edge: still its finger
  frame();
  finger(3, TouchPhase::Up, {-100, -150});
  frame();
  // Positions are canvas coordinates, not offsets from the pad. The pad spans x from -400 to -200,
  // so lifting at -100 is outside, yet the pad still gets the event.
  EXPECT_EQ(log,
            (std::vector<std::string>{"down 3 -300,-200", "move 3 -100,-150", "up-outside 3 -100,-150"}));
}

TEST_F(Touch, AControlSlotActsAsAFingerOnItsStickAndButton) {
  std::vector<std::string> log;
  Pad& stick = add<Pad>("Stick", {-400, -200}, {200, 200}, nullptr, log);
  int clicks = 0;
  Button& jump = button("Jump", {400, -200}, clicks);
  // Binds slot 1 to both widgets; the stick's finger then reports under the id in f.
  ui.setControl(1, &stick, &jump);
  const int f = Ui::kControlFinger + 2;
  input.setControl(1, {{1, 0}, true});
  frame();
  EXPECT_TRUE(jump.isHeld());
  input.setControl(1, {{0, 0.5f}, false});
  frame();
  input.setControl(1, {});
  frame();
  frame();
  // The stick goes down at the pad's centre and moves by its value times half the pad's size: 1
  // gives 100 units right, 0.5 gives 50 up. Both the down and the first move come in the first
  // frame. Back at zero it lifts at the centre, and the extra idle frame adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{
                     fmt::format("down {} -400,-200", f), fmt::format("move {} -300,-200", f),
                     fmt::format("move {} -400,-150", f), fmt::format("up {} -400,-200", f)}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(jump.isHeld());
  // Other slots are left alone.
  input.setControl(2, {{1, 0}, true});
  frame();
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Touch, TouchablesNameAPointThatReallyHitsEachControl) {
  int a = 0, b = 0, c = 0;
  Button& under = button("Under", {0, 0}, a);
  // Wide enough to leave part of it showing beside Over.
  under.size = {300, 100};
  Label& caption = add<Label>("Caption", {0, 0}, {200, 50}, &under.object(), "Play");
  caption.depth = 0;
  Button& over = button("Over", {0, 0}, b);  // covers the middle of Under
  Button& hidden = button("Hidden", {400, 0}, c);
  add<Panel>("Cover", {400, 0}, {200, 200});  // covers Hidden whole
  // The front widget comes first. The caption gets no entry of its own but gives Under its label,
  // and Hidden is left out because no point of it can be reached.
  const std::vector<Touchable> list = ui.touchables(*scene);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].widget, &over);
  EXPECT_EQ(list[1].widget, &under);
  EXPECT_EQ(list[1].label, "Play");
  EXPECT_FALSE(listed(hidden));
  // The point found for Under is off Over, and pressing it there clicks Under.
  const glm::vec2 p = ui.toCanvas(list[1].pixel);
  EXPECT_EQ(ui.hit(*scene, p), &under);
  tap(p);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  tap(ui.toCanvas(list[0].pixel));
  EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace eng::testing
