// A championship game's end in a real match scene: the series table, this game's points, the
// podium's poses, the next game 7 s after the end (3.5 s after the scorer's call) or the champion,
// and what a damaged series does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using scenes::test::ok;

constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";
/// From the end call: a slowed game second, then 6 game seconds at 1.4, in real seconds.
constexpr double kToNextGame = 1 / (1.4 * 0.25) + 6 / 1.4;
/// The table is filled, and the scorer has added this game's points.
constexpr double kToScored = 1 / (1.4 * 0.25) + 2.2 / 1.4;

struct Series {
  int mode = 1, left = 3, people = 1;
  std::array<int, 4> scores{};
  std::array<int, 5> ids{58, 61, 55, 60, 66};
};

class SeriesEnd : public ::testing::Test {
 protected:
  void open(const Series& s) {
    eng::Store& st = store();
    st.setInt("championshipMode", s.mode);
    st.setInt("championshipMode_GameCount", s.left);
    st.setInt("playerCount", s.people);
    st.setString("gameType", kKnockOut);
    st.setString("localUsername_Player1", "Ana");
    st.setString("localUsername_Player2", "Ben");
    st.setString("localBotname_Player1", "Bot Red");
    st.setInt("currentGold_", 0);
    st.setInt("playedGameCount", 0);
    st.setInt("_234Players_Map_10_KnockOutPlayedCount", 0);
    for (int k = 0; k < 4; ++k)
      st.setInt(fmt::format("championShip_Player{}_CurrentScore", k + 1), s.scores[k]);
    for (int k = 0; k < 5; ++k) st.setInt(fmt::format("championShip_Game{}_Id", k + 1), s.ids[k]);
    ok(p, {{"cmd", "load"}, {"scene", kKnockOut}});
    run(1);
  }
  void end(const char* winner) { game::gameControllerOf(scene())->_GameController_GameEndFunction(winner); }
  void run(double seconds) { ok(p, {{"cmd", "run"}, {"seconds", seconds}}); }
  eng::Store& store() { return p.engine().store(); }
  eng::Scene& scene() { return p.engine().scene(); }
  std::string sceneName() { return ok(p, {{"cmd", "state"}})["scene"]; }
  std::array<int, 4> scores() {
    std::array<int, 4> out{};
    for (int k = 0; k < 4; ++k)
      out[k] = store().getInt(fmt::format("championShip_Player{}_CurrentScore", k + 1));
    return out;
  }
  eng::Object* inTable(const std::string& path) {
    return scene().find("championShipEndGame")->findChild(path);
  }
  eng::Label& label(const std::string& name) { return *inTable(name)->get<eng::Label>(); }
  /// "V" for a cheer, "D" for a defeat, "-" for neither, "VD" for both (which must never be).
  std::string pose(int k) {
    const auto* a = inTable(fmt::format("Player_{}/SumoGuy", k))->get<eng::Animator>();
    std::string out = std::string(a->getBool("Victory") ? "V" : "") + (a->getBool("Defeated") ? "D" : "");
    return out.empty() ? "-" : out;
  }

  playtest::Playtest p{playtest::Options{}};
};

TEST_F(SeriesEnd, WhileGamesRemainTheWinnerScoresAndTheNextGameLoads) {
  struct Case {
    Series series;
    const char* winner{};
    std::array<int, 4> after{};
    const char* next{};
  };
  const Case cases[] = {
      {{.mode = 1, .left = 3, .people = 1}, "Blue", {5, 0, 0, 0}, "_234Players_Map_7_Racing"},
      {{.mode = 2, .left = 2, .people = 4, .scores = {5, 0, 2, 0}},
       "Yellow",
       {5, 0, 2, 5},
       "_234Players_Map_12_MonsterTrucks"},
      // A draw gives 2 to every slot, the absent ones too.
      {{.mode = 1, .left = 2, .people = 2}, "Draw", {2, 2, 2, 2}, "_234Players_Map_1_Soccer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    open(c.series);
    end(c.winner);
    run(kToScored);
    EXPECT_EQ(scores(), c.after);
    EXPECT_EQ(store().getInt("championshipMode_GameCount"), c.series.left - 1);
    run(0.5);
    EXPECT_TRUE(label("nextGameStartingText").enabled());
    EXPECT_FALSE(label("lastChampWinner").enabled());
    // The series' share: 20 gold, one game counted on its map.
    EXPECT_EQ(store().getInt("playedGameCount"), 1);
    EXPECT_EQ(store().getInt("_234Players_Map_10_KnockOutPlayedCount"), 1);
    if (c.series.people == 1) {
      EXPECT_EQ(label("cs_Player1_Name").text(), "Ana");
      EXPECT_EQ(label("cs_Player2_Name").text(), "Bot Red");
    }
    if (c.series.people == 2) {
      EXPECT_EQ(label("cs_Player2_Name").text(), "Ben");
      for (const char* row : {"cs_Player3_Name", "cs_Player4_Score", "Player_4"})
        EXPECT_FALSE(inTable(row)->activeSelf()) << row;
    }
    run(kToNextGame - kToScored - 0.5 + 0.3);
    EXPECT_EQ(sceneName(), c.next);
    EXPECT_EQ(store().getString("gameType"), c.next);
    EXPECT_EQ(store().getInt("currentGold_"), 20);
  }
}

TEST_F(SeriesEnd, TheLastGameNamesTheChampionAndEveryFigureShowsOnePose) {
  struct Case {
    std::array<int, 4> before;
    const char* winner;
    const char* line;
    std::string poses;  // players 1 to 4
  };
  const Case cases[] = {
      // The champion lost the last game: cheering, not sulking too; the game's winner sulks.
      {{10, 0, 0, 0}, "Red", "Ana Wins", "VDDD"},
      {{0, 5, 0, 0}, "Red", "Ben Wins", "DVDD"},
      // One win each and a draw: a shared lead is a draw, its holders cheer.
      {{5, 5, 0, 0}, "Draw", "Draw", "VVDD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    open({.mode = 1, .left = 1, .people = 4, .scores = c.before});
    ok(p, {{"cmd", "events"}});
    end(c.winner);
    run(kToScored);
    // The points pop in and the champion gets a fanfare.
    const nlohmann::json sounds = ok(p, {{"cmd", "events"}})["sounds"];
    for (const char* clip : {"popBurst", "newCupOpens"})
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), clip), sounds.end()) << clip;
    EXPECT_EQ(label("lastChampWinner").text(), c.line);
    EXPECT_TRUE(label("lastChampWinner").enabled());
    EXPECT_GT(inTable("champonshipText")->position().x, 5000);
    EXPECT_FALSE(label("nextGameStartingText").enabled());
    EXPECT_EQ(pose(1) + pose(2) + pose(3) + pose(4), c.poses);
    EXPECT_EQ(store().getInt("championshipMode_GameCount"), 0);
    run(1.5);
    EXPECT_EQ(scene().find("menuButtonEndGame")->localPosition(), glm::vec3(0, -254, 0));
    run(kToNextGame);
    EXPECT_EQ(sceneName(), kKnockOut);  // nothing loads after the last game
  }
}

TEST_F(SeriesEnd, ADamagedSeriesGoesBackToTheMenu) {
  // The next game's id is no game of the table.
  open({.mode = 1, .left = 3, .people = 1, .ids = {58, 10, 55, 0, 0}});
  end("Blue");
  run(kToNextGame + 0.3);
  EXPECT_EQ(sceneName(), "menu");
  // A game with none left to play scores nothing and loads nothing, yet shows the way home.
  open({.mode = 1, .left = 0, .people = 1, .scores = {3, 0, 0, 0}});
  end("Blue");
  run(kToNextGame + 0.3);
  EXPECT_EQ(scores(), (std::array<int, 4>{3, 0, 0, 0}));
  EXPECT_EQ(sceneName(), kKnockOut);
  EXPECT_EQ(scene().find("menuButtonEndGame")->localPosition(), glm::vec3(0, -254, 0));
}

}  // namespace
