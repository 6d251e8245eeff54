// The older soccer game's trophies as a player meets them: the achievements' cups screen opened
// from the menu, a cup touched and enlarged, its claim, Back on the enlarged cup and then on the
// screen; the gold panel over the cups and the missions screens, which hides the 3D cups and
// leads back to the screen it was opened over; and the debug line of each panel that Back closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "log_capture.h"
#include "match/progress/achievements.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes {
namespace {

using game::MainScript;
using test::ok;

game::Achievements& cups(SoccerPlay& s) { return *s.hub().achievements; }
game::MainMenuScript& menu(SoccerPlay& s) { return *s.hub().mms; }
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

void back(SoccerPlay& s, double seconds = 0.5) {
  ok(*s.play, {{"cmd", "key"}, {"name", "Back"}});
  s.run(seconds);
}

/// A finger on cup `n` where the cups' window shows it: down, a frame, up.
void touchCup(SoccerPlay& s, int n) {
  const nlohmann::json cup =
      ok(*s.play, {{"cmd", "object"}, {"name", game::Achievements::kTouchNames[n - 1]}});
  ASSERT_TRUE(cup["screen"].is_array()) << "cup " << n << " is not on show";
  const double x = cup["screen"][0], y = cup["screen"][1];
  ok(*s.play, {{"cmd", "touch"}, {"id", 0}, {"phase", "down"}, {"x", x}, {"y", y}});
  ok(*s.play, {{"cmd", "run"}, {"frames", 1}});
  ok(*s.play, {{"cmd", "touch"}, {"id", 0}, {"phase", "up"}, {"x", x}, {"y", y}});
}

/// Debug lines reach the log while it lives.
struct DebugLines {
  spdlog::level::level_enum was = spdlog::get_level();
  DebugLines() { spdlog::set_level(spdlog::level::debug); }
  ~DebugLines() { spdlog::set_level(was); }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;
};

std::vector<int> cupsShown(SoccerPlay& s) {
  std::vector<int> out;
  for (int i = 0; i < game::cups::kCupCount; ++i)
    if (shown(cups(s).kupalarDizisi[i])) out.push_back(i + 1);
  return out;
}

// The menu's trophies button opens the cups screen on its page. A touched cup comes forward with
// its explanation; Back puts it back, with the page arrows, and a cup touched while the last one
// still goes back keeps its explanation. The next Back closes the screen, and the one after opens
// the quit panel.
TEST(SoccerTrophies, BackPutsTheEnlargedCupBackThenClosesTheScreen) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  s.press("playerCupsMode");
  ASSERT_TRUE(hub.panels.cupsOpenFlag);
  EXPECT_TRUE(shown(menu(s).cupsPanelGuncel));
  EXPECT_EQ(cupsShown(s), (std::vector<int>{1, 2, 3}));
  s.press("nextPageMode");
  EXPECT_EQ(cupsShown(s), (std::vector<int>{4, 5, 6}));

  touchCup(s, 5);
  s.run(1);
  ASSERT_TRUE(hub.panels.cupsExplanationOpenFlag);
  EXPECT_TRUE(shown(menu(s).cupsInformationGuncel));
  EXPECT_EQ(cupsShown(s), std::vector<int>{5});
  EXPECT_FALSE(s.pressable("nextPageMode") || s.pressable("prevPageMode"));
  back(s, 1);
  EXPECT_FALSE(hub.panels.cupsExplanationOpenFlag);
  EXPECT_FALSE(shown(menu(s).cupsInformationGuncel));
  EXPECT_EQ(cupsShown(s), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(cups(s).kupalarDizisi[4]->localPosition(), cups(s).cupsStartPositions[4]);
  EXPECT_TRUE(s.pressable("nextPageMode") && s.pressable("prevPageMode"))
      << "the arrows come back with the page";

  touchCup(s, 4);
  back(s, 0.1);
  touchCup(s, 6);
  s.run(1);
  EXPECT_TRUE(hub.panels.cupsExplanationOpenFlag);
  EXPECT_TRUE(shown(menu(s).cupsInformationGuncel)) << "the earlier close does not hide it";
  back(s);
  back(s);
  EXPECT_FALSE(hub.panels.cupsOpenFlag);
  EXPECT_FALSE(shown(menu(s).cupsPanelGuncel));
  EXPECT_TRUE(s.pressable("playerCupsMode"));
  back(s);
  EXPECT_TRUE(hub.panels.quitFlag);
}

// The first start's cup pays its reward once: the claim adds its gold, which the screen's own
// counter shows, and puts the cup back as Back does.
TEST(SoccerTrophies, AClaimPaysOnceAndPutsTheCupBack) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  s.store().setInt("currentGold_", 40);
  s.press("playerCupsMode");
  touchCup(s, 2);
  s.run(1);
  ASSERT_TRUE(s.pressable("claimRewardClick"));
  s.press("claimRewardClick");
  s.run(4);
  const int paid = cups(s).cupsGold[1];
  EXPECT_EQ(s.store().getInt("currentGold_"), 40 + paid);
  EXPECT_EQ(s.store().getInt("Cups_2isReclaimed"), 2);
  EXPECT_FALSE(hub.panels.cupsExplanationOpenFlag);
  EXPECT_FALSE(shown(menu(s).cupsInformationGuncel));
  EXPECT_TRUE(hub.panels.cupsOpenFlag);
  EXPECT_TRUE(shown(cups(s).unlocked[1]));
  const std::vector<std::string> texts = test::shownTexts(*s.play);
  EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(40 + paid)), texts.end());
  touchCup(s, 2);
  s.run(1);
  EXPECT_FALSE(s.pressable("claimRewardClick"));
  s.run(4);
  EXPECT_EQ(s.store().getInt("currentGold_"), 40 + paid);
}

// The gold panel opens over the cups screen and over the missions screen from their gold
// counters. Over the cups it hides the podium and the cups, which would show through it. Its OK
// button and Back both close it back to the screen it was opened over, with what it hid.
TEST(SoccerTrophies, TheGoldPanelLeadsBackToItsScreen) {
  struct Case {
    const char* screen;
    const char* goldButton;
    bool MainScript::Panels::*flag;
    bool MainScript::Panels::*screenFlag;
    bool byBack;
  };
  for (const Case& c :
       {Case{"playerCupsMode", "cupsInGoldPanelOpen", &MainScript::Panels::cupsGoldOpenFlag,
             &MainScript::Panels::cupsOpenFlag, false},
        Case{"playerCupsMode", "cupsInGoldPanelOpen", &MainScript::Panels::cupsGoldOpenFlag,
             &MainScript::Panels::cupsOpenFlag, true},
        Case{"playerMissionMode", "missionInGoldPanelOpen", &MainScript::Panels::missionGoldOpenFlag,
             &MainScript::Panels::missionOpenFlag, false},
        Case{"playerMissionMode", "missionInGoldPanelOpen", &MainScript::Panels::missionGoldOpenFlag,
             &MainScript::Panels::missionOpenFlag, true}}) {
    SCOPED_TRACE(std::string(c.goldButton) + (c.byBack ? ", closed by Back" : ", closed by OK"));
    SoccerPlay s;
    MainScript& hub = s.hub();
    const bool overCups = c.flag == &MainScript::Panels::cupsGoldOpenFlag;
    s.press(c.screen);
    s.press(c.goldButton);
    ASSERT_TRUE(hub.panels.inClickGoldOpenFlag && hub.panels.*c.flag);
    EXPECT_TRUE(shown(hub.objects.clickGoldPanel));
    if (overCups) {
      EXPECT_FALSE(shown(cups(s).Podium_Big));
      EXPECT_TRUE(cupsShown(s).empty());
    }
    EXPECT_FALSE(s.pressable(overCups ? "nextPageMode" : "MissionStart")) << "the panel covers its screen";
    c.byBack ? back(s) : s.press("inGoldPanelClose");
    EXPECT_FALSE(hub.panels.inClickGoldOpenFlag || hub.panels.*c.flag);
    EXPECT_FALSE(shown(hub.objects.clickGoldPanel));
    EXPECT_TRUE(hub.panels.*c.screenFlag);
    if (overCups) {
      EXPECT_TRUE(shown(cups(s).Podium_Big));
      EXPECT_EQ(cupsShown(s), (std::vector<int>{1, 2, 3}));
    }
    back(s);
    EXPECT_FALSE(hub.panels.*c.screenFlag) << "the next Back closes the screen";
  }
}

// A finger on the menu's level bar opens what the level is for; its OK and Back close it.
TEST(SoccerTrophies, TheLevelBarTellsWhatALevelIsFor) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  const auto at = [&](const std::string& call) {
    const nlohmann::json listed = ok(*s.play, {{"cmd", "buttons"}});
    for (const nlohmann::json& b : listed["buttons"])
      if (b["calls"].get<std::vector<std::string>>() == std::vector<std::string>{call})
        return std::pair<double, double>{b["x"], b["y"]};
    ADD_FAILURE() << call << " is not on show";
    return std::pair<double, double>{};
  };
  for (bool byBack : {false, true}) {
    SCOPED_TRACE(byBack ? "Back" : "OK");
    const auto [x, y] = at("clickLevelPanelOpen");
    ok(*s.play, {{"cmd", "touch"}, {"id", 0}, {"phase", "down"}, {"x", x}, {"y", y}});
    ok(*s.play, {{"cmd", "run"}, {"frames", 1}});
    ok(*s.play, {{"cmd", "touch"}, {"id", 0}, {"phase", "up"}, {"x", x}, {"y", y}});
    s.run(0.5);
    ASSERT_TRUE(hub.panels.clickLevelPanelFlag);
    EXPECT_TRUE(shown(hub.objects.clickLevelPanel));
    if (byBack)
      back(s, 0.5);
    else
      s.press("clickLevelPanelClose");
    EXPECT_FALSE(hub.panels.clickLevelPanelFlag);
    EXPECT_FALSE(hub.panels.quitFlag);
    EXPECT_FALSE(shown(hub.objects.clickLevelPanel));
  }
}

// Each panel of the menu and the cups that Back closes, alone on screen: Back lowers its flag and
// writes a debug line naming it. Where several are up, Back takes them in its order: the gold
// panels, the enlarged cup, the cups screen, the bags. The quit says so too.
TEST(SoccerTrophies, BackWritesTheFlagOfWhatItClosesInItsOrder) {
  using Flag = bool MainScript::Panels::*;
  struct Row {
    const char* name;
    Flag flag;
  };
  const std::vector<Row> rows{
      {"firstRegistertoMultiplayer", &MainScript::Panels::firstRegistertoMultiplayer},
      {"inClickGoldOpenFlag", &MainScript::Panels::inClickGoldOpenFlag},
      {"insufficientGoldFormOpenFlag", &MainScript::Panels::insufficientGoldFormOpenFlag},
      {"insufficientGoldOpenFlag", &MainScript::Panels::insufficientGoldOpenFlag},
      {"dailyRewardOpenFlag", &MainScript::Panels::dailyRewardOpenFlag},
      {"youcantrestartFlag", &MainScript::Panels::youcantrestartFlag},
      {"clickLevelPanelFlag", &MainScript::Panels::clickLevelPanelFlag},
      {"tournamentSureQuitFlag", &MainScript::Panels::tournamentSureQuitFlag},
      {"missionSureQuitFlag", &MainScript::Panels::missionSureQuitFlag},
      {"inNeedCompleteAmateur", &MainScript::Panels::inNeedCompleteAmateur},
      {"missionSkipOpenFlag", &MainScript::Panels::missionSkipOpenFlag},
      {"missionOpenFlag", &MainScript::Panels::missionOpenFlag},
      {"missionGoldOpenFlag", &MainScript::Panels::missionGoldOpenFlag},
      {"cupsGoldOpenFlag", &MainScript::Panels::cupsGoldOpenFlag},
      {"cupsExplanationOpenFlag", &MainScript::Panels::cupsExplanationOpenFlag},
      {"cupsOpenFlag", &MainScript::Panels::cupsOpenFlag},
      {"bagOpenFlag", &MainScript::Panels::bagOpenFlag},
      {"inNeedCompleteSenior", &MainScript::Panels::inNeedCompleteSenior},
      {"inFixtureOpenFlag", &MainScript::Panels::inFixtureOpenFlag},
      {"inSelectCountryOpenFlag", &MainScript::Panels::inSelectCountryOpenFlag},
      {"tournamentOpenFlag", &MainScript::Panels::tournamentOpenFlag},
  };
  const DebugLines debugLines;
  SoccerPlay s;
  MainScript& hub = s.hub();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    hub.panels.*r.flag = true;
    testing_support::LogCapture log;
    back(s);
    EXPECT_FALSE(hub.panels.*r.flag);
    EXPECT_NE(log.text().find(std::string("Back: ") + r.name), std::string::npos) << log.text();
    // The fixture's Back leads to the cup chooser: put it away for the next row.
    if (hub.panels.tournamentOpenFlag && r.flag != &MainScript::Panels::tournamentOpenFlag) back(s);
  }
  s.press("playerCupsMode");
  touchCup(s, 1);
  s.run(1);
  hub.panels.missionGoldOpenFlag = hub.panels.cupsGoldOpenFlag = hub.panels.bagOpenFlag = true;
  testing_support::LogCapture log;
  for (int k = 0; k < 5; ++k) back(s, 1);
  EXPECT_FALSE(hub.panels.bagOpenFlag);
  std::vector<std::size_t> at;
  for (const char* name :
       {"missionGoldOpenFlag", "cupsGoldOpenFlag", "cupsExplanationOpenFlag", "cupsOpenFlag", "bagOpenFlag"})
    at.push_back(log.text().find(std::string("Back: ") + name));
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << log.text();
  // On the menu with nothing open: the quit panel, then the quit.
  back(s);
  ASSERT_TRUE(hub.panels.quitFlag);
  back(s);
  EXPECT_NE(log.text().find("App quit"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace scenes
