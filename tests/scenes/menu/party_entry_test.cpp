// The party from the menu as a person starts it: the party panel, the count and the hats it leads
// to, Back on each step, and the launch's new party record and hand-over keys; and the item
// selection screen's own scene.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_controller.h"
#include "common/game_table.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "party/adventure_game_data.h"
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

game::MenuController& menu(playtest::Playtest& p) { return *game::menuControllerOf(p.engine().scene()); }

TEST(PartyEntry, FromTheHomeScreenTheCountAndTheHatsLeadToANewPartyForThatMany) {
  for (int people = 1; people <= 4; ++people) {
    playtest::Playtest play(playtest::Options{});
    pastFirstStart(play);
    press(play, {{"calls", "homeMenu_homeParty_234Go"}});
    EXPECT_EQ(get(play, "partyMode"), 1);
    EXPECT_EQ(get(play, "partyMode_Type"), "234");
    press(play, {{"calls", "preStartPartyMode"}});
    EXPECT_EQ(get(play, "currentGameId"), 99);
    press(play, {{"calls", "SelectPlayerCount"}, {"argument", std::to_string(people)}});
    // The hats are up, the party panel marked open behind them.
    ASSERT_TRUE(pressable(play).contains("startGameFULL3")) << people;
    EXPECT_TRUE(menu(play).flags.partyModePanelOpenFlag);
    EXPECT_EQ(get(play, "partyMode"), 1);

    press(play, {{"calls", "startGameFULL3"}});
    EXPECT_EQ(get(play, "gameType"), std::string(game::kPartySceneName));
    const game::AdventureGameData& party = game::adventureGameData(play.engine().scene());
    const int seats = people == 1 ? 4 : people;
    EXPECT_EQ(party.playerCount, seats) << people;
    EXPECT_EQ(party.hasBots, people == 1);
    EXPECT_EQ(party.playerKeys, std::vector<int>(static_cast<std::size_t>(seats), 5));
    // The board has loaded and taken up the new party.
    EXPECT_EQ(play.handle({{"cmd", "state"}})["scene"], std::string(game::kPartySceneName));
    EXPECT_FALSE(party.isNewGame);
  }
}

TEST(PartyEntry, FromTheListOfCoursesOnePersonPlaysCoursesWithoutBeingAskedHowMany) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_1PlayerGo"}});
  press(play, {{"calls", "partyModePanelIn"}});
  EXPECT_EQ(get(play, "partyMode_Type"), "1");
  press(play, {{"calls", "preStartPartyMode"}});
  EXPECT_FALSE(pressable(play).contains("SelectPlayerCount"));
  EXPECT_EQ(get(play, "playerCount"), 1);
  press(play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(game::adventureGameData(play.engine().scene()).playerCount, 4);
  EXPECT_TRUE(game::adventureGameData(play.engine().scene()).hasBots);
  EXPECT_EQ(get(play, "partyMode_Type"), "1");
}

TEST(PartyEntry, BackClosesTheCountAndTheHatsBeforeTheParty) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  press(play, {{"calls", "partyModePanelIn"}});
  press(play, {{"calls", "preStartPartyMode"}});
  // The count first, whose own close is the only one seen: its close brings the party panel back.
  ASSERT_TRUE(pressable(play).contains("SelectPlayerCount"));
  const eng::Object* partyClose = menu(play).party.partyModePanel->findChild("Card/Close");
  ASSERT_NE(partyClose, nullptr);
  EXPECT_EQ(partyClose->get<eng::Button>()->effectiveAlpha(), 0);
  back(play);
  EXPECT_TRUE(pressable(play).contains("preStartPartyMode"));
  EXPECT_TRUE(pressable(play).contains("partyModePanelOut"));
  EXPECT_EQ(get(play, "partyMode"), 1);
  // Then the hats: closed, they give way to the count again, and that to the party.
  press(play, {{"calls", "preStartPartyMode"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  ASSERT_TRUE(pressable(play).contains("startGameFULL3"));
  back(play);
  EXPECT_FALSE(pressable(play).contains("startGameFULL3"));
  EXPECT_EQ(get(play, "partyMode"), 1);
  back(play);
  EXPECT_TRUE(pressable(play).contains("preStartPartyMode"));
  // Now the party itself, which clears both of its keys: a game picked next launches plainly.
  back(play);
  EXPECT_EQ(get(play, "partyMode"), 0);
  EXPECT_EQ(get(play, "partyMode_Type"), "");
  EXPECT_FALSE(menu(play).flags.partyModePanelOpenFlag);
  press(play, {{"calls", "selectGame"}, {"name", "64"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  press(play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["scene"], "_234Players_Map_10_KnockOut");
}

TEST(PartyEntry, TheHatLastBrowsedIsWornWhenThePartyStarts) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_homeParty_234Go"}});
  press(play, {{"calls", "preStartPartyMode"}});
  press(play, {{"calls", "SelectPlayerCount"}, {"argument", "2"}});
  // Hat 1 bought (and so worn), then the bare head browsed again.
  press(play, {{"calls", "bluepivotRight"}});
  press(play, {{"calls", "BuyFormbluepivot"}});
  ASSERT_EQ(get(play, "sira2_bluepivot"), 1);
  press(play, {{"calls", "bluepivotLeft"}});
  press(play, {{"calls", "startGameFULL3"}});
  EXPECT_EQ(get(play, "sira2_bluepivot"), 0);
}

TEST(ItemSelectionScene, ItsTabsAndItemsArePressableAndAColourSwapShows) {
  playtest::Options options;
  options.scene = "party_item_selection";
  playtest::Playtest play(options);
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  const auto calls = pressable(play);
  for (const char* call : {"openPlayerSlider", "openSlider", "buttonUse", "backToMenu"})
    EXPECT_TRUE(calls.contains(call)) << call;
  press(play, {{"calls", "openPlayerSlider"}, {"argument", "2"}});
  press(play, {{"calls", "buttonUse"}, {"argument", "1"}});
  EXPECT_EQ(get(play, "PlayerSelect12"), "2");
  EXPECT_EQ(get(play, "PlayerSelect22"), "1");
  press(play, {{"calls", "openSlider"}, {"argument", "1"}});
  press(play, {{"calls", "buttonUse"}, {"argument", "5"}});  // a hat above the first level's reach
  EXPECT_TRUE(pressable(play).contains("inInsuffLevelPanelClose"));
  const json state = ok(play, {{"cmd", "state"}});
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  press(play, {{"calls", "inInsuffLevelPanelClose"}});
  press(play, {{"calls", "levelExpandedPanelClose"}});
  press(play, {{"calls", "backToMenu"}});
  EXPECT_EQ(ok(play, {{"cmd", "state"}})["scene"], "menu");
}

}  // namespace
