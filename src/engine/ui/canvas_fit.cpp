/*
 * Converts between window pixels and centred canvas units with one scale for both axes, and finds
 * the edges and anchor points of the canvas that shows.
 */
#include "engine/ui/canvas_fit.h"

#include <algorithm>

namespace eng {

// A 1920 x 720 window has ratios 1.5 and 1, so the scale is 1 and 1920 x 720 units show. The floor
// of one pixel keeps the scale above zero, since other methods divide by it.
CanvasFit::CanvasFit(glm::ivec2 pixels) : screen(glm::max(glm::vec2(pixels), glm::vec2(1))) {
  // The smaller ratio keeps the whole safe area inside; the other axis shows extra canvas.
  scale = std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
  visible = screen / scale;
}

// Flips y: in a 1280 x 720 window, pixel (0, 0) is canvas (-640, 360).
glm::vec2 CanvasFit::toCanvas(glm::vec2 pixel) const {
  return {(pixel.x - screen.x * 0.5f) / scale, (screen.y * 0.5f - pixel.y) / scale};
}

glm::vec2 CanvasFit::toPixel(glm::vec2 canvas) const {
  return {screen.x * 0.5f + canvas.x * scale, screen.y * 0.5f - canvas.y * scale};
}

glm::vec2 CanvasFit::anchorPoint(Anchor anchor) const {
  const glm::vec2 half = visible * 0.5f;
  switch (anchor) {
    case Anchor::None:
    case Anchor::Centre:
      return {0, 0};
    case Anchor::Top:
      return {0, half.y};
    case Anchor::Bottom:
      return {0, -half.y};
    case Anchor::Left:
      return {-half.x, 0};
    case Anchor::Right:
      return {half.x, 0};
    case Anchor::TopLeft:
      return {-half.x, half.y};
    case Anchor::TopRight:
      return {half.x, half.y};
    case Anchor::BottomLeft:
      return {-half.x, -half.y};
    case Anchor::BottomRight:
      return {half.x, -half.y};
  }
  return {0, 0};
}

glm::vec4 CanvasFit::visibleRect() const {
  const glm::vec2 half = visible * 0.5f;
  return {-half.x, -half.y, half.x, half.y};
}

}  // namespace eng
