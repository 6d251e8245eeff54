// What the widgets leave out of the rasteriser's work: the clear stretches of large pictures, and
// whatever a solid quad drawn later hides whole. Neither may change a pixel of the picture.
#include "engine/render/components.h"
#include "engine/render/detail/renderer_impl.h"
#include "engine/ui/detail/texture_cover.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/sprite_paint.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

/// A 32 x 16 picture, clear but for the texels listed, which are opaque.
Texture withTexels(std::initializer_list<glm::ivec2> opaque, bool clamp) {
  Texture t(32, 16, glm::vec4(0));
  t.clamp = clamp;
  for (glm::ivec2 p : opaque) t.setPixel(p.x, p.y, glm::vec4(1));
  return t;
}

TEST(TextureCover, AsksAnyRegionAndReadsPastTheEdgesAsTheSamplerDoes) {
  const Texture corner = withTexels({{31, 0}}, false);
  const Texture clamped = withTexels({{31, 0}}, true);
  struct Case {
    const char* what;
    const Texture& texture;
    glm::ivec4 region;
    bool clear;
  };
  const Case cases[] = {
      {"the texel itself", corner, {31, 0, 32, 1}, false},
      {"well left of it", corner, {0, 0, 24, 16}, true},
      {"well below it", corner, {16, 8, 32, 16}, true},
      {"a repeating picture wraps round to it from the left", corner, {-1, 0, 2, 1}, false},
      {"and from below", corner, {28, 15, 32, 17}, false},
      {"a clamped one reads its edge texels instead", clamped, {-1, 0, 2, 1}, true},
      {"past its right edge it reads the corner", clamped, {32, 0, 36, 1}, false},
      {"past its bottom, the bottom row", clamped, {28, 16, 36, 20}, true},
      {"an empty region", corner, {31, 0, 31, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(detail::TextureCover(c.texture).clear(c.region), c.clear);
  }
  Texture half(32, 16, glm::vec4(1));
  for (int y = 0; y < 16; ++y) half.setPixel(0, y, glm::vec4(1, 1, 1, 0.5f));
  const detail::TextureCover cover(half);
  EXPECT_TRUE(cover.solid({8, 0, 32, 16}));
  EXPECT_FALSE(cover.solid({0, 0, 32, 16}));
  EXPECT_FALSE(cover.solid({28, 0, 33, 16})) << "repeating, the half-clear column is next to the last";
}

using UnseenPixels = UiTest;

/// A picture of two opaque squares in opposite corners, everything else clear.
void paintCorners(Canvas2D& c) {
  c.roundedRect({0, 0, 40, 40}, 0);
  c.fill({1, 0, 0, 1});
  c.roundedRect({216, 216, 40, 40}, 0);
  c.fill({0, 0, 1, 1});
}

/// Whether a texel's centre lies on a quad.
bool holds(const UiDrawItem& item, glm::ivec2 texel, glm::ivec2 size) {
  const glm::vec2 uv = (glm::vec2(texel) + 0.5f) / glm::vec2(size);
  return uv.x >= item.uv.x && uv.x <= item.uv.z && uv.y >= item.uv.y && uv.y <= item.uv.w;
}

TEST_F(UnseenPixels, ALargePictureGoesOutAsTheBandsThatShowSomething) {
  ui.registerSprite("corners", {.size = {256, 256}, .paint = paintCorners});
  Sprite& sprite = add<Sprite>("Corners", {100, 50}, {400, 400});
  sprite.spriteName = "corners";
  const TexturePtr texture = ui.spriteTexture("corners");
  const glm::ivec2 size(texture->width, texture->height);
  // Drawn larger than the picture, and smaller, where coarser levels of detail reach further.
  for (float side : {600.0f, 200.0f}) {
    SCOPED_TRACE(side);
    sprite.size = glm::vec2(side);
    const glm::vec4 whole{100 - side / 2, 50 - side / 2, 100 + side / 2, 50 + side / 2};
    const auto items = ui.drawItems(*scene);
    ASSERT_GT(items.size(), 1u);
    float area = 0;
    for (const UiDrawItem& item : items) {
      EXPECT_EQ(item.texture, texture);
      // Inside the sprite's own rectangle, and mapped onto the picture as the whole quad was.
      EXPECT_GE(item.rect.x, whole.x);
      EXPECT_LE(item.rect.z, whole.z);
      EXPECT_GE(item.rect.y, whole.y);
      EXPECT_LE(item.rect.w, whole.w);
      EXPECT_NEAR(item.uv.x, (item.rect.x - whole.x) / side, 1e-5f);
      EXPECT_NEAR(item.uv.w, (whole.w - item.rect.y) / side, 1e-5f);
      area += (item.rect.z - item.rect.x) * (item.rect.w - item.rect.y);
    }
    EXPECT_LT(area, side * side * 0.5f) << "most of the clear middle is left out";
    // Every texel that shows lies in a band, and so does each one that a sampler blends with it:
    // its bilinear neighbour on the coarsest level of detail that a picture this much smaller
    // than itself is drawn from.
    const float shrunk = static_cast<float>(size.x) / side;
    const int reach = shrunk <= 1 ? 1 : 2 << static_cast<int>(std::ceil(std::log2(shrunk)));
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        if (texture->rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] == 0) continue;
        for (glm::ivec2 step : {glm::ivec2(0), glm::ivec2(-reach, 0), glm::ivec2(reach, 0),
                                glm::ivec2(0, -reach), glm::ivec2(0, reach)}) {
          const glm::ivec2 near = glm::clamp(glm::ivec2(x, y) + step, glm::ivec2(0), size - 1);
          const bool held = std::any_of(items.begin(), items.end(),
                                        [&](const UiDrawItem& item) { return holds(item, near, size); });
          ASSERT_TRUE(held) << "texel " << near.x << ", " << near.y;
        }
      }
  }

  // A picture that shows everywhere, or a small one, stays one quad.
  sprite.spriteName = "white";
  EXPECT_EQ(ui.drawItems(*scene).size(), 1u);
  sprite.spriteName = "corners";
  sprite.size = {100, 100};
  EXPECT_EQ(ui.drawItems(*scene).size(), 1u);
}

TEST_F(UnseenPixels, WhatASolidQuadDrawnLaterHidesWholeIsLeftOut) {
  Sprite& below = add<Sprite>("Below", {0, 0}, {200, 100});
  below.spriteName = "white";
  below.colour = {1, 0, 0, 1};
  Sprite& half = add<Sprite>("HalfOut", {250, 0}, {200, 100});
  half.spriteName = "white";
  Object& eye = scene->create("Eye");
  FigureView& view = add<FigureView>("View", {-100, 0}, {100, 100});
  eye.add<Camera>();
  view.camera = eye.getRef<Camera>();
  Sprite& cover = add<Sprite>("Cover", {0, 0}, {600, 400});
  cover.spriteName = "white";
  cover.colour = {0, 0, 1, 1};

  const auto kept = [&] {
    std::vector<std::string> names;
    for (const UiDrawItem& item : ui.drawItems(*scene))
      names.push_back(item.kind == UiDrawItem::Kind::Figure ? "figure"
                      : item.colour == cover.colour         ? "cover"
                      : item.colour == below.colour         ? "below"
                                                            : "half");
    return names;
  };
  // The half past the cover's edge shows; a figure's view stays where it stands.
  EXPECT_EQ(kept(), (std::vector<std::string>{"half", "figure", "cover"}));
  // Faded, or with clear texels, the cover hides nothing.
  cover.colour.w = 0.99f;
  EXPECT_EQ(kept(), (std::vector<std::string>{"below", "half", "figure", "cover"}));
  cover.colour.w = 1;
  cover.spriteName = "circle";
  const auto underCircle = kept();
  EXPECT_EQ(std::count(underCircle.begin(), underCircle.end(), "below"), 1);
  // Drawn after the cover, a quad shows again.
  cover.spriteName = "white";
  add<Sprite>("Above", {0, 0}, {200, 100}).spriteName = "white";
  EXPECT_EQ(kept(), (std::vector<std::string>{"half", "figure", "cover", "half"}));
}

TEST_F(UnseenPixels, AWashOfOneColourOverTheWholeScreenIsAVeil) {
  ui.registerSprite("fade", {.size = {64, 64}, .paint = [](Canvas2D& c) {
                               c.roundedRect({0, 0, 64, 64}, 0);
                               c.fillVertical({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 0, 64);
                             }});
  Sprite& wash = add<Sprite>("Wash", {0, 0}, {3200, 1800});
  const auto veiled = [&] {
    const auto& items = ui.drawItems(*scene);
    return items.size() == 1 && items[0].veil;
  };
  struct Case {
    const char* what;
    const char* sprite;
    glm::vec2 size;
    float alpha;
    bool veil;
  };
  const Case cases[] = {
      {"see-through white over all of it", "white", {3200, 1800}, 0.5f, true},
      {"opaque: it hides what lies below instead", "white", {3200, 1800}, 1, false},
      {"short of an edge", "white", {1200, 1800}, 0.5f, false},
      {"a picture of more than one colour", "fade", {3200, 1800}, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wash.spriteName = c.sprite;
    wash.size = c.size;
    wash.colour = {0.1f, 0.1f, 0.3f, c.alpha};
    EXPECT_EQ(veiled(), c.veil);
  }
}

TEST(Veils, FoldedIntoWhatLiesBeneathTheyShowThePictureThatBlendingThemWould) {
  const auto quad = [](glm::vec4 colour, bool veil) {
    UiDrawItem item;
    item.colour = colour;
    item.veil = veil;
    return item;
  };
  const std::vector<UiDrawItem> items{quad({1, 0.2f, 0, 0.5f}, false), quad({0, 0, 0.4f, 0.6f}, true),
                                      quad({0.3f, 1, 0.5f, 0.8f}, false),
                                      quad({0.9f, 0.8f, 0.1f, 0.25f}, true)};
  const glm::vec3 world{0.2f, 0.6f, 0.9f};
  const auto premultiplied = [](glm::vec4 c) { return glm::vec4(glm::vec3(c) * c.w, c.w); };
  const auto over = [](glm::vec4 source, glm::vec3 below) {
    return glm::vec3(source) + below * (1 - source.w);
  };

  glm::vec3 blended = world;
  for (const UiDrawItem& item : items) blended = over(premultiplied(item.colour), blended);

  const render::Veils veils = render::foldVeils(items);
  EXPECT_TRUE(veils.folded(1) && veils.folded(3));
  EXPECT_FALSE(veils.folded(0) || veils.folded(2));
  glm::vec3 folded = world * veils.world.w + glm::vec3(veils.world);
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (veils.folded(k)) continue;
    const glm::vec4 c = premultiplied(items[k].colour), fold = veils.of(k);
    folded = over({glm::vec3(c) * fold.w + glm::vec3(fold) * c.w, c.w}, folded);
  }
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(folded[i], blended[i], 1e-5f);
  EXPECT_TRUE(render::foldVeils({quad({1, 1, 1, 0.5f}, false)}).beneath.empty()) << "no veil, nothing folded";
}

}  // namespace
}  // namespace eng::testing
