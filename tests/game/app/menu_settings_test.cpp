// The settings panel's operations on a bare menu: the sound switch and its look, vibration, the
// bot strength with its level gate and its marks, the name rows, and Back.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

/// The settings panel's objects as the controller needs them: the panel with the sound sprite,
/// two vibration ticks, the eleven bot marks (0-2 inside their buttons) and the seven name rows.
void settingsScene(eng::Scene& s, MenuController& m) {
  eng::Object& panel = s.create("SettingsPanel");
  // The panel starts fully transparent, so an alpha near 1 in the Back test can come only from the
  // fade that opens it.
  panel.add<eng::Panel>().alpha = 0;
  m.gameSettings.settingsPanel = panel.ref();
  s.create("effectsToggleSprite", &panel).add<eng::Sprite>();
  // Both ticks share one name, so a test must reach them through hapticStatusTicks: a search by
  // name could not tell them apart.
  for (auto& tick : m.gameSettings.hapticStatusTicks) tick = s.create("Tick", &panel).ref();
  // Marks 0 to 2 hang under Button0 to Button2, whose sprites carry the tint; marks 3 to 10 sit
  // directly on the panel.
  for (std::size_t i = 0; i < m.gameSettings.botStatusTicks.size(); ++i) {
    eng::Object* parent = &panel;
    if (i < 3) {
      parent = &s.create(fmt::format("Button{}", i), &panel);
      parent->add<eng::Sprite>();
    }
    m.gameSettings.botStatusTicks[i] = s.create(fmt::format("Mark{}", i), parent).ref();
  }
  // The bot rows count from 2 but their store keys from 1: what is typed in Bot2_Username is
  // stored as localBotname_Player1, and Bot4_Username goes to localBotname_Player3.
  for (const char* name : {"Player1_Username", "Player2_Username", "Player3_Username", "Player4_Username",
                           "Bot2_Username", "Bot3_Username", "Bot4_Username"}) {
    eng::Object& row = s.create(name, &panel);
    // The input sits two levels below its row; the path "Bar/Input Area" used by the tests depends
    // on these two names.
    s.create("Input Area", &s.create("Bar", &row)).add<eng::TextInput>();
    m.gameSettings.nameRows.push_back(row.ref());
  }
  m.LevelLevelAmounth = s.create("LevelLevelAmounth").add<eng::Label>().object().getRef<eng::Label>();
}

// The scene is built anew for each test and started before its body runs. A value that a body
// writes to the store therefore comes after the start, and shows only once the test calls the
// matching check or open method.
class MenuSettings : public ::testing::Test {
 protected:
  BareMenu menu{settingsScene};
  void SetUp() override { menu.start(); }
  MenuController& m() { return menu.menu(); }
  eng::Store& store() { return menu.store(); }
  eng::Object& named(const std::string& name) { return *menu.scene().find(name); }
  bool shown(std::size_t mark) { return m().gameSettings.botStatusTicks[mark]->activeSelf(); }
  // Reads the text in the widget, not the store, so it tells what opening the panel has filled in.
  std::string field(const char* row) {
    return named(row).findChild("Bar/Input Area")->get<eng::TextInput>()->text;
  }
};

// In the store 0 means sound on, drawn at alpha 1 and scale 1; 1 means muted, where the sprite has
// faded out and grown to scale 2.
TEST_F(MenuSettings, TheSoundSwitchFlipsTheStoreAndItsLookAndAnyOddValueCountsAsMuted) {
  eng::Object& sprite = named("effectsToggleSprite");
  m().effectToggleFunction();
  // The look changes over time, so the half second lets it reach its end values before they are
  // compared.
  menu.run(0.5f);
  EXPECT_EQ(store().getInt("effectToggleStatus"), 1);
  EXPECT_NEAR(sprite.get<eng::Sprite>()->alpha, 0, 1e-4);
  EXPECT_NEAR(sprite.localScale().x, 2, 1e-4);
  m().effectToggleFunction();
  menu.run(0.5f);
  EXPECT_EQ(store().getInt("effectToggleStatus"), 0);
  EXPECT_NEAR(sprite.get<eng::Sprite>()->alpha, 1, 1e-4);
  EXPECT_NEAR(sprite.localScale().x, 1, 1e-4);

  // With 7 stored, the press turns the sound on and writes 0; a plain 1 - value would leave -6.
  // The store is read without a frame in between, because the call itself writes it.
  store().setInt("effectToggleStatus", 7);
  m().effectToggleFunction();
  EXPECT_EQ(store().getInt("effectToggleStatus"), 0);
}

// The stored value runs against intuition: 0 is vibration on and lights tick 0, 1 is off and
// lights tick 1.
TEST_F(MenuSettings, VibrationFollowsTheButtonsNamesAndItsTicksShowTheStoredValue) {
  const auto& ticks = m().gameSettings.hapticStatusTicks;
  // A fresh device starts with vibration off, and the start shows it.
  EXPECT_FALSE(ticks[0]->activeSelf());
  EXPECT_TRUE(ticks[1]->activeSelf());
  m().changeHapticModeStatus(&named("Button0"));  // no vibration button: nothing
  EXPECT_EQ(store().getInt("currentSelectedHaptic_Status"), 1);
  // A loose object with no component is enough here, since the choice is taken from the object's
  // name.
  eng::Object& on = menu.scene().create("onText");
  m().changeHapticModeStatus(&on);
  EXPECT_EQ(store().getInt("currentSelectedHaptic_Status"), 0);
  EXPECT_TRUE(ticks[0]->activeSelf());
  EXPECT_FALSE(ticks[1]->activeSelf());
  // Written past the controller, so the ticks still show the earlier "on" when the check meets the
  // 4.
  store().setInt("currentSelectedHaptic_Status", 4);
  m().checkHapticModeStatus();  // a value of neither kind changes nothing
  EXPECT_TRUE(ticks[0]->activeSelf());
}

// Marks 0 to 8 form three groups of three, and strength s lights s, s + 3 and s + 6: strength 1
// shows marks 1, 4 and 7. Marks 9 and 10 follow another rule, tested further down.
TEST_F(MenuSettings, EachBotStrengthShowsItsMarksAndTintsItsButton) {
  struct Case {
    int strength;
    std::array<bool, 9> marks;
  };
  const Case cases[] = {
      {0, {true, false, false, true, false, false, true, false, false}},
      {1, {false, true, false, false, true, false, false, true, false}},
      {2, {false, false, true, false, false, true, false, false, true}},
  };
  for (const Case& c : cases) {
    store().setInt("currentSelectedBots_Status", c.strength);
    m().checkBotModeStatus();
    for (std::size_t i = 0; i < c.marks.size(); ++i)
      EXPECT_EQ(shown(i), c.marks[i]) << c.strength << " " << i;
    for (int b = 0; b < 3; ++b) {
      const glm::vec4 colour = named(fmt::format("Button{}", b)).get<eng::Sprite>()->colour;
      // Pure white means not chosen, so exactly the button whose number equals the strength must
      // have some other colour.
      EXPECT_EQ(colour == glm::vec4(1), b != c.strength) << c.strength << " " << b;
    }
  }
  store().setInt("currentSelectedBots_Status", 3);
  m().checkBotModeStatus();  // out of range: the marks of hard stay
  EXPECT_TRUE(shown(8));
}

TEST_F(MenuSettings, HardBotsWaitForLevelEightAndTheRefusalSaysWhichLevel) {
  eng::Object& hard = menu.scene().create("hardText");
  // The start leaves strength 1, so 0 is set first: after the refusal, a 0 shows that neither the
  // default nor hard (2) was written.
  store().setInt("currentSelectedBots_Status", 0);
  m().checkBotModeStatus();
  store().setInt("sonLevelDegeri", 7);
  m().changeBotModeStatus(&hard);
  EXPECT_EQ(store().getInt("currentSelectedBots_Status"), 0);
  EXPECT_TRUE(m().flags.inInsuffLevelOpenFlag);  // the level-too-low panel
  // Closed here so that the flag checked after the second press speaks for that press alone.
  m().inInsuffLevelPanelClose();
  EXPECT_EQ(m().LevelLevelAmounth->text(), "LEVEL 8");
  EXPECT_TRUE(shown(0));

  store().setInt("sonLevelDegeri", 8);
  m().changeBotModeStatus(&hard);
  EXPECT_EQ(store().getInt("currentSelectedBots_Status"), 2);
  EXPECT_FALSE(m().flags.inInsuffLevelOpenFlag);
  // No check method is called after the press: changing the strength redraws the marks by itself.
  EXPECT_TRUE(shown(2));
  m().changeBotModeStatus(&menu.scene().create("normalText"));
  EXPECT_EQ(store().getInt("currentSelectedBots_Status"), 1);
  m().changeBotModeStatus(&menu.scene().create("mediumText"));
  EXPECT_EQ(store().getInt("currentSelectedBots_Status"), 1);
}

TEST_F(MenuSettings, TheWardrobesBotButtonsShowForOnePersonOutsideATournament) {
  struct Case {
    int people, tournament;
    bool shown;
  };
  for (const Case& c : {Case{1, 0, true}, Case{2, 0, false}, Case{4, 0, false}, Case{1, 1, false}}) {
    // The count is set on the controller directly; the stored playerCount is left alone and no new
    // start reads it back.
    m().playerCount = c.people;
    store().setInt("tournamentMode", c.tournament);
    m().checkBotModeStatus_2();
    EXPECT_EQ(shown(9), c.shown) << c.people << " " << c.tournament;
    EXPECT_EQ(shown(10), c.shown) << c.people << " " << c.tournament;
  }
}

TEST_F(MenuSettings, EachNameRowStoresItsTypedTextAsItIsAndOpeningShowsTheStoredNames) {
  // Opening fills the fields from the store, which at this point holds the names written by the
  // first start.
  m().SettingsMenuIn();
  EXPECT_EQ(field("Player3_Username"), "Player-3");
  EXPECT_EQ(field("Bot2_Username"), "Alex");

  struct Case {
    const char* row;
    const char* key;
    const char* typed;
  };
  // Any script, brackets that look like colour markup, and nothing at all are stored as typed.
  for (const Case& c : {Case{"Player1_Username", "localUsername_Player1", "Zoë"},
                        Case{"Player4_Username", "localUsername_Player4", "[ff0000]Red[-]"},
                        Case{"Bot2_Username", "localBotname_Player1", "Робот"},
                        Case{"Bot4_Username", "localBotname_Player3", "机器人"},
                        Case{"Player2_Username", "localUsername_Player2", ""}}) {
    eng::Object& row = named(c.row);
    row.findChild("Bar/Input Area")->get<eng::TextInput>()->text = c.typed;
    // The method gets the row, not the input, and has to find the typed text below it. An empty
    // field is stored as an empty string, not replaced by the default name.
    m().saveLocalUsername(&row);
    EXPECT_EQ(store().getString(c.key), c.typed) << c.row;
  }
  // The name follows the pattern of the player rows but belongs to none of the seven, so no key
  // may be made up from it.
  eng::Object& stranger = menu.scene().create("Player5_Username");
  m().saveLocalUsername(&stranger);
  EXPECT_FALSE(store().has("localUsername_Player5"));

  store().setString("localUsername_Player3", "Noor");
  // A stored name that no field could have typed (an edited save) is shown as far as the field goes.
  store().setString("localUsername_Player1", std::string(10'000, 'W'));
  // The length is given because the text holds a zero byte, at which a plain literal would end. In
  // UTF-8 the direction mark takes 3 bytes, "Ro" 2, the zero 1 and "bot" 3, together 9. The field
  // shows "Robot", without the mark and the zero.
  store().setString("localBotname_Player2", std::string("\u202ERo\0bot", 9));
  m().SettingsMenuIn();
  EXPECT_EQ(field("Player3_Username"), "Noor");
  const auto& wide = *named("Player1_Username").findChild("Bar/Input Area")->get<eng::TextInput>();
  // The expected length comes from the widget itself, so the check still fits if the field's limit
  // changes.
  EXPECT_EQ(wide.text, std::string(wide.maxLength, 'W'));
  EXPECT_EQ(field("Bot3_Username"), "Robot");
}

TEST_F(MenuSettings, OnePersonRedrawsTheBotNamesAndATypedBotNameLastsUntilThen) {
  // With a single name in the list, the draw for the first bot can give nothing but "Mia".
  m().settings.nameList_1 = {"Mia"};
  store().setString("localBotname_Player1", "Typed");
  // Two people leave the typed bot name alone; the choice of one person below draws again and
  // overwrites it.
  m().SelectPlayerCount("2");
  EXPECT_EQ(store().getString("localBotname_Player1"), "Typed");
  m().SelectPlayerCount("1");
  EXPECT_EQ(store().getString("localBotname_Player1"), "Mia");
  EXPECT_EQ(store().getString("localBotname_Player2"), "Angel");
}

TEST_F(MenuSettings, BackClosesTheSettingsBeforeAnyLaterPanel) {
  m().SettingsMenuIn();
  menu.run(0.2f);
  EXPECT_TRUE(m().flags.gameSettingsOpenFlag);
  EXPECT_NEAR(named("SettingsPanel").get<eng::Panel>()->alpha, 1, 1e-4);
  // Raised by hand to stand for a second open panel: one Back must lower the settings flag and
  // leave this one up.
  m().flags.playerCountPanelOpenFlag = true;
  menu.play->handle({{"cmd", "key"}, {"name", "Back"}});
  EXPECT_FALSE(m().flags.gameSettingsOpenFlag);
  EXPECT_TRUE(m().flags.playerCountPanelOpenFlag);
  // The flag falls with the key, but the object is switched off only after its fade, so time has
  // to pass before activeSelf is read.
  menu.run(0.5f);
  EXPECT_FALSE(m().gameSettings.settingsPanel->activeSelf());
  // Back was used up by the settings panel and did not go on to quit the game.
  EXPECT_FALSE(menu.play->handle({{"cmd", "state"}})["quit"].get<bool>());
}

}  // namespace
}  // namespace game
