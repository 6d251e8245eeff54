// The game's own scenes as a person would meet them, through the playtest.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/temp_folder.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;

using scenes::test::ok;

// Takes the array out of a "labels" answer already received, so it shows the moment of that
// command; order and duplicates are kept, and an empty array gives an empty list.
std::vector<std::string> texts(const json& labels) {
  std::vector<std::string> out;
  for (const json& l : labels) out.push_back(l["text"]);
  return out;
}

// Matches whole strings only: "Ormalune" is not found in a longer label that merely contains it.
bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

TEST(GameScenes, TheMenuStartsAGameForThePickedNumberOfPeople) {
  playtest::Playtest play(playtest::Options{});
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["scene"], "menu");
  EXPECT_TRUE(contains(texts(ok(play, {{"cmd", "labels"}})["labels"]), "Ormalune"));
  // This reloads the menu, so it comes before the presses that open panels there.
  scenes::test::pastFirstStart(play);
  ok(play, {{"cmd", "press"}, {"calls", "homeMenu_234PlayersGo"}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  // The name picks the button and is not a scene index: "64" leads to scene 19 below.
  ok(play, {{"cmd", "press"}, {"calls", "selectGame"}, {"name", "64"}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  ok(play, {{"cmd", "press"}, {"calls", "SelectPlayerCount"}, {"argument", "3"}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  ok(play, {{"cmd", "press"}, {"calls", "startGameFULL3"}});
  // The answer of this last run is kept, as it carries the scene index and the warnings checked
  // next.
  json state = ok(play, {{"cmd", "run"}, {"seconds", 1}});
  EXPECT_EQ(state["index"], 19);
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  // The press passed the text "3", but the store must hold the number: in JSON "3" and 3 are not
  // equal.
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "playerCount"}})["value"], 3);
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "gameType"}})["value"], "_234Players_Map_10_KnockOut");
}

TEST(GameScenes, TheShowcaseGreetsInManyScriptsAndBackLeadsHome) {
  playtest::Playtest play(playtest::Options{});
  ok(play, {{"cmd", "load"}, {"scene", "engine_showcase"}});
  json state = ok(play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(state["scene"], "engine_showcase");
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  const auto shown = texts(ok(play, {{"cmd", "labels"}})["labels"]);
  for (const char* greeting : {"Hello, friends!", "Привет, друзья!", "你好，朋友们！", "こんにちは、みんな！",
                               "안녕하세요, 친구들!", "مرحبا يا أصدقاء!"})
    EXPECT_TRUE(contains(shown, greeting)) << greeting;

  // No play is run between the key and the question, so Back must lead home without a further run
  // command.
  ok(play, {{"cmd", "key"}, {"name", "Back"}});
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["scene"], "menu");
}

TEST(GameScenes, TheShowcaseDrawsItsWorldAndItsFigure) {
  playtest::Options options;
  options.scene = "engine_showcase";
  playtest::Playtest play(options);
  EXPECT_EQ(ok(play, {{"cmd", "get"}, {"key", "gameType"}})["value"], "engine_showcase");
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  test::TempFolder folder;
  const auto file = folder.path() / "showcase.png";
  const json shot = ok(play, {{"cmd", "shot"}, {"file", file.string()}});
  // file_size throws when the file is missing, which fails the test as well.
  EXPECT_TRUE(std::filesystem::file_size(file) > 10000);
  // Ground, five toys, the fountain, the figure in its panel, and the widgets.
  EXPECT_GT(shot["draw_calls"].get<int>(), 10);
  EXPECT_GT(shot["triangles"].get<int>(), 2000);
  // Far off to the side, the figure is seen by the panel's camera alone: in the panel's view,
  // 250 x 260 about (1110, 273).
  const json figure = ok(play, {{"cmd", "object"}, {"name", "FigureStage/Figure"}});
  // Stops the test here if there is no screen position, since indexing a non-array below would
  // throw.
  ASSERT_TRUE(figure["screen"].is_array()) << figure.dump();
  // The tolerances are half the panel's size: 250 / 2 = 125 allows x from 985 to 1235, and 260 / 2
  // = 130 allows y from 143 to 403.
  EXPECT_NEAR(figure["screen"][0].get<double>(), 1110, 125);
  EXPECT_NEAR(figure["screen"][1].get<double>(), 273, 130);
}

}  // namespace
