#include "engine/render/components.h"
#include "engine/ui/figure_view.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/sprite_paint.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

int alphaAt(const Texture& t, glm::vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * t.width), 0, t.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * t.height), 0, t.height - 1);
  return t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4 + 3];
}

glm::ivec3 rgbAt(const Texture& t, glm::vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * t.width), 0, t.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * t.height), 0, t.height - 1);
  const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4];
  return {p[0], p[1], p[2]};
}

TEST(SpritePaint, EveryDefaultSpritePaintsSomething) {
  for (const auto& [name, recipe] : defaultSprites()) {
    SCOPED_TRACE(name);
    const TexturePtr t = paintSprite(recipe, kSpritePixelScale, "Sans");
    EXPECT_EQ(t->width, recipe.size.x * kSpritePixelScale);
    EXPECT_GT(alphaAt(*t, {0.5f, 0.5f}) + alphaAt(*t, {0.5f, 0.3f}), 0);
  }
  // The panel's shadow is soft: below its body the alpha fades instead of stopping.
  const auto sprites = defaultSprites();
  const auto panel =
      std::find_if(sprites.begin(), sprites.end(), [](const auto& s) { return s.first == "panel"; });
  const TexturePtr t = paintSprite(panel->second, 1, "Sans");
  EXPECT_EQ(alphaAt(*t, {0.5f, 0.5f}), 255);
  const int belowBody = alphaAt(*t, {0.5f, 91.0f / 96});
  EXPECT_GT(belowBody, 0);
  EXPECT_LT(belowBody, 200);
}

TEST(SpritePaint, CanvasCallsDrawWhereTheyShould) {
  SpriteRecipe recipe{{100, 100}, 0, [](Canvas2D& c) {
                        EXPECT_EQ(c.size(), glm::ivec2(100, 100));
                        c.roundedRect({0, 0, 50, 100}, 10);  // left half: red to blue, rimmed
                        c.fillVertical({1, 0, 0, 1}, {0, 0, 1, 1}, 0, 100);
                        c.stroke({0, 1, 0, 1}, 4);
                        c.moveTo({60, 10});  // a triangle made of lines and a curve, top right
                        c.lineTo({95, 10});
                        c.curveTo({95, 30}, {80, 40}, {60, 40});
                        c.close();
                        c.fill({1, 1, 1, 1});
                        c.arc({80, 80}, 10, 0, 3.1415926f);
                        c.close();
                        c.fill({1, 1, 0, 1});
                        c.circle({75, 60}, 3);
                        c.fill({1, 1, 1, 1});
                        c.blur(4);
                        c.text("W", {80, 20}, 20, {0, 0, 0, 1});
                      }};
  const TexturePtr t = paintSprite(recipe, 1, "Sans");
  const glm::ivec3 top = rgbAt(*t, {0.25f, 0.1f}), bottom = rgbAt(*t, {0.25f, 0.9f});
  EXPECT_GT(top.x, 150);
  EXPECT_LT(top.z, 100);
  EXPECT_GT(bottom.z, 150);
  EXPECT_LT(bottom.x, 100);
  EXPECT_GT(rgbAt(*t, {0.5f, 0.5f}).y, 100) << "the rim is stroked over the same path";
  EXPECT_GT(rgbAt(*t, {0.8f, 0.85f}).x, 150) << "the half disc below the arc's chord";
  EXPECT_EQ(alphaAt(*t, {0.8f, 0.72f}), 0) << "and nothing above it";
  // The blur softened the dot into its neighbourhood; the text drawn after it is dark ink.
  EXPECT_GT(alphaAt(*t, {0.75f, 0.6f + 0.05f}), 0);
  EXPECT_LT(alphaAt(*t, {0.75f, 0.6f}), 255);
  int ink = 0;
  for (float y = 0.1f; y < 0.3f; y += 0.01f)
    for (float x = 0.7f; x < 0.9f; x += 0.01f) ink += rgbAt(*t, {x, y}).x < 80 && alphaAt(*t, {x, y}) > 200;
  EXPECT_GT(ink, 20);
}

using Drawing = UiTest;

TEST_F(Drawing, SlicedSpritesKeepTheirBorderAndFillsCutThePicture) {
  Sprite& panel = add<Sprite>("Panel", {0, 0}, {400, 200});
  panel.spriteName = "panel";
  panel.sliced = true;
  const float border = ui.sprite("panel")->border;
  auto items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 9u);
  // Top-left corner: the border's size on the canvas, the border's share of the texture.
  EXPECT_FLOAT_EQ(items[0].rect.z - items[0].rect.x, border);
  EXPECT_FLOAT_EQ(items[0].rect.w, 100);
  EXPECT_FLOAT_EQ(items[0].uv.z, border * kSpritePixelScale / items[0].texture->width);
  EXPECT_FLOAT_EQ(items[4].rect.z - items[4].rect.x, 400 - 2 * border);

  Sprite& bar = add<Sprite>("Bar", {0, 0}, {200, 20});
  bar.spriteName = "white";
  bar.fill = FillMode::Horizontal;
  bar.fillAmount = 0.25f;
  panel.setEnabled(false);
  items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].rect, glm::vec4(-100, -10, -50, 10));
  EXPECT_EQ(items[0].uv, glm::vec4(0, 0, 0.25f, 1));
  bar.fill = FillMode::Vertical;
  items = ui.drawItems(*scene);
  EXPECT_EQ(items[0].rect, glm::vec4(-100, -10, 100, -5));
  EXPECT_EQ(items[0].uv, glm::vec4(0, 0.75f, 1, 1));

  // A radial fill cuts a clockwise wedge from the top: a quarter keeps only the top right.
  bar.spriteName = "circle";
  bar.fill = FillMode::Radial;
  const TexturePtr whole = ui.spriteTexture("circle");
  items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 1u);
  const Texture& cut = *items[0].texture;
  EXPECT_EQ(alphaAt(*whole, {0.3f, 0.7f}), 255);
  EXPECT_EQ(alphaAt(cut, {0.7f, 0.3f}), 255);
  EXPECT_EQ(alphaAt(cut, {0.3f, 0.3f}), 0);
  EXPECT_EQ(alphaAt(cut, {0.7f, 0.7f}), 0);
  EXPECT_EQ(ui.drawItems(*scene)[0].texture.get(), &cut) << "the same cut is kept while the amount stays";

  // A name that no recipe has draws nothing and says so, once.
  bar.spriteName = "nope";
  scene->takeWarnings();
  EXPECT_TRUE(ui.drawItems(*scene).empty());
  ui.drawItems(*scene);
  const std::vector<std::string> warnings = scene->takeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'nope'"), std::string::npos);
}

// A sliced picture drawn smaller than it is shrinks whole: if its borders shrank alone, the
// middle band would be squeezed far more than the rest (and blur out past the rim, drawn from a
// coarser level of detail) or be dropped, leaving rows that do not match side by side.
TEST_F(Drawing, ASlicedSpriteDrawnSmallerThanItIsShrinksWhole) {
  Sprite& button = add<Sprite>("Button", {0, 0}, {300, 40});
  button.spriteName = "button";
  button.sliced = true;
  const SpriteRecipe& recipe = *ui.sprite("button");
  ASSERT_GT(recipe.size.y, 84);
  for (const float height : {40.0f, 84.0f, static_cast<float>(recipe.size.y) + 40}) {
    SCOPED_TRACE(height);
    button.size.y = height;
    const auto items = ui.drawItems(*scene);
    ASSERT_GE(items.size(), 6u);
    auto density = [](const UiDrawItem& item) {
      return glm::vec2((item.uv.z - item.uv.x) * item.texture->width / (item.rect.z - item.rect.x),
                       (item.uv.w - item.uv.y) * item.texture->height / (item.rect.w - item.rect.y));
    };
    const glm::vec2 corner = density(items[0]);
    EXPECT_NEAR(corner.x, corner.y, 1e-3f) << "the corner keeps its shape";
    for (const UiDrawItem& item : items)
      EXPECT_LE(density(item).y, corner.y + 1e-3f) << "a band squeezed alone";
    EXPECT_NEAR(items.front().rect.w - items.back().rect.y, height, 1e-3f);
    if (height > recipe.size.y) {
      EXPECT_FLOAT_EQ(items[0].rect.z - items[0].rect.x, recipe.border) << "at its size or larger, as sliced";
    }
  }
}

TEST_F(Drawing, AButtonDrawsTheThemeUnlessItHasASpriteAndTintsWhileHeld) {
  int clicks = 0;
  Button& b = button("B", {0, 0}, clicks);
  const TexturePtr theme = ui.spriteTexture(ui.theme.buttonSprite);
  auto items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0].texture, theme);
  Sprite& icon = b.object().add<Sprite>("circle");
  icon.size = b.size;
  items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].texture, ui.spriteTexture("circle"));
  finger(0, TouchPhase::Down, {0, 0});
  frame();
  EXPECT_EQ(ui.drawItems(*scene)[0].colour, b.pressedTint);
}

TEST_F(Drawing, ASpriteIsLetGoAtTheLoadAfterTwoScenesThatDidNotDrawIt) {
  const std::weak_ptr<Texture> circle = ui.spriteTexture("circle");
  const std::weak_ptr<Texture> pill = ui.spriteTexture("pill");
  ui.clear();  // a load: the scene before drew both, this one draws the circle only
  EXPECT_EQ(ui.spriteTexture("circle"), circle.lock()) << "kept, not painted again";
  ui.clear();  // and another, which draws neither
  ASSERT_FALSE(circle.expired());
  ASSERT_FALSE(pill.expired()) << "the scene before the last drew it";
  ui.clear();
  EXPECT_FALSE(circle.expired());
  EXPECT_TRUE(pill.expired());
  const TexturePtr again = ui.spriteTexture("pill");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width, ui.sprite("pill")->size.x * kSpritePixelScale) << "painted afresh when asked for";
}

TEST_F(Drawing, LabelTextIsCachedUntilItChangesAndFitsItsBox) {
  Label& label = add<Label>("Title", {0, 0}, {200, 60}, nullptr, "A title far too long for its box", 40.0f);
  auto items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 1u);
  const TexturePtr first = items[0].texture;
  ASSERT_TRUE(first);
  EXPECT_LE(items[0].rect.z - items[0].rect.x, 200 + 8);  // the ink may overhang the box by a hair
  EXPECT_EQ(ui.drawItems(*scene)[0].texture, first);
  label.object().setLocalPosition({100, 0, 0});  // moving draws the same picture elsewhere
  EXPECT_EQ(ui.drawItems(*scene)[0].texture, first);
  label.setText("Short");
  const UiDrawItem shortText = ui.drawItems(*scene)[0];
  EXPECT_NE(shortText.texture, first);
  EXPECT_NEAR((shortText.rect.x + shortText.rect.z) / 2, 100, 3);
  label.setText("[FF0000]Short[-]");
  const float marked = ui.drawItems(*scene)[0].rect.z - ui.drawItems(*scene)[0].rect.x;
  label.markup = false;
  const float literal = ui.drawItems(*scene)[0].rect.z - ui.drawItems(*scene)[0].rect.x;
  EXPECT_GT(literal, marked * 1.3f) << "with markup off the tags are drawn as typed";
  // With no box the text takes the room it needs.
  label.setText("A title far too long for its box");
  label.size = {0, 0};
  EXPECT_GT(ui.drawItems(*scene)[0].rect.z - ui.drawItems(*scene)[0].rect.x, 400);
  label.size = {200, 60};
  label.setText("[FF0000]Short[-]");
  // A window with twice the pixels paints it again at twice the size; its place stays.
  const UiDrawItem small = ui.drawItems(*scene)[0];
  ui.setScreen({2560, 1440});
  const UiDrawItem sharp = ui.drawItems(*scene)[0];
  EXPECT_NEAR(sharp.texture->width, 2 * small.texture->width, 3);
  EXPECT_NEAR(sharp.rect.x, small.rect.x, 1);
}

TEST_F(Drawing, AFigureViewStandsInTheOrderWithItsCamera) {
  Object& eye = scene->create("Eye");
  Camera& camera = eye.add<Camera>();
  Panel& panel = add<Panel>("Card", {0, 0}, {300, 300});
  panel.background = true;
  FigureView& view = add<FigureView>("View", {0, 0}, {200, 200}, &panel.object());
  view.camera = eye.getRef<Camera>();
  add<Label>("Name", {0, -120}, {200, 40}, &panel.object(), "Ann");
  const auto& items = ui.drawItems(*scene);
  ASSERT_EQ(items.size(), 11u);  // the panel's nine, the view, the name
  EXPECT_EQ(items[9].kind, UiDrawItem::Kind::Figure);
  EXPECT_EQ(items[9].camera, &camera);
  EXPECT_EQ(items[9].rect, glm::vec4(-100, -100, 100, 100));
  EXPECT_EQ(items[10].kind, UiDrawItem::Kind::Quad);
}

TEST_F(Drawing, FloatingTextFollowsItsObjectAndHidesBehindTheCamera) {
  Object& eye = scene->create("Eye");
  eye.add<Camera>();
  Object& target = scene->create("Target");
  target.setPosition({0, 0, 10});
  FloatingText& tag = add<FloatingText>("Tag", {0, 0}, {200, 40});
  tag.setText("Ann");
  tag.follow = target.ref();
  tag.worldOffset = {0, 1, 0};
  runFrame(*scene);
  EXPECT_FALSE(tag.hidden());
  EXPECT_NEAR(tag.canvasPosition().x, 0, 1e-3);
  EXPECT_GT(tag.canvasPosition().y, 10);
  target.setPosition({3, 0, 10});
  runFrame(*scene);
  EXPECT_GT(tag.canvasPosition().x, 10);
  EXPECT_EQ(ui.drawList(*scene).size(), 1u);
  target.setPosition({0, 0, -10});
  runFrame(*scene);
  EXPECT_TRUE(tag.hidden());
  EXPECT_TRUE(ui.drawList(*scene).empty());
  EXPECT_FALSE(tag.touchable());
}

TEST_F(Drawing, FloatingTextsOfAGroupStandClearOfOneAnotherAndOfTheHudBands) {
  scene->create("Eye").add<Camera>();
  Object& target = scene->create("Target");
  target.setPosition({0, 0, 10});
  std::vector<FloatingText*> tags;
  for (const char* name : {"Ann", "Bob", "Cyrus"}) {
    FloatingText& tag = add<FloatingText>(name, {0, 0}, {0, 0});
    tag.setText(name);
    tag.follow = target.ref();
    tag.clearGroup = 1;
    tag.clearBands = {150, 150};
    tags.push_back(&tag);
  }
  FloatingText& loner = add<FloatingText>("Loner", {0, 0}, {0, 0});
  loner.setText("Loner");
  loner.follow = target.ref();

  // All over one point: stacked one above another, the first on the point itself.
  runFrame(*scene);
  const float wanted = loner.canvasPosition().y, line = ui.textSize(*tags[0], "").y;
  ASSERT_GT(line, 10);
  std::vector<float> ys;
  for (const FloatingText* tag : tags) {
    EXPECT_NEAR(tag->canvasPosition().x, 0, 1e-3);
    ys.push_back(tag->canvasPosition().y);
  }
  std::sort(ys.begin(), ys.end());
  EXPECT_NEAR(ys[0], wanted, 1e-3);
  for (int i = 1; i < 3; ++i) EXPECT_GE(ys[i] - ys[i - 1], line) << "overlapping tags";

  // Up in the top band they stack down from under it; far apart, each stands at its own point.
  target.setPosition({0, 3.5f, 10});
  runFrame(*scene);
  for (const FloatingText* tag : tags) EXPECT_LE(tag->canvasPosition().y + line / 2, 360 - 150 + 1e-3);
  EXPECT_GT(loner.canvasPosition().y, 360 - 150);
  // Off the top of the window, they stay off it with what they follow.
  target.setPosition({0, 8, 10});
  runFrame(*scene);
  for (const FloatingText* tag : tags) EXPECT_GT(tag->canvasPosition().y, 360);
  // At a side edge of the window they come in until they show whole.
  const float sideEdge = ui.visibleCanvas().x / 2;
  target.setPosition({10, 0, 10});
  runFrame(*scene);
  ASSERT_LT(loner.canvasPosition().x, sideEdge);
  ASSERT_GT(loner.canvasPosition().x + ui.textSize(loner, "").x / 2, sideEdge);
  for (const FloatingText* tag : tags)
    EXPECT_LE(tag->canvasPosition().x + ui.textSize(*tag, "").x / 2, sideEdge + 1e-3);
  target.setPosition({0, 0, 10});
  Object& other = scene->create("Other");
  other.setPosition({4, 0, 10});
  tags[1]->follow = other.ref();
  runFrame(*scene);
  EXPECT_NEAR(tags[0]->canvasPosition().y, wanted, 1e-3);
  EXPECT_NEAR(tags[1]->canvasPosition().y, wanted, 1e-3);
}

}  // namespace
}  // namespace eng::testing
