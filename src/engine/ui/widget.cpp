/*
 * Works out where a widget lands on the canvas, how opaque it is and whether a finger can reach
 * it, by walking up the object tree at each call. Nothing is cached, so a moved parent or a
 * resized window counts from the next query on. The position, the scale, the rectangle and the
 * touch test all come from frameOf().
 */
#include "engine/ui/widget.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/ui.h"

namespace eng {
namespace {

struct Frame {
  glm::vec2 position{0};
  glm::vec2 scale{1};
};

CanvasFit fitOf(const Widget& w) {
  // Without a Ui the fit is that of a screen of exactly the canvas size.
  const Ui* ui = w.object().scene().services().ui;
  return CanvasFit(ui ? ui->screen() : glm::ivec2(kCanvasSize));
}

Frame frameOf(const Widget& w, const CanvasFit& fit) {
  const Widget* parent = w.parentWidget();
  Frame frame = parent ? frameOf(*parent, fit) : Frame{};
  // The anchor's offset is added unscaled: a parent's scale does not shrink the way to the edge.
  frame.position += fit.anchorPoint(w.anchor);
  // The objects from the parent widget's (excluded) down to this one's, applied from the top.
  std::vector<const Object*> chain;
  for (const Object* o = &w.object(); o && (!parent || o != &parent->object()); o = o->parent())
    chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The position uses the scale from above, before this object's own is multiplied in: under a
    // scale of 2, a local x of 10 moves the widget by 20.
    frame.position += frame.scale * glm::vec2((*it)->localPosition());
    frame.scale *= glm::vec2((*it)->localScale());
  }
  return frame;
}

}  // namespace

Widget* Widget::parentWidget() const {
  for (const Object* o = object().parent(); o; o = o->parent())
    if (Widget* w = o->get<Widget>()) return w;
  return nullptr;
}

float Widget::effectiveAlpha() const {
  float a = alpha;
  for (const Widget* p = parentWidget(); p && a > 0; p = p->parentWidget()) a *= p->alpha;
  return a;
}

glm::vec2 Widget::canvasPosition() const { return frameOf(*this, fitOf(*this)).position; }

glm::vec2 Widget::canvasScale() const { return frameOf(*this, fitOf(*this)).scale; }

glm::vec4 Widget::canvasRect() const {
  const Frame frame = frameOf(*this, fitOf(*this));
  const glm::vec2 drawn = size * frame.scale;
  const glm::vec2 a = frame.position - pivot * drawn, b = a + drawn;
  // A negative scale swaps the corners; min and max put them back in order for the overlap test in
  // touchable().
  return {glm::min(a, b), glm::max(a, b)};
}

bool Widget::touchable() const {
  if (!activeAndEnabled() || effectiveAlpha() <= 0) return false;
  if (auto* floating = dynamic_cast<const FloatingText*>(this); floating && floating->hidden()) return false;
  const CanvasFit fit = fitOf(*this);
  // A child's own offset could bring it back on screen from a parked parent, so each ancestor's
  // place is tested too.
  for (const Widget* w = this; w; w = w->parentWidget())
    if (parkedAway(frameOf(*w, fit).position)) return false;
  const glm::vec4 r = canvasRect(), seen = fit.visibleRect();
  return r.x < seen.z && r.z > seen.x && r.y < seen.w && r.w > seen.y;
}

}  // namespace eng
