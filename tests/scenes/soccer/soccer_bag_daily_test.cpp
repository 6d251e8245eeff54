// The older soccer game's daily reward of a first start, claimed once and never again, and its
// bag screen: the first bag, one opened with its prize and the buy button after it, a free bag,
// the prize groups' odds at their edge, and Back on both.
#include <gtest/gtest.h>

#include "engine/scene/random.h"
#include "engine/ui/label.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/open_box.h"

namespace scenes {
namespace {

using game::openBox;
using test::ok;

void back(SoccerPlay& s) {
  ok(*s.play, {{"cmd", "key"}, {"name", "Back"}});
  s.run(0.5);
}

TEST(SoccerDailyReward, AFirstStartOffersItAndTheClaimPaysOnce) {
  SoccerPlay s(SoccerPlay::options(), true);
  game::MainScript& hub = s.hub();
  EXPECT_TRUE(hub.panels.dailyRewardOpenFlag);
  EXPECT_TRUE(s.pressable("claimclaim"));
  EXPECT_FALSE(s.pressable("onePlayerStart"));  // the panel covers the menu
  const int gold = s.store().getInt("currentGold_");
  s.press("claimclaim");
  // While it pays, Back does not close it.
  EXPECT_FALSE(hub.panels.dailyRewardcanClosable);
  back(s);
  EXPECT_TRUE(hub.panels.dailyRewardOpenFlag);
  hub.mms->claimclaim(100);  // a second claim as the first pays
  s.run(2);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold + 100);
  EXPECT_FALSE(hub.panels.dailyRewardOpenFlag);
  EXPECT_EQ(hub.mms->dailyrewLabelAmounthtext1->get<eng::Label>()->text(), "YOU GOT [FFff00]100 [-]COINS!!!");

  // The next start does not offer it again.
  ok(*s.play, {{"cmd", "load"}, {"scene", soccer2v2::kSceneName}});
  s.run(1);
  EXPECT_FALSE(s.hub().panels.dailyRewardOpenFlag);
  EXPECT_TRUE(s.pressable("onePlayerStart"));
}

TEST(SoccerDailyReward, BackPutsItAwayUnpaid) {
  SoccerPlay s(SoccerPlay::options(), true);
  const int gold = s.store().getInt("currentGold_");
  back(s);
  s.run(1);
  EXPECT_FALSE(s.hub().panels.dailyRewardOpenFlag);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold);
  EXPECT_TRUE(s.pressable("onePlayerStart"));
}

TEST(SoccerBag, TheFirstBagIsOpenedAndAnotherGotForNothing) {
  SoccerPlay s;
  openBox& box = *s.hub().mms->ob;
  EXPECT_EQ(s.store().getInt("kackutunvar"), 1);
  EXPECT_TRUE(box.bagbutton->get<game::Sway>()->enabled());
  s.press("bagOpen");
  EXPECT_TRUE(s.hub().panels.bagOpenFlag);
  EXPECT_EQ(box.backpicturelabel->get<eng::Label>()->text(), "You have [00FF00]1[-] bag");
  EXPECT_TRUE(s.pressable("bagOpeningFonk"));
  EXPECT_FALSE(s.pressable("buyKutu"));

  const int gold = s.store().getInt("currentGold_");
  s.press("bagOpeningFonk");
  EXPECT_EQ(s.store().getInt("kackutunvar"), 0);
  const std::string& prize = box.bags[std::size_t(box.s)];
  EXPECT_EQ(box.outofbagpicture->findChild("outOfTheBag")->get<eng::Label>()->text(), prize);
  EXPECT_EQ(box.bagsayac->get<eng::Label>()->text(), "0");
  EXPECT_FALSE(box.bagbutton->get<game::Sway>()->enabled());
  EXPECT_FALSE(s.pressable("bagOpeningFonk") || s.pressable("buyKutu"));
  s.run(9.5);  // the opening plays to its end
  EXPECT_TRUE(s.pressable("buyKutu"));

  s.press("buyKutu");
  EXPECT_EQ(s.store().getInt("kackutunvar"), 1);
  EXPECT_EQ(s.store().getInt("currentGold_"), gold);  // nothing taken, nothing given
  EXPECT_TRUE(s.pressable("bagOpeningFonk"));
  EXPECT_FALSE(s.pressable("buyKutu"));
  back(s);
  EXPECT_FALSE(s.hub().panels.bagOpenFlag);
  EXPECT_TRUE(s.pressable("onePlayerStart"));

  // With no bag at a later start, the screen offers the buy button from the first.
  s.store().setInt("kackutunvar", 0);
  ok(*s.play, {{"cmd", "load"}, {"scene", soccer2v2::kSceneName}});
  s.run(1);
  s.press("bagOpen");
  EXPECT_TRUE(s.pressable("buyKutu"));
  EXPECT_FALSE(s.pressable("bagOpeningFonk"));
}

TEST(SoccerBag, AFifthOfTheDrawsIsTheRareGroupEdgeIncluded) {
  eng::Random random(7);
  for (int k = 0; k < 200; ++k) {
    EXPECT_LT(openBox::prizeFor(0.2f, random), openBox::kRarePrizes);
    EXPECT_GE(openBox::prizeFor(0.2001f, random), openBox::kRarePrizes);
    EXPECT_LT(openBox::prizeFor(0.2001f, random), openBox::kPrizes);
  }
}

}  // namespace
}  // namespace scenes
