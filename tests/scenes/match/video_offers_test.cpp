// The rewarded videos of a match, pressed as a player would: the rematch video when none is left,
// and the end panel's triple gold, with each answer that the ads stand-in can give.
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "match/ad_manager_rewarded_video.h"
#include "match/match_keys.h"
#include "scenes/match/match_fixture.h"

namespace scenes::test {
namespace {

using game::match::keys::localPlayer_RematchAvailableCount;

constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";
constexpr const char* kRematchAsk = "UI Root/areYouSureWatchAdsPanel_Rematch";
constexpr const char* kTripleAsk = "UI Root/areYouSureWatchAdsPanel_3x";

class VideoOffers : public LabMatch {
 protected:
  game::AdManager_RewardedVideo& videos() { return *match().object().get<game::AdManager_RewardedVideo>(); }
  void answer(const char* how) { play->handle({{"cmd", "services"}, {"ad", how}}); }
  int gold() { return store().get(game::keys::currentGold_); }
  /// One person with no rematch left asks for one: the offer, then its question.
  void askForRematches() {
    start(kKnockOut, 1, [](eng::Store& s) { s.set(localPlayer_RematchAvailableCount, 0); });
    scene().create("Marker");  // gone with a reload
    ASSERT_TRUE(press("stopFunction"));
    run(0.6);
    ASSERT_TRUE(press("RestartRound"));
    run(0.4);
    ASSERT_TRUE(press("areYouSureWatchVideoOpen_Rematch"));
    run(0.4);
    EXPECT_FLOAT_EQ(alphaOf(kRematchAsk), 1);
    EXPECT_FALSE(match().flags.rematchVideoOpenFlag);
  }
  /// Ends the match for Blue and waits for the end panel, which pays the match's gold.
  void endMatch() {
    start(kKnockOut, 1);
    run(4);
    match()._GameController_GameEndFunction("Blue");
    run(8);
  }
};

TEST_F(VideoOffers, AFinishedRematchVideoGivesTwoRematchesRestartsAndPaysTheBonusOnce) {
  askForRematches();
  const int before = gold();
  ASSERT_TRUE(press("ShowRewardedAdRematch"));
  run(0.5);
  EXPECT_EQ(scene().find("Marker"), nullptr);
  EXPECT_EQ(store().get(localPlayer_RematchAvailableCount), 2);
  run(1);
  EXPECT_EQ(gold(), before + 10);
  EXPECT_EQ(store().get(game::keys::isItClaiming_RestartMode), 0);
  EXPECT_FALSE(videos().canWatchRematchVideo);
}

TEST_F(VideoOffers, ARematchVideoThatDoesNotFinishPaysNothingAndLeavesNoRequestBehind) {
  for (const char* how : {"skipped", "failed", "unready"}) {
    SCOPED_TRACE(how);
    askForRematches();
    answer(how);
    ASSERT_TRUE(press("ShowRewardedAdRematch"));
    run(0.5);
    EXPECT_NE(scene().find("Marker"), nullptr);
    EXPECT_EQ(store().get(localPlayer_RematchAvailableCount), 0);
    EXPECT_EQ(store().get(game::keys::isItClaiming_RestartMode), 0);
    EXPECT_FALSE(videos().canWatchRematchVideo);
    // A skip closes the question; otherwise it stays for another try, which is heard, and a note
    // says that there was nothing to watch.
    const bool skipped = std::string(how) == "skipped";
    EXPECT_FLOAT_EQ(alphaOf(kRematchAsk), skipped ? 0 : 1);
    EXPECT_EQ(scene().find("noVideoNote") != nullptr, !skipped);
    answer("finished");
    videos().ShowRewardedAdRematch("");
    run(0.5);
    EXPECT_EQ(store().get(localPlayer_RematchAvailableCount), 2);
  }
}

TEST_F(VideoOffers, TheTripleGoldPaysFiftyOnceAMatchAndNothingWhenTheVideoDoesNotFinish) {
  for (const char* how : {"skipped", "failed", "unready"}) {
    SCOPED_TRACE(how);
    endMatch();
    const int before = gold();
    ASSERT_TRUE(press("areYouSureWatchVideoOpen_3x"));
    run(0.4);
    answer(how);
    ASSERT_TRUE(press("ShowRewardedAd"));
    run(1);
    EXPECT_EQ(gold(), before);
    EXPECT_FALSE(videos()._3xWatched);
  }
  endMatch();
  const int before = gold();
  ASSERT_TRUE(press("areYouSureWatchVideoOpen_3x"));
  run(0.4);
  EXPECT_FLOAT_EQ(alphaOf(kTripleAsk), 1);
  ASSERT_TRUE(press("ShowRewardedAd"));
  run(1.5);
  EXPECT_EQ(gold(), before + 50);
  EXPECT_FLOAT_EQ(alphaOf(kTripleAsk), 0);
  EXPECT_EQ(scene().find("golTextEndGame")->get<eng::Label>()->text(), "+75");
  // The button is spent, and a second finished video pays nothing.
  EXPECT_FALSE(press("areYouSureWatchVideoOpen_3x"));
  videos().ShowRewardedAd("");
  run(1.5);
  EXPECT_EQ(gold(), before + 50);
}

TEST_F(VideoOffers, TheMatchStandsStillWhileAVideoIsOnTheScreen) {
  endMatch();
  const float before = scene().clock().timeScale;
  ASSERT_TRUE(press("areYouSureWatchVideoOpen_3x"));
  run(0.4);
  answer("manual");
  ASSERT_TRUE(press("ShowRewardedAd"));
  run(2);
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 0);
  const int gold = this->gold();
  ASSERT_TRUE(press("skipAd"));
  run(0.5);
  EXPECT_FLOAT_EQ(scene().clock().timeScale, before);
  EXPECT_EQ(this->gold(), gold);  // skipped: nothing paid
  EXPECT_FLOAT_EQ(alphaOf(kTripleAsk), 0);
}

}  // namespace
}  // namespace scenes::test
