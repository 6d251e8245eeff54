#pragma once
// How the desktop's keys and gamepads become the four colour slots' controls.
//
// Keyboard clusters, one per slot (key names as the keyboard's scan codes are named):
//   slot 0, Blue:   W A S D          action Space
//   slot 1, Red:    the arrow keys   action Right Shift or Right Ctrl
//   slot 2, Green:  I J K L          action H
//   slot 3, Yellow: keypad 8 4 5 6 (2 is also down)   action keypad 0 or keypad Enter
// Escape is Back. F11 switches desktop fullscreen. Under --dev-keys the clusters are off and keys
// reach the game by name instead (never while a text field has the focus).
//
// Gamepads: each one plugged in, at start or later, takes the lowest free slot; its left stick (or
// d-pad) and A steer that slot's control, B or Back is Back. Unplugged, the slot is free again.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/platform/input.h"

namespace eng {

struct KeyCluster {
  std::string_view up, down, left, right;
  std::array<std::string_view, 3> action;  // any of these; empty names are unused
  std::string_view alsoDown;               // a second key for down, or empty
};

inline constexpr std::array<KeyCluster, 4> kKeyClusters{{
    {"W", "S", "A", "D", {"Space", "", ""}, ""},
    {"Up", "Down", "Left", "Right", {"Right Shift", "Right Ctrl", ""}, ""},
    {"I", "K", "J", "L", {"H", "", ""}, ""},
    {"Keypad 8", "Keypad 5", "Keypad 4", "Keypad 6", {"Keypad 0", "Keypad Enter", ""}, "Keypad 2"},
}};

/// A cluster's state from whether each named key is held: opposite keys cancel, diagonals have
/// length 1.
ControlState clusterControl(const KeyCluster& cluster, const std::function<bool(std::string_view)>& held);

/// A stick from raw axes -32768..32767 (y down, as pads report it): a dead zone in the middle,
/// y turned up, length at most 1.
glm::vec2 padStick(int rawX, int rawY);

/// Gives each gamepad the lowest free of four slots, in the order they are plugged in.
class PadSlots {
 public:
  /// The slot taken by `pad`, or none when all four are in use (or it has one already).
  std::optional<int> plug(std::int64_t pad);
  /// Frees the pad's slot; returns it, or none for a pad that had none.
  std::optional<int> unplug(std::int64_t pad);
  std::optional<int> slotOf(std::int64_t pad) const;
  /// The pad in a slot, or none.
  std::optional<std::int64_t> padIn(int slot) const { return slots_[slot]; }

 private:
  std::array<std::optional<std::int64_t>, 4> slots_{};
};

}  // namespace eng
