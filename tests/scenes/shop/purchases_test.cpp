// The store as a person meets it in the menu: the gold packs and the ad removal bought or
// cancelled in the test store, the ad removal restored, and no purchase paid twice, lost to a
// scene load, or paid before the store's card is answered.
#include <gtest/gtest.h>

#include <string>

#include "app/iap_manager.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::get;
using scenes::test::ok;
using scenes::test::pastFirstStart;
using scenes::test::press;
using scenes::test::pressable;

bool shows(playtest::Playtest& p, const std::string& text) {
  for (const std::string& t : scenes::test::shownTexts(p))
    if (t == text) return true;
  return false;
}

/// The menu past its first start, with the store's card shown as a person sees it.
void menuWithTestStore(playtest::Playtest& play) {
  pastFirstStart(play);
  ok(play, {{"cmd", "services"}, {"purchase", "manual"}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
}

void buy(playtest::Playtest& play, const std::string& product) {
  press(play, {{"calls", "ClickPurchaseButton"}, {"argument", product}});
}

TEST(Purchases, EachGoldPackIsBoughtOrCancelledByTouchAndPaysOnceWhateverThePresses) {
  playtest::Playtest play(playtest::Options{});
  menuWithTestStore(play);
  press(play, {{"calls", "inGoldPanelOpen"}});
  // The gold panel shows the store's prices once it opens.
  EXPECT_TRUE(shows(play, "$0.99"));
  EXPECT_TRUE(shows(play, "$14.99"));

  struct Case {
    std::string pack;
    int gold;
  };
  int expected = get(play, "currentGold_");
  for (const Case& c : {Case{"coin_pack_1", 5000}, Case{"coin_pack_2", 25000}, Case{"coin_pack_3", 50000},
                        Case{"coin_pack_4", 125000}}) {
    SCOPED_TRACE(c.pack);
    buy(play, c.pack);
    ASSERT_TRUE(pressable(play).contains("cancelPurchase"));
    press(play, {{"calls", "cancelPurchase"}});
    EXPECT_EQ(get(play, "currentGold_"), expected);

    buy(play, c.pack);
    // The card lies over the panel; the pack's button beneath takes no second press.
    EXPECT_FALSE(
        play.handle({{"cmd", "press"}, {"calls", "ClickPurchaseButton"}, {"argument", c.pack}})["ok"]);
    ok(play, {{"cmd", "press"}, {"calls", "confirmPurchase"}});
    ok(play, {{"cmd", "run"}, {"frames", 2}});
    // Stored at once, before the coins have flown.
    expected += c.gold;
    EXPECT_EQ(get(play, "currentGold_"), expected);
    ok(play, {{"cmd", "run"}, {"seconds", 2}});
    EXPECT_EQ(get(play, "currentGold_"), expected);
  }
  // A failing store answers and grants nothing.
  ok(play, {{"cmd", "services"}, {"purchase", "failed"}});
  buy(play, "coin_pack_4");
  EXPECT_EQ(get(play, "currentGold_"), expected);
}

TEST(Purchases, TheAdRemovalIsBoughtCancelledAndRestoredByTouch) {
  test::TempFolder folder;
  playtest::Options options;
  options.store = folder / "save.db";
  playtest::Playtest play(options);
  menuWithTestStore(play);
  press(play, {{"calls", "removeAdsPanelIn"}});
  EXPECT_TRUE(shows(play, "$2.99"));
  buy(play, "remove_ads");
  press(play, {{"calls", "cancelPurchase"}});
  EXPECT_NE(get(play, "adsFree"), 1);
  EXPECT_TRUE(pressable(play).contains("removeAdsPanelOut"));

  buy(play, "remove_ads");
  press(play, {{"calls", "confirmPurchase"}});
  EXPECT_EQ(get(play, "adsFree"), 1);
  EXPECT_FALSE(pressable(play).contains("removeAdsPanelIn"));  // the home button is gone

  // The device forgets (a new install keeps the store's record): restore brings it back, also
  // from the second menu load on, through the one store of the run.
  ok(play, {{"cmd", "set"}, {"key", "adsFree"}, {"value", 0}});
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  press(play, {{"calls", "removeAdsPanelIn"}});
  press(play, {{"calls", "RestorePurchases"}});
  EXPECT_EQ(get(play, "adsFree"), 1);
  int stores = 0;
  for (const auto& root : play.engine().scene().roots()) stores += root->name() == "IAPManager";
  EXPECT_EQ(stores, 1);
}

TEST(Purchases, APurchaseAnsweredAfterTheMenuIsGoneIsStoredAllTheSame) {
  playtest::Playtest play(playtest::Options{});
  menuWithTestStore(play);
  press(play, {{"calls", "inGoldPanelOpen"}});
  const int before = get(play, "currentGold_");
  buy(play, "coin_pack_2");
  // A match loads under the store's card; the card stays, and its answer still pays.
  ok(play, {{"cmd", "set"}, {"key", "gameType"}, {"value", "_234Players_Map_10_KnockOut"}});
  ok(play, {{"cmd", "load"}, {"scene", "_234Players_Map_10_KnockOut"}});
  press(play, {{"calls", "confirmPurchase"}});
  EXPECT_EQ(get(play, "currentGold_"), before + 25000);
  // Back in the menu nothing is paid again.
  ok(play, {{"cmd", "load"}, {"scene", 0}});
  ok(play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(get(play, "currentGold_"), before + 25000);
}

TEST(Purchases, NothingIsBoughtBeforeTheStoreHasAnswered) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  // The menu's first frame: the store has been asked, and answers a frame later.
  game::IAPManager* store = game::IAPManager::instance(play.engine().scene());
  ASSERT_NE(store, nullptr);
  game::IAPManager fresh;
  EXPECT_FALSE(fresh.IsInitialized());
  EXPECT_EQ(fresh.GetPrice("coin_pack_1"), "");
  ok(play, {{"cmd", "run"}, {"frames", 2}});
  EXPECT_TRUE(store->IsInitialized());
  EXPECT_EQ(store->GetPrice("coin_pack_3"), "$6.99");
  EXPECT_EQ(store->GetPrice("coin_pack_9"), "");
}

}  // namespace
