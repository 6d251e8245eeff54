#pragma once
// This frame's input, as the platform (or a tool) delivered it: fingers in window pixels, the Back
// key, typed text, developer keys, and the four control clusters (keyboard or gamepad) per slot.
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class TouchPhase { Down, Move, Up };

struct TouchEvent {
  int finger = 0;  // real fingers from 0; the mouse is kMouseFinger
  TouchPhase phase = TouchPhase::Down;
  glm::vec2 pixel{0};  // from the top left of the window
  static constexpr int kMouseFinger = 100;
};

/// A keyboard cluster (WASD, the arrows, IJKL, the keypad) or a gamepad, steering slot 0..3's
/// on-screen control as a finger would.
struct ControlState {
  glm::vec2 stick{0};  // -1..1, y up
  bool button = false;
  bool connected = false;  // a gamepad for this slot is plugged in
};

class Input {
 public:
  // Read by the game and the widgets.
  const std::vector<TouchEvent>& touches() const { return touches_; }
  /// Back: Escape, a gamepad's B or back button, or a tool's Back.
  bool backPressed() const { return back_; }
  const std::string& typedText() const { return typed_; }
  bool enterPressed() const { return enter_; }
  bool erasePressed() const { return erase_; }
  /// Developer keys, by name ("C", "G", "1" …): only under --dev-keys and without text focus.
  bool keyDown(std::string_view name) const;
  bool keyHeld(std::string_view name) const;
  /// A developer key that came up this frame.
  bool keyUp(std::string_view name) const;
  /// A raw axis by name, -1, 0 or 1 from held developer keys: "Horizontal" is Right or D against
  /// Left or A. Any other name reads 0.
  float axis(std::string_view name) const;
  const ControlState& control(int slot) const { return controls_[slot]; }
  float wheel() const { return wheel_; }
  bool devKeys = false;

  // Written by the platform or a tool, once per frame.
  void beginFrame();
  void addTouch(TouchEvent e) { touches_.push_back(e); }
  void pressBack() { back_ = true; }
  void addText(std::string_view utf8) { typed_ += utf8; }
  void pressEnter() { enter_ = true; }
  void pressErase() { erase_ = true; }
  void keyEvent(std::string_view name, bool down);
  void setControl(int slot, ControlState state) { controls_[slot] = state; }
  void addWheel(float steps) { wheel_ += steps; }
  /// Set by the widgets when a text field has the focus: developer keys are then held back.
  bool textFocus = false;

 private:
  std::vector<TouchEvent> touches_;
  bool back_ = false, enter_ = false, erase_ = false;
  std::string typed_;
  float wheel_ = 0;
  std::unordered_set<std::string> held_, down_, up_;
  std::array<ControlState, 4> controls_{};
};

}  // namespace eng
