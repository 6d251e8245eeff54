#include <algorithm>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/detail/ui_impl.h"

namespace eng {
namespace {

using detail::Arrangement;
using detail::Finger;
using detail::Hit;
using detail::Placed;

/// How far a cluster's stick must lean before it counts as a finger.
constexpr float kStickDeadZone = 0.05f;
/// Canvas units that one step of the wheel scrolls.
constexpr float kWheelStep = 80;

Ref<Component> refOf(Widget* w) { return w ? Ref<Component>(w->weak_from_this()) : Ref<Component>(); }

Widget* widgetOf(const Ref<Component>& ref) { return dynamic_cast<Widget*>(ref.get()); }

const Placed* placedOf(const Arrangement& arrangement, const Widget* w) {
  for (const Placed& p : arrangement)
    if (p.widget == w && !p.closing) return &p;
  return nullptr;
}

/// Whether a finger that comes up at `p` is still on the widget it went down on.
bool upInside(const Arrangement& arrangement, Widget& w, glm::vec2 p) {
  const Placed* placed = placedOf(arrangement, &w);
  return placed && detail::inside(detail::intersect(detail::touchRect(w, placed->rect), placed->clip), p);
}

/// Sliders keep their finger: dragging one inside a list moves the slider, not the list.
bool yieldsToDrag(Widget* w) { return !dynamic_cast<Slider*>(w); }

}  // namespace

void Ui::dispatch(Scene& scene, Input& input) {
  Impl& ui = *impl_;
  ui.fit = CanvasFit(screen_);

  // A field that went away takes the focus with it.
  if (TextInput* field = focus(); field && !field->activeAndEnabled()) setFocus(nullptr);

  for (const TouchEvent& event : input.touches()) {
    const glm::vec2 p = ui.fit.toCanvas(event.pixel);
    if (event.finger == TouchEvent::kMouseFinger) {
      ui.mouse = p;
      ui.mouseSeen = true;
    }
    switch (event.phase) {
      case TouchPhase::Down: {
        // Each down and up sees the widgets as the events before it left them (a click may open a
        // panel); a move needs no look at them.
        const Arrangement arrangement = ui.arrange(scene);
        // A finger that goes down again without having come up lets go of what it held first.
        if (auto old = ui.fingers.find(event.finger); old != ui.fingers.end()) {
          if (auto* handler = dynamic_cast<TouchHandler*>(widgetOf(old->second.target)))
            handler->touchUp(event.finger, p, false);
          ui.fingers.erase(old);
        }
        Finger finger;
        finger.start = p;
        const Hit hit = ui.hitAt(arrangement, p);
        Widget* target = hit.placed ? hit.placed->widget : nullptr;
        if (TextInput* field = focus(); field && field != target) field->blur();
        if (const Placed* popup = ui.openPopup(arrangement); popup && !hit.placed)
          static_cast<PopupList*>(popup->widget)->setOpen(false);  // a tap beside an open list closes it
        if (hit.item >= 0) {
          finger.target = refOf(target);
          finger.item = hit.item;
        } else if (target) {
          finger.target = refOf(target);
          if (ScrollList* list = hit.placed->list; list && list->scrollsByHand && yieldsToDrag(target))
            finger.list = refOf(list);
          detail::handlerOf(target)->touchDown(event.finger, p);
        }
        ui.fingers[event.finger] = finger;
        break;
      }
      case TouchPhase::Move: {
        auto it = ui.fingers.find(event.finger);
        if (it == ui.fingers.end()) break;
        Finger& finger = it->second;
        Widget* target = widgetOf(finger.target);
        if (!finger.dragging && finger.list && glm::distance(p, finger.start) > kDragThreshold) {
          // Past the threshold the press is a drag of its list: the widget lets go without a click.
          finger.dragging = true;
          auto* list = static_cast<ScrollList*>(widgetOf(finger.list));
          if (target && target != list)
            if (auto* handler = dynamic_cast<TouchHandler*>(target)) handler->touchUp(event.finger, p, false);
          list->touchDown(event.finger, finger.start);
          finger.target = finger.list;
          target = list;
        }
        if (target && finger.item < 0 && target->activeAndEnabled())
          if (auto* handler = dynamic_cast<TouchHandler*>(target)) handler->touchMove(event.finger, p);
        break;
      }
      case TouchPhase::Up: {
        auto it = ui.fingers.find(event.finger);
        if (it == ui.fingers.end()) break;
        const Finger finger = it->second;
        ui.fingers.erase(it);
        Widget* target = widgetOf(finger.target);
        if (!target) break;
        const Arrangement arrangement = ui.arrange(scene);
        if (finger.item >= 0) {
          const Hit hit = ui.hitAt(arrangement, p);
          auto* popup = static_cast<PopupList*>(target);
          if (hit.placed && hit.placed->widget == target && hit.item == finger.item) {
            popup->setOpen(false);
            popup->select(finger.item);
          }
          break;
        }
        if (auto* handler = dynamic_cast<TouchHandler*>(target))
          handler->touchUp(event.finger, p, !finger.dragging && upInside(arrangement, *target, p));
        break;
      }
    }
  }

  // Keyboard clusters and gamepads act as fingers on their slot's controls.
  for (int slot = 0; slot < static_cast<int>(ui.controls.size()); ++slot) {
    detail::ControlSlot& control = ui.controls[static_cast<std::size_t>(slot)];
    const ControlState& state = input.control(slot);
    const int stickFinger = kControlFinger + 2 * slot;
    if (Widget* stick = widgetOf(control.stick)) {
      auto* handler = dynamic_cast<TouchHandler*>(stick);
      const glm::vec4 r = stick->canvasRect();
      const glm::vec2 centre = (glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w)) * 0.5f;
      const bool leaning = glm::length(state.stick) > kStickDeadZone && stick->activeAndEnabled();
      const glm::vec2 at = centre + glm::clamp(state.stick, -1.0f, 1.0f) * (r.z - r.x) * 0.5f;
      if (handler && leaning) {
        if (!control.stickDown) handler->touchDown(stickFinger, centre);
        handler->touchMove(stickFinger, at);
      } else if (handler && control.stickDown) {
        handler->touchUp(stickFinger, centre, true);
      }
      control.stickDown = handler && leaning;
    }
    if (Widget* button = widgetOf(control.button)) {
      auto* handler = dynamic_cast<TouchHandler*>(button);
      const bool down = state.button && button->activeAndEnabled();
      const glm::vec4 r = button->canvasRect();
      const glm::vec2 centre = (glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w)) * 0.5f;
      if (handler && down && !control.buttonDown) handler->touchDown(stickFinger + 1, centre);
      if (handler && !down && control.buttonDown) handler->touchUp(stickFinger + 1, centre, true);
      control.buttonDown = handler && down;
    }
  }

  if (input.wheel() != 0) {
    const glm::vec2 at = ui.mouseSeen ? ui.mouse : glm::vec2(0);
    const Arrangement arrangement = ui.arrange(scene);
    for (auto it = arrangement.rbegin(); it != arrangement.rend(); ++it) {
      auto* list = dynamic_cast<ScrollList*>(it->widget);
      if (list && list->scrollsByHand && !it->closing &&
          detail::inside(detail::intersect(it->rect, it->clip), at)) {
        // A turn away from the person (positive) shows what comes earlier, as a drag down would.
        list->scrollBy(-input.wheel() * kWheelStep);
        break;
      }
    }
  }

  if (TextInput* field = focus()) field->type(input.typedText(), input.erasePressed(), input.enterPressed());
  input.textFocus = focus() != nullptr;
}

Widget* Ui::hit(Scene& scene, glm::vec2 canvas) {
  impl_->fit = CanvasFit(screen_);
  const Arrangement arrangement = impl_->arrange(scene);
  const detail::Hit h = impl_->hitAt(arrangement, canvas);
  return h.placed ? h.placed->widget : nullptr;
}

namespace {

/// The text a person reads on a control: a field's, a list's current item, or its first label's.
std::string labelOf(Widget& w) {
  if (auto* field = dynamic_cast<TextInput*>(&w))
    return field->text.empty() ? field->placeholder : field->text;
  if (auto* popup = dynamic_cast<PopupList*>(&w)) return popup->current();
  if (auto* label = dynamic_cast<Label*>(&w)) return label->text();
  if (Label* label = w.object().getInChildren<Label>()) return label->text();
  return {};
}

}  // namespace

std::vector<Touchable> Ui::touchables(Scene& scene) {
  Impl& ui = *impl_;
  ui.fit = CanvasFit(screen_);
  const Arrangement arrangement = ui.arrange(scene);
  const glm::vec4 seen = ui.fit.visibleRect();
  std::vector<Touchable> out;
  if (const Placed* popup = ui.openPopup(arrangement)) {
    const auto& list = static_cast<const PopupList&>(*popup->widget);
    const std::vector<glm::vec4> rows = ui.popupRows(*popup);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const glm::vec4 row = detail::intersect(rows[i], seen);
      if (detail::empty(row)) continue;
      const glm::vec2 centre = (glm::vec2(row.x, row.y) + glm::vec2(row.z, row.w)) * 0.5f;
      out.push_back({popup->widget, ui.fit.toPixel(centre), list.items[i], static_cast<int>(i)});
    }
  }
  constexpr int kGrid = 5;  // points tried across a control when its centre is covered
  for (auto it = arrangement.rbegin(); it != arrangement.rend(); ++it) {
    if (it->closing || !detail::handlerOf(it->widget) || dynamic_cast<ScrollList*>(it->widget)) continue;
    const glm::vec4 area =
        detail::intersect(detail::intersect(detail::touchRect(*it->widget, it->rect), it->clip), seen);
    if (detail::empty(area)) continue;
    std::vector<glm::vec2> tries{(glm::vec2(area.x, area.y) + glm::vec2(area.z, area.w)) * 0.5f};
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx)
        tries.push_back(glm::mix(glm::vec2(area.x, area.y), glm::vec2(area.z, area.w),
                                 (glm::vec2(gx, gy) + 0.5f) / static_cast<float>(kGrid)));
    for (glm::vec2 p : tries) {
      const detail::Hit h = ui.hitAt(arrangement, p);
      if (h.placed == &*it && h.item < 0) {
        out.push_back({it->widget, ui.fit.toPixel(p), labelOf(*it->widget)});
        break;
      }
    }
  }
  return out;
}

TextInput* Ui::focus() const { return dynamic_cast<TextInput*>(impl_->focus.get()); }

void Ui::setFocus(TextInput* field) { impl_->focus = refOf(field); }

void Ui::setControl(int slot, Widget* stick, Widget* button) {
  if (slot < 0 || slot >= static_cast<int>(impl_->controls.size())) return;
  detail::ControlSlot& control = impl_->controls[static_cast<std::size_t>(slot)];
  // Let go of what the slot held, so that nothing stays pressed.
  if (auto* old = dynamic_cast<TouchHandler*>(widgetOf(control.stick)); old && control.stickDown)
    old->touchUp(kControlFinger + 2 * slot, glm::vec2(0), false);
  if (auto* old = dynamic_cast<TouchHandler*>(widgetOf(control.button)); old && control.buttonDown)
    old->touchUp(kControlFinger + 2 * slot + 1, glm::vec2(0), false);
  control = {refOf(stick), refOf(button)};
}

}  // namespace eng

namespace eng {

Widget* Ui::controlStick(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(impl_->controls.size())) return nullptr;
  return widgetOf(impl_->controls[static_cast<std::size_t>(slot)].stick);
}

Widget* Ui::controlButton(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(impl_->controls.size())) return nullptr;
  return widgetOf(impl_->controls[static_cast<std::size_t>(slot)].button);
}

}  // namespace eng
