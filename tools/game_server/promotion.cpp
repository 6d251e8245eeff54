// The cross-promotion reply: one game of ours to show in a banner, and the banner's picture, drawn
// here and served by the stand-in itself.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "game_server/service_parts.h"

namespace game_server {

namespace {

// The drawing code below places most shapes by literal pixels on this canvas. The road, for one,
// starts at 262 and is 58 high, which ends exactly at 320, so a new size means moving those
// numbers too.
constexpr int kWidth = 640, kHeight = 320;  // landscape, 2:1
constexpr std::string_view kGameName = "Ormalune Karts";
constexpr std::string_view kStorePage = "https://ormalune.example/karts";

struct Rgb {
  double r, g, b;
};
// Cairo takes colour parts from 0 to 1. Dividing by 255.0 and not by 255 keeps the fraction: 84
// becomes about 0.33, where integer division would give 0.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
constexpr Rgb kSkyTop = rgb(255, 176, 84), kSkyLow = rgb(238, 92, 132);
constexpr Rgb kHill = rgb(86, 170, 98), kRoad = rgb(58, 52, 72), kKart = rgb(32, 164, 178);
constexpr Rgb kHelmet = rgb(255, 214, 64), kInk = rgb(44, 30, 56), kWhite = rgb(255, 255, 255);

// Sets the source that later fills and text use until the next call. It leaves the path alone, so
// it may come between building a shape and filling it.
void paint(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Only lays the path; the caller paints and fills it. Cairo joins the four corner arcs with
// straight sides, clockwise from the top right. The radius should be at most half the shorter
// side: 27 on a box 54 high gives fully round ends.
void roundedBox(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Without a new sub-path, a current point left by earlier drawing would be joined to the first
  // arc by a stray line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

enum class Shadow { None, Under };

/// Words from (x, y) at their top left, or centred on x when `centred`.
void text(cairo_t* cr, std::string_view words, const char* font, double x, double y, Rgb colour,
          Shadow shadow, bool centred = false) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, description);
  // The length goes along because a string_view need not end in a zero byte.
  pango_layout_set_text(layout, words.data(), int(words.size()));
  // The width can be measured only once font and words are set. Words 90 pixels wide and centred
  // on 515 start at 470.
  if (centred) {
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    x -= width / 2.0;
  }
  // The shadow goes down first, 3 pixels right and below, so that the words cover it.
  if (shadow == Shadow::Under) {
    cairo_move_to(cr, x + 3, y + 3);
    paint(cr, kInk, 0.45);
    pango_cairo_show_layout(cr, layout);
  }
  cairo_move_to(cr, x, y);
  paint(cr, colour);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(description);
  g_object_unref(layout);
}

// Later shapes cover earlier ones: the body hides the tops of the wheels, and the helmet sits over
// the body. Wheels reach down to y + 72, so a kart at y = 200 touches 272, inside the road that
// starts at 262.
void drawKart(cairo_t* cr, double x, double y) {
  for (double wheel : {x + 26, x + 112}) {
    cairo_arc(cr, wheel, y + 52, 20, 0, 2 * M_PI);
    paint(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, wheel, y + 52, 8, 0, 2 * M_PI);
    paint(cr, kWhite, 0.8);
    cairo_fill(cr);
  }
  roundedBox(cr, x, y + 14, 140, 36, 16);
  paint(cr, kKart);
  cairo_fill(cr);
  cairo_arc(cr, x + 66, y + 4, 20, 0, 2 * M_PI);
  paint(cr, kHelmet);
  cairo_fill(cr);
  for (int streak = 0; streak < 3; ++streak) {  // speed
    // Each streak starts 12 pixels further right and lower than the one before: for x = 96 they
    // start at 26, 38 and 50.
    roundedBox(cr, x - 70 + streak * 12, y + 18 + streak * 12, 52, 6, 3);
    paint(cr, kWhite, 0.7);
    cairo_fill(cr);
  }
}

// Paints from back to front, sky, sun, hill, road, kart and words, then encodes the pixels as PNG
// bytes in memory. The context is declared after the surface and so is destroyed before it.
std::string drawBanner() {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();

  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, kSkyTop.r, kSkyTop.g, kSkyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, kSkyLow.r, kSkyLow.g, kSkyLow.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this one can be dropped.
  cairo_pattern_destroy(sky);

  cairo_arc(cr, 520, 92, 46, 0, 2 * M_PI);  // the sun
  paint(cr, kWhite, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 230);
  cairo_curve_to(cr, 160, 170, 330, 250, 470, 196);
  cairo_curve_to(cr, 560, 162, 610, 190, kWidth, 180);
  cairo_line_to(cr, kWidth, kHeight);
  cairo_line_to(cr, 0, kHeight);
  cairo_close_path(cr);
  paint(cr, kHill);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 262, kWidth, 58);
  paint(cr, kRoad);
  cairo_fill(cr);
  // The dashes start 84 pixels apart. The eighth starts at 608 and would end at 652, so the
  // picture's edge cuts it and the line seems to run on.
  for (int dash = 0; dash < 8; ++dash) {
    roundedBox(cr, 20 + dash * 84, 288, 44, 6, 3);
    paint(cr, kWhite, 0.85);
    cairo_fill(cr);
  }
  drawKart(cr, 96, 200);

  text(cr, kGameName, "Comfortaa Bold 40", 34, 26, kWhite, Shadow::Under);
  text(cr, "Race round the island!", "Comfortaa Bold 20", 38, 94, kWhite, Shadow::Under);
  // The button spans 430 to 600, so its middle is 515, the x on which its word is centred.
  roundedBox(cr, 430, 206, 170, 54, 27);
  paint(cr, kHelmet);
  cairo_fill(cr);
  text(cr, "PLAY", "Comfortaa Bold 24", 515, 215, kInk, Shadow::None, /*centred=*/true);

  cairo_surface_flush(surface.get());
  std::string png;
  // Cairo hands over the PNG in pieces, and each is appended to the string passed as the closure.
  // The lambda captures nothing, as it must to serve as a C callback.
  cairo_surface_write_to_png_stream(
      surface.get(),
      [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  return png;
}

}  // namespace

// The first call draws; later ones return the same string, so the reference stays good until the
// program's static objects are destroyed.
const std::string& bannerPicture() {
  static const std::string picture = drawBanner();
  return picture;
}

/// A game to promote for a phone's store, or none ("0") for another device.
Json promotion(Context& context, const Params& query) {
  const std::string_view device = query.find("device").value_or("");
  // A missing device counts as unknown too. Only these two words get past here, and the accepted
  // one becomes the last part of the store link.
  if (device != "android" && device != "ios") return {{"status", "0"}, {"code", "unknown device"}};
  return {{"status", "1"},
          {"game_name", kGameName},
          {"link", fmt::format("{}/{}", kStorePage, device)},
          {"img_land", fmt::format("http://{}{}", context.host, kBannerPath)}};
}

}  // namespace game_server
