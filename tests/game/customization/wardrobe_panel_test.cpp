// The customization panels on the simulated clock: first-run locks, browsing, buying and its
// refusals, commit and revert, the closes, and stored values that no panel wrote.
#include <climits>
#include <string>
#include <vector>

#include "game/customization/wardrobe_fixture.h"

namespace game::customization::test {
namespace {

// Every slot of every panel starts on item 0, so each counter reads one more than the index. The
// two hat panels share the Wear::Hat lock flags, though one offers 20 hats and the other 13.
TEST_F(Wardrobe, AFreshDeviceGetsItsLocksAndWearsItemZero) {
  open();
  EXPECT_EQ(store().get(keys::FirstLogin), 1);
  EXPECT_EQ(store().get(keys::FirstLogin_Hats), 1);
  EXPECT_EQ(store().get(keys::FirstLogin_2), 1);
  EXPECT_EQ(store().get(keys::sira_customizePanel), 0);
  for (Slot slot : kSlots) {
    EXPECT_EQ(store().getInt(lockKey(Wear::Jersey, slot, 0)), 0);
    EXPECT_EQ(store().getInt(lockKey(Wear::Jersey, slot, 39)), 1);
    EXPECT_EQ(store().getInt(lockKey(Wear::Hat, slot, 0)), 0);
    EXPECT_EQ(store().getInt(lockKey(Wear::Hat, slot, 19)), 1);
    EXPECT_EQ(text(jerseys().slots[index(slot)].counter), "1 / 40");
    EXPECT_EQ(text(hats().slots[index(slot)].counter), "1 / 20");
    EXPECT_EQ(text(shortHats().slots[index(slot)].counter), "1 / 13");
  }
  // Spelling the key out pins the name under which the flag is stored. The checks above build
  // their keys with lockKey, so a change to that function would alter both sides and go unnoticed.
  EXPECT_EQ(store().getInt("formalarLockStatusRedGuard39"), 1);  // the slot word, not the colour
  // The flags are loaded on the first run too, so nothing locked is free.
  EXPECT_TRUE(hats().locked(Slot::Blue, 1));
  EXPECT_TRUE(jerseys().locked(Slot::Yellow, 12));
  EXPECT_FALSE(shortHats().locked(Slot::Red, 0));
}

TEST_F(Wardrobe, AFirstRunLocksNothingThatIsAlreadyBoughtAndOddLockValuesStayLocked) {
  // A short panel ran before and sold hat 7; the hat panel's marker is still 0.
  store().set(keys::FirstLogin_2, 1);
  // These flags have to be stored before open(), because the panels read the store when the scene
  // loads.
  for (Slot slot : kSlots) store().setInt(lockKey(Wear::Hat, slot, 7), 0);
  // Only the integer 0 opens an item. 5 is an integer but not 0, and "0" is a string, so both
  // count as locked.
  store().setInt(lockKey(Wear::Hat, Slot::Blue, 3), 5);
  store().setString(lockKey(Wear::Hat, Slot::Blue, 4), "0");
  open();
  for (Slot slot : kSlots) {
    EXPECT_EQ(store().getInt(lockKey(Wear::Hat, slot, 7)), 0);
    EXPECT_FALSE(hats().locked(slot, 7));
    EXPECT_FALSE(shortHats().locked(slot, 7));
  }
  EXPECT_TRUE(hats().locked(Slot::Blue, 3));
  EXPECT_TRUE(hats().locked(Slot::Blue, 4));
}

TEST_F(Wardrobe, ArrowsWrapAndShowTheBuyOfferOfALockedItemOnly) {
  open();
  openFromMenu(hats());
  // A step left from hat 0 wraps to index 19, which the counter shows as 20 / 20 and the offer
  // prices at 10 * 19 = 190.
  hats().left(Slot::Red);
  // The key ending in 2 holds the browsed item and the one without it the worn item, so the arrows
  // alter only the first.
  EXPECT_EQ(store().getInt("sira2_blueguard2"), 19);
  EXPECT_EQ(text(hats().slots[1].counter), "20 / 20");
  EXPECT_TRUE(hats().formalar[1][19]->activeSelf());
  EXPECT_FALSE(hats().formalar[1][0]->activeSelf());
  EXPECT_FALSE(hats().formalar_1[1][19]->activeSelf());  // the worn set keeps the equipped hat
  for (int s = 0; s < 4; ++s) EXPECT_EQ(shown(hats().slots[s].buyOffer), s == 1);
  EXPECT_EQ(text(hats().slots[1].price), "190");
  EXPECT_FALSE(shown(hats()._1playerStartButton));
  hats().right(Slot::Red);
  EXPECT_EQ(text(hats().slots[1].counter), "1 / 20");
  EXPECT_FALSE(shown(hats().slots[1].buyOffer));
  EXPECT_TRUE(shown(hats()._1playerStartButton));
  // Without the menu's start status the button stays hidden.
  hats().currentStartStatus = "2";
  // One step right and one back end on hat 0 again, which is open. The start status is then the
  // only difference from the check above, where the button was shown.
  hats().right(Slot::Red);
  hats().left(Slot::Red);
  EXPECT_FALSE(shown(hats()._1playerStartButton));
  // Short panels wrap at 13.
  shortHats().left(Slot::Blue);
  EXPECT_EQ(text(shortHats().slots[0].counter), "13 / 13");
}

TEST_F(Wardrobe, PurchasesPassAtTheExactLevelAndPriceAndAreRefusedBelowEither) {
  struct Case {
    const char* what;
    bool shortPanel;
    int item, level, gold;
    bool bought;
    int levelRefusals, goldRefusals;
  };
  // Item 10 needs level 1 + 10 / 5 = 3 and costs 100, so the first three rows hold level 3 with
  // 100 gold, level 3 with 99, and level 2 with 1000. Item 12 also needs level 3 by levelOf, yet
  // the short panel sells it at level 1.
  const std::vector<Case> cases{
      {"exact price and level", false, 10, levelOf(10), priceOf(10), true, 0, 0},
      {"one gold short", false, 10, levelOf(10), priceOf(10) - 1, false, 0, 1},
      {"one level short", false, 10, levelOf(10) - 1, 1000, false, 1, 0},
      {"a short panel sells at any level", true, 12, 1, priceOf(12), true, 0, 0},
      {"a short panel still wants the gold", true, 12, 1, priceOf(12) - 1, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Building the playtest anew gives each row its own store and hub, so the coins, refusals and
    // bought count below start from zero.
    SetUp();
    store().set(game::keys::sonLevelDegeri, c.level);
    store().set(game::keys::currentGold_, c.gold);
    open();
    WardrobePanel& panel = c.shortPanel ? static_cast<WardrobePanel&>(shortHats()) : hats();
    openFromMenu(panel);
    // The panel opens on the worn hat, 0 here, so this many steps land on the item that buy() then
    // tries to sell.
    for (int i = 0; i < c.item; ++i) panel.right(Slot::Green);
    panel.buy(Slot::Green);
    // The rows that succeed hold exactly the price, so a purchase leaves 0. A refusal must leave
    // the gold untouched.
    EXPECT_EQ(store().get(game::keys::currentGold_), c.bought ? 0 : c.gold);
    // Buying also equips the item, but only in the slot that bought it, while the lock opens for
    // all four.
    EXPECT_EQ(store().getInt("sira2_redpivot"), c.bought ? c.item : 0);
    EXPECT_EQ(store().get(keys::customizeUniformBoughtCount), c.bought ? 1 : 0);
    EXPECT_EQ(hub().coins, c.bought ? 1 : 0);
    EXPECT_EQ(hub().levelPanels, c.levelRefusals);
    EXPECT_EQ(hub().goldPanels, c.goldRefusals);
    // A purchase opens the item for every slot at once.
    for (Slot slot : kSlots) {
      EXPECT_EQ(store().getInt(lockKey(Wear::Hat, slot, c.item)), c.bought ? 0 : 1);
      EXPECT_EQ(panel.locked(slot, c.item), !c.bought);
    }
  }
}

TEST_F(Wardrobe, TheLevelPanelIsToldTheLevelTheItemNeeds) {
  open();  // loads the scene: what the test adds comes after
  eng::Object& labels = play->engine().scene().create("LevelLabels");
  // The fixture wires no such label, so the test supplies one to catch the text that the refusal
  // writes.
  hub().LevelLevelAmounth = labels.add<eng::Label>("").object().getRef<eng::Label>();
  openFromMenu(jerseys());
  // Seventeen steps reach jersey 17, which needs level 1 + 17 / 5 = 4. The sign already names that
  // level while browsing, before any attempt to buy.
  for (int i = 0; i < 17; ++i) jerseys().right(Slot::Blue);
  EXPECT_TRUE(shown(jerseys().levelLockObj));
  EXPECT_EQ(signText(jerseys()), "LEVEL 4");
  jerseys().buy(Slot::Blue);
  EXPECT_EQ(hub().levelPanels, 1);
  EXPECT_EQ(hub().LevelLevelAmounth->text(), "LEVEL 4");
  EXPECT_EQ(store().get(game::keys::currentGold_), 0);
}

TEST_F(Wardrobe, LeavingATabEquipsAnOpenItemAndPutsALockedOneBack) {
  for (Slot slot : kSlots) store().setInt(lockKey(Wear::Hat, slot, 3), 0);
  store().set(keys::FirstLogin_Hats, 1);
  store().set(keys::FirstLogin_2, 1);
  open();
  openFromMenu(hats());
  for (int i = 0; i < 3; ++i) hats().right(Slot::Blue);     // hat 3, open
  for (int i = 0; i < 18; ++i) hats().right(Slot::Yellow);  // hat 18, locked and above the level
  EXPECT_TRUE(shown(hats().levelLockObj));
  // Turning to Red's tab settles Yellow as well as Blue. Blue's hat 3 is open and becomes the worn
  // one, while Yellow's hat 18 is locked, so its browsed key returns to the worn 0.
  hats().tab(Slot::Red);
  EXPECT_EQ(store().getInt("sira2_bluepivot"), 3);
  EXPECT_EQ(store().getInt("sira2_redguard"), 0);
  EXPECT_EQ(store().getInt("sira2_redguard2"), 0);
  // Put back before the refresh: no level sign is left over the hat that player 4 owns.
  EXPECT_FALSE(shown(hats().levelLockObj));
  EXPECT_TRUE(hats().formalar_1[0][3]->activeSelf());
  EXPECT_TRUE(shown(hats().slots[1].group));
  EXPECT_FALSE(shown(hats().slots[0].group));
}

TEST_F(Wardrobe, TheStartOfAGameAndTheSuccessCloseEquipWhatIsBrowsedLockedOrNot) {
  open();
  openFromMenu(hats());
  hats().right(Slot::Blue);
  // Hat 1 is locked on a fresh device. Leaving a tab would put it back, but this close equips it
  // all the same.
  hats().closeCustomizeStartGame();
  EXPECT_EQ(store().getInt("sira2_bluepivot"), 1);
  openFromMenu(jerseys());
  jerseys().right(Slot::Yellow);
  jerseys().right(Slot::Yellow);
  jerseys().successcloseCustomize();
  EXPECT_EQ(store().getInt("sira_redguard"), 2);
  EXPECT_EQ(store().getInt("sira2_bluepivot"), 1);  // the jerseys leave the hats alone
  // The root is not hidden at once but after a short fade, so the check has to wait for it.
  runFor(0.3);
  EXPECT_FALSE(shown(jerseys().customizeMainPanelObj));
}

TEST_F(Wardrobe, AClosedPanelLeadsToTheCountPanelUnlessItIsOpenedAgainFirst) {
  store().set(keys::_234PlayersGameMode, 1);
  store().set(keys::customizationType, 1);
  open();
  openFromMenu(hats());
  hats().closeCustomize();
  EXPECT_FALSE(hub().blueCostimizeEnable);
  runFor(0.4);
  EXPECT_FALSE(shown(hats().customizeMainPanelObj));
  EXPECT_EQ(hub().countPanels, 1);

  // Opened again within the fade: the panel stays and nothing opens over it.
  openFromMenu(hats());
  hats().closeCustomize();
  // runFor(0.1) runs 6 + 1 = 7 frames, which is still inside the fade. Opening the panel now has
  // to cancel both the pending hide and the count panel that would follow it.
  runFor(0.1);
  openFromMenu(hats());
  runFor(0.4);
  EXPECT_TRUE(shown(hats().customizeMainPanelObj));
  EXPECT_EQ(hub().countPanels, 1);

  // Opened directly from the menu, a close only closes; in a tournament the fixture follows.
  store().set(keys::customizeInputMode, 1);
  hats().closeCustomize();
  runFor(0.4);
  // The counter runs on through the whole test, so the 1 is still the first close and this one
  // added nothing.
  EXPECT_EQ(hub().countPanels, 1);
  // The direct-open mode is switched off again, since under it a close leads nowhere and the
  // fixture would not follow.
  store().set(keys::customizeInputMode, 0);
  store().set(game::keys::tournamentMode, 1);
  openFromMenu(hats());
  hats().closeCustomize();
  runFor(0.4);
  EXPECT_EQ(hub().fixtures, 1);
}

TEST_F(Wardrobe, AShortPanelLeavesASlotWearingALongerHatAlone) {
  // Hat 15 exists among the 20 of the long panel but not among the 13 of the short one. The short
  // panel shows an empty counter for such a slot.
  store().setInt("sira2_blueguard", 15);
  store().setInt("sira2_blueguard2", 15);
  open();
  EXPECT_EQ(text(shortHats().slots[1].counter), "");
  store().set(keys::customizationType, 2);
  // Both kinds of close are tried, because the second equips whatever is browsed, locked or not,
  // and even that may not overwrite a hat outside the panel's range.
  shortHats().closeCustomize();
  shortHats().closeCustomizeStartGame();
  runFor(0.4);
  EXPECT_EQ(store().getInt("sira2_blueguard"), 15);
  EXPECT_EQ(store().getInt("sira2_blueguard2"), 15);
  EXPECT_EQ(text(hats().slots[1].counter), "16 / 20");
}

TEST_F(Wardrobe, StoredValuesOfTheWrongTypeOrOutOfRangeShowItemZero) {
  struct Case {
    const char* what;
    eng::Store::Value value;
  };
  // 99 is past both the 20 hats and the 40 jerseys, and INT_MAX would overflow if 1 were added for
  // the counter. The string "7" and 2.5 would pass as items 7 and 2 if they were converted, so
  // they show that only an integer is accepted.
  const std::vector<Case> cases{{"too large", 99},
                                {"far too large", INT_MAX},
                                {"negative", -3},
                                {"a string", std::string("7")},
                                {"a float", 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const char* key : {"sira2_bluepivot", "sira2_bluepivot2", "sira_bluepivot", "sira_bluepivot2",
                            "sira_customizePanel", "customizationType", "playerCount"})
      store().set(key, c.value);
    // The menu's copy of the worn items into the browsed ones, as a panel opens.
    browseEquipped(store(), Wear::Hat);
    browseEquipped(store(), Wear::Jersey);
    // The copy does not carry a bad worn value over: it writes item 0 in its place.
    EXPECT_EQ(store().getInt("sira2_bluepivot2"), 0);
    EXPECT_EQ(store().getInt("sira_bluepivot2"), 0);
    open();
    EXPECT_EQ(text(hats().slots[0].counter), "1 / 20");
    EXPECT_TRUE(hats().formalar_1[0][0]->activeSelf());
    openFromMenu(hats());
    openFromMenu(jerseys());
    // The browsed key is spoiled again while the panel is open. The next step has to read it as 0
    // and so arrive at 1.
    store().set("sira2_bluepivot2", c.value);
    hats().right(Slot::Blue);
    EXPECT_EQ(store().getInt("sira2_bluepivot2"), 1);
    hats().buy(Slot::Blue);
    hats().closeCustomize();
    jerseys().closeCustomize();
    shortHats().closeCustomize();
    runFor(0.4);
    // The worn jersey began as the bad value, so for 99 or -3 this holds only if it was replaced
    // along the way.
    EXPECT_GE(store().getInt("sira_bluepivot"), 0);
    EXPECT_LT(store().getInt("sira_bluepivot"), kJerseyCount);
  }
}

}  // namespace
}  // namespace game::customization::test
