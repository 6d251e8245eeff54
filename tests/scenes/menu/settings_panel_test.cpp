// The settings panel as a person meets it: the gear on the home screen, the switches, a typed
// name, the language list, and Back.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::ok;

void press(playtest::Playtest& p, json command) {
  command["cmd"] = "press";
  ok(p, command);
  ok(p, {{"cmd", "run"}, {"seconds", 0.5}});
}

json stored(playtest::Playtest& p, const char* key) { return ok(p, {{"cmd", "get"}, {"key", key}})["value"]; }

bool shows(playtest::Playtest& p, const std::string& text) {
  const json all = ok(p, {{"cmd", "labels"}});
  return std::ranges::any_of(all["labels"], [&](const json& l) { return l["text"] == text; });
}

bool pressable(playtest::Playtest& p, const std::string& calls) {
  const json all = ok(p, {{"cmd", "buttons"}});
  return std::ranges::any_of(all["buttons"], [&](const json& b) {
    return std::ranges::find(b["calls"], json(calls)) != b["calls"].end();
  });
}

TEST(SettingsPanel, TheGearOpensItsSwitchesNamesAndLanguagesAndBackClosesIt) {
  playtest::Playtest play(playtest::Options{});
  scenes::test::pastFirstStart(play);
  EXPECT_FALSE(pressable(play, "changeBotModeStatus")) << "the hidden panel takes no touch";
  press(play, {{"calls", "SettingsMenuIn"}});

  press(play, {{"calls", "changeHapticModeStatus"}, {"argument", "onText"}});
  EXPECT_EQ(stored(play, "currentSelectedHaptic_Status"), 0);
  press(play, {{"calls", "effectToggleFunction"}});
  EXPECT_EQ(stored(play, "effectToggleStatus"), 1);
  press(play, {{"calls", "changeBotModeStatus"}, {"argument", "easyText"}});
  EXPECT_EQ(stored(play, "currentSelectedBots_Status"), 0);
  press(play, {{"calls", "changeBotModeStatus"}, {"argument", "hardText"}});  // a new player's level
  EXPECT_EQ(stored(play, "currentSelectedBots_Status"), 0);
  // The refusal says which level it takes; Back closes it and then the level details behind it.
  EXPECT_TRUE(shows(play, "LEVEL 8"));
  for (int i = 0; i < 2; ++i) {
    ok(play, {{"cmd", "key"}, {"name", "Back"}});
    ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
  }
  EXPECT_TRUE(pressable(play, "changeBotModeStatus")) << "the settings panel is on top again";

  // A typed name is kept as typed, brackets and all, and shown so.
  press(play, {{"name", "Player2_Username/Bar/Input Area"}});
  for (int i = 0; i < 8; ++i) ok(play, {{"cmd", "key"}, {"name", "Backspace"}});
  ok(play, {{"cmd", "type"}, {"text", "[ff0000]Zoë"}});
  ok(play, {{"cmd", "key"}, {"name", "Enter"}});
  EXPECT_EQ(stored(play, "localUsername_Player2"), "[ff0000]Zoë");

  press(play, {{"name", "LanguageList"}});
  press(play, {{"name", "LanguageList"}, {"item", 2}});
  EXPECT_EQ(stored(play, "selectedLanguage"), "de");
  EXPECT_TRUE(shows(play, "Einstellungen"));

  ok(play, {{"cmd", "key"}, {"name", "Back"}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  EXPECT_FALSE(pressable(play, "changeBotModeStatus"));
  EXPECT_TRUE(pressable(play, "homeMenu_234PlayersGo"));
  EXPECT_FALSE(ok(play, {{"cmd", "state"}})["quit"].get<bool>());

  // The next menu keeps the language and shows the stored switches again.
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  press(play, {{"calls", "SettingsMenuIn"}});
  EXPECT_TRUE(shows(play, "Einstellungen"));
  const json fields = ok(play, {{"cmd", "buttons"}})["buttons"];
  EXPECT_TRUE(std::ranges::any_of(fields, [](const json& b) { return b["label"] == "[ff0000]Zoë"; }))
      << "the field shows the stored name";
}

}  // namespace
