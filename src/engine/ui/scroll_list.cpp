/*
 * Places the active child widgets of a list one after another along its axis and scrolls them. The
 * scroll state is position, a share from 0 to 1 of the length that does not fit. scrollBy, which
 * dragging uses, changes only that; layout turns it into child positions.
 */
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"

namespace eng {
namespace {

struct Item {
  Object* object;
  const Widget* widget;
  float length;  // along the list's axis, in the list's units
};

std::vector<Item> itemsOf(const ScrollList& list) {
  std::vector<Item> items;
  const int axis = list.horizontal ? 0 : 1;
  for (const auto& child : list.object().children()) {
    if (!child->activeSelf()) continue;
    const Widget* w = child->get<Widget>();
    if (!w) continue;
    items.push_back({child.get(), w, std::abs(w->size[axis] * child->localScale()[axis])});
  }
  return items;
}

float lengthOf(const std::vector<Item>& items, float spacing) {
  float total = 0;
  for (const Item& i : items) total += i.length;
  return items.empty() ? 0 : total + spacing * static_cast<float>(items.size() - 1);
}

}  // namespace

float ScrollList::contentLength() const { return lengthOf(itemsOf(*this), spacing); }

float ScrollList::scrollRange() const { return std::max(0.0f, contentLength() - size[horizontal ? 0 : 1]); }

void ScrollList::scrollBy(float units) {
  const float range = scrollRange();
  // With a range of 200, 50 units add 0.25; content that fits has no range to divide by and goes
  // to 0.
  position = range > 0 ? std::clamp(position + units / range, 0.0f, 1.0f) : 0;
}

void ScrollList::layout() {
  const std::vector<Item> items = itemsOf(*this);
  const float range = std::max(0.0f, lengthOf(items, spacing) - size[horizontal ? 0 : 1]);
  position = std::clamp(position, 0.0f, 1.0f);
  const float offset = position * range;
  // From the top edge down (or the left edge right), shifted on by the scroll offset.
  float cursor = horizontal ? -pivot.x * size.x - offset : (1 - pivot.y) * size.y + offset;
  for (const Item& item : items) {
    glm::vec3 p = item.object->localPosition();
    if (horizontal) {
      p.x = cursor + item.widget->pivot.x * item.length;
      cursor += item.length + spacing;
    } else {
      // The cursor is at the item's top edge, while its position is its pivot: cursor 50, length
      // 20 and pivot 0.5 put it at 40.
      p.y = cursor - (1 - item.widget->pivot.y) * item.length;
      cursor -= item.length + spacing;
    }
    if (p != item.object->localPosition()) item.object->setLocalPosition(p);
  }
}

void ScrollList::reveal(const Object& target) {
  // The target may lie deep inside an item, so climb to the list's direct child; one outside the
  // list ends at null.
  const Object* child = &target;
  while (child && child->parent() != &object()) child = child->parent();
  if (!child) return;
  const std::vector<Item> items = itemsOf(*this);
  const float view = size[horizontal ? 0 : 1];
  const float range = std::max(0.0f, lengthOf(items, spacing) - view);
  if (range <= 0) return;
  float start = 0;
  for (const Item& item : items) {
    if (item.object == child) {
      // Scrolls the least that shows the item: with view 100, range 200 and offset 0, an item from
      // 150 to 190 moves the offset to 90, position 0.45.
      float offset = position * range;
      if (start < offset)
        offset = start;
      else if (start + item.length > offset + view)
        offset = start + item.length - view;
      position = std::clamp(offset / range, 0.0f, 1.0f);
      layout();
      return;
    }
    start += item.length + spacing;
  }
}

void ScrollList::touchDown(int finger, glm::vec2 canvas) {
  dragFinger_ = finger;
  dragLast_ = canvas;
}

void ScrollList::touchMove(int finger, glm::vec2 canvas) {
  if (finger != dragFinger_) return;
  const glm::vec2 delta = canvas - dragLast_;
  dragLast_ = canvas;
  // Turns canvas units into the list's own; the floor avoids a division by zero when it is scaled
  // to nothing.
  const glm::vec2 scale = glm::max(glm::abs(canvasScale()), glm::vec2(1e-6f));
  // The content follows the finger: up (or left) shows what comes later.
  scrollBy(horizontal ? -delta.x / scale.x : delta.y / scale.y);
}

void ScrollList::touchUp(int finger, glm::vec2, bool) {
  if (finger == dragFinger_) dragFinger_ = -1;
}

}  // namespace eng
