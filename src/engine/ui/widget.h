#pragma once
// Widgets live in a space centred on the screen, y up, 1280 x 720, scaled to fit any window from
// 4:3 to 21:9. A widget's position is its object's local position in that space (relative to its
// parent widget), plus its anchor's offset when it has one. The parent widget is the first widget
// of the nearest ancestor object that has one; objects in between add their positions and scales.
// Rotations play no part on the canvas.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace eng {

constexpr glm::vec2 kCanvasSize{1280, 720};

/// Sticks a widget to an edge or corner of the visible canvas, whatever the window's shape.
enum class Anchor { None, Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

class Widget : public Component {
 public:
  Widget() = default;
  Widget(const Widget&) = default;

  glm::vec2 size{100, 100};     // in canvas units
  glm::vec2 pivot{0.5f, 0.5f};  // 0,0 bottom left .. 1,1 top right
  Anchor anchor = Anchor::None;
  glm::vec4 colour{1};
  /// Own alpha; the drawn and touchable alpha multiplies down the tree of widgets.
  float alpha = 1;
  /// Draw order among siblings of one panel; higher on top.
  int depth = 0;
  /// Drawn before the widgets of its parent object rather than after them: a plate or a shadow
  /// that belongs under its parent's text. (The object's first widget decides for the object.)
  bool behindParent = false;
  /// A panel blocks touches to what lies behind it, even where nothing is drawn.
  bool blocksTouches = false;

  float effectiveAlpha() const;
  /// The widget's rectangle in canvas units (centre origin, y up), after anchors and parents.
  glm::vec4 canvasRect() const;  // x0, y0, x1, y1
  /// Where the pivot stands on the canvas.
  glm::vec2 canvasPosition() const;
  /// The scale that the object and its ancestors give the widget (its size times this is drawn).
  glm::vec2 canvasScale() const;
  /// Whether a finger could touch it now: active, enabled, effective alpha above 0, on screen and
  /// not parked (canvas_fit.h: kParkedBeyond) nor under a parked widget. Says nothing of what covers it.
  bool touchable() const;
  /// The nearest widget above this one in the tree, or nullptr.
  Widget* parentWidget() const;
};

/// A group whose alpha fades its children together; with blocksTouches set it is a modal panel.
class Panel : public Cloneable<Panel, Widget> {
 public:
  Panel() { blocksTouches = true; }
  /// Draws the theme's rounded panel behind the children when set.
  bool background = false;
  std::string style = "panel";
};

}  // namespace eng
