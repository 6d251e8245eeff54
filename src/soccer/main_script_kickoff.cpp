// The hub's match set-up and kick-off: the chosen settings, the cleared match state, the four
// footballers lined up, the ball dropped for a kick-off and the computer player restarted, at a
// match's start and after every goal or ball-out.
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "games/soccer/goal_script.h"
#include "soccer/ball_start.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/player_ai.h"
#include "soccer/player_button_controls.h"
#include "soccer/player_controller2.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

using soccer::Footballer;

/// Where each footballer stands for a kick-off, in the order they are placed.
constexpr std::array<std::pair<Footballer, glm::vec3>, 4> kLineUp{{
    {Footballer::BlueKeeper, {0, 0.36f, -7.36f}},
    {Footballer::BlueStriker, {0, 0.36f, -3}},
    {Footballer::RedKeeper, {0, 0.36f, 7.36f}},
    {Footballer::RedStriker, {0, 0.36f, 3}},
}};
// The ball starts at this height above the pitch, well over the footballers' 0.36, and falls into
// play.
constexpr float kBallX = 0.23f, kBallDrop = 5.85f;
constexpr float kDropDelay = 0.1f;
constexpr float kKickEffectCooldown = 0.75f;

}  // namespace

MainScript* MainScript::of(const eng::Scene& scene) {
  return soccer::findOn<MainScript>(scene, soccer::kHubObject);
}

// Copies the stored choices into the mode. The power-up key runs backwards from what one might
// expect: 0 switches them on and 1 switches them off, while other values leave the mode as it was.
void MainScript::matchSettingsInitialize() {
  const eng::Store& store = *scene().services().store;
  switch (store.getInt("powerUpStatus_")) {
    case 0:
      mode.powerUps = true;
      break;
    case 1:
      mode.powerUps = false;
      break;
    default:
      break;
  }
  const int weather = store.getInt("weatherStatus_");
  // A weather value outside 0 to 2 keeps the present weather. Within the range both objects are
  // set each time, so going from rain (1) to snow (2) also turns the rain off, and 0 turns off
  // both.
  if (weather < 0 || weather > 2) return;
  mode.weatherStatus_ = weather == 1 ? "rain" : weather == 2 ? "snow" : "";
  if (objects.rainObj) objects.rainObj->setActive(weather == 1);
  if (objects.snowObj) objects.snowObj->setActive(weather == 2);
}

// Starts a match from nothing: counters, flags and score are cleared, the footballers are lined
// up, and blue kicks off. Rounds after a goal or ball-out go through nextRound, which keeps the
// score.
void MainScript::newRound() {
  ++flow.matchNumber;
  // Every match starts with its pause buttons, whatever the way out of the last one hid.
  backButtonInFunction();
  if (u) {
    u->fullReset();
    // The spawning is stopped whatever the setting and started again only when power-ups are on,
    // so a match without them does not inherit the spawning of the one before.
    u->stoppowerUpSpawn();
    if (mode.powerUps) u->startpowerUpSpawn();
  }
  resetAllVariablesForStart();
  // The footballers must stand in line before the kick-off drops the ball, because kickOff
  // measures the ball's place from the striker.
  playersReset();
  // A cup final readied from the after-match buttons comes here with the pause buttons hidden.
  backButtonInFunction();
  startSequence("topResetforBlue", kickOff(false));
  restartComputer(10);
}

// The same argument goes to both delayed starts, after the computer player's variables are reset.
// A scene without a computer player is left alone.
void MainScript::restartComputer(float argument) {
  Player_AI* ai = soccer::findOn<Player_AI>(scene(), soccer::kPluginObject);
  if (!ai) return;
  ai->resetVariables();
  ai->startSequence("startDelay", ai->startDelay(argument));
  ai->startSequence("startDelay_", ai->startDelay_(argument));
}

// Clears what belongs to one match: score, goal and ball-out counts, last hit, streaks and the
// goal script's state. The labels are written here as well, since changing the score fields does
// not redraw them.
void MainScript::clearMatchState() {
  score.blueTeamScore = score.redTeamScore = 0;
  score.ownRedTeamScore = score.ownBlueTeamScore = 0;
  score.totalGoalCount = score.totalBoundCount = 0;
  if (u) u->lastHit.clear();
  streaks = {};
  if (gs) {
    gs->sayac = 0;
    gs->yereDegdimi = false;
  }
  // The new match's ball counts as untouched until its first kick-off drops it: a bounce of the
  // ball left rolling from before is no ground touch after a first touch.
  if (eng::Object* ball = scene().find(soccer::kBallObject))
    if (auto* rules = ball->get<ballStart>()) rules->ilkVurus = true;
  setScoreLabels(objects.blueScoreStatusLabel, 0);
  setScoreLabels(objects.redScoreStatusLabel, 0);
}

void MainScript::resetAllVariablesForStart() {
  flow.canGoal = flow.canAutTrig = true;
  flow.gameEndFlag = flow.stoppedFlag = flow.goalWidgetEnable = flow.macBittimi = false;
  panels.quitFlag = panels.settingsOpenFlag = false;
  panels.redCostimizeEnable = blueCostimizeEnable = panels.matchSettingsEnable = false;
  panels.multiplayerOpenFlag = panels.connectionErrorOpenFlag = panels.joinRoomFlag = false;
  panels.firstconnectionErrorOpenFlag = panels.areyousureexitPanel = panels.inMultiOppSearching = false;
  panels.inBigLeaderBoardFlag = panels.serverErrorOccurred = panels.leaderBoardFullFlag = false;
  panels.multiRematchRequestFlag = false;
  // These are permissions, so a fresh match raises them while the open flags above go down.
  // RematchRequestMenuIn, for one, returns at once while multiRematchSpamFlag is false and lowers
  // it after showing, so without this the next match's request would not appear.
  panels.escCanClickable = panels.multiRematchSpamFlag = panels.mpRoomEnterSpamFlag = true;
  flow.canClickBack = true;
  clearMatchState();
  fadeNamed("playerinfo_Blue", 1, 0.05f);
  fadeNamed("playerinfo_Red", 1, 0.05f);
  panelDeaktif2(objects.MainMenuButtonsPanel_.get());
  flow.blueAttacking = true;
  flow.redttacking = false;
}

// Physics values are reset for all four before any of them is placed. A footballer missing from
// the scene is passed over and the others are still lined up.
void MainScript::playersReset() {
  if (u) u->lastHit.clear();
  for (Footballer f :
       {Footballer::RedStriker, Footballer::RedKeeper, Footballer::BlueStriker, Footballer::BlueKeeper})
    if (PlayerController2* pc = footballerController(scene(), f)) pc->resetPlayerPhysicsValues();
  for (const auto& [f, at] : kLineUp)
    if (PlayerController2* pc = footballerController(scene(), f)) pc->object().setPosition(at);
}

// Runs as a sequence: the side to attack is set and the whistle blown before the short wait, and
// the ball is dropped after it. The ball is therefore looked up after the wait, not held across
// it.
eng::Sequence MainScript::kickOff(bool red) {
  flow.sira_Red = red;
  flow.blueAttacking = !red;
  flow.redttacking = red;
  if (auto* s = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag))
    s->PlayhakemDudukKisa();
  co_await eng::seconds(kDropDelay);
  eng::Object* ball = objects._Top.get();
  if (auto* body = ball ? ball->get<eng::RigidBody>() : nullptr) {
    // Switching on and then off leaves the body non-kinematic whatever state it was in, so physics
    // moves the ball again once it is placed.
    body->setKinematic(true);
    body->setKinematic(false);
  }
  if (ball) ball->setEuler({0, 0, 0});
  eng::Object* soccerBall = scene().find(soccer::kBallObject);
  if (!soccerBall) co_return;
  if (auto* rules = soccerBall->get<ballStart>()) {
    rules->stopFade();
    rules->startFade();
    rules->balllastHitTagName.clear();
  }
  const PlayerController2* striker =
      footballerController(scene(), red ? Footballer::RedStriker : Footballer::BlueStriker);
  const float strikerZ = striker ? striker->object().position().z : 0;
  // The ball falls one unit from the striker towards the centre line. With the line-up's places,
  // red at z 3 gets it at z 2 and blue at z -3 gets it at z -2. Without a striker the reckoning
  // starts from 0, giving -1 or 1.
  soccerBall->setPosition({kBallX, kBallDrop, red ? strikerZ - 1 : strikerZ + 1});
}

// The next kick-off within a running match, where red tells who takes it. Power-ups on the pitch
// are cleared, but the score stays because clearMatchState is not called.
void MainScript::nextRound(bool red) {
  if (u) {
    u->fullReset();
    u->deleteCurrentPowerUps();
  }
  // The computer player gets 10 when red kicks off and 0.5 when blue does; newRound passes 10 too,
  // although blue kicks off there.
  if (mode.cpuMode) restartComputer(red ? 10 : 0.5f);
  playersReset();
  startSequence(red ? "topResetforRed" : "topResetforBlue", kickOff(red));
}

void MainScript::nextRoundforRed() { nextRound(true); }
void MainScript::nextRoundforBlue() { nextRound(false); }

// Holds a flag down for the given seconds. The sequence keeps a reference across the wait, so the
// flag must outlive it; the callers pass members of flow. The flag rises again only when the wait
// runs to its end.
eng::Sequence MainScript::flagCooldown(bool& flag, float seconds) {
  flag = false;
  co_await eng::seconds(seconds);
  flag = true;
}

void MainScript::kickFlagFuncChanger() {
  // A call during the cooldown does nothing, so repeated kicks do not stretch the 0.75 seconds.
  if (flow.kickFlagEnable)
    startSequence("kickFlagNumChanger", flagCooldown(flow.kickFlagEnable, kKickEffectCooldown));
}

void MainScript::kickFriendFlagFuncChanger() {
  if (flow.kickFriendFlagEnable)
    startSequence("kickFriendNumChanger", flagCooldown(flow.kickFriendFlagEnable, kKickEffectCooldown));
}

void MainScript::fakeBotJumperAfterSingle() {
  if (scene().services().store->getInt("isMultiplayer_") != 0) return;
  startSequence("fakeBotJumperAfterSingleNum", fakeBotJumperAfterSingleNum());
}

eng::Sequence MainScript::fakeBotJumperAfterSingleNum() {
  eng::Random& rnd = scene().random();
  // Looked up once and used across all the waits below. Without the buttons object the kicks do
  // nothing, but the waits still run.
  PlayerButtonControls* b = soccer::findOn<PlayerButtonControls>(scene(), soccer::kButtonsObject);
  auto kick = [b](bool blue, bool hold) {
    if (!b) return;
    if (blue)
      hold ? b->twoplayersBlue_onebuttonmodeKickHold() : b->twoplayersBlue_onebuttonmodeKickRelease();
    else
      hold ? b->twoplayersRed_onebuttonmodeKickHold() : b->twoplayersRed_onebuttonmodeKickRelease();
  };
  co_await eng::seconds(rnd.range(0.3f, 1.5f));
  const eng::Store& store = *scene().services().store;
  const int setUp = store.getInt("sira_customizePanel");
  if (mode._cpuvscpumode) {
    // The loop's order follows from this draw: when red is first the values are false, true, so
    // red kicks and then blue; otherwise blue leads.
    const bool redFirst = rnd.range(0, 2) == 1;
    for (bool blue : {!redFirst, redFirst}) {
      kick(blue, true);
      co_await eng::seconds(rnd.range(0.0f, 0.32f));
      kick(blue, false);
      // True only on the first pass, so the pause falls between the two kicks and not after the
      // second.
      if (blue == !redFirst) co_await eng::seconds(rnd.range(0.1f, 0.42f));
    }
  } else if ((setUp == 0 || setUp == 1) && !store.getString("myUserNickName").empty()) {
    // Against a single computer player only blue is made to kick. Each hold is followed by its
    // release within 0.32 seconds.
    kick(true, true);
    co_await eng::seconds(rnd.range(0.0f, 0.32f));
    kick(true, false);
  }
  co_await eng::seconds(0.5f);
}

void MainScript::topAktifles() { startSequence("topAktifNum", idleWait(0.5f)); }

void MainScript::topPasifles() { startSequence("topPasifNum", idleWait(0.5f)); }

eng::Sequence MainScript::idleWait(float seconds) {
  // Waits that the older game kept by name and that change nothing.
  co_await eng::seconds(seconds);
}

void MainScript::setScoreLabels(const std::vector<eng::Ref<eng::Label>>& labels, int value) {
  for (const eng::Ref<eng::Label>& l : labels)
    if (l) l->setText(std::to_string(value));
}

}  // namespace game
