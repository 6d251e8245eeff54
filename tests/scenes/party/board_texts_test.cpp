// The board's texts: every label fits its box and has its glyphs, in the text tables' twelve
// languages and in the two more that the board's own word sets serve.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/game_table.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/ui.h"
#include "party/adventure_game_data.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes::test {
namespace {

// Walks depth first, adding an object's own labels before its children's. It appends to `out`
// without clearing it and does not ask whether an object is active. The pointers are borrowed from
// the scene, so they must not outlive it.
void everyLabel(const eng::Object& object, std::vector<const eng::Label*>& out) {
  for (const eng::Label* label : object.getAll<eng::Label>()) out.push_back(label);
  for (const auto& child : object.children()) everyLabel(*child, out);
}

class BoardTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(BoardTexts, FitTheirBoxes) {
  playtest::Options options;
  options.language = GetParam();
  playtest::Playtest play(options);
  ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
  // The party record is filled for four seats before the board loads, the same order BoardPlay
  // keeps.
  game::adventureGameData(play.engine().scene()).initialize(4);
  ok(play, {{"cmd", "load"}, {"scene", std::string(game::kPartySceneName)}});
  eng::Scene& scene = play.engine().scene();
  const eng::Object* canvas = scene.find("UI Root");
  ASSERT_NE(canvas, nullptr);
  std::vector<const eng::Label*> labels;
  everyLabel(*canvas, labels);
  // Shrunk further than this, a text is no longer comfortable to read.
  constexpr float kReadable = 0.7f;
  eng::TextRasteriser raster;
  int measured = 0;
  for (const eng::Label* label : labels) {
    // With no text or no width there is no fit to judge; such labels are not counted in `measured`
    // either.
    if (label->text().empty() || label->size.x <= 0) continue;
    eng::TextStyle style;
    style.family = play.engine().ui().theme.fontFamily;
    style.size = label->fontSize;
    style.box = label->size;
    style.bold = label->bold;
    style.outline = label->outline;
    style.wrap = label->wrap;
    style.markup = label->markup;
    style.language = GetParam();
    const eng::TextPicture p = raster.measure(label->text(), style, 1);
    const std::string what = fmt::format("{} \"{}\" ({})", GetParam(), label->text(), label->object().path());
    EXPECT_EQ(p.unknownGlyphs, 0) << what;
    // A label of size 40 may shrink to 28 but not to 27.
    EXPECT_GE(p.fontSize, style.size * kReadable) << what << " shrinks to " << p.fontSize;
    EXPECT_LE(p.size.x, style.box.x + 1) << what;
    // A height of zero or less sets no limit, so only the width is held to the box.
    if (style.box.y > 0) {
      EXPECT_LE(p.size.y, style.box.y + 1) << what;
    }
    ++measured;
  }
  // Keeps the test from passing with few or no labels checked: 30 fail it, 31 are enough.
  EXPECT_GT(measured, 30);
}

// Each code runs as a test of its own with a fresh Playtest, and sets both the game's language and
// the rasteriser's.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, BoardTexts,
                         ::testing::Values("en", "nl", "de", "tr", "fr", "es", "pt", "ru", "it", "zh", "ko",
                                           "ar", "id", "vi"));

}  // namespace
}  // namespace scenes::test
