// What a menu start writes: the first-run defaults, the upgrade steps of an older install, the
// stored count that the menu can use, and the hide of a panel after its fade.
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

TEST(MenuStartUp, AFreshDeviceGetsTheFirstRunDefaultsAndEveryUpgradeStep) {
  BareMenu menu;
  menu.start();
  eng::Store& s = menu.store();
  EXPECT_EQ(s.getInt("currentGold_"), 50);  // on every platform
  EXPECT_EQ(s.getInt("playerCount"), 2);
  EXPECT_EQ(s.getInt("currentGameId"), 1);
  EXPECT_EQ(s.getString("_1Player_Id_Map"), "1");
  EXPECT_EQ(s.getString("localUsername_Player4"), "Player-4");
  // The bot-name step replaces the random picks in the same start.
  EXPECT_EQ(s.getString("localBotname_Player1"), "Alex");
  EXPECT_EQ(s.getString("localBotname_Player2"), "Angel");
  EXPECT_EQ(s.getString("localBotname_Player3"), "George");
  EXPECT_EQ(s.getInt("currentSelectedBots_Status"), 1);
  EXPECT_EQ(s.getInt("currentSelectedHaptic_Status"), 1);  // vibration starts off
  EXPECT_FLOAT_EQ(s.getFloat("currentHaptic_Factor"), 5);
  EXPECT_EQ(s.getInt("localPlayer_RematchAvailableCount"), 2);
  EXPECT_EQ(s.getString("gameVersion"), "ver_1_2");
  EXPECT_EQ(s.getFloats("tankReloadTime"), std::vector<float>(4, 0.5f));
  EXPECT_EQ(s.getInt("tankMap_6LockStatus"), 1);
  EXPECT_EQ(s.getInt("tournament_3_WinningAward"), 2000);
  EXPECT_FLOAT_EQ(s.getFloat("const_Bot_RandomFactor_1_25"), 1.25f);
  EXPECT_FALSE(s.has("firstAlreadyInstalled"));
  EXPECT_EQ(s.getInt("firstOpenforDailyRew"), 1);
  EXPECT_FLOAT_EQ(menu.scene().clock().timeScale, 1.4f);
  EXPECT_TRUE(menu.play->engine().device().screenKeptAwake());
}

TEST(MenuStartUp, ATestBuildStartsRich) {
  BareMenu menu([](eng::Scene&, MenuController& m) { m.settings.testMarketMode = true; });
  menu.start();
  EXPECT_EQ(menu.store().getInt("currentGold_"), 50000);
}

TEST(MenuStartUp, AnOlderInstallKeepsItsProgressAndRunsOnlyTheUpgradeSteps) {
  BareMenu menu;
  eng::Store& s = menu.store();
  s.setInt("firstOpenforDailyRew", 1);
  s.setInt("currentGold_", 730);
  s.setInt("playerCount", 3);
  s.setString("localBotname_Player1", "Mika");
  menu.start();
  EXPECT_EQ(s.getInt("firstAlreadyInstalled"), 1);
  EXPECT_EQ(s.getInt("currentGold_"), 730);
  EXPECT_FALSE(s.has("currentGameId"));  // no first-run default
  EXPECT_EQ(s.getInt("playerCount"), 3);
  EXPECT_EQ(s.getString("localBotname_Player1"), "Alex");
  EXPECT_EQ(s.getInt("currentSelectedHaptic_Status"), 1);

  // Every later start writes no default again: names chosen since then stay.
  s.setString("localBotname_Player1", "Mika");
  s.setInt("currentGold_", 12);
  menu.start();
  EXPECT_EQ(s.getString("localBotname_Player1"), "Mika");
  EXPECT_EQ(s.getInt("currentGold_"), 12);
}

TEST(MenuStartUp, EveryStartClosesTheBranchesAndThePartyAndClearsThePanelFlags) {
  BareMenu menu;
  menu.start();
  eng::Store& s = menu.store();
  for (const char* key : {"_1PlayerGameMode", "_234PlayersGameMode", "partyMode"}) s.setInt(key, 1);
  s.setString("partyMode_Type", "Classic");
  menu.menu().flags.playerCountPanelOpenFlag = true;
  menu.start();
  for (const char* key : {"_1PlayerGameMode", "_234PlayersGameMode", "partyMode"})
    EXPECT_EQ(s.getInt(key), 0) << key;
  EXPECT_EQ(s.getString("partyMode_Type"), "");
  EXPECT_FALSE(menu.menu().flags.playerCountPanelOpenFlag);
  EXPECT_TRUE(menu.menu().flags.dailyRewardcanClosable);
  EXPECT_EQ(s.getInt("cameLocalGamePlay"), 1);
}

TEST(MenuStartUp, AStoredCountOutsideOneToFourReadsAsTwo) {
  struct Case {
    eng::Store::Value stored;
    int count;
  };
  // 0 is what the older soccer scene leaves; a float is a value of the wrong type.
  for (const Case& c : {Case{0, 2}, Case{5, 2}, Case{-3, 2}, Case{1.5f, 2}, Case{4, 4}, Case{1, 1}}) {
    BareMenu menu([](eng::Scene& s, MenuController& m) {
      for (int i = 0; i < 4; ++i)
        m.countPanel.PlayerCountButtons[static_cast<std::size_t>(i)] = s.create("b").ref();
    });
    menu.store().setInt("firstOpenforDailyRew", 1);
    menu.store().set("playerCount", c.stored);
    menu.start();
    EXPECT_EQ(menu.menu().playerCount, c.count);
    EXPECT_EQ(menu.store().getInt("playerCount"), c.count);
    for (int i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(menu.menu().countPanel.PlayerCountButtons[static_cast<std::size_t>(i)]->localScale().x,
                      i == c.count - 1 ? 3.35f : 3);
  }
}

TEST(MenuPanels, AClosedPanelHidesAfterItsFadeUnlessItIsOpenedAgainFirst) {
  BareMenu menu([](eng::Scene& s, MenuController&) {
    for (const char* name : {"A", "B"}) s.create(name).add<eng::Panel>();
  });
  menu.start();
  eng::Object& a = *menu.scene().find("A");
  eng::Object& b = *menu.scene().find("B");
  menu.menu().closePanel(&a, 0.3f);
  menu.menu().closePanel(&b, 0.3f);
  menu.run(0.15f);
  menu.menu().openPanel(&b, 0.3f);  // within the 0.3 s: the pending hide of B is void
  menu.run(0.3f);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  menu.run(1);
  EXPECT_TRUE(b.activeSelf());
  EXPECT_NEAR(b.get<eng::Panel>()->alpha, 1, 1e-4);
}

}  // namespace
}  // namespace game
