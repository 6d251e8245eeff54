// The hub's goals, ball-outs and match end: the goal counted with its streaks and own goals, the
// banner in slow motion and the crowd on its feet, then the other side's kick-off or, at the
// threshold, the end panel, the rewards and the hand-off by the mode keys.
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "games/soccer/goal_script.h"
#include "soccer/ads_manager.h"
#include "soccer/effect_controller.h"
#include "soccer/fps_display.h"
#include "soccer/main_script.h"
#include "soccer/menu/mission_ball_watch.h"
#include "soccer/menu/power_ups.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr float kSlowMotion = 0.75f;
// A goal holds play for 3.2 + 0.5 = 3.7 s and a ball-out for 1.8 + 1.1 = 2.9 s, with the banner
// put away between the two waits.
constexpr float kBannerTime = 3.2f, kAfterBanner = 0.5f;
constexpr float kAutBanner = 1.8f, kAfterAut = 1.1f;
constexpr int kEndlessAdEvery = 7;
// goalRoutine writes the end panel's "50" and "25" as fixed texts, so a change to kWinGold or
// kWinXp needs the text changed too.
constexpr int kWinGold = 50, kWinCoins = 40, kWinXpSprites = 3;
constexpr float kWinXp = 0.25f;
constexpr int kGoalSounds = 5;

}  // namespace

// For a goal the flag is the side that scored, and the other side kicks off; for a ball-out it is
// the side that kicks off next.
eng::Sequence MainScript::blueGoal_InFunction() { return goalRoutine(true); }
eng::Sequence MainScript::redGoal_InFunction() { return goalRoutine(false); }
eng::Sequence MainScript::blueAut_InFunction() { return autRoutine(true); }
eng::Sequence MainScript::redAut_InFunction() { return autRoutine(false); }

void MainScript::setCrowdSpeed(bool blue, float speed) {
  if (auto* crowd = soccer::findOn<crowdControl>(scene(), soccer::kPluginObject))
    (blue ? crowd->blueCrowdSpeed : crowd->redCrowdSpeed) = speed;
}

// The goal is counted before the first wait, while the kick-off or the end is decided after the
// banner. online, replayShown and match are fixed up front, but own refers to the live score, so
// the match checks have to come before it is read again.
eng::Sequence MainScript::goalRoutine(bool blue) {
  eng::Store& store = *scene().services().store;
  const bool online = store.getInt("isMultiplayer_") == 1;
  const bool replayShown =
      mode.replayMode && store.getInt("isMultiplayer_") == 0 && store.getInt("REPLAYFULLCLOSE") != 1;
  const std::string side = blue ? "blue" : "red";
  int& own = blue ? score.blueTeamScore : score.redTeamScore;
  const int match = flow.matchNumber;

  setCrowdSpeed(blue, crowdControl::kGoalSpeed);
  flow.goalWidgetEnable = true;
  if (replayShown) {
    panelActivate(objects.replayPanel.get());
    slideNamed("replayButton", {0, -250, 0}, 0.6f, true);
  }

  auto* ballSounds = soccer::findOnTag<effectControllerBall>(scene(), soccer::kEffectSourceBallTag);
  auto* sounds = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag);
  // Asked before the goal is counted, hence the + 1: with a threshold of 5 and 4 goals so far,
  // this goal is the last. The tests after the banner compare own itself.
  const bool reaches = own + 1 == score.goalThreshold;
  // Outside endless mode the winning goal also blows the final whistle; in endless mode it is
  // silent.
  if (!(mode.endlessMode && reaches) && ballSounds)
    for (int k = 0; k < kGoalSounds; ++k) ballSounds->PlayBasket();
  if (!mode.endlessMode && reaches) {
    if (sounds) sounds->PlaymacSonu();
    flow.macBittimi = true;
  }

  ++own;
  if (blue && gs && headers_ && headers_->blueHeadLast()) ++gs->sayac;
  if (!blue) store.add(eng::Key<int>{"redTeamTotalScore"}, 1);
  // An own goal is booked to the side that touched the ball last: blue's goal after a red touch
  // raises ownRedTeamScore.
  if (u && u->lastHit == (blue ? "red" : "blue")) ++(blue ? score.ownRedTeamScore : score.ownBlueTeamScore);

  // A run counts the goals a side scores in a row and starts again when the other side scores;
  // each field names the side that first reached a run of its length in this match.
  streaks.runLength = streaks.lastGoalTeamName == side ? streaks.runLength + 1 : 1;
  // Entry k stands for a run of k + 2. Two blue goals in a row put "blue" in entry 0; a later red
  // pair finds it taken and leaves it.
  for (std::size_t k = 0; k < streaks.consecutiveGoalsTeam.size(); ++k)
    if (streaks.runLength == int(k) + 2 && streaks.consecutiveGoalsTeam[k].empty())
      streaks.consecutiveGoalsTeam[k] = side;
  streaks.lastGoalTeamName = side;
  // Goal 1 goes to index 0. From the sixth goal on nothing is marked, as the index would leave the
  // range these flags cover.
  if (own >= 1 && own <= 5) (blue ? streaks.blueGoal : streaks.redGoal)[std::size_t(own - 1)] = true;

  ++score.totalGoalCount;
  store.setInt(blue ? "blueScorePref" : "redScorePref", own);
  setScoreLabels(blue ? objects.blueScoreStatusLabel : objects.redScoreStatusLabel, own);
  backButtonOutFunction();
  flow.canClickBack = false;
  // An online match is not slowed. Offline the normal speed returns after the waits, or through
  // outlivedItsMatch.
  if (!online) setSpeed(_timeScale * kSlowMotion);

  eng::Object* banner = objects.GoalPanelObj.get();
  eng::Object* goalSprite = showBanner(banner, "GoalPanel", "goalSprite", blue ? "blueGoal" : "redGoal",
                                       {0.8481383f, 1.914153f, 0.7117156f});
  co_await eng::seconds(kBannerTime);

  // Comes before the match check, so the banner goes even when its match is over.
  hideBanner(banner, "GoalPanel", goalSprite);
  if (match != flow.matchNumber) {
    outlivedItsMatch(blue);
    co_return;
  }
  // Uses the answer from before the wait, so a button that slid in also slides out if the settings
  // changed meanwhile. It leaves to the right and to the left in turn.
  if (replayShown) {
    panelActivate(objects.replayPanel.get());
    slideNamed("replayButton", {flow.replayButtonOnRight ? 1200.0f : -1200.0f, -250, 0}, blue ? 0.85f : 0.6f,
               false);
    flow.replayButtonOnRight = !flow.replayButtonOnRight;
  }
  co_await eng::seconds(kAfterBanner);
  if (match != flow.matchNumber) {
    outlivedItsMatch(blue);
    co_return;
  }
  backButtonInFunction();
  setSpeed(_timeScale);
  const int tournament = store.getInt("isThisTournamentMatch"), mission = store.getInt("isThisMissionMode");
  // Below the threshold the side that conceded kicks off. In endless mode an ad comes with a
  // side's 7th goal, its 14th and so on.
  if (own < score.goalThreshold) {
    if (mode.endlessMode && own % kEndlessAdEvery == 0)
      startSequence("gameAndAdsinComingEndless", showAdSoon());
    if (!mode.endlessMode) flow.sira_Red = blue;
    blue ? nextRoundforRed() : nextRoundforBlue();
  } else if (own == score.goalThreshold && mode.endlessMode) {
    startSequence("gameAndAdsinComing", showAdSoon());
    flow.gameEndFlag = true;
    blue ? blueWins_InFunction() : redWins_InFunction();
  } else if (own == score.goalThreshold) {
    startSequence("gameAndAdsinComing", showAdSoon());
    flow.gameEndFlag = true;
    if (online) {
      MultiEnds_InFunction(blue ? 1 : 0);
    } else {
      // The two keys choose how an offline match ends: both 0 brings the win panel, a cup goes to
      // tournamentResult and its fixture, and a mission only has its power-ups stopped here.
      if (tournament == 0 && mission == 0) {
        blue ? blueWins_InFunction() : redWins_InFunction();
        if (blue) store.add(eng::Key<int>{"blueTeamTotalMatchCounter"}, 1);
        if (u) u->stoppowerUpSpawn();
      } else if (tournament == 1 && mission == 0) {
        tournamentResult(blue);
        if (blue) store.add(eng::Key<int>{"blueTeamTotalMatchCounter"}, 1);
        if (u) u->stoppowerUpSpawn();
      } else if (tournament == 0 && mission == 1) {
        if (u) u->stoppowerUpSpawn();
      }
      // Only a one-player match outside cups and missions pays, and only when blue wins; a cup's
      // gold comes from its claims instead.
      if (mode._1player && !mode._2players && tournament == 0 && mission == 0) {
        const bool paid = blue;
        if (paid) {
          // With no object to start or end at, the gold is given the origin as its place.
          const auto at = [](const std::vector<eng::Ref<eng::Object>>& ends) {
            return !ends.empty() && ends[0] ? ends[0]->position() : glm::vec3(0);
          };
          GoldVer(kWinGold, at(objects.goldBarAnimsBaslangic), at(objects.goldBarAnimsBitis), kWinCoins);
          eng::Object* bar = scene().find("levelPanel2");
          XpVer(kWinXp, bar ? bar->position() : glm::vec3(0), kWinXpSprites);
        }
        // Nothing paid reads "0", whatever the labels showed before.
        if (objects.golTextEndGame) objects.golTextEndGame->setText(paid ? "50" : "0");
        if (objects.xpTextEndGame) objects.xpTextEndGame->setText(paid ? "25" : "0");
      } else {
        if (objects.golTextEndGame) objects.golTextEndGame->setText("0");
        if (objects.xpTextEndGame) objects.xpTextEndGame->setText("0");
      }
    }
  }
  flow.goalWidgetEnable = false;
  setCrowdSpeed(blue, crowdControl::kCalmSpeed);
}

// Started as a sequence of its own, so its short wait does not hold up the kick-off or the end
// panel.
eng::Sequence MainScript::showAdSoon() {
  co_await eng::seconds(0.05f);
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->showIntAd();
}

// Returns the child so that the caller can pass it to hideBanner after its wait. It is null when
// the banner or the child is missing, and the panel fades in all the same.
eng::Object* MainScript::showBanner(eng::Object* banner, std::string_view panel, const char* child,
                                    const std::string& sprite, glm::vec3 scale) {
  eng::Object* shown = banner ? banner->findChild(child) : nullptr;
  panelActivate(banner);
  if (shown) {
    if (auto* look = shown->get<eng::Sprite>()) look->spriteName = sprite;
    scaleTo(*shown, scale, 0.2f);
  }
  fadeNamed(panel, 1, 0.1f);
  return shown;
}

void MainScript::hideBanner(eng::Object* banner, std::string_view panel, eng::Object* child) {
  // Shrinking to zero also gives the next showBanner a size to grow from.
  if (child) scaleTo(*child, {0, 0, 0}, 0.2f);
  fadeNamed(panel, 0, 0.1f);
  panelDeaktif(banner);
}

// Touches neither speed nor crowd, so when the match has changed it can simply return with nothing
// to put back.
eng::Sequence MainScript::autRoutine(bool blue) {
  const int match = flow.matchNumber;
  if (auto* s = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag))
    s->PlayhakemDudukKisa();
  ++score.totalBoundCount;
  backButtonOutFunction();
  eng::Object* banner = objects.AutPanelObj.get();
  eng::Object* autSprite =
      showBanner(banner, "AutPanel", "autSprite", blue ? "blueAut" : "redAut", {1, 1, 1});
  co_await eng::seconds(kAutBanner);
  hideBanner(banner, "AutPanel", autSprite);
  // Left or started again meanwhile: no kick-off in the next match.
  if (match != flow.matchNumber) co_return;
  co_await eng::seconds(kAfterAut);
  if (match != flow.matchNumber) co_return;
  backButtonInFunction();
  blue ? nextRoundforBlue() : nextRoundforRed();
}

// goalRoutine returns right after this call and never reaches its own last lines, so the crowd and
// goalWidgetEnable are put back here.
void MainScript::outlivedItsMatch(bool blue) {
  // The match it belonged to was left or started again meanwhile: the banner is gone and the
  // speed comes back (unless the new match is paused), and nothing more: no kick-off, no end.
  if (!flow.stoppedFlag) setSpeed(_timeScale);
  flow.goalWidgetEnable = false;
  setCrowdSpeed(blue, crowdControl::kCalmSpeed);
}

// The 5 here and the 3.6 below are longer than the 3.7 s and 2.9 s their routines wait; keep that
// in mind when changing the banner times.
void MainScript::goalFlagChangerTrigger() { startSequence("goalFlagChanger", flagCooldown(flow.canGoal, 5)); }

void MainScript::autFlagChangerTrigger() {
  startSequence("autFlagChanger", flagCooldown(flow.canAutTrig, 3.6f));
}

// The flag picks which side's title slides in; the menu, rematch and reward objects are shared by
// both results.
void MainScript::showEndPanel(bool blue) {
  panelActivate(objects.endgamePanel.get());
  fadeNamed("EndGamePanel", 1, 0.7f);
  slideNamed(blue ? "BlueWins" : "RedWins", {0, 178, 0}, 1, true);
  slideNamed("menuButtonEndGame", {0, -20, 0}, 0.9f, true);
  slideNamed("rematchButtonEndGame", {0, -120, 0}, 0.9f, true);
  slideNamed("goldXpEndGame", {-57, -224, 0}, 0.9f, true);
  fadeNamed("levelPanel2", 1, 0.9f);
  backButtonOutFunction();
}

void MainScript::blueWins_InFunction() { showEndPanel(true); }
void MainScript::redWins_InFunction() { showEndPanel(false); }

}  // namespace game
