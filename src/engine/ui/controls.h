#pragma once
// Widgets that take touches: buttons, check boxes, sliders, text input, pop-up lists, drag-scroll lists.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace eng {

/// One operation bound to a button; its name is what tools show and press.
struct Binding {
  std::string name;
  std::function<void()> call;
  std::string argument;  // shown alongside the name, for buttons that pass one
};

class Button : public Cloneable<Button, Widget> {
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
  /// Off: the button is drawn but takes no touches.
  bool clickArea = true;
  /// Larger than the drawn size where the picture is small; touch targets are 64 units or more.
  glm::vec2 touchPadding{0};
  bool isHeld() const { return held_; }

  /// As a finger would; code may press a hidden button.
  void press();
  void release(bool inside = true);
  void click() {
    press();
    release(true);
  }

  void onDisable() override;

 private:
  bool held_ = false;
  glm::vec3 restScale_{1};
};

/// A check box; `onChange` gets the new value.
class Toggle : public Cloneable<Toggle, Widget> {
 public:
  bool value = false;
  std::vector<Binding> onChange;
  void set(bool v, bool notify = true);
};

class Slider : public Cloneable<Slider, Widget> {
 public:
  float value = 0;  // 0..1
  std::vector<Binding> onChange;
  void set(float v, bool notify = true);
};

/// One line of typed text. While it has the focus, keys reach nobody else.
class TextInput : public Cloneable<TextInput, Widget> {
 public:
  std::string text;
  std::size_t maxLength = 16;
  std::string placeholder;
  std::vector<Binding> onSubmit;
  std::vector<Binding> onChange;
  bool focused() const;
  void focus();
  void blur();
};

/// Shows its current item; a tap opens the list of items, a tap on an item picks it.
class PopupList : public Cloneable<PopupList, Widget> {
 public:
  std::vector<std::string> items;
  int selected = 0;
  std::vector<Binding> onChange;
  bool open() const { return open_; }
  void setOpen(bool on);
  void select(int index, bool notify = true);

 private:
  bool open_ = false;
};

/// A list that scrolls by dragging (a drag is not a click) and by the wheel. Its content is the
/// object's children laid out along the axis; `position` runs 0..1 like its bar.
class ScrollList : public Cloneable<ScrollList, Widget> {
 public:
  bool horizontal = false;
  float spacing = 10;
  float position = 0;
  /// Scrolls so that a child is in view (used by tools that press an item off screen).
  void reveal(const Object& child);
  void layout();
  float contentLength() const;
};

}  // namespace eng
