/*
 * Plays touches, wheel turns, typed text and keys into the UI and checks how lists, text fields,
 * popups, toggles and sliders respond. Input is queued first and takes effect when frame() runs,
 * so a gesture is written as a finger event followed by a frame, step by step. Positions are in
 * canvas units with the origin in the centre and y up. The scroll tests share one prepared list of
 * buttons, while the others build their own widgets on the common fixture.
 */
#include <fmt/format.h>

#include "ui_fixture.h"

namespace eng::testing {
namespace {

using Controls = UiTest;

// Ten buttons 80 high with gaps of 10 make 890 units of content in a window 300 high, which leaves
// 590 to scroll. The list spans -150 to 150, and neighbouring items lie 90 apart.
class ScrollListTest : public UiTest {
 protected:
  ScrollList* list = nullptr;
  std::vector<Button*> items;
  int clicks[10] = {};

  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base's has to be run by hand before
    // anything is added to the scene.
    UiTest::SetUp();
    list = &add<ScrollList>("List", {0, 0}, {400, 300});
    for (int i = 0; i < 10; ++i) {
      Button& b = add<Button>(fmt::format("Item{}", i), {0, 0}, {300, 80}, &list->object());
      // The index is captured by value, because the click comes long after the loop variable is
      // gone.
      b.addClick("pick", [this, i] { ++clicks[i]; });
      items.push_back(&b);
    }
    ui.drawItems(*scene);  // lays the list out
  }
};

TEST_F(ScrollListTest, ChildrenAreLaidOutFromTheTopAndTheRestIsCutAway) {
  EXPECT_FLOAT_EQ(list->contentLength(), 10 * 80 + 9 * 10);
  EXPECT_FLOAT_EQ(items[0]->canvasPosition().y, 150 - 40);
  EXPECT_FLOAT_EQ(items[1]->canvasPosition().y, 150 - 130);
  // Item 3 hangs below the list: only the part inside may be touched, item 5 not at all.
  EXPECT_TRUE(listed(*items[3]));
  EXPECT_FALSE(listed(*items[5]));
  tap({0, -170});  // on item 3 (whose box spans -200..-120), but below the list
  EXPECT_EQ(clicks[3], 0);
  // The same item is hit again, now in the strip from -150 to -120 that shows inside the list.
  tap({0, -140});
  EXPECT_EQ(clicks[3], 1);
  for (const UiDrawItem& item : ui.drawItems(*scene)) {
    // The rectangle's y is its lower edge, so this picks the items that reach below the list.
    if (item.rect.y < -150) {
      EXPECT_GE(item.clip.y, -150) << "content below the list is drawn clipped";
    }
  }
}

TEST_F(ScrollListTest, ADragScrollsAndIsNotAClick) {
  finger(0, TouchPhase::Down, {0, items[1]->canvasPosition().y});
  frame();
  EXPECT_TRUE(items[1]->isHeld());
  finger(0, TouchPhase::Move, {0, items[1]->canvasPosition().y + 8});  // within the slop: still a press
  frame();
  EXPECT_TRUE(items[1]->isHeld());
  EXPECT_FLOAT_EQ(list->position, 0);
  // The finger went down at 20 and is now at 120. The full 100 units count, including those first
  // taken up by the slop, and the button loses its press, so lifting the finger clicks nothing.
  finger(0, TouchPhase::Move, {0, 20 + 100});
  frame();
  EXPECT_FALSE(items[1]->isHeld());
  const float range = list->scrollRange();
  EXPECT_FLOAT_EQ(range, 890 - 300);
  EXPECT_NEAR(list->position * range, 100, 1e-3) << "the content follows the finger from where it went down";
  finger(0, TouchPhase::Up, {0, 120});
  frame();
  for (int c : clicks) EXPECT_EQ(c, 0);
  // The list cannot be dragged past its ends.
  finger(1, TouchPhase::Down, {0, 0});
  frame();
  finger(1, TouchPhase::Move, {0, 5000});
  frame();
  finger(1, TouchPhase::Up, {0, 5000});
  frame();
  EXPECT_FLOAT_EQ(list->position, 1);
  // At the far end the last item's lower edge rests on the list's lower edge.
  EXPECT_NEAR(items[9]->canvasRect().y, -150, 1e-3);
  tap({0, -110});  // the last item, now at the bottom
  EXPECT_EQ(clicks[9], 1);
}

TEST_F(ScrollListTest, TheWheelScrollsTheListUnderTheMouse) {
  // The wheel event carries no position, so the mouse has to be moved over the list first.
  finger(TouchEvent::kMouseFinger, TouchPhase::Move, {0, 0});
  input.addWheel(-1);  // towards the person: on down the list
  frame();
  EXPECT_GT(list->position, 0);
  const float after = list->position;
  finger(TouchEvent::kMouseFinger, TouchPhase::Move, {600, 0});  // away from the list
  input.addWheel(-1);
  frame();
  EXPECT_FLOAT_EQ(list->position, after);
}

TEST_F(ScrollListTest, AListThatOnlyCodeScrollsIgnoresDragsAndTheWheelButNotItsItems) {
  list->scrollsByHand = false;
  // A quarter of 590 shifts the content up by 147.5, so item 3 has its centre at -12.5.
  list->position = 0.25f;
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  // The finger went down on item 3 but is lifted well away from it, so this gesture adds no click
  // and the count below comes from the tap alone.
  finger(0, TouchPhase::Move, {0, 200});
  frame();
  finger(0, TouchPhase::Up, {0, 200});
  finger(TouchEvent::kMouseFinger, TouchPhase::Move, {0, 0});
  input.addWheel(-3);
  frame();
  EXPECT_FLOAT_EQ(list->position, 0.25f);
  tap(items[3]->canvasPosition());
  EXPECT_EQ(clicks[3], 1) << "its items still take taps";
}

TEST_F(ScrollListTest, RevealBringsAnItemIntoView) {
  EXPECT_FALSE(listed(*items[8]));
  list->reveal(items[8]->object());
  // Read with no frame in between, so the new position must already show right after the call.
  const glm::vec4 r = items[8]->canvasRect();
  EXPECT_GE(r.y, -150 - 1e-3);
  EXPECT_LE(r.w, 150 + 1e-3);
  EXPECT_TRUE(listed(*items[8]));
  list->reveal(items[0]->object());
  EXPECT_FLOAT_EQ(list->position, 0);
}

TEST_F(Controls, AHorizontalListRunsFromTheLeftAndScrollsWithTheFinger) {
  ScrollList& list = add<ScrollList>("Row", {0, 0}, {250, 100});
  list.horizontal = true;
  list.spacing = 0;
  std::vector<Button*> items;
  for (int i = 0; i < 5; ++i)
    items.push_back(&add<Button>(fmt::format("Tile{}", i), {0, 0}, {100, 100}, &list.object()));
  ui.drawItems(*scene);
  EXPECT_FLOAT_EQ(items[0]->canvasRect().x, -125);
  EXPECT_FLOAT_EQ(items[1]->canvasRect().x, -25);
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  // Item 1 had its left edge at -25, and 100 to the left brings it to the list's own edge at -125.
  finger(0, TouchPhase::Move, {-100, 0});  // to the left: what lies to the right comes into view
  frame();
  finger(0, TouchPhase::Up, {-100, 0});
  frame();
  EXPECT_NEAR(list.position * list.scrollRange(), 100, 1e-3);
  EXPECT_NEAR(items[1]->canvasRect().x, -125, 1e-3);
}

TEST_F(Controls, TextFocusHoldsBackDeveloperKeysAndTakesTypedText) {
  input.devKeys = true;
  TextInput& field = add<TextInput>("Name", {0, 100}, {400, 80});
  field.maxLength = 5;
  int submitted = 0, changes = 0;
  field.onSubmit.push_back({"submit", [&submitted] { ++submitted; }});
  field.onChange.push_back({"change", [&changes] { ++changes; }});
  input.keyEvent("C", true);
  EXPECT_TRUE(input.keyDown("C"));
  input.beginFrame();
  input.keyEvent("C", false);

  tap({0, 100});
  EXPECT_TRUE(field.focused());
  EXPECT_TRUE(input.textFocus);
  // The key is pressed while the field has the focus, so it stays hidden from the developer keys.
  // It is never released, which is why it reads as held once the focus has gone.
  input.keyEvent("G", true);
  input.addText("Zoë");
  frame();
  EXPECT_FALSE(input.keyDown("G"));
  EXPECT_FALSE(input.keyHeld("G"));
  EXPECT_EQ(field.text, "Zoë");
  // The limit counts letters, not bytes; newlines are not typed into one line.
  input.addText("你好吗\n");
  frame();
  // The three letters already there leave room for two of the new three, so the last one is
  // dropped.
  EXPECT_EQ(field.text, "Zoë你好");
  input.pressErase();
  frame();
  // Erasing takes away a whole letter, though this one is three bytes long in UTF-8.
  EXPECT_EQ(field.text, "Zoë你");
  // One change for each of the two batches of text, however many letters they hold, and one for
  // the erased letter.
  EXPECT_EQ(changes, 3);
  input.pressEnter();
  frame();
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(input.textFocus);
  EXPECT_TRUE(input.keyHeld("G"));
  // A tap elsewhere lets the focus go too.
  tap({0, 100});
  EXPECT_TRUE(field.focused());
  tap({0, -200});
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(input.textFocus);
}

TEST_F(Controls, PopupListOpensPicksAndClosesOnATapElsewhere) {
  PopupList& popup = add<PopupList>("Lang", {0, 200}, {240, 60});
  popup.items = {"English", "Português", "Español"};
  int changes = 0, behind = 0;
  popup.onChange.push_back({"language", [&changes] { ++changes; }});
  button("Behind", {0, 110}, behind);  // lies under the open rows
  tap({0, 200});
  ASSERT_TRUE(popup.open());
  const std::vector<Touchable> rows = ui.touchables(*scene);
  ASSERT_EQ(rows.size(), 4u);  // three rows, then the list's own box
  EXPECT_EQ(rows[1].label, "Português");
  EXPECT_EQ(rows[1].item, 1);
  // The index -1 tells the popup's own box apart from its rows, which count from 0.
  EXPECT_EQ(rows[3].item, -1);
  // Touchables give their place in window pixels while tap takes canvas units, hence the
  // conversion. The open row has to take this touch before the button beneath it.
  tap(ui.toCanvas(rows[1].pixel));
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(popup.selected, 1);
  EXPECT_EQ(popup.current(), "Português");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(behind, 0);
  tap({0, 200});
  // A tap outside the rows closes the popup and leaves the earlier choice standing.
  tap({500, -300});
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(popup.selected, 1);
  EXPECT_EQ(behind, 0);
}

// A list too long to open below or above its box fills the screen's height instead, every row on it.
TEST_F(Controls, ALongPopupListSqueezesItsRowsOntoTheScreen) {
  PopupList& popup = add<PopupList>("Lang", {0, -200}, {240, 76});
  // Twelve rows as high as the 76-unit box would need 912 units, more than the 720 that a 16:9
  // window shows.
  for (int i = 0; i < 12; ++i) popup.items.push_back("Language " + std::to_string(i));
  tap({0, -200});
  ASSERT_TRUE(popup.open());
  std::vector<Touchable> rows = ui.touchables(*scene);
  // Drops the popup's own box, so the indices into rows match the item numbers.
  std::erase_if(rows, [](const Touchable& t) { return t.item < 0; });
  ASSERT_EQ(rows.size(), 12u);
  // Whole rows with the rim round them, clear of the screen's top and foot.
  const float screen = static_cast<float>(ui.screen().y);
  // Pixel y grows downwards, so the distance from one row's centre to the next is positive and
  // serves as the row height.
  const float rowHeight = rows[1].pixel.y - rows[0].pixel.y;
  EXPECT_GT(rowHeight, 0);
  EXPECT_GT(rows.front().pixel.y - rowHeight / 2, 8);
  EXPECT_LT(rows.back().pixel.y + rowHeight / 2, screen - 8);
  tap(ui.toCanvas(rows[11].pixel));
  EXPECT_EQ(popup.selected, 11);
}

TEST_F(Controls, ToggleFlipsAndSliderFollowsItsFinger) {
  Toggle& toggle = add<Toggle>("Sound", {-300, 0}, {64, 64});
  int flips = 0;
  toggle.onChange.push_back({"sound", [&flips] { ++flips; }});
  tap({-300, 0});
  EXPECT_TRUE(toggle.value);
  tap({-300, 0});
  EXPECT_FALSE(toggle.value);
  EXPECT_EQ(flips, 2);

  Slider& slider = add<Slider>("Volume", {200, 0}, {400, 40});
  finger(0, TouchPhase::Down, {100, 0});
  frame();
  // The slider spans 0 to 400, so a finger at 100 sets a quarter as soon as it goes down, before
  // any movement.
  EXPECT_FLOAT_EQ(slider.value, 0.25f);
  // The finger is now beyond the slider both across and upwards; the slider keeps following it and
  // stops at its upper end.
  finger(0, TouchPhase::Move, {900, 30});
  frame();
  EXPECT_FLOAT_EQ(slider.value, 1);
  finger(0, TouchPhase::Up, {900, 30});
  frame();
  // Values set from code are held to the same range, so -2 becomes 0.
  slider.set(-2);
  EXPECT_FLOAT_EQ(slider.value, 0);
}

}  // namespace
}  // namespace eng::testing
