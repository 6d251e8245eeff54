#include "engine/ui/text_raster.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

/// Pixels that are clearly drawn, and how many of them are strongly red.
struct Ink {
  int drawn = 0;
  int red = 0;
};

Ink inkOf(const Texture& t) {
  Ink ink;
  for (std::size_t i = 0; i < t.rgba.size(); i += 4) {
    if (t.rgba[i + 3] < 128) continue;
    ++ink.drawn;
    if (t.rgba[i] > 200 && t.rgba[i + 1] < 60 && t.rgba[i + 2] < 60) ++ink.red;
  }
  return ink;
}

TextStyle plainStyle() {
  TextStyle style;
  style.family = "Comfortaa, Noto Sans";
  style.outline = false;
  return style;
}

class TextRaster : public testing::Test {
 protected:
  TextRasteriser text;
};

TEST_F(TextRaster, EveryScriptDrawsWithRealGlyphs) {
  const struct {
    const char* text;
    const char* language;
  } greetings[] = {
      {"Hello", "en"},      {"Привет", "ru"},   {"你好", "zh"},  {"こんにちは", "ja"},
      {"안녕하세요", "ko"}, {"Xin chào", "vi"}, {"مرحبا", "ar"},
  };
  for (const auto& g : greetings) {
    SCOPED_TRACE(g.text);
    TextStyle style = plainStyle();
    style.language = g.language;
    const TextPicture p = text.draw(g.text, style);
    ASSERT_TRUE(p.texture);
    EXPECT_EQ(p.unknownGlyphs, 0) << "a font is missing for this script";
    EXPECT_GT(p.glyphs, 0);
    EXPECT_EQ(p.lines, 1);
    // A real word at 32 units covers a good share of its box with ink.
    const Ink ink = inkOf(*p.texture);
    EXPECT_GT(ink.drawn, 150);
    EXPECT_GT(p.size.x, 40);
    EXPECT_LT(p.size.y, 80);
  }
}

TEST_F(TextRaster, ArabicIsShapedRightToLeftAndJoined) {
  const TextStyle style = plainStyle();
  const TextPicture word = text.measure("مرحبا", style);
  EXPECT_TRUE(word.rightToLeft);
  EXPECT_FALSE(text.measure("Hello", style).rightToLeft);
  // Joined letters drop the tails that each letter has on its own.
  float isolated = 0;
  for (const char* letter : {"م", "ر", "ح", "ب", "ا"}) isolated += text.measure(letter, style).size.x;
  EXPECT_LT(word.size.x, isolated * 0.9f);
}

TEST_F(TextRaster, OneLineShrinksToItsBox) {
  TextStyle style = plainStyle();
  style.outline = true;
  const TextPicture free = text.measure("A rather long line of text", style);
  style.box = {200, 60};
  const TextPicture boxed = text.draw("A rather long line of text", style);
  EXPECT_GT(free.size.x, 200);
  EXPECT_LE(boxed.size.x, 200.5f);
  EXPECT_LT(boxed.fontSize, 32);
  EXPECT_GT(boxed.fontSize, 32 * 200 / free.size.x * 0.85f) << "shrinks no more than it must";
  EXPECT_EQ(boxed.lines, 1);
  // The picture stays inside the box too (the rim included), give or take the ink's overhang.
  EXPECT_LE(boxed.quad.z - boxed.quad.x, 204);
  // A text that fits keeps its size.
  EXPECT_FLOAT_EQ(text.measure("Go", style).fontSize, 32);
}

// A stored name may be thousands of letters long: it shrinks a little, then is cut with an
// ellipsis, and its picture stays one that can be drawn, box or no box.
TEST_F(TextRaster, AVeryLongLineIsCutWithAnEllipsisWithinItsBox) {
  TextStyle style = plainStyle();
  style.outline = true;
  style.markup = false;
  style.box = {300, 50};
  const std::string name(10'000, 'W');
  const TextPicture cut = text.draw(name, style);
  EXPECT_LE(cut.size.x, 300.5f);
  EXPECT_GE(cut.fontSize, 32 * 0.4f) << "shrinks to hairlines";
  EXPECT_LT(cut.glyphs, 40);
  ASSERT_TRUE(cut.texture);
  EXPECT_LE(cut.texture->width, 310);
  // Only a line that would shrink past 0.4 of its size is cut.
  EXPECT_EQ(text.measure("WWWWWWWWWWWW", style).glyphs, 12);

  style.box = {0, 0};
  const TextPicture unboxed = text.draw(name, style);
  ASSERT_TRUE(unboxed.texture);
  EXPECT_LE(unboxed.texture->width, 4200);
}

TEST_F(TextRaster, ANulOrAnOverrideInATextDrawsNothingOfItsOwn) {
  const TextStyle style = plainStyle();
  const TextPicture withNul = text.measure(std::string("Ad\0a", 4), style);
  EXPECT_EQ(withNul.glyphs, 3);
  EXPECT_EQ(withNul.size, text.measure("Ada", style).size);
  EXPECT_EQ(text.measure("\u202EAda", style).size, text.measure("Ada", style).size);
}

TEST_F(TextRaster, WrapBreaksLinesWithinTheWidthAndShrinksToTheHeight) {
  TextStyle style = plainStyle();
  style.wrap = true;
  style.box = {300, 0};
  const TextPicture wide = text.measure("one two three four five six seven eight nine ten", style);
  EXPECT_GT(wide.lines, 1);
  EXPECT_LE(wide.size.x, 300.5f);
  EXPECT_FLOAT_EQ(wide.fontSize, 32);
  style.box = {300, 80};
  const TextPicture low = text.measure("one two three four five six seven eight nine ten", style);
  EXPECT_LE(low.size.y, 80.5f);
  EXPECT_LT(low.fontSize, 32);
}

TEST_F(TextRaster, MarkupColoursOrStaysLiteral) {
  TextStyle style = plainStyle();
  const TextPicture on = text.draw("[FF0000]Red[-] text", style);
  style.markup = false;
  const TextPicture off = text.draw("[FF0000]Red[-] text", style);
  EXPECT_GT(inkOf(*on.texture).red, 50);
  EXPECT_EQ(inkOf(*off.texture).red, 0);
  // Off, the tags are drawn as letters; on, they are gone.
  EXPECT_GT(off.glyphs, on.glyphs + 10);
  EXPECT_GT(off.size.x, on.size.x * 1.5f);
  // What looks like Pango markup is never read as such.
  EXPECT_EQ(text.measure("<b>&amp;</b>", style).glyphs, 12);
}

TEST_F(TextRaster, OutlineIsADarkRimUnderTheFill) {
  TextStyle style = plainStyle();
  style.outline = true;
  style.outlineColour = {0, 0, 0, 1};
  const TextPicture p = text.draw("O", style);
  const Texture& t = *p.texture;
  int dark = 0, light = 0;
  for (std::size_t i = 0; i < t.rgba.size(); i += 4) {
    if (t.rgba[i + 3] < 200) continue;
    (t.rgba[i] < 40 ? dark : t.rgba[i] > 215 ? light : dark) += 1;
  }
  EXPECT_GT(dark, 50);
  EXPECT_GT(light, 50);
  EXPECT_EQ(text.draw("", style).texture, nullptr);
}

}  // namespace
}  // namespace eng
