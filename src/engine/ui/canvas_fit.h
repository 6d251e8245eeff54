#pragma once
// How the 1280 x 720 canvas sits in a window of any shape: the whole 1280 x 720 safe area always
// fits, and a wider or taller window shows more canvas round it. Canvas units are centred, y up;
// pixels are from the top left of the window.
#include <glm/glm.hpp>

#include "engine/ui/widget.h"

namespace eng {

/// Beyond these a widget is parked: it is never drawn and takes no touches, at any window shape.
constexpr glm::vec2 kParkedBeyond{1500, 537};

struct CanvasFit {
  explicit CanvasFit(glm::ivec2 pixels = {1280, 720});

  glm::vec2 screen;     // window pixels
  float scale;          // pixels per canvas unit
  glm::vec2 visible{};  // canvas units the window shows, at least 1280 x 720

  glm::vec2 toCanvas(glm::vec2 pixel) const;
  glm::vec2 toPixel(glm::vec2 canvas) const;
  /// The point of the visible canvas that an anchor sticks to (the centre for None and Centre).
  glm::vec2 anchorPoint(Anchor anchor) const;
  /// The visible canvas as x0, y0, x1, y1.
  glm::vec4 visibleRect() const;
};

/// Whether a widget standing at this canvas point is parked out of sight.
inline bool parkedAway(glm::vec2 canvas) {
  return glm::abs(canvas.x) > kParkedBeyond.x || glm::abs(canvas.y) > kParkedBeyond.y;
}

}  // namespace eng
