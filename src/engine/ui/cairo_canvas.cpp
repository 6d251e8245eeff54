/*
 * Draws shapes and text through Cairo onto a surface enlarged by the pixel scale, while callers
 * keep to sprite pixels because the context carries the scaling. Path calls extend one current
 * path; fills and strokes paint it, keep it and set painted_. The next path call goes through
 * beginPath(), which sees that flag and starts afresh. Blur works on the surface's own pixels,
 * outside the context's scaling, and text discards whatever path was being built.
 */
#include "engine/ui/detail/cairo_canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

void setColour(cairo_t* cr, glm::vec4 c) { cairo_set_source_rgba(cr, c.x, c.y, c.z, c.w); }

}  // namespace

// The members are initialised in declaration order: the surface needs the size and scale, and the
// context needs the surface. Fractional sizes round up so that no edge is cut: 65 at scale 1.5 is
// 97.5, so 98 pixels.
CairoCanvas::CairoCanvas(glm::ivec2 size, float pixelScale, std::string fontFamily)
    : size_(glm::max(size, glm::ivec2(1))),
      scale_(pixelScale),
      fontFamily_(std::move(fontFamily)),
      surface_(newSurface(static_cast<int>(std::ceil(size_.x * scale_)),
                          static_cast<int>(std::ceil(size_.y * scale_)))),
      cr_(cairo_create(surface_.get())) {
  cairo_scale(cr_.get(), scale_, scale_);
  cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_ROUND);
}

// The old path is dropped only here, not after painting, so that a stroke after a fill follows the
// same outline.
void CairoCanvas::beginPath() {
  if (!painted_) return;
  cairo_new_path(cr_.get());
  painted_ = false;
}

void CairoCanvas::moveTo(glm::vec2 p) {
  beginPath();
  cairo_move_to(cr_.get(), p.x, p.y);
}

void CairoCanvas::lineTo(glm::vec2 p) {
  beginPath();
  cairo_line_to(cr_.get(), p.x, p.y);
}

void CairoCanvas::curveTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p) {
  beginPath();
  cairo_curve_to(cr_.get(), c1.x, c1.y, c2.x, c2.y, p.x, p.y);
}

void CairoCanvas::arc(glm::vec2 centre, float radius, float fromRadians, float toRadians) {
  beginPath();
  // cairo_arc adds full turns to an end angle below the start, so 0 to -1 would sweep about 5.28
  // radians; the negative form goes back by 1.
  if (toRadians >= fromRadians)
    cairo_arc(cr_.get(), centre.x, centre.y, radius, fromRadians, toRadians);
  else
    cairo_arc_negative(cr_.get(), centre.x, centre.y, radius, fromRadians, toRadians);
}

void CairoCanvas::close() { cairo_close_path(cr_.get()); }

void CairoCanvas::roundedRect(glm::vec4 rect, float radius) {
  beginPath();
  // At most half the shorter side: a 40 x 20 rectangle asked for radius 15 gets 10, and its short
  // ends become half circles.
  const float r = std::clamp(radius, 0.0f, std::min(rect.z, rect.w) * 0.5f);
  const float x = rect.x, y = rect.y, w = rect.z, h = rect.w;
  constexpr float kQuarter = 1.5707963f;
  cairo_t* cr = cr_.get();
  // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the previous one with a straight line, which makes the sides.
  cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
  cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
  cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void CairoCanvas::circle(glm::vec2 centre, float radius) {
  beginPath();
  cairo_new_sub_path(cr_.get());
  cairo_arc(cr_.get(), centre.x, centre.y, radius, 0, 6.2831853f);
  cairo_close_path(cr_.get());
}

void CairoCanvas::fill(glm::vec4 colour) {
  setColour(cr_.get(), colour);
  cairo_fill_preserve(cr_.get());
  painted_ = true;
}

void CairoCanvas::fillVertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(ramp, 0, top.x, top.y, top.z, top.w);
  cairo_pattern_add_color_stop_rgba(ramp, 1, bottom.x, bottom.y, bottom.z, bottom.w);
  cairo_set_source(cr_.get(), ramp);
  cairo_fill_preserve(cr_.get());
  // The context holds its own reference to the source, so ours can go.
  cairo_pattern_destroy(ramp);
  painted_ = true;
}

void CairoCanvas::stroke(glm::vec4 colour, float width) {
  setColour(cr_.get(), colour);
  cairo_set_line_width(cr_.get(), width);
  cairo_stroke_preserve(cr_.get());
  painted_ = true;
}

// The blur counts surface pixels, so radius 4 at scale 2 becomes 8.
void CairoCanvas::blur(float radius) { boxBlur(surface_.get(), radius * scale_); }

void CairoCanvas::text(const std::string& utf8, glm::vec2 centre, float size, glm::vec4 colour) {
  cairo_t* cr = cr_.get();
  cairo_save(cr);
  // cairo_save does not cover the path, so it is cleared by hand here and again at the end.
  cairo_new_path(cr);
  GObjectPtr<PangoLayout> layout(pango_cairo_create_layout(cr));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, fontFamily_.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  // Centred on its ink, so that a lone glyph sits in the middle of a round icon.
  const double cx = (ink.x + ink.width * 0.5) / PANGO_SCALE, cy = (ink.y + ink.height * 0.5) / PANGO_SCALE;
  // The layout is drawn from its top left corner: ink 10 wide starting at 2 has its middle at 7,
  // so for centre 32 the layout starts at 25.
  cairo_move_to(cr, centre.x - cx, centre.y - cy);
  setColour(cr, colour);
  pango_cairo_show_layout(cr, layout.get());
  cairo_restore(cr);
  cairo_new_path(cr);
  painted_ = false;
}

}  // namespace eng::detail
