/*
 * Pins down how colour tags are parsed into plain text plus coloured spans, and how the UTF-8
 * helpers count, cut and clean strings. Each test passes literals to free functions and compares
 * what comes back, so the tests share no state.
 */
#include "engine/ui/markup.h"

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace eng {
namespace {

TEST(Markup, ColourTagsComeOutAsSpans) {
  // Span bounds index the stripped text, with the end exclusive: "red" sits at 1 to 4 and "half"
  // at 5 to 9 of "aredbhalf". Eight digits add an alpha, here hex 80, which is 128 of 255.
  const MarkedText m = parseMarkup("a[FF0000]red[-]b[00FF0080]half[-]");
  EXPECT_EQ(m.plain, "aredbhalf");
  ASSERT_EQ(m.spans.size(), 2u);
  EXPECT_EQ(m.spans[0].begin, 1u);
  EXPECT_EQ(m.spans[0].end, 4u);
  EXPECT_EQ(m.spans[0].colour, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(m.spans[1].begin, 5u);
  EXPECT_EQ(m.spans[1].end, 9u);
  EXPECT_NEAR(m.spans[1].colour.w, 128 / 255.0f, 1e-6);
}

TEST(Markup, NestedTagsReturnToTheOuterColour) {
  const MarkedText m = parseMarkup("[0000FF]x[FFFFFF]y[-]z[-]w");
  EXPECT_EQ(m.plain, "xyzw");
  // Coming back to blue for z opens a third span instead of extending the first, and w, after the
  // last close, has none.
  ASSERT_EQ(m.spans.size(), 3u);
  EXPECT_EQ(m.spans[0].colour, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(m.spans[1].colour, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(m.spans[2].colour, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(m.spans[2].begin, 2u);
  EXPECT_EQ(m.spans[2].end, 3u);
}

TEST(Markup, WhatIsNotAColourTagStaysText) {
  const struct {
    const char* in;
    const char* plain;
  } cases[] = {
      {"[b]bold[/b]", "[b]bold[/b]"},
      {"[FF00]short", "[FF00]short"},
      {"[GG0000]x", "[GG0000]x"},
      {"open [ only", "open [ only"},
      {"a[-]b", "ab"},
      {"<b>&amp;</b>", "<b>&amp;</b>"},
      {"[FF0000]", ""},
  };
  // Two rows do lose their tags yet still give no span: a close with nothing open, and a colour
  // that covers no text.
  for (const auto& c : cases) {
    EXPECT_EQ(parseMarkup(c.in).plain, c.plain) << c.in;
    EXPECT_TRUE(parseMarkup(c.in).spans.empty()) << c.in;
  }
}

TEST(Markup, OffKeepsTheTextAsTyped) {
  const MarkedText m = parseMarkup("[FF0000]Ann[-] <3", false);
  EXPECT_EQ(m.plain, "[FF0000]Ann[-] <3");
  EXPECT_TRUE(m.spans.empty());
}

TEST(Utf8, CountsAndCutsByCodePoint) {
  const std::string mixed = "aé你😀";  // 1, 2, 3 and 4 bytes
  EXPECT_EQ(utf8::length(mixed), 4u);
  EXPECT_EQ(utf8::prefix(mixed, 2), "aé");
  EXPECT_EQ(utf8::prefix(mixed, 3), "aé你");
  EXPECT_EQ(utf8::prefix(mixed, 9), mixed);
  std::string text = mixed;
  utf8::eraseLast(text);
  EXPECT_EQ(text, "aé你");
  utf8::eraseLast(text);
  utf8::eraseLast(text);
  utf8::eraseLast(text);
  EXPECT_EQ(text, "");
  // The text is already empty here, so this call must leave it alone.
  utf8::eraseLast(text);
  // New lines go too, unlike in printable, which keeps them.
  EXPECT_EQ(utf8::withoutControls("a\nb\tc\x1b"), "abc");
  EXPECT_EQ(utf8::withoutControls("\u202Eabc\u202C"), "abc");
}

TEST(Utf8, PrintableKeepsLettersAndNewLinesAndNothingThatTurnsOrHidesThem) {
  const struct {
    // A std::string, because the row with a NUL inside needs its explicit length of 4.
    std::string text;
    std::string shown;
  } cases[] = {
      {"Ada\nLovelace", "Ada\nLovelace"},
      {std::string("A\0da", 4), "Ada"},
      {"\u202Eexe.txt", "exe.txt"},          // an override that would turn the rest round
      {"\u2067\u202Bab\u202C\u2069", "ab"},  // isolates and embeddings
      {"\u200Fمرحبا", "\u200Fمرحبا"},        // a mark is no override: it stays
      {"a\xff\xc3"
       "b",
       "a\uFFFD\uFFFDb"},                      // broken sequences
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate is no character
  };
  // Broken input gives one replacement character per bad byte, hence three for the surrogate.
  for (const auto& c : cases) EXPECT_EQ(utf8::printable(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace eng
