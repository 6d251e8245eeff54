/*
 * Keeps the chosen row of a pop-up list and opens or closes the list on a release inside it.
 */
#include <algorithm>

#include "engine/ui/controls.h"

namespace eng {

void PopupList::select(int index, bool notify) {
  if (items.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  // Choosing the same row again, also after clamping, notifies nobody.
  if (index == selected) return;
  selected = index;
  if (notify) callAll(onChange);
}

const std::string& PopupList::current() const {
  static const std::string kNothing;
  return selected >= 0 && selected < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(selected)]
             : kNothing;
}

void PopupList::touchUp(int, glm::vec2, bool inside) {
  if (inside) setOpen(!open_);
}

}  // namespace eng
