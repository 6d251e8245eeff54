// The end panel of the match kit as a player meets it in the match lab: out of sight and out of
// reach during play, then the winner's banner, name, buttons and gold on screen at 16:9 and 4:3,
// with the end's sounds and confetti.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

using scenes::test::ok;

std::set<std::string> names(const json& list) {
  std::set<std::string> out;
  for (const json& item : list) out.insert(item["name"].get<std::string>());
  return out;
}

/// Drops the three bots into the kill volume once the match runs: Blue is the last one standing.
void blueWins(playtest::Playtest& play) {
  ok(play, {{"cmd", "run"}, {"seconds", 4.5}});
  for (const char* colour : {"Red", "Green", "Yellow"})
    ok(play, {{"cmd", "place"},
              {"name", std::string("Rokav_Player_") + colour + "/Rokav_Root"},
              {"position", {0, -8, 0}}});
  ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
}

TEST(EndPanel, WaitsOutOfSightAndReachUntilTheMatchEnds) {
  playtest::Options options;
  options.scene = "_234Players_Map_10_KnockOut";
  playtest::Playtest play(options);
  eng::Scene& scene = play.engine().scene();
  ok(play, {{"cmd", "run"}, {"seconds", 4.5}});
  // The hats' start puts the see-through panel away after the first frame; the end brings it back.
  const eng::Object* panel = game::gameControllerOf(scene)->end.endgamePanel.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "EndGamePanel");
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_FLOAT_EQ(panel->get<eng::Widget>()->alpha, 0);
  for (const char* name : {"BlueWins", "RedWins", "GreenWins", "YellowWins", "DrawWins", "menuButtonEndGame",
                           "rematchButtonEndGame", "goldEndGame", "championShipEndGame"}) {
    const eng::Object* o = panel->findChild(name);
    ASSERT_NE(o, nullptr) << name;
    const glm::vec3 at = o->localPosition();
    EXPECT_TRUE(std::abs(at.x) > 1500 || std::abs(at.y) > 537) << name;
  }
  // The series table's title stands above the table's origin: parked, it is out of sight too.
  const eng::Object* table = panel->findChild("championShipEndGame");
  EXPECT_GT(std::abs(table->localPosition().y + table->findChild("champonshipText")->localPosition().y), 537);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(scene.find("EndSparkle_" + std::to_string(i)), nullptr);
  const std::set<std::string> buttons = names(ok(play, {{"cmd", "buttons"}})["buttons"]);
  EXPECT_FALSE(buttons.contains("menuButtonEndGame") || buttons.contains("rematchButtonEndGame"));
  // The see-through panel lets the sticks be used.
  ok(play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}});
  // The name tags float under "HUDText", which the end hides.
  EXPECT_NE(scene.find("HUDText")->findChild("HudText_Blue"), nullptr);
}

TEST(EndPanel, ShowsTheWinnerAndItsWayOnAtEveryScreenShape) {
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
    playtest::Options options;
    options.scene = "_234Players_Map_10_KnockOut";
    options.size = size;
    playtest::Playtest play(options);
    blueWins(play);
    const json sounds = ok(play, {{"cmd", "events"}})["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "endGameSound"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "endGameSound_1"), sounds.end());
    EXPECT_NE(play.engine().scene().find("EndSparkle_1"), nullptr);
    ok(play, {{"cmd", "run"}, {"seconds", 4}});

    const json buttons = ok(play, {{"cmd", "buttons"}})["buttons"];
    std::set<std::string> calls;
    for (const json& b : buttons) {
      for (const json& c : b["calls"]) calls.insert(c.get<std::string>());
      EXPECT_GT(b["y"].get<float>(), 0) << b["name"];
      EXPECT_LT(b["y"].get<float>(), float(size.y)) << b["name"];
    }
    EXPECT_TRUE(calls.contains("ReturnMenuFunction") && calls.contains("RestartRound")) << size.x;
    // The panel covers the play: Blue's stick is out of reach behind it.
    EXPECT_FALSE(play.handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}}).value("ok", true));

    std::set<std::string> shown;
    const json labels = ok(play, {{"cmd", "labels"}})["labels"];
    for (const json& label : labels) {
      const std::string name = label["name"];
      shown.insert(name);
      if (name == "BlueWinsText_") {
        EXPECT_EQ(label["text"], "Player-1");
      }
      if (name == "golTextEndGame") {
        EXPECT_EQ(label["text"], "+25");
      }
      EXPECT_GT(label["y"].get<float>(), 0) << name;
      EXPECT_LT(label["y"].get<float>(), float(size.y)) << name;
      // The series table waits wholly out of sight: its title once lay across the buttons.
      EXPECT_EQ(label["path"].get<std::string>().find("championShipEndGame"), std::string::npos) << name;
    }
    EXPECT_TRUE(shown.contains("BlueWinsText_") && shown.contains("golTextEndGame")) << size.x;
    EXPECT_FALSE(shown.contains("RedWinsText_")) << size.x;
    EXPECT_FALSE(play.engine().scene().find("HUDText"));
  }
}

TEST(EndPanel, APlainEndPaysTheMatchGoldAndATournamentMatchPaysNothing) {
  for (const int tournament : {0, 1}) {
    playtest::Options options;
    playtest::Playtest play(options);
    ok(play, {{"cmd", "set"}, {"key", "tournamentMode"}, {"value", tournament}});
    ok(play, {{"cmd", "load"}, {"scene", "_234Players_Map_10_KnockOut"}});
    // The menu's first start gave the starting gold.
    auto stored = [&](const char* key) {
      const json value = ok(play, {{"cmd", "get"}, {"key", key}})["value"];
      return value.is_null() ? 0 : value.get<int>();
    };
    const int goldBefore = stored("currentGold_"), playedBefore = stored("playedGameCount");
    blueWins(play);
    ok(play, {{"cmd", "run"}, {"seconds", 6}});
    EXPECT_EQ(stored("currentGold_") - goldBefore, tournament ? 0 : 25);
    EXPECT_EQ(stored("playedGameCount") - playedBefore, tournament ? 0 : 2);
  }
}

}  // namespace
}  // namespace scenes
