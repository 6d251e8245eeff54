#include "engine/platform/input.h"

namespace eng {

void Input::beginFrame() {
  touches_.clear();
  back_ = enter_ = erase_ = false;
  typed_.clear();
  wheel_ = 0;
  down_.clear();  // held keys stay held until their key comes up
  up_.clear();
}

void Input::keyEvent(std::string_view name, bool down) {
  std::string key(name);
  if (down) {
    if (held_.insert(key).second) down_.insert(std::move(key));
  } else if (held_.erase(key) > 0) {
    up_.insert(std::move(key));
  }
}

// Developer keys reach the game only when asked for, and never while someone types a name.
bool Input::keyDown(std::string_view name) const {
  return devKeys && !textFocus && down_.contains(std::string(name));
}

bool Input::keyHeld(std::string_view name) const {
  return devKeys && !textFocus && held_.contains(std::string(name));
}

bool Input::keyUp(std::string_view name) const {
  return devKeys && !textFocus && up_.contains(std::string(name));
}

float Input::axis(std::string_view name) const {
  if (name != "Horizontal") return 0;
  const bool right = keyHeld("Right") || keyHeld("D"), left = keyHeld("Left") || keyHeld("A");
  return float(right) - float(left);
}

}  // namespace eng
