#include "engine/ui/text_raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/detail/cairo_pixels.h"
#include "engine/ui/markup.h"
#include "engine/ui/utf8.h"

namespace eng {
namespace {

using detail::GObjectPtr;

/// The rim's thickness for a font size; wide enough to read over a busy world.
constexpr float kRimRatio = 0.11f;
/// Shrinking stops at this many pixels: past it nothing is readable anyway.
constexpr float kSmallestFont = 3;
/// A line too wide for its box shrinks to this share of its size at most; past that it is cut
/// with an ellipsis, so that a very long name never turns to hairlines.
constexpr float kLeastShrink = 0.4f;
/// The longest side of a text's picture in pixels, box or no box: a longer text is cut.
constexpr float kLargestSide = 4096;
constexpr int kFitAttempts = 10;

struct FontDescDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct AttrListDeleter {
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
struct IterDeleter {
  void operator()(PangoLayoutIter* i) const { pango_layout_iter_free(i); }
};

guint16 channel(float v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535)); }

PangoAlignment pangoAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return PANGO_ALIGN_LEFT;
    case TextAlign::Right:
      return PANGO_ALIGN_RIGHT;
    case TextAlign::Centre:
      break;
  }
  return PANGO_ALIGN_CENTER;
}

int glyphCount(PangoLayout* layout) {
  int count = 0;
  std::unique_ptr<PangoLayoutIter, IterDeleter> iter(pango_layout_get_iter(layout));
  do {
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get()))
      count += run->glyphs->num_glyphs;
  } while (pango_layout_iter_next_run(iter.get()));
  return count;
}

}  // namespace

struct TextRasteriser::Impl {
  GObjectPtr<PangoFontMap> fontMap{pango_cairo_font_map_new()};
  GObjectPtr<PangoContext> context{pango_font_map_create_context(fontMap.get())};

  Impl() {
    // Unhinted metrics keep sizes proportional to the font size, so that shrinking to a box lands.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
  }

  GObjectPtr<PangoLayout> layout(const MarkedText& text, const TextStyle& style, float fontPx, float wrapPx) {
    pango_context_set_language(
        context.get(), pango_language_from_string(style.language.empty() ? "en" : style.language.c_str()));
    GObjectPtr<PangoLayout> out(pango_layout_new(context.get()));
    std::unique_ptr<PangoFontDescription, FontDescDeleter> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.family.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), fontPx * PANGO_SCALE);
    pango_layout_set_font_description(out.get(), font.get());
    // Plain text and attributes: nothing that a person typed is ever read as markup.
    pango_layout_set_text(out.get(), text.plain.c_str(), static_cast<int>(text.plain.size()));
    std::unique_ptr<PangoAttrList, AttrListDeleter> attributes(pango_attr_list_new());
    for (const ColourSpan& span : text.spans) {
      PangoAttribute* colour =
          pango_attr_foreground_new(channel(span.colour.x), channel(span.colour.y), channel(span.colour.z));
      PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(span.colour.w)));
      for (PangoAttribute* a : {colour, alpha}) {
        a->start_index = static_cast<guint>(span.begin);
        a->end_index = static_cast<guint>(span.end);
        pango_attr_list_insert(attributes.get(), a);
      }
    }
    pango_layout_set_attributes(out.get(), attributes.get());
    pango_layout_set_alignment(out.get(), pangoAlign(style.align));
    if (wrapPx > 0) {
      pango_layout_set_width(out.get(), static_cast<int>(wrapPx * PANGO_SCALE));
      pango_layout_set_wrap(out.get(), PANGO_WRAP_WORD_CHAR);
    }
    return out;
  }

  struct Fitted {
    GObjectPtr<PangoLayout> layout;
    float fontPx = 0;
    float rimPx = 0;
    PangoRectangle ink{}, logical{};
  };

  /// Lays the text out, shrinking the font until it fits the box; a line that would have to shrink
  /// past kLeastShrink (or any text past kLargestSide) is cut with an ellipsis instead.
  Fitted fit(const MarkedText& text, const TextStyle& style, float ppu) {
    Fitted f;
    f.fontPx = std::max(style.size * ppu, 1.0f);
    const float leastForWidth = std::max(kSmallestFont, f.fontPx * kLeastShrink);
    const glm::vec2 boxPx = style.box * ppu;
    const bool wraps = style.wrap && style.box.x > 0;
    glm::vec2 room{0};
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
      f.rimPx = style.outline ? f.fontPx * kRimRatio : 0;
      room = glm::max(boxPx - 2 * f.rimPx, glm::vec2(1));
      f.layout = layout(text, style, f.fontPx, wraps ? room.x : -1);
      pango_layout_get_pixel_extents(f.layout.get(), &f.ink, &f.logical);
      float factor = 1;
      float least = kSmallestFont;
      if (!wraps && style.box.x > 0 && f.logical.width > room.x) {
        factor = room.x / f.logical.width;
        least = leastForWidth;
      }
      if (style.box.y > 0 && f.logical.height > room.y) {
        const float tall = room.y / f.logical.height;
        // A wrapped text reflows as it shrinks, so its height falls faster than its font size.
        const float byHeight = wraps ? std::sqrt(tall) : tall;
        if (byHeight < factor) least = kSmallestFont;
        factor = std::min(factor, byHeight);
      }
      if (factor >= 1 || f.fontPx <= least || attempt == kFitAttempts - 1) break;
      f.fontPx = std::max(least, f.fontPx * std::min(factor, 0.97f));
    }
    const bool tooWide = !wraps && style.box.x > 0 && f.logical.width > room.x + 0.5f;
    if (tooWide || f.logical.width > kLargestSide || f.logical.height > kLargestSide) {
      const float width = wraps || style.box.x > 0 ? std::min(room.x, kLargestSide) : kLargestSide;
      // Whole pixels, since the extents are read back in whole pixels.
      pango_layout_set_width(f.layout.get(), static_cast<int>(std::floor(width)) * PANGO_SCALE);
      // A line stays one line; wrapped text keeps the lines that fit.
      pango_layout_set_height(f.layout.get(), wraps ? static_cast<int>(kLargestSide * PANGO_SCALE) : -1);
      pango_layout_set_ellipsize(f.layout.get(), PANGO_ELLIPSIZE_END);
      pango_layout_get_pixel_extents(f.layout.get(), &f.ink, &f.logical);
    }
    return f;
  }

  TextPicture run(std::string_view text, const TextStyle& style, float ppu, bool paint) {
    TextPicture picture;
    // Whatever the text holds (a stored name may hold anything), only what can be drawn is laid out.
    const MarkedText marked = parseMarkup(utf8::printable(text), style.markup);
    Fitted f = fit(marked, style, ppu);
    picture.fontSize = f.fontPx / ppu;
    picture.lines = pango_layout_get_line_count(f.layout.get());
    picture.glyphs = glyphCount(f.layout.get());
    picture.unknownGlyphs = pango_layout_get_unknown_glyphs_count(f.layout.get());
    picture.rightToLeft = pango_layout_get_direction(f.layout.get(), 0) == PANGO_DIRECTION_RTL;
    picture.size = glm::vec2(f.logical.width + 2 * f.rimPx, f.logical.height + 2 * f.rimPx) / ppu;
    if (!paint || marked.plain.empty()) return picture;

    // The texture covers the ink and the logical box, with room for the rim.
    const int pad = static_cast<int>(std::ceil(f.rimPx)) + 1;
    const int x0 = std::min(f.ink.x, f.logical.x) - pad;
    const int y0 = std::min(f.ink.y, f.logical.y) - pad;
    const int x1 = std::max(f.ink.x + f.ink.width, f.logical.x + f.logical.width) + pad;
    const int y1 = std::max(f.ink.y + f.ink.height, f.logical.y + f.logical.height) + pad;
    detail::SurfacePtr surface = detail::newSurface(x1 - x0, y1 - y0);
    detail::CairoPtr cr(cairo_create(surface.get()));
    cairo_translate(cr.get(), -x0, -y0);
    if (style.outline && f.rimPx > 0) {
      cairo_move_to(cr.get(), 0, 0);
      pango_cairo_layout_path(cr.get(), f.layout.get());
      cairo_set_line_width(cr.get(), 2 * f.rimPx);
      cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
      const glm::vec4 rim = style.outlineColour;
      cairo_set_source_rgba(cr.get(), rim.x, rim.y, rim.z, rim.w);
      cairo_stroke(cr.get());
    }
    cairo_move_to(cr.get(), 0, 0);
    const glm::vec4 fill = style.colour;
    cairo_set_source_rgba(cr.get(), fill.x, fill.y, fill.z, fill.w);
    pango_cairo_show_layout(cr.get(), f.layout.get());
    cr.reset();
    picture.texture = detail::toTexture(surface.get());

    const float cx = f.logical.x + f.logical.width * 0.5f;
    const float cy = f.logical.y + f.logical.height * 0.5f;
    picture.quad = glm::vec4(x0 - cx, -(y1 - cy), x1 - cx, -(y0 - cy)) / ppu;
    return picture;
  }
};

TextRasteriser::TextRasteriser() : impl_(std::make_unique<Impl>()) {}
TextRasteriser::~TextRasteriser() = default;

TextPicture TextRasteriser::draw(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
  return impl_->run(text, style, pixelsPerUnit, true);
}

TextPicture TextRasteriser::measure(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
  return impl_->run(text, style, pixelsPerUnit, false);
}

}  // namespace eng

// Fontconfig, under Pango's font fallback, keeps the patterns it matches for the life of the
// process without a reference that the leak checker can see. Every one of those stacks runs
// through fontconfig, which nothing of ours calls directly, so the sanitizer builds leave it out.
// (A hook that the sanitizer runtime looks up by name; in other builds it is never called.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
