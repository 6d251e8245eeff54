// The menu's own panels on a bare menu: the birth-date pickers and their confirm rule, rate-us
// over several menu starts, ads removed for gold, the other game's refusals, and the panels that
// stay shut while the daily reward is open.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/app/menu_fixture.h"

namespace game {
namespace {

using test::BareMenu;

/// A bare menu with the objects that the first start's and the offers' rules read.
BareMenu menuWithPanels() {
  return BareMenu([](eng::Scene& s, MenuController& m) {
    auto panel = [&s](const char* name) {
      eng::Object& o = s.create(name);
      o.add<eng::Panel>();
      o.setActive(false);
      return o.ref();
    };
    auto label = [&s](const char* name) {
      eng::Object& o = s.create(name);
      o.add<eng::Label>();
      return o.ref();
    };
    m.firstStart.selectAgeSetPanel = panel("selectAgeSetPanel");
    m.firstStart.setPrivacyPolicyPanel = panel("setPrivacyPolicyPanel");
    m.firstStart.monthTextGameobject = label("month");
    m.firstStart.dayTextGameobject = label("day");
    m.firstStart.yearTextGameobject = label("year");
    m.offers.rateUsPanel = panel("rateUsPanel");
    m.offers.removeAdsPanel = panel("removeAdsPanel");
    m.economy.clickGoldPanel = panel("clickGoldPanel");
    m.screens.removeAdsUIButton = s.create("removeAdsUIButton").ref();
  });
}

TEST(MenuFirstStart, ThePickersStayInTheirRangesAndTheDateNeedsAllThree) {
  BareMenu menu = menuWithPanels();
  menu.start();
  MenuController& m = menu.menu();
  struct Step {
    void (MenuController::*press)();
    int times;
    int MenuController::FirstStart::*field;
    int expected;
  };
  using M = MenuController;
  using F = MenuController::FirstStart;
  const Step steps[] = {
      {&M::monthDecrease, 1, &F::ageMonth, 0},  // a decrease does not leave 0
      {&M::monthIncrease, 13, &F::ageMonth, 12}, {&M::monthDecrease, 20, &F::ageMonth, 1},
      {&M::dayIncrease, 40, &F::ageDay, 31},     {&M::dayDecrease, 40, &F::ageDay, 1},
      {&M::yearDecrease, 1, &F::ageYear, 0},     {&M::yearIncrease, 1, &F::ageYear, 1960},
      {&M::yearDecrease, 5, &F::ageYear, 1960},  {&M::yearIncrease, 100, &F::ageYear, 2019},
  };
  // Until the day is picked, the date is incomplete and the confirm does nothing.
  m.selectAgeSetOpen();
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) (m.*step.press)();
    EXPECT_EQ(m.firstStart.*step.field, step.expected);
    if (step.field == &F::ageMonth) {
      menu.frame();
      m.selectAgeSetClose();
      EXPECT_TRUE(m.flags.selectAgeSetFlag);
    }
  }
  m.monthIncrease();  // 2 (February) with day 1: 31 February would be taken too
  menu.frame();       // the labels follow the pickers
  m.selectAgeSetClose();
  EXPECT_FALSE(m.flags.selectAgeSetFlag);
  EXPECT_TRUE(m.flags.setPrivacyPolicyFlag);
  EXPECT_EQ(menu.store().getInt("ageFirstSelected"), 1);
  EXPECT_EQ(menu.store().getString("playerBirthMonth"), "2");
  EXPECT_EQ(menu.store().getString("playerBirthYear"), "2019");
  // Without the box ticked the consent stays open.
  m.setPrivacyPolicyPanelClose();
  EXPECT_TRUE(m.flags.setPrivacyPolicyFlag);
  EXPECT_FALSE(menu.store().has("privacyPoliciyAccepted"));
}

// An unpicked field reads as none, not as a year 0 that the first + leaves for 1960.
TEST(MenuFirstStart, AFieldNotYetPickedShowsADashAndThePickedOneItsNumber) {
  BareMenu menu = menuWithPanels();
  menu.start();
  MenuController& m = menu.menu();
  m.selectAgeSetOpen();
  auto shown = [](const eng::Ref<eng::Object>& o) { return o->get<eng::Label>()->text(); };
  menu.frame();
  for (const auto* field :
       {&m.firstStart.monthTextGameobject, &m.firstStart.dayTextGameobject, &m.firstStart.yearTextGameobject})
    EXPECT_EQ(shown(*field), "\u2013");
  m.yearIncrease();
  m.dayIncrease();
  menu.frame();
  EXPECT_EQ(shown(m.firstStart.yearTextGameobject), "1960");
  EXPECT_EQ(shown(m.firstStart.dayTextGameobject), "1");
  m.selectAgeSetClose();
  EXPECT_TRUE(m.flags.selectAgeSetFlag) << "a dash is no month";
}

TEST(MenuRateUs, AsksAfterEvenMatchCountsWaitsThreeStartsAfterLaterAndStopsForGood) {
  BareMenu menu = menuWithPanels();
  eng::Store& s = menu.store();
  auto asks = [&](int played) {
    s.setInt("playedGameCount", played);
    menu.start();
    return menu.menu().flags.rateUsOpenFlag;
  };
  EXPECT_FALSE(asks(0));
  EXPECT_FALSE(asks(3));
  EXPECT_TRUE(asks(2));
  menu.menu().rateUsPanelOutLater();
  EXPECT_EQ(s.getInt("rateUs_Call"), 2);
  EXPECT_EQ(s.getInt("rateUs_CallCounter"), 3);
  // Three qualifying starts count down (an odd count is none); the one that reaches 0 asks next time.
  EXPECT_FALSE(asks(4));
  EXPECT_FALSE(asks(5));
  EXPECT_FALSE(asks(6));
  EXPECT_FALSE(asks(8));
  EXPECT_EQ(s.getInt("rateUs_Call"), 0);
  EXPECT_TRUE(asks(10));
  menu.menu().rateUsPanelOutNever();
  EXPECT_FALSE(asks(12));
  s.setInt("rateUs_Call", 0);
  EXPECT_TRUE(asks(12));
  menu.menu().rateUsPanelRate();  // rated: never again
  EXPECT_FALSE(asks(14));
}

TEST(MenuRateUs, RatingOpensTheStorePageOnlyWhenTheBuildNamesAWebAddress) {
  struct Case {
    const char* configured;
    bool opened;
  };
  const Case cases[] = {{"https://store.example.org/ormalune", true},
                        {"file:///etc/passwd", false},
                        {"https://x.example.org/a b --flag", false},
                        {"", false}};
  for (const Case& c : cases) {
    ::test::TempFolder folder;
    std::ofstream(folder / "config.json") << "{\"storePage\": \"" << c.configured << "\"}";
    playtest::Options o;
    o.config = folder / "config.json";
    o.scenes = {{"menu", [](eng::Scene& s) { s.create("Scene").add<MenuController>(); }}};
    playtest::Playtest play(o);
    MenuController& m = *menuControllerOf(play.engine().scene());
    m.rateUsPanelRate();
    const std::vector<std::string> links = play.engine().device().takeLinks();
    EXPECT_EQ(links.size(), c.opened ? 1u : 0u) << c.configured;
    EXPECT_EQ(play.engine().store().getInt("rateUs_Call"), 1);
  }
}

TEST(MenuRemoveAds, GoldBuysTheRemovalOnceAndTooLittleShowsWhereGoldComesFrom) {
  struct Case {
    int gold, adsFree;
    bool dailyOpen;
    int goldAfter, adsFreeAfter;
    bool goldPanel;
  };
  const Case cases[] = {
      {35000, 0, false, 0, 1, false},
      {34999, 0, false, 34999, 0, true},
      {34999, 0, true, 34999, 0, false},   // with the daily reward open, nothing at all
      {90000, 1, false, 90000, 1, false},  // already removed: no second charge
  };
  for (const Case& c : cases) {
    BareMenu menu = menuWithPanels();
    menu.store().setInt("currentGold_", c.gold);
    menu.store().setInt("adsFree", c.adsFree);
    menu.store().setInt("firstOpenforDailyRew", 1);
    menu.start();
    MenuController& m = menu.menu();
    m.removeAdsPanelIn();
    m.flags.dailyRewardOpenFlag = c.dailyOpen;
    m.buyNoAds();
    EXPECT_EQ(menu.store().getInt("currentGold_"), c.goldAfter) << c.gold;
    EXPECT_EQ(menu.store().getInt("adsFree"), c.adsFreeAfter) << c.gold;
    EXPECT_EQ(m.flags.inClickGoldOpenFlag, c.goldPanel) << c.gold;
    const bool bought = c.adsFreeAfter == 1 && c.adsFree == 0;
    EXPECT_EQ(m.flags.removeAdsPanelOpenFlag, !bought) << c.gold;
    EXPECT_EQ(menu.scene().find("removeAdsUIButton") != nullptr, !bought && c.adsFree == 0) << c.gold;
  }
}

TEST(MenuPromotion, RefusalsAndTheDownloadSetTheCounter) {
  BareMenu menu = menuWithPanels();
  menu.start();
  MenuController& m = menu.menu();
  eng::Store& s = menu.store();
  for (int expected : {-10, -25, -25}) {
    m.adsDrovikPanelOut_NoThanks();
    EXPECT_EQ(s.getInt("adsDrovik"), expected);
  }
  EXPECT_EQ(s.getInt("adsDrovik_RejectIndex"), 1);
  m.adsDrovikPanelOut_Download();
  EXPECT_EQ(s.getInt("adsDrovik"), -50);
}

TEST(MenuGoldPanels, TheGoldXpAndLevelPanelsStayShutWhileTheDailyRewardIsOpen) {
  BareMenu menu = menuWithPanels();
  menu.start();
  MenuController& m = menu.menu();
  m.flags.dailyRewardOpenFlag = true;
  m.inGoldPanelOpen();
  m.inInsuffGoldPanelOpen();
  m.inXpPanelOpen();
  m.inInsuffLevelPanelOpen();
  EXPECT_FALSE(m.flags.inClickGoldOpenFlag || m.flags.inClickXpOpenFlag || m.flags.inInsuffLevelOpenFlag);
  m.flags.dailyRewardOpenFlag = false;
  m.inInsuffGoldPanelOpen();  // too little gold shows the gold panel itself
  EXPECT_TRUE(m.flags.inClickGoldOpenFlag);
  EXPECT_FALSE(m.flags.inInsuffGoldOpenFlag);
  m.inInsuffLevelPanelOpen();
  m.inInsuffLevelPanelClose();  // and on to what the levels bring
  EXPECT_FALSE(m.flags.inInsuffLevelOpenFlag);
  EXPECT_TRUE(m.flags.levelExpandedOpenFlag);
}

}  // namespace
}  // namespace game
