#pragma once
// Raw fingers for widgets that want them: the game's on-screen sticks, and the engine's controls.
#include <glm/glm.hpp>

namespace eng {

/// A widget that also derives from this gets each finger that goes down on it, in canvas units:
/// the down, every move (also outside its rectangle) and the up, wherever that lands.
class TouchHandler {
 public:
  virtual ~TouchHandler() = default;
  virtual void touchDown(int finger, glm::vec2 canvas) = 0;
  virtual void touchMove(int finger, glm::vec2 canvas) = 0;
  /// `inside`: the finger came up on the widget (a tap, for controls that click).
  virtual void touchUp(int finger, glm::vec2 canvas, bool inside) = 0;
  /// False lets fingers pass through it to what lies behind (a button whose click area is off).
  virtual bool takesTouches() const { return true; }
};

}  // namespace eng
