#pragma once
// Private to the theme: small drawing words that the widget and icon recipes share.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/ui/sprite.h"
#include "scenes/kit/palette.h"

namespace scenes::theme::paint {

/// The dark rim that every icon shape wears, so that it reads over the world and over panels.
constexpr float kInk = 6;

/// The open path through `points`, as the current path.
template <class Points>
void trace(eng::Canvas2D& c, const Points& points) {
  bool first = true;
  for (glm::vec2 p : points) {
    if (first)
      c.moveTo(p);
    else
      c.lineTo(p);
    first = false;
  }
}

/// A closed polygon as the current path.
inline void polygon(eng::Canvas2D& c, std::initializer_list<glm::vec2> points) {
  trace(c, points);
  c.close();
}

inline void polygon(eng::Canvas2D& c, const std::vector<glm::vec2>& points) {
  trace(c, points);
  c.close();
}

/// Fills the current path and rims it in the outline colour.
inline void inked(eng::Canvas2D& c, glm::vec4 colour, float width = kInk) {
  c.stroke(palette::kOutline, width);
  c.fill(colour);
}

/// A thick line with a dark rim under a coloured core.
inline void inkedLine(eng::Canvas2D& c, std::initializer_list<glm::vec2> points, glm::vec4 colour,
                      float width) {
  trace(c, points);
  c.stroke(palette::kOutline, width + kInk);
  trace(c, points);
  c.stroke(colour, width);
}

/// A white sheen along the top of a shape, which makes it look rounded and lit.
inline void sheen(eng::Canvas2D& c, glm::vec4 rect, float alpha = 0.45f) {
  c.roundedRect(rect, std::min(rect.z, rect.w) * 0.5f);
  c.fill({1, 1, 1, alpha});
}

}  // namespace scenes::theme::paint
