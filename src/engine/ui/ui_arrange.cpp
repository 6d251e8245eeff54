/*
 * Flattens the scene's tree into a list of placed widgets, back to front, and finds what a finger
 * hits in it. The walk carries alpha, clip rectangle and scroll list down from parent to child.
 * Hit tests read the same list from its end, so the widget drawn last is tried first, and an open
 * pop-up list goes before everything. Rectangles are x0, y0, x1, y1 with y up.
 */
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/detail/ui_impl.h"
#include "engine/ui/floating_text.h"

namespace eng {
namespace detail {

bool inside(glm::vec4 r, glm::vec2 p) { return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w; }

glm::vec4 intersect(glm::vec4 a, glm::vec4 b) {
  // Rectangles that do not meet give one with its ends swapped, which empty reports and inside
  // never matches.
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

bool empty(glm::vec4 r) { return r.z <= r.x || r.w <= r.y; }

glm::vec4 touchRect(const Widget& widget, glm::vec4 rect) {
  const auto* button = dynamic_cast<const Button*>(&widget);
  if (!button) return rect;
  // Undoes the press scale about the widget's position, so a finger near the edge does not fall
  // off a held button. With the position at 100 and a scale of 0.9, 55 to 145 becomes 50 to 150
  // again.
  if (button->isHeld() && button->pressScale > 0) {
    const glm::vec2 at = widget.canvasPosition();
    rect = glm::vec4(at, at) + (rect - glm::vec4(at, at)) / button->pressScale;
  }
  return rect + glm::vec4(-button->touchPadding, button->touchPadding);
}

TouchHandler* handlerOf(Widget* widget) {
  auto* handler = dynamic_cast<TouchHandler*>(widget);
  return handler && handler->takesTouches() ? handler : nullptr;
}

namespace {

int depthOf(const Object& o) {
  const Widget* w = o.get<Widget>();
  return w ? w->depth : 0;
}

bool behindParent(const Object& o) {
  const Widget* w = o.get<Widget>();
  return w && w->behindParent;
}

/// Objects in drawing order: as they stand in the tree, ordered by depth among siblings.
std::vector<Object*> ordered(std::span<const std::shared_ptr<Object>> objects) {
  std::vector<Object*> out;
  out.reserve(objects.size());
  for (const auto& o : objects)
    if (o->activeSelf()) out.push_back(o.get());
  // The sort must be stable: siblings of equal depth keep their order in the tree.
  std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) { return depthOf(*a) < depthOf(*b); });
  return out;
}

struct Walker {
  Arrangement& out;

  void visit(Object& object, float groupAlpha, glm::vec4 clip, ScrollList* list) {
    const std::vector<Widget*> widgets = object.getAll<Widget>();
    float childAlpha = groupAlpha;
    glm::vec4 childClip = clip;
    ScrollList* childList = list;
    std::vector<Placed> closing;
    if (!widgets.empty()) {
      // A parked widget hides its whole subtree, at every shape of window.
      if (parkedAway(widgets.front()->canvasPosition())) return;
      // Only the object's first widget fades the children: 0.5 inside a group at 0.5 draws them at
      // 0.25. Each widget's own alpha is applied apart, below.
      childAlpha = groupAlpha * widgets.front()->alpha;
      // These children come before the object's widgets, so they lie behind them, and they take
      // the outer clip and list, not those of a scroll list on this object.
      if (childAlpha > 0)
        for (Object* child : ordered(object.children()))
          if (behindParent(*child)) visit(*child, childAlpha, clip, list);
      const Button* button = object.get<Button>();
      const bool tinted = button && button->isHeld();
      for (Widget* w : widgets) {
        if (!w->enabled()) continue;
        if (auto* floating = dynamic_cast<FloatingText*>(w); floating && floating->hidden()) continue;
        const float alpha = groupAlpha * w->alpha;
        if (alpha <= 0) continue;
        auto* scroll = dynamic_cast<ScrollList*>(w);
        // Laid out before the children are visited, so that their rectangles are read after it.
        if (scroll) scroll->layout();
        const Placed placed{w, w->canvasRect(), clip, alpha, tinted, list};
        out.push_back(placed);
        if (scroll) {
          childClip = intersect(childClip, placed.rect);
          childList = scroll;
          closing.push_back(placed);
          closing.back().closing = true;
        }
      }
    }
    if (childAlpha > 0)
      for (Object* child : ordered(object.children()))
        if (widgets.empty() || !behindParent(*child)) visit(*child, childAlpha, childClip, childList);
    // A scroll list is entered a second time after its children, marked closing, so its end can be
    // told in the flat list. Hit tests skip these entries.
    for (const Placed& p : closing) out.push_back(p);
  }
};

}  // namespace
}  // namespace detail

using detail::Arrangement;
using detail::Placed;

Arrangement Ui::Impl::arrange(Scene& scene) {
  Arrangement out;
  detail::Walker walker{out};
  // Roots start with full alpha and a clip so large that it cuts nothing on a canvas.
  for (Object* root : detail::ordered(scene.roots()))
    walker.visit(*root, 1, glm::vec4(-1e9f, -1e9f, 1e9f, 1e9f), nullptr);
  return out;
}

const Placed* Ui::Impl::openPopup(const Arrangement& arrangement) const {
  for (auto it = arrangement.rbegin(); it != arrangement.rend(); ++it) {
    const auto* popup = dynamic_cast<const PopupList*>(it->widget);
    if (popup && popup->open() && !it->closing) return &*it;
  }
  return nullptr;
}

namespace {

/// Open rows keep this far (canvas units) from the screen's edges, room for the rim drawn round them.
constexpr float kPopupMargin = 20;

}  // namespace

// Gives one rectangle per item, the first item on top, each as high as the list's own box if there
// is room. The placed widget must be a PopupList, as the cast is unchecked. With -360 to 360
// visible and five items, a box from -300 to -260 has no room below (-500), so the rows go above
// it, from -60 down to -260.
std::vector<glm::vec4> Ui::Impl::popupRows(const Placed& placed) const {
  const auto& popup = static_cast<const PopupList&>(*placed.widget);
  const glm::vec4 r = placed.rect, seen = fit.visibleRect();
  const float count = static_cast<float>(popup.items.size());
  float row = r.w - r.y;
  float top = r.y;  // below the list's own box
  if (top - count * row < seen.y + kPopupMargin) {
    if (r.w + count * row <= seen.w - kPopupMargin) {
      top = r.w + count * row;  // above it
    } else {
      // Neither below nor above: the rows take the screen's height within the margins, squeezed
      // if need be, centred on it.
      row = std::min(row, (seen.w - seen.y - 2 * kPopupMargin) / std::max(count, 1.0f));
      top = (seen.y + seen.w + count * row) * 0.5f;
    }
  }
  std::vector<glm::vec4> rows;
  for (std::size_t i = 0; i < popup.items.size(); ++i) {
    const float y1 = top - static_cast<float>(i) * row;
    rows.emplace_back(r.x, y1 - row, r.z, y1);
  }
  return rows;
}

// The hit points into the arrangement, which must outlive it.
detail::Hit Ui::Impl::hitAt(const Arrangement& arrangement, glm::vec2 canvas) const {
  if (const Placed* popup = openPopup(arrangement)) {
    // An open list takes every finger: its rows, its own box, and elsewhere a tap that closes it.
    const std::vector<glm::vec4> rows = popupRows(*popup);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (detail::inside(rows[i], canvas)) return {popup, false, static_cast<int>(i)};
    if (detail::inside(detail::intersect(detail::touchRect(*popup->widget, popup->rect), popup->clip),
                       canvas))
      return {popup};
    return {nullptr, true};
  }
  for (auto it = arrangement.rbegin(); it != arrangement.rend(); ++it) {
    if (it->closing) continue;
    if (detail::handlerOf(it->widget)) {
      if (detail::inside(detail::intersect(detail::touchRect(*it->widget, it->rect), it->clip), canvas))
        return {&*it};
    } else if (it->widget->blocksTouches && detail::inside(detail::intersect(it->rect, it->clip), canvas)) {
      // A blocking widget that takes no touches itself ends the search, so nothing behind it is
      // hit; its plain rectangle counts, without touch padding.
      return {nullptr, true};
    }
  }
  return {};
}

}  // namespace eng
