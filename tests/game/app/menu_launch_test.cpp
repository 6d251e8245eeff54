// A tile press and the launch on a bare menu: what a tile's name may be, what a launch loads, and
// the loading screen's background load.
#include <gtest/gtest.h>

#include "app/loading_scene.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

/// The menu's scene table with a game at the knock-out's name, so that a launch has somewhere to go.
BareMenu menuWithKnockOut() {
  // No extra setup, and one more scene after "blank" and "menu", so the game sits at index 2 of
  // the table. Its body is empty because the tests only look at which scene is current.
  return BareMenu({}, {{"_234Players_Map_10_KnockOut", [](eng::Scene&) {}}});
}

// The controller is handed the object itself and reads the id from its name, so a test can press
// any name without building the real grid. The 0.1 s of frames lets what the press started get
// under way, but not finish.
void press(BareMenu& menu, const std::string& tileName) {
  eng::Object& tile = menu.scene().create(tileName);
  menu.menu().selectGame(&tile);
  menu.run(0.1f);
}

TEST(MenuTiles, ATilePressHandsItsIdOnAndOpensTheCount) {
  BareMenu menu;
  // In the store before start(), so that the menu finds it there on its first frame.
  menu.store().setInt("firstOpenforDailyRew", 1);
  menu.start();
  menu.store().setInt("_234PlayersGameMode", 1);  // the branch is open
  press(menu, "56");
  // The id is not the map number in the game's name: tile 56 leads to Map_2.
  EXPECT_EQ(menu.store().getInt("currentGameId"), 56);
  EXPECT_EQ(menu.store().getString("gameType"), "_234Players_Map_2_Combat");
  EXPECT_EQ(menu.menu().choice.gameType, "_234Players_Map_2_Combat");
  EXPECT_EQ(menu.store().getString("gameMap"), "");
  EXPECT_EQ(menu.store().getInt("championshipMode"), 0);
  EXPECT_TRUE(menu.menu().flags.playerCountPanelOpenFlag);
}

TEST(MenuTiles, TheFirstCourseTakesItsMapFromThePicker) {
  BareMenu menu;
  menu.start();
  menu.store().setString("_1Player_Id_Map", "3");
  // The map is picked before the press, because the press is what copies it to "gameMap".
  press(menu, "1");
  EXPECT_EQ(menu.store().getString("gameType"), "_1Player_Map_1");
  EXPECT_EQ(menu.store().getString("gameMap"), "3");
}

TEST(MenuTiles, ANameThatIsNoIdChangesNothingAndAnUnknownIdKeepsTheGame) {
  BareMenu menu;
  menu.start();
  menu.store().setString("gameType", "_234Players_Map_10_KnockOut");
  // The whole name has to be a number. A lenient parse would take 64 from the last two.
  for (const char* name : {"UI Root", "", "64a", " 64"}) {
    press(menu, name);
    EXPECT_EQ(menu.store().getInt("currentGameId"), 1) << name;
    EXPECT_FALSE(menu.menu().flags.playerCountPanelOpenFlag) << name;
  }
  // A number without a game is still stored as the id, so afterwards the id and "gameType" need
  // not belong together.
  press(menu, "70");
  EXPECT_EQ(menu.store().getInt("currentGameId"), 70);
  EXPECT_EQ(menu.store().getString("gameType"), "_234Players_Map_10_KnockOut");
}

TEST(MenuTiles, BackToTheListWaitsForTheFadeAndWorksOncePerPress) {
  BareMenu menu;
  menu.start();
  press(menu, "64");
  menu.menu().resetSelectGame();  // 0.1 s after the press: the fades still run
  EXPECT_FALSE(menu.menu().isRunning("resetSelectGameNum"));
  // 0.1 s in press() and 0.5 s here make 0.6 s, which puts T at 0.25 s. The early call must not
  // use up the press, since the same call has to work now.
  menu.run(0.5f);  // 2T + 0.1 s after the press
  menu.menu().resetSelectGame();
  EXPECT_TRUE(menu.menu().isRunning("resetSelectGameNum"));
  EXPECT_FALSE(menu.menu().screens.canClickResetGames);
}

TEST(MenuLaunch, APlainLaunchLoadsTheStoredGameAndNothingWhenItNamesNoGame) {
  struct Case {
    std::string gameType;
    int customizeInputMode;
    bool loads;
  };
  // "blank" is in the scene table and still must not load: being a scene is not enough to be a
  // game.
  for (const Case& c : {Case{"_234Players_Map_10_KnockOut", 0, true}, Case{"", 0, false},
                        Case{"blank", 0, false}, Case{"_234Players_Map_10_KnockOut", 1, false}}) {
    // A fresh menu for each case, since a launch that loads leaves the menu scene.
    BareMenu menu = menuWithKnockOut();
    menu.start();
    bool closed = false;
    menu.menu().customization[1].closeCustomize = [&closed] { closed = true; };
    menu.store().setInt("customizationType", 1);
    menu.store().setString("gameType", c.gameType);
    menu.store().setInt("customizeInputMode", c.customizeInputMode);
    // Set to 1 so that the 0 read after a launch shows that the launch cleared it.
    menu.store().setInt("isMultiplayer_", 1);
    menu.menu().startGameFULL3();
    // The load asked for takes effect as the frame runs, so the scene's name is checked after it.
    menu.frame();
    EXPECT_EQ(menu.scene().name(), c.loads ? c.gameType : "menu") << c.gameType;
    EXPECT_TRUE(menu.scene().takeWarnings().empty()) << c.gameType;
    // Opened from the home screen, the start control only closes the panel.
    EXPECT_EQ(closed, c.customizeInputMode == 1) << c.gameType;
    if (c.loads) {
      EXPECT_EQ(menu.store().getInt("isMultiplayer_"), 0);
    }
  }
}

TEST(MenuLaunch, ACountLeadsThroughTheJerseysToTheHatsAndTheStartCommitsTheHats) {
  BareMenu menu = menuWithKnockOut();
  menu.start();
  std::vector<std::string> calls;
  for (int type = 0; type < 2; ++type) {
    MenuController::CustomizationPanel& panel = menu.menu().customization[static_cast<std::size_t>(type)];
    const std::string which = type == 0 ? "jerseys" : "hats";
    panel.openCustomize = [&calls, which] { calls.push_back("open " + which); };
    panel.closeCustomize = [&calls, which] { calls.push_back("close " + which); };
    // Three callbacks write to one list, so the order across both panels is checked as well as the
    // calls themselves.
    panel.closeCustomizeStartGame = [&calls, which] { calls.push_back("commit " + which); };
  }
  menu.store().setString("gameType", "_234Players_Map_10_KnockOut");
  menu.store().setInt("sira2_redpivot", 7);
  menu.menu().SelectPlayerCount("1");
  EXPECT_EQ(menu.store().getInt("playerCount"), 1);
  // The count is stored at once, while the panels wait for the frames that follow.
  EXPECT_TRUE(calls.empty());
  menu.run(0.35f);
  EXPECT_EQ(calls, (std::vector<std::string>{"open jerseys", "close jerseys", "open hats"}));
  EXPECT_EQ(menu.store().getInt("customizationType"), 1);
  // The value stored under the first key has been carried over to the second by the time the hats
  // open.
  EXPECT_EQ(menu.store().getInt("sira2_redpivot2"), 7);
  menu.menu().startGameFULL3();
  menu.frame();
  EXPECT_EQ(calls.back(), "commit hats");
  EXPECT_EQ(menu.scene().name(), "_234Players_Map_10_KnockOut");
}

TEST(MenuLaunch, CountsOtherThanOneToFourAreRefused) {
  BareMenu menu;
  menu.start();
  // "12" begins with a valid count, so the whole text has to match. The count stays at the 2 it
  // reads as when nothing has been chosen.
  for (const char* count : {"0", "5", "", "12", "x"}) {
    menu.menu().SelectPlayerCount(count);
    EXPECT_EQ(menu.store().getInt("playerCount"), 2) << count;
    EXPECT_FALSE(menu.menu().isRunning("spcToCustNum")) << count;
  }
}

TEST(LoadingScreen, ShowsTheProgressAndLetsSceneOneInOnceItIsReady) {
  BareMenu menu({}, {{"loading", [](eng::Scene& s) {
                        eng::Object& text = s.create("loadingText");
                        text.add<eng::Label>("");
                        s.create("Loader").add<loadingScene>().loadingText = text.ref();
                      }}});
  menu.scene().load("loading");
  menu.frame();
  std::vector<std::string> shown;
  // At most 20 frames, so a load that never finishes fails the index check below instead of
  // hanging the test.
  for (int i = 0; i < 20 && menu.scene().name() == "loading"; ++i) {
    // Read before the frame, because that frame may swap the scene and take the label with it.
    if (eng::Object* text = menu.scene().find("loadingText"))
      shown.push_back(text->get<eng::Label>()->text());
    menu.frame();
  }
  // Index 1 is "menu": the fixture lists "blank" and "menu" ahead of the scenes a test adds.
  EXPECT_EQ(menu.scene().index(), 1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "% 0.9");
}

}  // namespace
}  // namespace game
