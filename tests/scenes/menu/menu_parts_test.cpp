// The menu's smaller roads as a person meets them, through the playtest: the game lists' scroll in
// the pick modes, the wardrobe from the home screen with its first-time tutorial, the timed
// reward's list of several rewards, and the reward windows' developer controls; also the entry for
// two devices that no control leads to.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/menu_controller.h"
#include "app/reward_timers.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"
#include "scenes/scene_table.h"

namespace scenes::test {
namespace {

using namespace std::chrono;

const system_clock::time_point kNoon = sys_days(year(2026) / 3 / 1) + hours(12);

class MenuParts : public ::testing::Test {
 protected:
  /// The menu past the first start's questions, with the daily reward taken an hour ago.
  void start(playtest::Options options = {}) {
    options.clock = kNoon;
    play = std::make_unique<playtest::Playtest>(std::move(options));
    for (const char* key :
         {"inFirstLanguageSelected", "ageFirstSelected", "privacyPoliciyAccepted", "readyToPlayFull"})
      store().setInt(key, 1);
    store().setInt("sonLevelDegeri", 3);
    store().setInt("LastReward", 1);
    store().setString("LastRewardTime", game::formatRoundTrip(kNoon - hours(1)));
    ok(*play, {{"cmd", "load"}, {"scene", 0}});
    run(1);
  }
  void run(double seconds) { ok(*play, {{"cmd", "run"}, {"seconds", seconds}}); }
  eng::Store& store() { return play->engine().store(); }
  eng::Scene& scene() { return play->engine().scene(); }
  game::MenuController& menu() { return *game::menuControllerOf(scene()); }
  eng::Object* find(const std::string& path) {
    eng::Object* ui = scene().find("2D UI");
    return ui ? ui->findChild(path) : nullptr;
  }
  bool active(const std::string& path) {
    eng::Object* o = find(path);
    return o && o->activeInHierarchy();
  }
  bool shows(const std::string& text) {
    for (const std::string& t : shownTexts(*play))
      if (t == text) return true;
    return false;
  }

  std::unique_ptr<playtest::Playtest> play;
};

// The game lists' scroll.

/// Each tile of the open list, wholly inside the screen and the scroll that cuts it; the top of the
/// first tile.
float tilesInView(eng::Scene& scene, glm::ivec2 size, const char* name) {
  const glm::vec4 screen = eng::CanvasFit(size).visibleRect();
  eng::Object* scroll = scene.find("mainGamesScrollBar_");
  auto& list = *scroll->get<eng::ScrollList>();
  list.layout();  // as a drawn picture would lay it out
  const glm::vec4 cut = list.canvasRect();
  constexpr float kNear = 0.01f;
  float top = 0;
  int seen = 0;
  for (const auto& tile : scroll->findChild(std::string("gamesGrid/") + name)->children()) {
    const glm::vec4 r = tile->get<eng::Button>()->canvasRect();
    for (const glm::vec4& bounds : {screen, cut}) {
      EXPECT_GE(r.x, bounds.x - kNear) << tile->name();
      EXPECT_GE(r.y, bounds.y - kNear) << tile->name();
      EXPECT_LE(r.z, bounds.z + kNear) << tile->name();
      EXPECT_LE(r.w, bounds.w + kNear) << tile->name();
    }
    if (seen++ == 0) top = r.w;
  }
  EXPECT_GT(seen, 0);
  return top;
}

TEST_F(MenuParts, ThePickModesScrollTheListsToTheirStartAndBackWithEveryTileInView) {
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
    SCOPED_TRACE(size.x);
    playtest::Options options;
    options.size = size;
    start(options);
    press(*play, {{"calls", "homeMenu_234PlayersGo"}});
    const float rest = tilesInView(scene(), size, "_234playersGamesScrollList");
    EXPECT_FALSE(shows("Pick five games"));

    // Five games picked for a series: the list moves down to its start, under the hints.
    press(*play, {{"calls", "championShipPanelOpen"}});
    press(*play, {{"calls", "Cs_2_Selectable"}});
    press(*play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
    press(*play, {{"calls", "startGameFULL3"}});
    EXPECT_FLOAT_EQ(menu().screens.mainGamesScrollBar_->position, 0);
    const float picking = tilesInView(scene(), size, "_234playersGamesScrollList");
    EXPECT_GT(rest - picking, 40) << "the tiles make room for the hints";
    EXPECT_TRUE(shows("Pick five games"));
    press(*play, {{"calls", "cancelSelectableCsMode"}});
    EXPECT_FLOAT_EQ(menu().screens.mainGamesScrollBar_->position, 0.135f);
    EXPECT_FLOAT_EQ(tilesInView(scene(), size, "_234playersGamesScrollList"), rest);

    // The tournament's choice of a game does the same, and so does its cancel.
    press(*play, {{"calls", "startTournament"}});
    EXPECT_FLOAT_EQ(tilesInView(scene(), size, "_234playersGamesScrollList"), picking);
    EXPECT_TRUE(shows("Pick the tournament's game"));
    press(*play, {{"calls", "cancelTournamentMode"}});
    EXPECT_FLOAT_EQ(tilesInView(scene(), size, "_234playersGamesScrollList"), rest);
  }
  // The courses' list lies in the same scroll.
  press(*play, {{"calls", "_ReturnMenuMenuHomeButton"}});
  press(*play, {{"calls", "homeMenu_1PlayerGo"}});
  tilesInView(scene(), {2520, 1080}, "_1playerGamesScrollList");
}

TEST_F(MenuParts, AFingerDownOnATileChoosesItsGameAndADragDoesNotScrollTheList) {
  start();
  press(*play, {{"calls", "homeMenu_234PlayersGo"}});
  const nlohmann::json buttons = ok(*play, {{"cmd", "buttons"}})["buttons"];
  double x = 0, y = 0;
  for (const nlohmann::json& b : buttons)
    if (b["name"] == "58") x = b["x"], y = b["y"];
  ASSERT_GT(x, 0);
  ok(*play, {{"cmd", "touch"}, {"id", 1}, {"phase", "down"}, {"x", x}, {"y", y}});
  ok(*play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_EQ(get(*play, "currentGameId"), 58) << "chosen as the finger goes down";
  ok(*play, {{"cmd", "touch"}, {"id", 1}, {"phase", "move"}, {"x", x}, {"y", y - 300}});
  ok(*play, {{"cmd", "touch"}, {"id", 1}, {"phase", "up"}, {"x", x}, {"y", y - 300}});
  run(1);
  EXPECT_FLOAT_EQ(menu().screens.mainGamesScrollBar_->position, 0.135f);
  EXPECT_TRUE(menu().flags.playerCountPanelOpenFlag);
}

// The wardrobe from the home screen.

TEST_F(MenuParts, TheWardrobeShowsTheHatsTutorialOnceThenOpensTheJerseysAndItsStartOnlyCloses) {
  start();
  press(*play, {{"calls", "spcToCustNumExecute"}});
  EXPECT_TRUE(menu().flags.tutorialHatsCustOpenFlag);
  EXPECT_EQ(get(*play, "spcToCustNumExecuteFirstTimeClick_v196"), 1);
  EXPECT_FALSE(active("JerseyPanel"));
  // The four slides take turns, two seconds each, and start again.
  const auto shownSlide = [this] {
    int shown = 0;
    for (int k = 1; k <= 4; ++k)
      if (active("tutorialHatsPanel/Card/tutorialHatsSlide" + std::to_string(k))) shown = shown ? -1 : k;
    return shown;
  };
  ok(*play, {{"cmd", "run"}, {"seconds", 0.5}});
  const int first = shownSlide();
  ASSERT_GT(first, 0);
  for (int step = 1; step <= 4; ++step) {
    run(2 / 1.4);  // two seconds of the menu's game time
    EXPECT_EQ(shownSlide(), (first - 1 + step) % 4 + 1);
  }

  // Its button (or Back) goes on to the jerseys, opened from the menu itself.
  press(*play, {{"calls", "tutorialHatsCustPanelOut"}});
  EXPECT_FALSE(menu().flags.tutorialHatsCustOpenFlag);
  EXPECT_FALSE(active("tutorialHatsPanel"));
  EXPECT_TRUE(active("JerseyPanel"));
  EXPECT_EQ(get(*play, "customizeInputMode"), 1);
  EXPECT_EQ(get(*play, "customizationType"), 0);
  // Its start control only closes it: nothing is loaded and no count is asked.
  press(*play, {{"calls", "startGameFULL3"}});
  run(1);
  EXPECT_EQ(ok(*play, {{"cmd", "state"}})["scene"], "menu");
  EXPECT_FALSE(active("JerseyPanel"));
  EXPECT_FALSE(menu().flags.playerCountPanelOpenFlag);

  // The second time there is no tutorial; Back closes the panel.
  press(*play, {{"calls", "spcToCustNumExecute"}});
  EXPECT_FALSE(menu().flags.tutorialHatsCustOpenFlag);
  EXPECT_TRUE(active("JerseyPanel"));
  back(*play);
  EXPECT_FALSE(active("JerseyPanel"));

  // A game chosen afterwards still launches from its start control.
  press(*play, {{"calls", "homeMenu_234PlayersGo"}});
  press(*play, {{"calls", "selectGame"}, {"name", "64"}});
  press(*play, {{"calls", "SelectPlayerCount"}, {"argument", "1"}});
  press(*play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(ok(*play, {{"cmd", "state"}})["scene"], "_234Players_Map_10_KnockOut");
}

TEST_F(MenuParts, BackOnTheTutorialGoesOnToTheJerseys) {
  start();
  press(*play, {{"calls", "spcToCustNumExecute"}});
  back(*play);
  EXPECT_FALSE(menu().flags.tutorialHatsCustOpenFlag);
  EXPECT_TRUE(active("JerseyPanel"));
}

TEST_F(MenuParts, TheTwoDeviceEntryIsBuiltAndNoControlLeadsToIt) {
  start();
  for (const char* screen : {"", "homeMenu_234PlayersGo"}) {
    if (*screen) press(*play, {{"calls", screen}});
    for (const std::string& call : pressable(*play))
      EXPECT_TRUE(call.find("Multi") == std::string::npos) << call;
  }
  menu().startGameMultiFULL();
  run(0.5);
  EXPECT_EQ(get(*play, "isMultiplayer_"), 1);
  EXPECT_EQ(get(*play, "playerCount"), 2);
  EXPECT_FALSE(menu().flags.playerCountPanelOpenFlag);
  EXPECT_TRUE(active("fakeShadDailyNMulti"));
  menu().closeMultiUI();
  run(0.5);
  EXPECT_FALSE(active("fakeShadDailyNMulti"));
}

// The timed reward's list, and the developer controls of both windows.

/// The game's menu with a timed reward of three entries to pick from.
std::vector<eng::SceneEntry> menuOfThreeTimedRewards(bool random) {
  std::vector<eng::SceneEntry> table = scenes::sceneTable();
  table[0].build = [random](eng::Scene& s) {
    scenes::buildMenu(s);
    auto& timer = *s.find("TimedRewards")->get<game::TimedRewards>();
    timer.settings.rewards = {{"gold", 25, ""}, {"gold", 25, ""}, {"gold", 25, ""}};
    timer.settings.isRewardRandom = random;
  };
  return table;
}

TEST_F(MenuParts, SeveralTimedRewardsArePickedFromAListAndTheListsCloseClaimsNothing) {
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random);
    playtest::Options options;
    options.scenes = menuOfThreeTimedRewards(random);
    start(options);
    store().setString("TimedRewardsTime", game::formatRoundTrip(kNoon - minutes(31)));
    ok(*play, {{"cmd", "load"}, {"scene", 0}});
    press(*play, {{"calls", "homeMenu_234PlayersGo"}});
    const int gold = store().getInt("currentGold_");
    press(*play, {{"calls", "ClaimReward"}, {"name", "buttonClaim"}});
    if (random) {
      EXPECT_FALSE(active("TimedRewards_Landscape/panelAvailableRewards"));
      EXPECT_EQ(store().getInt("currentGold_"), gold + 25);
      continue;
    }
    ASSERT_TRUE(active("TimedRewards_Landscape/panelAvailableRewards"));
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(active("TimedRewards_Landscape/panelAvailableRewards/Card/rewardsGroup/Reward" +
                         std::to_string(k)));
    EXPECT_FALSE(pressable(*play).contains("closeRewardPopup"));
    press(*play, {{"calls", "closeAvailableRewards"}});
    EXPECT_FALSE(active("TimedRewards_Landscape/panelAvailableRewards"));
    EXPECT_EQ(store().getInt("currentGold_"), gold);

    press(*play, {{"calls", "ClaimReward"}, {"name", "buttonClaim"}});
    press(*play, {{"calls", "ClaimReward"}, {"argument", "2"}});
    EXPECT_FALSE(active("TimedRewards_Landscape/panelAvailableRewards"));
    EXPECT_EQ(store().getInt("currentGold_"), gold + 25) << "every timed claim pays 25";
    EXPECT_TRUE(shows("YOU GOT 25 COINS!"));
    // A new wait began: the claim is shut until it runs out.
    press(*play, {{"calls", "closeRewardPopup"}});
    EXPECT_FALSE(pressable(*play).contains("ClaimReward"));
  }
}

TEST_F(MenuParts, TheRewardWindowsDeveloperControlsShowOnlyUnderDevKeys) {
  start();
  press(*play, {{"calls", "homeMenu_234PlayersGo"}});
  EXPECT_FALSE(active("DailyRewardsWindow/panelDebug"));
  EXPECT_FALSE(active("TimedRewards_Landscape/TimedRewardsWidget/panelDebug"));
  for (const char* call : {"debugAdvanceDay", "debugAdvanceHour", "debugReset", "reloadScene"})
    EXPECT_FALSE(pressable(*play).contains(call)) << call;

  playtest::Options options;
  options.devKeys = true;
  start(options);
  // The day's reward was taken: a day on, the next is due.
  press(*play, {{"calls", "dailyRewPanelOpen"}});
  ASSERT_TRUE(active("DailyRewardsWindow/panelDebug"));
  EXPECT_FALSE(active("DailyRewardsWindow/buttonClaim"));
  press(*play, {{"calls", "debugAdvanceHour"}});
  EXPECT_FALSE(active("DailyRewardsWindow/buttonClaim"));
  press(*play, {{"calls", "debugAdvanceDay"}});
  EXPECT_TRUE(active("DailyRewardsWindow/buttonClaim"));
  // The reset forgets every claim: day 1 is due.
  press(*play, {{"calls", "debugReset"}, {"name", "buttonReset"}});
  EXPECT_EQ(store().getString("LastRewardTime"), "");
  EXPECT_TRUE(active("DailyRewardsWindow/buttonClaim"));
  press(*play, {{"calls", "closeWindow"}, {"name", "buttonCloseWindow"}});

  // The timed reward's reset makes it due at once.
  press(*play, {{"calls", "homeMenu_234PlayersGo"}});
  ASSERT_TRUE(active("TimedRewards_Landscape/TimedRewardsWidget/panelDebug"));
  EXPECT_FALSE(pressable(*play).contains("ClaimReward"));
  press(*play, {{"calls", "debugReset"}, {"name", "buttonReset"}});
  EXPECT_TRUE(shows("REWARD READY!"));
  const int gold = store().getInt("currentGold_");
  press(*play, {{"calls", "ClaimReward"}});
  EXPECT_EQ(store().getInt("currentGold_"), gold + 25);
}

}  // namespace
}  // namespace scenes::test
