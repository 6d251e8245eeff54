// The text tables: every language has every key of every area, and every text that the menu, the
// wardrobe panels and a match show fits its box in every language, at the pixel densities of a
// 4:3, a 16:9 and a 21:9 window, with a glyph for every character.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/keys.h"
#include "common/localized.h"
#include "engine/platform/paths.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"
#include "playtest/playtest.h"
#include "scenes/kit/theme.h"
#include "scenes/play_commands.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::vector<std::string> kLanguages{"en", "nl", "de", "tr", "fr", "es",
                                          "pt", "ru", "it", "zh", "ko", "ar"};

/// Each area's keys, by language and area file.
std::map<std::string, std::map<std::string, std::set<std::string>>> readTables() {
  std::map<std::string, std::map<std::string, std::set<std::string>>> out;
  for (const auto& folder : fs::directory_iterator(eng::assetFolder() / "lang")) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path());
      const json table = json::parse(in, nullptr, false);
      auto& keys = out[folder.path().filename().string()][file.path().stem().string()];
      EXPECT_TRUE(table.is_object()) << file.path();
      if (!table.is_object()) continue;
      for (const auto& [key, text] : table.items()) {
        EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << file.path() << " " << key;
        keys.insert(key);
      }
    }
  }
  return out;
}

TEST(TextTables, EveryLanguageHasEveryKeyOfEveryArea) {
  const auto tables = readTables();
  std::map<std::string, std::set<std::string>> all;  // area -> every key any language has
  for (const auto& [language, areas] : tables)
    for (const auto& [area, keys] : areas) all[area].insert(keys.begin(), keys.end());
  for (const std::string& language : kLanguages) EXPECT_TRUE(tables.contains(language)) << language;
  for (const auto& [language, areas] : tables)
    for (const auto& [area, keys] : all) {
      const auto found = areas.find(area);
      std::set<std::string> missing = keys;
      if (found != areas.end())
        std::erase_if(missing, [&](const std::string& k) { return found->second.contains(k); });
      EXPECT_TRUE(missing.empty()) << language << "/" << area << ".json lacks "
                                   << fmt::format("{}", fmt::join(missing, ", "));
    }
  // A key belongs to one area, so that no two files fight over its text.
  std::map<std::string, std::string> owner;
  for (const auto& [area, keys] : all)
    for (const std::string& key : keys) {
      const auto [at, fresh] = owner.emplace(key, area);
      EXPECT_TRUE(fresh) << key << " is in both " << at->second << " and " << area;
    }
}

// The game list offers the championship and the tournament side by side, and each has its own
// panel: two names in every language, not one word for both.
TEST(TextTables, TheChampionshipAndTheTournamentHaveTwoNamesInEveryLanguage) {
  eng::Texts texts((eng::assetFolder() / "lang").string());
  for (const std::string& language : kLanguages) {
    texts.setLanguage(language);
    for (auto [championship, tournament] : {std::pair{"championship.button", "tournament.button"},
                                            std::pair{"championship.panelTitle", "tournament.title"}})
      EXPECT_NE(texts.get(championship), texts.get(tournament)) << language << ": " << texts.get(tournament);
  }
}

/// A label that shows a key, as the widgets draw it.
struct Box {
  std::string where;
  std::string key;
  eng::TextStyle style;
};

eng::TextStyle styleOf(const eng::Label& label, const eng::Ui& ui) {
  eng::TextStyle s;
  s.family = ui.theme.fontFamily;
  s.size = label.fontSize;
  s.box = label.size;
  s.bold = label.bold;
  s.outline = label.outline;
  s.align = label.align;
  s.wrap = label.wrap;
  s.markup = label.markup;
  return s;
}

void collect(const eng::Object& object, const eng::Ui& ui, std::vector<Box>& out) {
  for (const eng::Label* label : object.getAll<eng::Label>())
    if (!label->key().empty()) out.push_back({object.path(), label->key(), styleOf(*label, ui)});
  for (const auto& child : object.children()) collect(*child, ui, out);
}

/// A label of the menu's canvas, hidden or not.
const eng::Label& labelAt(eng::Scene& scene, const std::string& path) {
  const eng::Object* canvas = scene.find("2D UI");
  const eng::Object* object = canvas ? canvas->findChild(path) : nullptr;
  const eng::Label* label = object ? object->get<eng::Label>() : nullptr;
  if (!label) throw std::runtime_error("no label at " + path);
  return *label;
}

/// Every keyed label of the menu (with its wardrobe panels) and of a match, and the boxes of the
/// texts that code fills in.
std::vector<Box> everyBox(playtest::Playtest& play) {
  eng::Scene& scene = play.engine().scene();
  const eng::Ui& ui = play.engine().ui();
  std::vector<Box> boxes;
  for (const auto& root : scene.roots()) collect(*root, ui, boxes);
  // "LEVEL n" on the wardrobe's level sign, and in the level panel's label of the same size.
  const eng::TextStyle sign = styleOf(labelAt(scene, "JerseyPanel/levelLockObj/Text"), ui);
  boxes.push_back({"level sign", "customization.level", sign});
  boxes.push_back({"level panel", "menu.levelNeeded", sign});
  // The party's title, on the party button.
  boxes.push_back({"party", "game.party", styleOf(labelAt(scene, "_homeUI_Root/homeParty/Label"), ui)});
  // The party panel's other kind of party, which the same label shows.
  boxes.push_back(
      {"party kind", "partyEntry.kindCourses", styleOf(labelAt(scene, "partyModePanel/Card/PartyKind"), ui)});

  play.engine().store().set(game::keys::gameType, std::string("_234Players_Map_10_KnockOut"));
  play.engine().store().set(game::keys::playerCount, 4);
  scenes::test::ok(play, {{"cmd", "load"}, {"scene", "_234Players_Map_10_KnockOut"}});
  for (const auto& root : scene.roots()) collect(*root, ui, boxes);
  scenes::test::ok(play, {{"cmd", "load"}, {"scene", "party_item_selection"}});
  for (const auto& root : scene.roots()) collect(*root, ui, boxes);
  // Copies of one label (the tiles' ribbons, the four colours' badges) are measured once.
  std::vector<Box> distinct;
  for (Box& b : boxes)
    if (std::ranges::none_of(distinct, [&](const Box& d) { return d.key == b.key && d.style == b.style; }))
      distinct.push_back(std::move(b));
  return distinct;
}

TEST(TextTables, EveryTextFitsItsBoxInEveryLanguageAtEveryWindowShape) {
  playtest::Playtest play(playtest::Options{});
  const std::vector<Box> boxes = everyBox(play);
  eng::Texts& texts = play.engine().texts();

  // Every key of the areas drawn here is drawn somewhere.
  std::set<std::string> drawn;
  for (const Box& b : boxes) drawn.insert(b.key);
  const auto tables = readTables();
  for (const auto& [area, keys] : tables.at("en"))
    if (area == "menu" || area == "customization" || area == "match" || area == "games") {
      for (const std::string& key : keys) EXPECT_TRUE(drawn.contains(key)) << key << " is in no box";
    }

  // Canvas units to pixels: 1024 x 768, 1280 x 720 and 2560 x 1080 windows.
  struct Shape {
    const char* name;
    float pixelsPerUnit;
  };
  const Shape shapes[] = {{"4:3", 768.0f / 960.0f}, {"16:9", 1}, {"21:9", 1080.0f / 720.0f}};
  // Shrunk further than this, a text is no longer comfortable to read: make it shorter instead.
  constexpr float kReadable = 0.7f;
  eng::TextRasteriser raster;
  for (const std::string& language : kLanguages) {
    texts.setLanguage(language);
    ASSERT_EQ(texts.language(), language);
    for (const Box& b : boxes) {
      // Levels run to two digits.
      const std::string text = game::fillIn(texts.get(b.key), "18");
      eng::TextStyle style = b.style;
      style.language = language;
      for (const Shape& shape : shapes) {
        const eng::TextPicture p = raster.measure(text, style, shape.pixelsPerUnit);
        const std::string what =
            fmt::format("{} {} at {} ({}): \"{}\"", language, b.key, shape.name, b.where, text);
        EXPECT_EQ(p.unknownGlyphs, 0) << what << " has characters without a glyph";
        EXPECT_GE(p.fontSize, style.size * kReadable) << what << " shrinks to " << p.fontSize;
        if (style.box.x > 0) {
          EXPECT_LE(p.size.x, style.box.x + 1) << what << " is too wide";
        }
        if (style.box.y > 0) {
          EXPECT_LE(p.size.y, style.box.y + 1) << what << " is too tall";
        }
      }
    }
  }
}

void buttonsUnder(const eng::Object& object, std::vector<const eng::Button*>& out) {
  if (const auto* b = object.get<eng::Button>()) out.push_back(b);
  for (const auto& child : object.children()) buttonsUnder(*child, out);
}

void labelsOf(const eng::Object& object, std::vector<const eng::Label*>& out) {
  for (const eng::Label* l : object.getAll<eng::Label>()) out.push_back(l);
  for (const auto& child : object.children())
    if (!child->get<eng::Button>()) labelsOf(*child, out);
}

// A text fits its box, and the box of the words on a fat button must lie on the button's face:
// the words as drawn stay clear of its rim in every language, whichever of them is shown.
TEST(TextTables, TheWordsOnEveryFatButtonOfTheMenuStayOnItsFaceInEveryLanguage) {
  playtest::Playtest play(playtest::Options{});
  const eng::Ui& ui = play.engine().ui();
  eng::Texts& texts = play.engine().texts();
  std::set<std::string> faces;
  for (auto face : {scenes::theme::Face::Primary, scenes::theme::Face::Secondary, scenes::theme::Face::Go,
                    scenes::theme::Face::Danger, scenes::theme::Face::Disabled})
    faces.insert(scenes::theme::buttonSprite(face));
  std::vector<const eng::Button*> buttons;
  for (const auto& root : play.engine().scene().roots()) buttonsUnder(*root, buttons);
  std::erase_if(buttons, [&](const eng::Button* b) {
    const auto* look = b->object().get<eng::Sprite>();
    return !look || !faces.contains(look->spriteName);
  });
  ASSERT_GT(buttons.size(), 50u);
  constexpr float kRim = 8;  // canvas units of the face's rim
  eng::TextRasteriser raster;
  for (const std::string& language : kLanguages) {
    texts.setLanguage(language);
    for (const eng::Button* b : buttons) {
      const glm::vec4 face = b->canvasRect() + glm::vec4(kRim, 0, -kRim, 0);
      std::vector<const eng::Label*> labels;
      labelsOf(b->object(), labels);
      for (const eng::Label* l : labels) {
        const std::string text = l->key().empty() ? l->text() : game::fillIn(texts.get(l->key()), "18");
        if (text.empty()) continue;
        eng::TextStyle style = styleOf(*l, ui);
        style.language = language;
        const float width = raster.measure(text, style).size.x * std::abs(l->canvasScale().x);
        const glm::vec4 r = l->canvasRect();
        float left = (r.x + r.z - width) * 0.5f;
        if (l->align == eng::TextAlign::Left) left = r.x;
        if (l->align == eng::TextAlign::Right) left = r.z - width;
        EXPECT_TRUE(left >= face.x && left + width <= face.z)
            << language << " \"" << text << "\" spills from " << b->object().path();
      }
    }
  }
}

}  // namespace
