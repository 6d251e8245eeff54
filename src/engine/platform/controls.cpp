#include "engine/platform/controls.h"

#include <algorithm>
#include <cmath>

namespace eng {

ControlState clusterControl(const KeyCluster& cluster, const std::function<bool(std::string_view)>& held) {
  auto on = [&](std::string_view name) { return !name.empty() && held(name); };
  ControlState state;
  state.stick.x = float(on(cluster.right)) - float(on(cluster.left));
  state.stick.y = float(on(cluster.up)) - float(on(cluster.down) || on(cluster.alsoDown));
  if (glm::length(state.stick) > 1) state.stick = glm::normalize(state.stick);
  state.button = std::ranges::any_of(cluster.action, on);
  return state;
}

glm::vec2 padStick(int rawX, int rawY) {
  // Worn sticks rest a little off centre; below this they read as centred.
  constexpr float kDeadZone = 0.2f;
  constexpr float kFull = 32767;
  glm::vec2 stick{std::clamp(rawX / kFull, -1.0f, 1.0f), -std::clamp(rawY / kFull, -1.0f, 1.0f)};
  const float length = glm::length(stick);
  if (length < kDeadZone) return glm::vec2(0);
  // Rescale past the dead zone so that a small push still gives a small, continuous value.
  const float scaled = std::min(1.0f, (length - kDeadZone) / (1 - kDeadZone));
  // + 0 turns a negative zero (a centred y, turned up) into a plain one.
  return stick / length * scaled + glm::vec2(0);
}

std::optional<int> PadSlots::plug(std::int64_t pad) {
  if (slotOf(pad)) return std::nullopt;
  for (int slot = 0; slot < int(slots_.size()); ++slot) {
    if (!slots_[slot]) {
      slots_[slot] = pad;
      return slot;
    }
  }
  return std::nullopt;
}

std::optional<int> PadSlots::unplug(std::int64_t pad) {
  const auto slot = slotOf(pad);
  if (slot) slots_[*slot].reset();
  return slot;
}

std::optional<int> PadSlots::slotOf(std::int64_t pad) const {
  for (int slot = 0; slot < int(slots_.size()); ++slot)
    if (slots_[slot] == pad) return slot;
  return std::nullopt;
}

}  // namespace eng
