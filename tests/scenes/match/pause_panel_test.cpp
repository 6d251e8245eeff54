// The pause panel in the match lab as a player meets it: pause, continue, restart and leave, with
// the rematch rule, the occasional interstitial and the tournament's confirmation.
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/match_keys.h"
#include "scenes/match/match_fixture.h"

namespace scenes::test {
namespace {

using game::match::keys::localPlayer_RematchAvailableCount;
using game::match::keys::returnMenuCount;

constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";
constexpr const char* kHolder = "UI Root/IngamePanel";
constexpr const char* kFace = "UI Root/IngamePanel/InGamePanel";
constexpr const char* kConfirm = "UI Root/areYouSureExit_TounamentPanel";
constexpr const char* kOffer = "UI Root/clickRematchVideoPanel";

class PausePanel : public LabMatch {
 protected:
  glm::vec3 buttonAt(const std::string& name) {
    return scene().findPath(std::string(kFace) + "/" + name)->localPosition();
  }
  std::string timerText() { return scene().find("gameTimer")->get<eng::Label>()->text(); }
  /// Leaves through the operation, then reports whether the menu loaded and which ads showed.
  std::pair<bool, std::vector<std::string>> leave() {
    match().ReturnMenuFunction();
    run(0.1);
    return {scene().name() == "menu", ads()};
  }
};

TEST_F(PausePanel, PausingMovesThePanelInOverAMatchThatRunsOnAndContinuingPutsItAway) {
  start(kKnockOut, 1);
  run(4);  // past GO
  ASSERT_FALSE(scene().findPath(kHolder)->activeSelf());
  ASSERT_TRUE(press("stopFunction"));
  run(0.6);
  EXPECT_TRUE(match().flags.stoppedFlag);
  EXPECT_FLOAT_EQ(alphaOf(kFace), 1);
  EXPECT_EQ(buttonAt("resumeButton"), glm::vec3(0, 97, 0));
  EXPECT_EQ(buttonAt("rematchButton"), glm::vec3(0, 0, 0));
  EXPECT_EQ(buttonAt("menuButton"), glm::vec3(0, -100, 0));
  // The HUD's pause button and the sticks are faded out and take no touches.
  EXPECT_FALSE(press("stopFunction"));
  EXPECT_FLOAT_EQ(alphaOf("UI Root/playerControlButtons"), 0);
  EXPECT_FALSE(play->handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}})["ok"].get<bool>());
  // Nothing stops: the clock's speed is the match's and the timer counts on.
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 1.4f);
  const std::string before = timerText();
  run(1.1);
  EXPECT_NE(timerText(), before);

  scene().clock().timeScale = 0.35f;  // as in the end's slow motion
  ASSERT_TRUE(press("contiuneFunction"));
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 1.4f);
  run(0.5);
  EXPECT_FALSE(match().flags.stoppedFlag);
  EXPECT_FALSE(scene().findPath(kHolder)->activeSelf());
  EXPECT_EQ(scene().findPath(std::string(kFace) + "/menuButton")->localPosition(), glm::vec3(0, 740, 0));
  EXPECT_FLOAT_EQ(alphaOf("UI Root/playerControlButtons"), 1);
  EXPECT_TRUE(press("stopFunction"));
}

TEST_F(PausePanel, PausingAgainRightAfterContinuingKeepsThePanelUsable) {
  start(kKnockOut, 2);
  run(4);
  ASSERT_TRUE(press("stopFunction"));
  run(0.6);
  ASSERT_TRUE(press("contiuneFunction"));
  // The fading panel still covers the HUD's button, so the pause comes from the code, two frames
  // after continuing: well within the 0.3 s.
  match().stopFunction();
  run(1);
  EXPECT_TRUE(scene().findPath(kHolder)->activeSelf());
  EXPECT_FLOAT_EQ(alphaOf(kFace), 1);
  EXPECT_TRUE(press("contiuneFunction"));
}

TEST_F(PausePanel, ARematchCostsOnePersonOneDuringPlayAndNothingOtherwise) {
  struct Case {
    int people, left;
    bool over;
    bool reloads, offered;
    int leftAfter;
  };
  for (const Case& c : {Case{1, 0, false, false, true, 0}, Case{1, 1, false, true, false, 0},
                        Case{1, 3, true, true, false, 3}, Case{2, 0, false, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.people << " people, " << c.left << " left, over " << c.over);
    start(kKnockOut, c.people, [&](eng::Store& s) { s.set(localPlayer_RematchAvailableCount, c.left); });
    scene().create("Marker");  // gone with a reload
    match().flags.gameController_GameOver = c.over;
    ASSERT_TRUE(press("stopFunction"));
    run(0.6);
    ASSERT_TRUE(press("RestartRound"));
    run(0.4);
    EXPECT_EQ(scene().find("Marker") == nullptr, c.reloads);
    EXPECT_EQ(store().get(localPlayer_RematchAvailableCount), c.leftAfter);
    if (c.reloads) continue;
    EXPECT_TRUE(match().flags.rematchVideoOpenFlag);
    EXPECT_FLOAT_EQ(alphaOf(kOffer), 1);
    // Its close button puts it away.
    ASSERT_TRUE(press("rematchVideoPanelClose"));
    run(0.4);
    EXPECT_FLOAT_EQ(alphaOf(kOffer), 0);
    EXPECT_FALSE(match().flags.rematchVideoOpenFlag);
  }
}

TEST_F(PausePanel, EveryThirdEarlyReturnShowsAnAdWhenThePlayedCountIsZeroOrOdd) {
  struct Case {
    int played;
    bool adOnThird;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{5, true}}) {
    SCOPED_TRACE(c.played);
    start(kKnockOut, 1, [&](eng::Store& s) { s.set(game::keys::playedGameCount, c.played); });
    for (int i = 1; i <= 6; ++i) {
      const auto [menu, shown] = leave();
      EXPECT_TRUE(menu) << i;
      EXPECT_EQ(shown.size(), c.adOnThird && i % 3 == 0 ? 1u : 0u) << i;
      play->handle({{"cmd", "load"}, {"scene", "match_lab"}});
    }
    EXPECT_EQ(store().get(returnMenuCount), 6);
  }
  // Once the match is over leaving is free and does not count.
  start(kKnockOut, 1, [](eng::Store& s) { s.set(returnMenuCount, 2); });
  match().flags.gameController_GameOver = true;
  const auto [menu, shown] = leave();
  EXPECT_TRUE(menu);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(store().get(returnMenuCount), 2);
}

TEST_F(PausePanel, AChampionshipShowsAnAdOnLeavingEarlyWhenThePlayedCountIsOdd) {
  struct Case {
    int mode, played;
    bool over, ad;
  };
  for (const Case& c : {Case{1, 1, false, true}, Case{2, 3, false, true}, Case{1, 2, false, false},
                        Case{2, 1, true, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", played " << c.played << ", over " << c.over);
    start(kKnockOut, 1, [&](eng::Store& s) {
      s.set(game::keys::championshipMode, c.mode);
      s.set(game::keys::playedGameCount, c.played);
    });
    match().flags.gameController_GameOver = c.over;
    const auto [menu, shown] = leave();
    EXPECT_TRUE(menu);
    EXPECT_EQ(shown.size(), c.ad ? 1u : 0u);
    EXPECT_EQ(store().get(returnMenuCount), 0);
  }
}

TEST_F(PausePanel, LeavingATournamentMatchAsksFirst) {
  start(kKnockOut, 1, [](eng::Store& s) {
    s.set(game::keys::tournamentMode, 1);
    s.set(game::keys::playedGameCount, 3);
  });
  ASSERT_FALSE(scene().findPath(kConfirm)->activeSelf());  // hidden by set-up
  run(4);
  ASSERT_TRUE(press("stopFunction"));
  run(0.6);
  ASSERT_TRUE(press("ReturnMenuFunction"));
  run(0.4);
  EXPECT_EQ(scene().name(), "match_lab");
  EXPECT_TRUE(match().flags.areyouSureReturnFlag);
  EXPECT_FLOAT_EQ(alphaOf(kConfirm), 1);

  // Staying fades it out; it is deactivated once the fade is over, 0.3 s of game time later.
  ASSERT_TRUE(press("z_areyouSureReturnMenuinTournamentClose"));
  EXPECT_FALSE(match().flags.areyouSureReturnFlag);
  run(0.1);
  EXPECT_TRUE(scene().findPath(kConfirm)->activeSelf());
  run(0.2);
  EXPECT_FALSE(scene().findPath(kConfirm)->activeSelf());

  ASSERT_TRUE(press("ReturnMenuFunction"));
  run(0.4);
  ASSERT_TRUE(press("z_areyouSureReturnMenuinTournamentYes"));
  run(0.1);
  EXPECT_EQ(scene().name(), "menu");
  EXPECT_EQ(ads().size(), 1u);  // the played count is odd

  // After its end a tournament match leaves at once.
  start(kKnockOut, 1, [](eng::Store& s) { s.set(game::keys::tournamentMode, 1); });
  match().flags.gameController_GameOver = true;
  EXPECT_TRUE(leave().first);
}

TEST_F(PausePanel, InASeriesTheRematchButtonIsGreyedOut) {
  struct Case {
    const char* key;
    int value;
    bool greyed;
  };
  for (const Case& c :
       {Case{"championshipMode", 1, true}, Case{"championshipMode", 2, true}, Case{"tournamentMode", 1, true},
        Case{"partyMode", 1, true}, Case{"adsFree", 1, false}}) {
    SCOPED_TRACE(c.key);
    start(kKnockOut, 1, [&](eng::Store& s) { s.set(eng::Key<int>{c.key}, c.value); });
    ASSERT_TRUE(press("stopFunction"));
    run(0.6);
    eng::Object* button = scene().findPath(std::string(kFace) + "/rematchButton");
    EXPECT_EQ(button->get<eng::Button>() == nullptr, c.greyed);
    EXPECT_EQ(press("RestartRound"), !c.greyed);
    if (c.greyed) {
      EXPECT_NEAR(button->get<eng::Sprite>()->colour.w, 120 / 255.0f, 1e-6);
    }
  }
}

TEST_F(PausePanel, TheBackgroundLoadLetsTheMenuInOnceItIsReady) {
  start(kKnockOut, 1);
  match().loadScene();
  run(0.5);
  EXPECT_EQ(scene().name(), "menu");
}

TEST_F(PausePanel, OnlineThePauseOnlyActivatesThePanel) {
  start(kKnockOut, 1, [](eng::Store& s) { s.set(game::keys::isMultiplayer_, 1); });
  ASSERT_TRUE(press("stopFunction"));
  run(0.6);
  EXPECT_TRUE(scene().findPath(kHolder)->activeSelf());
  EXPECT_FALSE(match().flags.stoppedFlag);
  EXPECT_FLOAT_EQ(alphaOf(kFace), 0);
  EXPECT_TRUE(press("stopFunction"));  // the HUD is left as it was
}

}  // namespace
}  // namespace scenes::test
