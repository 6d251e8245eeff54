#pragma once
// Widgets that take touches: buttons, check boxes, sliders, text input, pop-up lists, drag-scroll
// lists. Each is also a TouchHandler, through which the widget system hands it its fingers.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_handler.h"

namespace eng {

/// One operation bound to a button; its name is what tools show and press.
struct Binding {
  std::string name;
  std::function<void()> call;
  std::string argument;  // shown alongside the name, for buttons that pass one
};

/// Calls each binding of a list in order. A call may change the list (or destroy its owner).
void callAll(std::vector<Binding> bindings);

/// Drawn with the theme's button sprite unless its object has a Sprite of its own; a held button
/// draws (and tints that Sprite) with `pressedTint`.
class Button : public Cloneable<Button, Widget>, public TouchHandler {
 public:
  Button() = default;
  Button(const Button& other);

  std::vector<Binding> onPress;
  std::vector<Binding> onRelease;
  std::vector<Binding> onClick;
  void addClick(std::string name, std::function<void()> call, std::string argument = {}) {
    onClick.push_back({std::move(name), std::move(call), std::move(argument)});
  }

  float pressScale = 0.9f;  // squash while held
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1};
  /// Off: the button is drawn but takes no touches; fingers pass through to what is behind.
  bool clickArea = true;
  /// Larger than the drawn size where the picture is small; touch targets are 64 units or more.
  glm::vec2 touchPadding{0};
  /// A stepping button (a picker's + and -): it clicks as the finger goes down, again and again
  /// ever faster while it stays down, and not when it lets go.
  bool repeatWhileHeld = false;
  bool isHeld() const { return held_; }

  /// As a finger would; code may press a hidden button. Pressing a held button does nothing.
  void press();
  /// Lets go: the release bindings, then the click bindings when `inside`.
  void release(bool inside = true);
  void click() {
    press();
    release(true);
  }

  void update() override;
  void onDisable() override;
  void touchDown(int finger, glm::vec2 canvas) override;
  void touchMove(int, glm::vec2) override {}
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;
  bool takesTouches() const override { return clickArea; }

 private:
  /// Puts the object's scale back and forgets the hold, calling nobody.
  void letGo();
  bool held_ = false;
  glm::vec3 restScale_{1};
  float heldFor_ = 0, nextRepeat_ = 0;  // real seconds since the press, and of the next click
};

/// A check box; `onChange` is called after `value` changed. A tap flips it.
class Toggle : public Cloneable<Toggle, Widget>, public TouchHandler {
 public:
  bool value = false;
  std::vector<Binding> onChange;
  void set(bool v, bool notify = true);

  void touchDown(int, glm::vec2) override {}
  void touchMove(int, glm::vec2) override {}
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;
};

/// A horizontal slider: a finger sets it where it goes down and drags it along.
class Slider : public Cloneable<Slider, Widget>, public TouchHandler {
 public:
  float value = 0;  // 0..1
  std::vector<Binding> onChange;
  void set(float v, bool notify = true);

  void touchDown(int finger, glm::vec2 canvas) override;
  void touchMove(int finger, glm::vec2 canvas) override;
  void touchUp(int, glm::vec2, bool) override {}
};

/// One line of typed text. A tap gives it the focus; while it has it, keys reach nobody else.
/// Typed text is appended up to `maxLength` code points; erase takes one back; enter submits
/// (`onSubmit`) and lets the focus go. Its text is drawn literally, never as markup.
class TextInput : public Cloneable<TextInput, Widget>, public TouchHandler {
 public:
  std::string text;
  std::size_t maxLength = 16;
  std::string placeholder;
  std::vector<Binding> onSubmit;
  std::vector<Binding> onChange;
  bool focused() const;
  void focus();
  void blur();
  /// What the field does with a frame's keys while it has the focus.
  void type(std::string_view utf8, bool erase, bool enter);

  void onDisable() override { blur(); }
  void touchDown(int, glm::vec2) override {}
  void touchMove(int, glm::vec2) override {}
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;
};

/// Shows its current item; a tap opens the list of items (drawn above everything), a tap on an
/// item picks it, and a tap anywhere else closes the list.
class PopupList : public Cloneable<PopupList, Widget>, public TouchHandler {
 public:
  std::vector<std::string> items;
  int selected = 0;
  std::vector<Binding> onChange;
  bool open() const { return open_; }
  void setOpen(bool on) { open_ = on && !items.empty(); }
  /// Picks an item (clamped to the list); `onChange` runs when that changed the choice.
  void select(int index, bool notify = true);
  const std::string& current() const;

  void onDisable() override { open_ = false; }
  void touchDown(int, glm::vec2) override {}
  void touchMove(int, glm::vec2) override {}
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;

 private:
  bool open_ = false;
};

/// A list that scrolls by dragging (a drag is not a click) and by the wheel. Its content is the
/// object's active children laid out along the axis from the top (or the left), each by its first
/// widget's size; `position` runs 0..1 like its bar. What lies outside its rectangle is cut away
/// and takes no touches.
class ScrollList : public Cloneable<ScrollList, Widget>, public TouchHandler {
 public:
  bool horizontal = false;
  float spacing = 10;
  float position = 0;
  /// Off: only code moves it; drags and the wheel pass it by, touches reach what is behind, and no
  /// bar is drawn.
  bool scrollsByHand = true;
  /// Scrolls so that a child is in view (used by tools that press an item off screen).
  void reveal(const Object& target);
  /// Places the children for the current position; the widget system calls it every frame.
  void layout();
  float contentLength() const;
  /// How far the content can move: the content's length beyond the list's own, at least 0.
  float scrollRange() const;
  /// Moves the content by canvas units along the axis (positive: on towards the end).
  void scrollBy(float units);

  void touchDown(int finger, glm::vec2 canvas) override;
  void touchMove(int finger, glm::vec2 canvas) override;
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;
  bool takesTouches() const override { return scrollsByHand; }

 private:
  int dragFinger_ = -1;
  glm::vec2 dragLast_{0};
};

}  // namespace eng
