// The rewards of the menu as a player meets them, by touch and over several days: the daily window
// that opens by itself, the timed widget over the game lists, and the videos behind the claims and
// the gold and level panels, with each answer that the ads stand-in can give.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/menu_controller.h"
#include "app/reward_timers.h"
#include "common/keys.h"
#include "common/reward_keys.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "match/ad_manager_rewarded_video.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes::test {
namespace {

using namespace std::chrono;
using game::WallTime;

const WallTime kDay1 = sys_days(year(2026) / 3 / 1) + hours(12);

class RewardPanels : public ::testing::Test {
 protected:
  /// Starts the game at `clock` on the store kept between starts, past the first start's panels.
  void startAt(WallTime clock) {
    quit();
    playtest::Options options;
    options.store = folder / "save.db";
    options.clock = clock;
    if (!std::filesystem::exists(*options.store)) {
      // The first start's questions were answered in an earlier run.
      play = std::make_unique<playtest::Playtest>(options);
      for (const char* key :
           {"inFirstLanguageSelected", "ageFirstSelected", "privacyPoliciyAccepted", "readyToPlayFull"})
        store().setInt(key, 1);
      quit();
    }
    play = std::make_unique<playtest::Playtest>(options);
    run(1);
  }
  void quit() {
    if (play) play->engine().store().flush();
    play.reset();
  }
  /// As if the day's reward had been claimed an hour ago, so that its window stays shut.
  void dailyTaken(WallTime clock) {
    store().setInt("LastReward", 1);
    store().setString("LastRewardTime", game::formatRoundTrip(clock - hours(1)));
  }
  void run(double seconds) { ok(*play, {{"cmd", "run"}, {"seconds", seconds}}); }
  bool press(const std::string& calls) {
    const bool pressed = play->handle({{"cmd", "press"}, {"calls", calls}})["ok"].get<bool>();
    run(1);
    return pressed;
  }
  void ads(const char* answer) { ok(*play, {{"cmd", "services"}, {"ad", answer}}); }
  int gold() { return store().get(game::keys::currentGold_); }
  eng::Store& store() { return play->engine().store(); }
  game::MenuController& menu() { return *game::menuControllerOf(play->engine().scene()); }
  bool shown(const std::string& text) {
    for (const std::string& t : shownTexts(*play))
      if (t.find(text) != std::string::npos) return true;
    return false;
  }

  ::test::TempFolder folder;
  std::unique_ptr<playtest::Playtest> play;
};

TEST_F(RewardPanels, TheDailyRewardPaysOnceADayAlongItsCycleAndStartsAgainAfterAGap) {
  startAt(kDay1);
  // The first day can be claimed at once: the window opened by itself.
  EXPECT_TRUE(menu().flags.dailyRewardOpenFlag);
  int before = gold();
  ASSERT_TRUE(press("ClaimPrize"));
  EXPECT_EQ(gold(), before + 25);
  EXPECT_FALSE(press("ClaimPrize"));  // a second press finds nothing to claim
  EXPECT_EQ(gold(), before + 25);
  EXPECT_EQ(store().get(game::keys::dailyRewardClaimedCount), 1);
  EXPECT_EQ(store().get(game::keys::lastClaimedDailyRewardAmount), 25);
  ASSERT_TRUE(press("closeRewardPopup"));
  EXPECT_FALSE(menu().flags.dailyRewardOpenFlag);

  // Opened again the same day, it says when to come back and Back closes it.
  ASSERT_TRUE(press("dailyRewPanelOpen"));
  EXPECT_TRUE(shown("COME BACK IN 23:5"));
  EXPECT_FALSE(pressable(*play).contains("ClaimPrize"));
  back(*play);
  EXPECT_FALSE(menu().flags.dailyRewardOpenFlag);
  EXPECT_EQ(store().get(game::keys::dailyRewCloseTrigger), "0");
  EXPECT_TRUE(pressable(*play).contains("dailyRewPanelOpen"));

  // The next day pays day 2, and a reload right after the claim loses none of it.
  startAt(kDay1 + hours(25));
  before = gold();
  ASSERT_TRUE(play->handle({{"cmd", "press"}, {"calls", "ClaimPrize"}})["ok"].get<bool>());
  ok(*play, {{"cmd", "load"}, {"scene", 0}});
  run(1);
  EXPECT_EQ(gold(), before + 50);
  EXPECT_FALSE(menu().flags.dailyRewardOpenFlag);  // nothing left to claim today

  // Three days later the cycle starts again at day 1.
  startAt(kDay1 + hours(25 + 72));
  before = gold();
  ASSERT_TRUE(press("ClaimPrize"));
  EXPECT_EQ(gold(), before + 25);
  EXPECT_EQ(store().getInt("LastReward"), 1);
}

TEST_F(RewardPanels, TheDailyVideoPaysTwiceTheClaimOnceAndNothingUnlessItFinishes) {
  struct Case {
    const char* answer;
    int extra;
    bool confirmationStays;
  };
  for (const Case& c : {Case{"finished", 50, false}, Case{"skipped", 0, false}, Case{"failed", 0, true},
                        Case{"unready", 0, true}}) {
    SCOPED_TRACE(c.answer);
    quit();
    std::filesystem::remove(folder / "save.db");
    startAt(kDay1);
    ASSERT_TRUE(press("ClaimPrize"));
    const int claimed = gold();
    ASSERT_TRUE(press("areYouSureWatchVideoOpen_daily"));
    EXPECT_TRUE(menu().flags.areYouSureWatchAds_daily);
    EXPECT_FALSE(menu().flags.dailyRewardOpenFlag);  // the window steps aside for the question
    ads(c.answer);
    ASSERT_TRUE(press("ShowDailyReward_2xAd"));
    run(1);
    EXPECT_EQ(gold(), claimed + c.extra);
    EXPECT_EQ(menu().flags.areYouSureWatchAds_daily, c.confirmationStays);
    // However often it is asked again, a paid doubling is not paid twice.
    if (c.confirmationStays) continue;
    EXPECT_EQ(store().get(game::keys::isThisDailyReward2xGainer), 0);
    menu().areYouSureWatchVideoOpen_daily();
    play->handle({{"cmd", "press"}, {"calls", "ShowDailyReward_2xAd"}});
    run(2);
    EXPECT_EQ(gold(), claimed + c.extra);
  }
}

TEST_F(RewardPanels, TheTimedRewardCountsDownOverTheGameListsAndPaysWithItsVideoBonus) {
  startAt(kDay1);
  dailyTaken(kDay1);
  startAt(kDay1);
  ASSERT_TRUE(press("homeMenu_234PlayersGo"));
  run(1);
  EXPECT_TRUE(shown("00:29:5"));
  EXPECT_FALSE(pressable(*play).contains("ClaimReward"));  // not yet due

  // Half an hour later it is due.
  const WallTime later = kDay1 + minutes(31);
  startAt(later);
  ASSERT_TRUE(press("homeMenu_234PlayersGo"));
  EXPECT_TRUE(shown("REWARD READY!"));
  int before = gold();
  ASSERT_TRUE(press("ClaimReward"));
  EXPECT_EQ(gold(), before + 25);
  EXPECT_EQ(store().get(game::keys::lastClaimedTimedRewardAmount), 25);
  // The new wait is counted from the claim.
  const auto began = game::parseRoundTrip(store().getString("TimedRewardsTime"));
  ASSERT_TRUE(began);
  EXPECT_LT(std::chrono::abs(*began - (later + seconds(2))), seconds(2));
  EXPECT_TRUE(shown("YOU GOT 25 COINS!"));

  // A daily request that found no video is not paid by the timed video that follows.
  auto& videos = *menu().object().get<game::AdManager_RewardedVideo>();
  ads("unready");
  videos.ShowDailyReward_2xAd("");
  EXPECT_EQ(store().get(game::keys::isThisDailyReward2xGainer), 1);
  store().set(game::keys::lastClaimedDailyRewardAmount, 1000);
  ads("finished");

  before = gold();
  ASSERT_TRUE(press("areYouSureWatchVideoOpen_timed"));
  EXPECT_FALSE(shown("YOU GOT 25 COINS!"));  // the popup gave way to the question
  ASSERT_TRUE(press("ShowTimedReward_2xAd"));
  run(1);
  EXPECT_EQ(gold(), before + 75);
  EXPECT_FALSE(menu().flags.areYouSureWatchAds_timed);
  EXPECT_FALSE(pressable(*play).contains("ClaimReward"));
}

TEST_F(RewardPanels, TheGoldAndLevelVideosPayWhenFinishedAndNothingWhenSkipped) {
  startAt(kDay1);
  dailyTaken(kDay1);
  startAt(kDay1);
  run(1);
  int before = gold();
  ASSERT_TRUE(press("inGoldPanelOpen"));
  ASSERT_TRUE(press("areYouSureWatchVideoOpen"));
  EXPECT_FALSE(menu().flags.inClickGoldOpenFlag);
  ads("skipped");
  ASSERT_TRUE(press("ShowRewardedAd"));
  EXPECT_EQ(gold(), before);
  EXPECT_FALSE(menu().flags.areYouSureWatchAds);
  ASSERT_TRUE(press("inGoldPanelOpen"));
  ASSERT_TRUE(press("areYouSureWatchVideoOpen"));
  ads("finished");
  ASSERT_TRUE(press("ShowRewardedAd"));
  EXPECT_EQ(gold(), before + 100);

  const float xp = store().get(game::keys::sonXpDegeri);
  ASSERT_TRUE(press("levelExpandedPanelOpen"));
  ASSERT_TRUE(press("areYouSureWatchVideoOpen_level"));
  ASSERT_TRUE(press("WatchVideoXpReward_2Plus50"));
  run(1);
  EXPECT_NEAR(store().get(game::keys::sonXpDegeri), xp + 0.25f, 1e-4);
  EXPECT_TRUE(menu().flags.levelExpandedOpenFlag);  // the level details show it
}

}  // namespace
}  // namespace scenes::test
