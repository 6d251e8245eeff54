/*
 * Paints sprite recipes into textures and supplies the built-in ones. paintSprite hands the recipe
 * a fresh canvas made from its size and the pixel scale, so the painters work in sprite pixels.
 * Each painter draws from back to front, as later shapes cover earlier ones.
 */
#include "engine/ui/sprite_paint.h"

#include "engine/ui/detail/cairo_canvas.h"

namespace eng {

TexturePtr paintSprite(const SpriteRecipe& recipe, float pixelScale, const std::string& fontFamily) {
  detail::CairoCanvas canvas(recipe.size, pixelScale, fontFamily);
  // A recipe without a painter still yields a texture, of the untouched canvas.
  if (recipe.paint) recipe.paint(canvas);
  return canvas.texture();
}

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kShadow{0.05f, 0.03f, 0.12f, 0.5f};

void paintPanel(Canvas2D& c) {
  c.roundedRect({8, 13, 80, 76}, 24);
  c.fill(kShadow);
  // Blur softens all that is drawn so far, so it has to come between the shadow and the face.
  c.blur(10);
  c.roundedRect({6, 4, 84, 82}, 24);
  c.fillVertical(kWhite, {0.9f, 0.9f, 0.94f, 1}, 4, 86);
  c.stroke({0.8f, 0.8f, 0.86f, 1}, 2);
}

void paintButton(Canvas2D& c) {
  c.roundedRect({6, 16, 84, 76}, 28);
  c.fill(kShadow);
  c.blur(8);
  c.roundedRect({4, 10, 88, 80}, 28);  // the lip: the darker underside that shows below the face
  c.fill({0.6f, 0.6f, 0.66f, 1});
  // The face ends at y 80 and the lip at 90, so ten pixels of lip show below.
  c.roundedRect({4, 4, 88, 76}, 28);
  c.fillVertical(kWhite, {0.86f, 0.86f, 0.9f, 1}, 4, 80);
  c.roundedRect({16, 9, 64, 20}, 10);
  c.fill({1, 1, 1, 0.5f});
}

}  // namespace

std::vector<std::pair<std::string, SpriteRecipe>> defaultSprites() {
  // The number after the size is the unscaled border: the panel's 34 reaches past its corners,
  // whose curves end at 6 + 24 = 30.
  return {
      {"panel", {{96, 96}, 34, paintPanel}},
      {"button", {{96, 96}, 36, paintButton}},
      {"circle",
       {{64, 64},
        0,
        [](Canvas2D& c) {
          c.circle({32, 32}, 31);
          c.fill(kWhite);
        }}},
      {"white",
       {{8, 8},
        0,
        [](Canvas2D& c) {
          c.roundedRect({0, 0, 8, 8}, 0);
          c.fill(kWhite);
        }}},
      {"pill",
       {{64, 32},
        15,
        [](Canvas2D& c) {
          // The radius is half the height of 30, which makes both ends half circles.
          c.roundedRect({1, 1, 62, 30}, 15);
          c.fill(kWhite);
        }}},
      {"field",
       {{96, 64},
        24,
        [](Canvas2D& c) {
          c.roundedRect({3, 3, 90, 58}, 18);
          c.fill(kWhite);
          c.stroke({0.55f, 0.55f, 0.62f, 1}, 4);
        }}},
      {"check",
       {{64, 64},
        0,
        [](Canvas2D& c) {
          c.moveTo({14, 34});
          c.lineTo({27, 47});
          c.lineTo({51, 18});
          c.stroke(kWhite, 11);
        }}},
      {"arrow",
       {{32, 32},
        0,
        [](Canvas2D& c) {
          c.moveTo({6, 10});
          c.lineTo({26, 10});
          c.lineTo({16, 24});
          c.close();
          c.fill(kWhite);
          c.stroke(kWhite, 3);
        }}},
  };
}

}  // namespace eng
