// The older soccer game's menu road: the mode buttons, the jersey screen, the match settings and
// the match they lead to; Back along the road and the set-up's keys it drops; jerseys that are
// locked or bought; the settings switches, applied and kept; panels opened again while they fade;
// the developer keys; and the level bar and cups served by the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "customization/jersey_panel.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "match/level.h"
#include "match/progress/achievements.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes {
namespace {

using game::MainScript;
using game::customization::Customization;
using test::ok;

Customization& jerseys(SoccerPlay& s) { return *s.hub().object().get<Customization>(); }

/// The jersey texture that a footballer's shirt shows.
eng::TexturePtr shirtOf(SoccerPlay& s, const char* footballer) {
  eng::Object* shirt = game::customization::jerseyWearer(s.scene().find(footballer));
  return shirt ? shirt->get<eng::MeshRenderer>()->material.texture : nullptr;
}

bool pressable(SoccerPlay& s, const std::string& call) { return test::pressable(*s.play).contains(call); }

// Each mode button opens the jersey screen with its ready button, the ready button the match
// settings, and their start button the match of that mode; the pause menu leads back to the
// mode buttons.
TEST(SoccerMenu, TheRoadLeadsToAMatchOfEachMode) {
  struct Road {
    const char* modeButton;
    const char* readyButton;
    int customizePanel;
    bool onePerson, computer;
    int controlPanel;  // with the stored one-button control
  };
  for (const Road& r : {Road{"onePlayerStart", "_1playerStartButton", 0, true, true, 0},
                        Road{"twoPlayerStart", "_2playersStartButton", 2, false, false, 1},
                        Road{"cpuvscpuPlayerStart", "_2playersStartButton", 2, false, true, 9}}) {
    SCOPED_TRACE(r.modeButton);
    SoccerPlay s;
    s.press(r.modeButton);
    MainScript& hub = s.hub();
    EXPECT_TRUE(hub.panels.redCostimizeEnable && hub.blueCostimizeEnable);
    EXPECT_EQ(s.store().getInt("sira_customizePanel"), r.customizePanel);
    EXPECT_FALSE(pressable(s, "onePlayerStart"));  // the screen covers the menu
    ok(*s.play, {{"cmd", "press"}, {"name", r.readyButton}});
    s.run(0.5);
    EXPECT_TRUE(hub.panels.matchSettingsEnable);
    EXPECT_FALSE(hub.panels.redCostimizeEnable || hub.blueCostimizeEnable);
    EXPECT_FALSE(jerseys(s).customizeMainPanelObj->activeSelf());
    s.press("StartAfterMatchSettings");
    EXPECT_EQ(hub.mode._1player, r.onePerson);
    EXPECT_EQ(hub.mode._2players, !r.onePerson && !r.computer);
    EXPECT_EQ(hub.mode._cpuvscpumode, !r.onePerson && r.computer);
    EXPECT_EQ(hub.mode.cpuMode, r.computer);
    EXPECT_TRUE(hub.objects.controlButtons[std::size_t(r.controlPanel)]->activeSelf());
    EXPECT_FALSE(s.scene().find("MatchSettingsPanel"));
    EXPECT_TRUE(hub.flow.blueAttacking);
    s.run(2);
    s.press("stopFunction");
    s.press("returnMenuinGame");
    EXPECT_TRUE(pressable(s, "onePlayerStart"));
    EXPECT_FALSE(hub.mode._1player || hub.mode._2players || hub.mode._cpuvscpumode);
  }
}

// A readied cup match numbers itself for the fixture and is never endless: the start switches
// endless off as the settings panel would, stored switch and all. A plain match keeps it.
TEST(SoccerMenu, ACupMatchStartsWithEndlessOff) {
  struct Case {
    int tournament, first, second;
    int status;  // tournamentMatchStatus afterwards, from 7
    bool endless;
  };
  for (const Case& c :
       {Case{1, 1, 0, 1, false}, Case{1, 0, 1, 2, false}, Case{1, 1, 1, 7, false}, Case{0, 0, 0, 7, true}}) {
    SoccerPlay s;
    s.store().setInt("tournamentMatchStatus", 7);
    s.hub().endlessToggleFunction();  // on, as the settings panel's switch does
    s.press("onePlayerStart");
    s.store().setInt("isThisTournamentMatch", c.tournament);
    s.store().setInt("turnuvaReadymatch1Start", c.first);
    s.store().setInt("turnuvaReadymatch2Start", c.second);
    s.press("readyToGoMatchSettingsScreen");
    s.press("StartAfterMatchSettings");
    EXPECT_EQ(s.store().getInt("tournamentMatchStatus"), c.status) << c.first << c.second;
    EXPECT_EQ(s.hub().mode.endlessMode, c.endless);
    EXPECT_EQ(s.store().getInt("endlessToggleStatus"), c.endless ? 1 : 0);
    EXPECT_EQ(s.hub().score.goalThreshold, c.endless ? 500 : 5);
    EXPECT_FALSE(s.hub().objects.settingsPanel->activeSelf());
  }
}

// Back steps back one screen at a time: from the match settings to the jersey screen (which then
// lets Back go on), from there to the menu, and there to the quit panel. Leaving for the menu
// drops the computer set-up and any readied cup or mission match; the way to the match settings
// keeps them. The match settings' back button does what Back does.
TEST(SoccerMenu, BackStepsBackAlongTheRoad) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  const char* readied[] = {"isThisMissionMode", "isThisTournamentMatch", "turnuvaReadymatch1Start",
                           "turnuvaReadymatch2Start"};
  for (const char* key : readied) s.store().setInt(key, 1);
  s.press("cpuvscpuPlayerStart");
  s.press("readyToGoMatchSettingsScreen");
  test::back(*s.play, 0.5);
  EXPECT_FALSE(hub.panels.matchSettingsEnable);
  EXPECT_TRUE(hub.panels.redCostimizeEnable);
  EXPECT_TRUE(pressable(s, "readyToGoMatchSettingsScreen"));
  EXPECT_TRUE(hub.mode._cpuvscpumode);
  for (const char* key : readied) EXPECT_EQ(s.store().getInt(key), 1) << key;
  ok(*s.play, {{"cmd", "run"}, {"seconds", 1.5}});  // the ready button's one-press guard
  s.press("readyToGoMatchSettingsScreen");
  s.press("backButtonforMatchStartPanel");
  EXPECT_FALSE(hub.panels.matchSettingsEnable);
  EXPECT_TRUE(hub.panels.redCostimizeEnable);
  test::back(*s.play, 0.5);
  EXPECT_FALSE(hub.panels.redCostimizeEnable);
  EXPECT_FALSE(hub.mode._cpuvscpumode);
  for (const char* key : readied) EXPECT_EQ(s.store().getInt(key), 0) << key;
  EXPECT_TRUE(pressable(s, "twoPlayerStart"));
  test::back(*s.play, 0.5);
  EXPECT_TRUE(hub.panels.quitFlag);
}

// A locked jersey browsed last is never worn: the two-person ready button stays on it, and the
// commit puts back the jersey worn before. A bought one is worn in the match, each footballer
// in its own slot's jersey from its side's list.
TEST(SoccerMenu, FootballersWearWhatWasBoughtAndNeverWhatIsLocked) {
  SoccerPlay s;
  Customization& cust = jerseys(s);
  s.store().setInt("currentGold_", 100);
  s.press("twoPlayerStart");
  s.press("bluepivot");
  s.press("bluepivotRight");
  s.press("BuyFormbluepivot");  // jersey 1 for 40 gold: now open to every slot
  EXPECT_EQ(s.store().getInt("currentGold_"), 60);
  EXPECT_EQ(s.scene().find("goldLabel")->get<eng::Label>()->text(), "60");  // the menu's counter
  s.press("redpivot");
  s.press("redpivotRight");  // jersey 1 for red's forward too
  s.press("blueguard");
  s.press("blueguardRight");
  s.press("blueguardRight");  // jersey 2, locked, browsed last
  EXPECT_TRUE(pressable(s, "readyToGoMatchSettingsScreen"));
  s.press("readyToGoMatchSettingsScreen");
  EXPECT_EQ(s.store().getInt("sira_bluepivot"), 1);
  EXPECT_EQ(s.store().getInt("sira_redpivot"), 1);  // bought for blue, open to red too
  EXPECT_EQ(s.store().getInt("sira_blueguard"), 0);
  EXPECT_EQ(s.store().getInt("currentGold_"), 60);
  s.press("StartAfterMatchSettings");
  EXPECT_EQ(shirtOf(s, "BluePlayer2"), cust.formalar[0][1]);
  EXPECT_EQ(shirtOf(s, "BluePlayer1"), cust.formalar[0][0]);  // blue's own jersey 0
  EXPECT_EQ(shirtOf(s, "RedPlayer2"), cust.formalar[1][1]);
  EXPECT_EQ(shirtOf(s, "RedPlayer1"), cust.Red_forma1);
  EXPECT_NE(cust.formalar[0][0], cust.Red_forma1);
}

// Too little gold for a jersey is a message over the jersey screen, its figures parked behind
// it; Back closes the message first and the screen next.
TEST(SoccerMenu, NotEnoughGoldIsAMessageThatBackClosesFirst) {
  SoccerPlay s;
  s.store().setInt("currentGold_", 10);
  s.press("onePlayerStart");
  s.press("bluepivotRight");
  s.press("BuyFormbluepivot");
  MainScript& hub = s.hub();
  EXPECT_TRUE(hub.panels.insufficientGoldFormOpenFlag);
  eng::Object& figure = *jerseys(s).slots[0].group;
  EXPECT_EQ(figure.position(), glm::vec3(1000));
  test::back(*s.play, 0.5);
  EXPECT_FALSE(hub.panels.insufficientGoldFormOpenFlag);
  EXPECT_FALSE(hub.objects.insuffGoldinFormPanel->activeSelf());
  EXPECT_EQ(figure.position(), jerseys(s).startDummyPositions[0]);
  EXPECT_TRUE(hub.panels.redCostimizeEnable);
  test::back(*s.play, 0.5);
  EXPECT_FALSE(hub.panels.redCostimizeEnable);
  EXPECT_EQ(s.store().getInt("currentGold_"), 10);
}

/// Whether the component of type T on `object` is enabled.
template <class T>
bool enabledOn(SoccerPlay& s, const char* object) {
  return s.scene().find(object)->get<T>()->enabled();
}

// The five switches of the settings panel apply at once and are kept: the next start of the
// scene reads them back into the sources, the hub and the switches' looks. Back closes the panel.
TEST(SoccerMenu, TheSettingsSwitchesApplyAndAreKept) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("soccer-settings-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  playtest::Options o = SoccerPlay::options();
  o.store = file;
  {
    SoccerPlay s(o);
    MainScript& hub = s.hub();
    // The first start: one button, replays off, sound on, five goals.
    EXPECT_TRUE(hub.mode.oneButtonMode);
    EXPECT_FALSE(hub.mode.replayMode || hub.mode.endlessMode);
    EXPECT_EQ(hub.score.goalThreshold, 5);
    s.press("settingsMenuIn");
    for (const char* toggle : {"musicToggleFunction", "effectToggleFunction", "replaysToggleFunction",
                               "twoButtonsToggleFunction", "endlessToggleFunction"})
      s.press(toggle);
    EXPECT_FALSE(enabledOn<eng::AudioSource>(s, "musicSource"));
    EXPECT_FALSE(enabledOn<eng::AudioSource>(s, "effectSource"));
    EXPECT_FALSE(enabledOn<eng::AudioSource>(s, "effectSourceBall"));
    EXPECT_TRUE(hub.mode.replayMode);
    EXPECT_FALSE(hub.mode.oneButtonMode);
    EXPECT_EQ(hub.score.goalThreshold, 500);
    test::back(*s.play, 0.5);
    EXPECT_FALSE(hub.panels.settingsOpenFlag);
    EXPECT_FALSE(hub.objects.settingsPanel->activeSelf());
  }
  SoccerPlay s(o);
  MainScript& hub = s.hub();
  EXPECT_FALSE(enabledOn<eng::AudioSource>(s, "musicSource"));
  EXPECT_FALSE(enabledOn<eng::AudioSource>(s, "effectSource"));
  EXPECT_TRUE(hub.mode.replayMode && hub.mode.endlessMode);
  EXPECT_FALSE(hub.mode.oneButtonMode);
  EXPECT_EQ(hub.score.goalThreshold, 500);
  s.press("settingsMenuIn");
  EXPECT_EQ(s.scene().find("musicToggleSprite")->localScale(), glm::vec3(2));
  EXPECT_EQ(s.scene().find("twoButtonsToggleSprite")->localScale(), glm::vec3(1));
  s.press("settingsMenuOut");
  s.start("onePlayerStart");
  EXPECT_TRUE(hub.objects.controlButtons[2]->activeSelf());  // one person, two buttons
  s.play.reset();
  std::filesystem::remove(file);
}

// A panel opened again while its close still fades stays open: the deactivation asked for by
// the close lapses. Both the hub's panels (0.3 s) and the menu's screens (0.1 s).
TEST(SoccerMenu, APanelOpenedAgainStaysOpen) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  hub.settingsMenuIn();
  hub.settingsMenuOut();
  hub.settingsMenuIn();
  s.run(0.6);
  EXPECT_TRUE(hub.objects.settingsPanel->activeSelf());
  EXPECT_TRUE(pressable(s, "musicToggleFunction"));
  s.press("settingsMenuOut");

  s.press("onePlayerStart");
  s.press("readyToGoMatchSettingsScreen");
  game::MainMenuScript& menu = *hub.mms;
  hub.backButtonforMatchStartPanel();  // the jersey screen again, the settings fading out
  menu.matchSettingsIn();
  s.run(0.5);
  EXPECT_TRUE(menu.MatchSettingsPanel->activeSelf());
  EXPECT_TRUE(pressable(s, "StartAfterMatchSettings"));
}

// The developer keys act only under --dev-keys, and never while a text field has the focus.
TEST(SoccerMenu, DeveloperKeysNeedTheFlagAndNoTyping) {
  struct Case {
    bool devKeys, typing;
    int added;
  };
  for (const Case& c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
    playtest::Options o = SoccerPlay::options();
    o.devKeys = c.devKeys;
    SoccerPlay s(o);
    if (c.typing) {
      eng::Object& field = s.scene().create("nickname", s.scene().find("UI Root"));
      field.add<eng::TextInput>().focus();
    }
    // As a keyboard sends it: the playtest's own key command refuses both cases.
    eng::Input& input = s.play->engine().input();
    input.keyEvent("T", true);
    ok(*s.play, {{"cmd", "run"}, {"frames", 1}});
    input.keyEvent("T", false);
    ok(*s.play, {{"cmd", "run"}, {"frames", 1}});
    EXPECT_EQ(s.store().getInt("redTeamTotalScore"), c.added) << c.devKeys << c.typing;
  }
}

// The level bar and the cups of this scene ask the hub, as the menu's ask the menu's controller:
// XP that makes a level pays the level-up's gold here, and the game speed stays the scene's.
TEST(SoccerMenu, TheHubServesTheLevelBarAndTheCups) {
  SoccerPlay s;
  MainScript& hub = s.hub();
  EXPECT_EQ(hub.l->menuController.get(), &hub.object());
  EXPECT_EQ(hub.achievements->host(), &hub);
  const int level = s.store().getInt("sonLevelDegeri"), gold = s.store().getInt("currentGold_");
  hub.XpVer(1.0f, {}, 1);
  s.run(12);
  EXPECT_EQ(s.store().getInt("sonLevelDegeri"), level + 1);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold + game::Level::levelUpGold(level));
  EXPECT_FLOAT_EQ(s.scene().clock().timeScale, hub._timeScale);
}

}  // namespace
}  // namespace scenes
