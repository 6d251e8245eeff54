// Tiles screenshots side by side into one picture, each under its caption, so that many scenes
// can be judged at a glance against one another.
//
//   build/contact_sheet OUT.png COLUMNS TILE_WIDTH CAPTION=SHOT.png...
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Tile {
  std::string caption;
  // The deleter is a function pointer, so it must be given even for an empty picture.
  Surface picture{nullptr, cairo_surface_destroy};
};

// In sheet pixels. The caption strip must stay taller than the font size, since the picture starts
// right below it.
constexpr double kGap = 16, kCaption = 34, kFontSize = 22;

int usage() {
  std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS TILE_WIDTH CAPTION=SHOT.png...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return usage();
  const std::string out = argv[1];
  const int columns = std::atoi(argv[2]), tileWidth = std::atoi(argv[3]);
  // atoi gives 0 for text that is no number, so such arguments end here too.
  if (columns < 1 || tileWidth < 16) return usage();

  std::vector<Tile> tiles;
  double tileHeight = 0;
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    // Split at the first "=", so a path may contain one but a caption cannot.
    const auto eq = arg.find('=');
    if (eq == std::string::npos) return usage();
    Tile tile{arg.substr(0, eq), Surface(cairo_image_surface_create_from_png(arg.substr(eq + 1).c_str()),
                                         cairo_surface_destroy)};
    // Cairo reports a failed read through the surface's status, not by a null pointer.
    if (cairo_surface_status(tile.picture.get()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "contact_sheet: cannot read %s\n", arg.substr(eq + 1).c_str());
      return 1;
    }
    const double w = cairo_image_surface_get_width(tile.picture.get());
    const double h = cairo_image_surface_get_height(tile.picture.get());
    // Every row is as high as the tallest scaled shot: 1280 x 720 at tile width 320 needs 180.
    tileHeight = std::max(tileHeight, h * tileWidth / w);
    tiles.push_back(std::move(tile));
  }

  // Rounds up, so a part-filled last row counts: 7 tiles in 3 columns make 3 rows.
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  const int width = int(kGap + columns * (tileWidth + kGap));
  const int height = int(kGap + rows * (tileHeight + kCaption + kGap));
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, kFontSize);

  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tiles fill row by row: with 3 columns, index 4 lands in column 1 of row 1, both from 0.
    const double x = kGap + double(i % std::size_t(columns)) * (tileWidth + kGap);
    const double y = kGap + double(i / std::size_t(columns)) * (tileHeight + kCaption + kGap);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    // Text is placed by its baseline, hence the font size added to the top.
    cairo_move_to(cr, x, y + kFontSize);
    cairo_show_text(cr, tiles[i].caption.c_str());

    cairo_surface_t* picture = tiles[i].picture.get();
    const double scale = tileWidth / double(cairo_image_surface_get_width(picture));
    // Without the save and restore, each tile's shift and scale would pile onto the next.
    cairo_save(cr);
    cairo_translate(cr, x, y + kCaption);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the source pattern, so it is set anew after each picture becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
