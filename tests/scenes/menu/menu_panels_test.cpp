// The menu's first-start, offer, gold and level panels as a person meets them, through the
// playtest: the whole road from an empty save into a match and back, Back at each panel, rewards
// flying in, and stored values of the wrong kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/menu_controller.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::back;
using scenes::test::get;
using scenes::test::ok;
using scenes::test::pastFirstStart;
using scenes::test::press;
using scenes::test::pressable;

bool shows(playtest::Playtest& p, const std::string& text) {
  return std::ranges::count(scenes::test::shownTexts(p), text) > 0;
}

void run(playtest::Playtest& p, double seconds) { ok(p, {{"cmd", "run"}, {"seconds", seconds}}); }

int count(const json& list, const std::string& item) {
  return static_cast<int>(std::ranges::count(list, json(item)));
}

void passFirstStartByTaps(playtest::Playtest& play) {
  press(play, {{"calls", "inFirstLanguageClose"}});
  for (const char* pick : {"monthIncrease", "dayIncrease", "yearIncrease"}) press(play, {{"calls", pick}});
  press(play, {{"calls", "selectAgeSetClose"}});
  press(play, {{"name", "privacyPolicyCheckbox"}});
  press(play, {{"calls", "setPrivacyPolicyPanelClose"}});
}

TEST(MenuRoad, AnEmptySaveByTapsAloneIntoAMatchAndBackAndAllOfItOutlastsARestart) {
  test::TempFolder folder;
  playtest::Options options;
  options.store = folder / "save.db";
  {
    playtest::Playtest play(options);
    // The first start asks for the language, then the birth date, then the consent.
    EXPECT_FALSE(pressable(play).contains("homeMenu_234PlayersGo"));
    passFirstStartByTaps(play);
    EXPECT_EQ(get(play, "readyToPlayFull"), 1);
    EXPECT_EQ(get(play, "playerBirthYear"), "1960");

    press(play, {{"calls", "homeMenu_234PlayersGo"}});
    press(play, {{"calls", "selectGame"}, {"name", "64"}});
    press(play, {{"calls", "SelectPlayerCount"}, {"argument", "1"}});
    press(play, {{"calls", "bluepivotRight"}});
    press(play, {{"calls", "BuyFormbluepivot"}});  // hat 1 for the first start's 50 gold
    EXPECT_EQ(get(play, "currentGold_"), 0);
    press(play, {{"calls", "startGameFULL3"}});
    ASSERT_EQ(ok(play, {{"cmd", "state"}})["scene"], "_234Players_Map_10_KnockOut");
    // The bots brawl; the time runs out after a minute at the latest.
    for (int s = 0; s < 90 && !pressable(play).contains("ReturnMenuFunction"); s += 5) run(play, 5);
    press(play, {{"calls", "ReturnMenuFunction"}});
    const json state = ok(play, {{"cmd", "state"}});
    ASSERT_EQ(state["scene"], "menu");
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    // 25 gold and 0.05 of a level: the counters show them. Two matches counted: rate-us asks.
    EXPECT_EQ(get(play, "currentGold_"), 25);
    EXPECT_TRUE(shows(play, "25"));
    EXPECT_TRUE(shows(play, "30/100"));
    EXPECT_TRUE(shows(play, "1"));
    press(play, {{"calls", "rateUsPanelOutLater"}});
    EXPECT_TRUE(pressable(play).contains("homeMenu_234PlayersGo"));
  }
  playtest::Playtest again(options);
  run(again, 1);
  // A new run opens the daily reward by itself: its first day is due. It is put away first.
  press(again, {{"calls", "closeWindow"}});
  EXPECT_TRUE(pressable(again).contains("homeMenu_234PlayersGo"));  // no first start, no rate-us
  EXPECT_TRUE(shows(again, "25"));
  EXPECT_TRUE(shows(again, "30/100"));
  EXPECT_EQ(get(again, "rateUs_CallCounter"), 2);
  EXPECT_EQ(get(again, "sira2_bluepivot"), 1);
  press(again, {{"calls", "homeMenu_234PlayersGo"}});
  press(again, {{"calls", "selectGame"}, {"name", "64"}});
  press(again, {{"calls", "SelectPlayerCount"}, {"argument", "1"}});
  press(again, {{"calls", "startGameFULL3"}});
  EXPECT_TRUE(ok(again, {{"cmd", "object"}, {"name", "Rokav_Player_Blue/Head/Hat_1(Clone)"}})["active"]);
}

TEST(MenuPanels, BackClosesTheTopPanelAndLeavesAScreenToPressOn) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  struct Case {
    const char* open;   // the button that opens it
    const char* close;  // the panel's own close, pressable while it is open
  };
  const Case cases[] = {
      {"inGoldPanelOpen", "inGoldPanelClose"},
      {"inXpPanelOpen", "inXpPanelClose"},
      {"levelExpandedPanelOpen", "levelExpandedPanelClose"},
      {"removeAdsPanelIn", "buyNoAds"},
      {"infoAboutGamePanelOpen", "infoAboutGamePanelClose"},
  };
  for (const Case& c : cases) {
    press(play, {{"calls", c.open}});
    EXPECT_TRUE(pressable(play).contains(c.close)) << c.open;
    EXPECT_FALSE(pressable(play).contains("homeMenu_234PlayersGo")) << c.open;  // it covers home
    back(play);
    EXPECT_FALSE(pressable(play).contains(c.close)) << c.open;
    EXPECT_TRUE(pressable(play).contains("homeMenu_234PlayersGo")) << c.open;
    EXPECT_EQ(ok(play, {{"cmd", "state"}})["quit"], false);
  }
  EXPECT_FALSE(shows(play, "3"));  // no Back reached the quit countdown

  // A hat too dear opens the gold panel over the hats: Back closes the gold panel, then the hats.
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "selectGame"}, {"name", "64"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  ok(play, {{"cmd", "set"}, {"key", "currentGold_"}, {"value", 10}});
  press(play, {{"calls", "bluepivotRight"}});
  press(play, {{"calls", "BuyFormbluepivot"}});
  EXPECT_TRUE(pressable(play).contains("inGoldPanelClose"));
  back(play);
  EXPECT_FALSE(pressable(play).contains("inGoldPanelClose"));
  EXPECT_TRUE(pressable(play).contains("BuyFormbluepivot"));
  back(play);
  EXPECT_FALSE(pressable(play).contains("BuyFormbluepivot"));

  // Too low a level for the games for many: Back closes the refusal and shows the level details,
  // and a second Back closes those.
  back(play);
  back(play);
  ok(play, {{"cmd", "set"}, {"key", "sonLevelDegeri"}, {"value", 0}});
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  EXPECT_TRUE(shows(play, "LEVEL 1"));
  back(play);
  EXPECT_TRUE(pressable(play).contains("levelExpandedPanelClose"));
  back(play);
  EXPECT_TRUE(pressable(play).contains("homeMenu_234PlayersGo"));

  // Rate-us asks at a start after an even number of matches; Back means "later".
  ok(play, {{"cmd", "set"}, {"key", "playedGameCount"}, {"value", 2}});
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  EXPECT_TRUE(pressable(play).contains("rateUsPanelRate"));
  back(play);
  EXPECT_FALSE(pressable(play).contains("rateUsPanelRate"));
  EXPECT_EQ(get(play, "rateUs_Call"), 2);
}

void buttonsUnder(const eng::Object& object, std::vector<const eng::Button*>& out) {
  if (const auto* b = object.get<eng::Button>()) out.push_back(b);
  for (const auto& child : object.children()) buttonsUnder(*child, out);
}

// A card's buttons stand inside its rim, each whole; only a round close button sits on a corner.
TEST(MenuPanels, TheAskingPanelsButtonsStandInsideTheirCardsRim) {
  playtest::Playtest play(playtest::Options{});
  const eng::Object* canvas = play.engine().scene().find("2D UI");
  ASSERT_NE(canvas, nullptr);
  constexpr float kRim = 12;  // the panel picture's rim, in canvas units
  for (const char* panel : {"rateUsPanel", "drovik_Ads", "removeAdsPanel", "infoAboutGamePanel",
                            "inFirstLanguagePanel", "selectAgeSetPanel", "setPrivacyPolicyPanel"}) {
    const eng::Object* card = canvas->findChild(std::string(panel) + "/Card");
    ASSERT_TRUE(card && card->get<eng::Panel>()) << panel;
    const glm::vec4 inside = card->get<eng::Panel>()->canvasRect() + glm::vec4(kRim, kRim, -kRim, -kRim);
    std::vector<const eng::Button*> buttons;
    buttonsUnder(*card, buttons);
    EXPECT_FALSE(buttons.empty()) << panel;
    for (const eng::Button* b : buttons) {
      if (b->object().name() == "Close") continue;
      const glm::vec4 r = b->canvasRect();
      EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y && r.z <= inside.z && r.w <= inside.w)
          << panel << "/" << b->object().name() << " reaches over the rim";
    }
  }
}

TEST(MenuPanels, TheFirstStartsPanelsTakeBackOnlyOnceTheyWerePassed) {
  playtest::Playtest play(playtest::Options{});
  // The very first language and age panels let Back through to the quit countdown, which shows
  // over them; cancelled, the panel is there as it was.
  back(play);
  EXPECT_TRUE(pressable(play).contains("quitBackFunction"));
  press(play, {{"calls", "quitBackFunction"}});
  press(play, {{"calls", "inFirstLanguageClose"}});
  back(play);
  press(play, {{"calls", "quitBackFunction"}});
  EXPECT_TRUE(pressable(play).contains("selectAgeBack"));
  for (const char* pick : {"monthIncrease", "dayIncrease", "yearIncrease"}) press(play, {{"calls", pick}});
  press(play, {{"calls", "selectAgeSetClose"}});
  // The consent has no Back of its own; its back button walks the chain backwards, where the
  // panels passed once take Back: the age panel confirms on, the language panel closes.
  press(play, {{"calls", "selectPrivacyBack"}});
  back(play);
  EXPECT_TRUE(pressable(play).contains("selectPrivacyBack"));
  EXPECT_FALSE(pressable(play).contains("selectAgeBack"));
  press(play, {{"calls", "selectPrivacyBack"}});
  press(play, {{"calls", "selectAgeBack"}});
  EXPECT_TRUE(pressable(play).contains("inFirstLanguageClose"));
  back(play);
  EXPECT_FALSE(pressable(play).contains("inFirstLanguageClose"));
  EXPECT_TRUE(pressable(play).contains("homeMenu_234PlayersGo"));
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["quit"], false);
}

TEST(MenuRewards, GoldArrivesAMomentAfterItsCoinsSetOffWithItsSoundsAndIsNeverLost) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  auto menu = [&] { return game::menuControllerOf(play.engine().scene()); };
  ok(play, {{"cmd", "events"}});
  menu()->goldVerExternal(40);
  EXPECT_EQ(get(play, "currentGold_"), 50);  // not yet
  run(play, 0.2);                            // 0.28 s of game time
  EXPECT_EQ(get(play, "currentGold_"), 90);
  EXPECT_TRUE(ok(play, {{"cmd", "object"}, {"name", "coinPrefab1(Clone)"}})["active"]);
  run(play, 1);
  json sounds = ok(play, {{"cmd", "events"}})["sounds"];
  EXPECT_EQ(count(sounds, "bigWinGold"), 2);
  EXPECT_EQ(count(sounds, "newCupOpens"), 1);

  // A level's worth of XP: the bar's level-up pays the old level times 100 through the coins.
  menu()->xpVerExternal(0.8f);
  run(play, 1.5);
  EXPECT_EQ(get(play, "sonLevelDegeri"), 2);
  EXPECT_EQ(get(play, "currentGold_"), 190);
  sounds = ok(play, {{"cmd", "events"}})["sounds"];
  EXPECT_EQ(count(sounds, "levelUp"), 1);
  EXPECT_TRUE(shows(play, "2"));

  // Muted: silent, but paid. Left before it is due: paid all the same.
  ok(play, {{"cmd", "set"}, {"key", "effectToggleStatus"}, {"value", 1}});
  menu()->goldVerExternal(10);
  run(play, 1);
  EXPECT_EQ(ok(play, {{"cmd", "events"}})["sounds"].size(), 0u);
  menu()->goldVerExternal(5);
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  EXPECT_EQ(get(play, "currentGold_"), 205);
}

TEST(MenuRewards, ClicksAskedForWithinATenthOfASecondPlayOnce) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  run(play, 1);
  ok(play, {{"cmd", "events"}});
  game::MenuController& m = *game::menuControllerOf(play.engine().scene());
  m.ButtonClickPlay();
  m.ButtonClickPlay();
  ok(play, {{"cmd", "run"}, {"frames", 9}});  // 0.21 s of game time
  m.ButtonClickPlay();
  EXPECT_EQ(count(ok(play, {{"cmd", "events"}})["sounds"], "buttonClick"), 2);
}

/// The menu starts on stored values of the wrong kind or far out of range in every key it has
/// written or reads, and can still be walked through to a match.
TEST(MenuStore, WrongOrOutOfRangeValuesInEveryMenuKeyNeverBreakTheMenu) {
  const json bad[] = {json("junk"), json(-1), json(99), json(2147483647), json(-0.5)};
  // The keys that a device holds once it has played: every first-run default, the level, the
  // hats, the offers' answers.
  playtest::Playtest play(playtest::Options{});
  passFirstStartByTaps(play);
  std::vector<std::string> keys;
  for (const auto& [key, value] : play.engine().store().all()) keys.push_back(key);
  for (const char* read : {"rateUs_Call", "rateUs_CallCounter", "playedGameCount", "adsFree", "adsDrovik",
                           "adsDrovik_RejectIndex", "effectToggleStatus", "customizationType",
                           "customizeInputMode", "sira_customizePanel", "sira_bluepivot", "sira2_bluepivot",
                           "gameType", "gameMap", "tournamentMode", "isItAlreadyDone_aTournamentModeGame"})
    keys.emplace_back(read);
  for (const json& value : bad) {
    for (const std::string& key : keys)
      if (key != "firstOpenforDailyRew") ok(play, {{"cmd", "set"}, {"key", key}, {"value", value}});
    ok(play, {{"cmd", "load"}, {"scene", 0}});
    run(play, 0.5);
    // Whatever is open, Back and the buttons still answer; walk on as far as the values allow.
    for (const char* call : {"inFirstLanguageClose", "rateUsPanelOutLater", "levelExpandedPanelOpen",
                             "levelExpandedPanelClose", "homeMenu_234PlayersGo", "inInsuffLevelPanelClose",
                             "selectGame", "SelectPlayerCount", "BuyFormbluepivot", "inGoldPanelClose"})
      if (pressable(play).contains(call)) {
        ok(play, {{"cmd", "press"}, {"calls", call}});
        run(play, 0.5);
      }
    back(play);
    const json state = ok(play, {{"cmd", "state"}});
    EXPECT_TRUE(state["ok"].get<bool>()) << value.dump();
  }
}

}  // namespace
