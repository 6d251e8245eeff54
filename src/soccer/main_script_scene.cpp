// The hub's start-up, its per-frame step, the settings switches, the cameras and the panels'
// shared fades and slides.
#include <spdlog/spdlog.h>

#include "customization/jersey_panel.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "games/soccer/goal_script.h"
#include "match/gold_animation.h"
#include "match/level.h"
#include "match/progress/achievements.h"
#include "match/widget_tweens.h"
#include "online/global_world_cup.h"
#include "soccer/ball_start.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/mission_ball_watch.h"
#include "soccer/menu/missions.h"
#include "soccer/menu/power_ups.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

// Prepares the hub, then drives its settings, Back handling and panels. awake resets the state and
// finds the partner components; start launches startInit, which after a short wait reads the
// stored switches into mode. Each toggle then changes the stored value, the sprite and the live
// setting together, so the next start reads back the same choice. update runs the developer keys
// and the Back chain and refreshes the goal threshold and the gold counters. Panels opened with
// panelActivate and closed with panelDeaktif share an opening count, which keeps a late switch-off
// from hiding a panel that was reopened.
constexpr float kSwitchTween = 0.1f;
// An off switch is drawn at double size with alpha 0, so a tweened one grows while it fades away.
constexpr glm::vec3 kSwitchOff{2, 2, 2};

}  // namespace

void MainScript::awake() {
  eng::Store& store = *scene().services().store;
  // The marker is stored as 1 afterwards, so the red team's counters are zeroed once and later
  // starts keep what has been counted.
  if (store.getInt("totalGoalIcinBirKezCalisanPref") == 0) {
    for (const char* counter : {"redTeamTotalScore", "redTeamTotalMatchCounter", "redTeamTournamentCounter"})
      store.setInt(counter, 0);
    store.setInt("totalGoalIcinBirKezCalisanPref", 1);
  }
  if (eng::Object* plugins = scene().find(soccer::kPluginObject)) {
    achievements = plugins->getRef<Achievements>();
    mis = plugins->getRef<Missions>();
    l = plugins->getRef<Level>();
    // Unlike the references above, this one is replaced only when a counter is found, so one
    // already set is kept.
    if (auto counter = plugins->getRef<GoldAnimation>()) ga = counter;
  }
  // The level bar and the cups pay and sound through this hub, as they do through the menu's.
  if (l && !l->menuController) l->menuController = object().ref();
  if (achievements && !achievements->menuController) achievements->menuController = object().ref();
  if (eng::Object* ball = scene().find(soccer::kBallObject)) {
    gs = ball->getRef<goalScript>();
    headers_ = ball->getRef<MissionBallWatch>();
  }
  if (eng::Object* menu = scene().find(soccer::kMenuPanelObject)) mms = menu->getRef<MainMenuScript>();
  if (eng::Device* device = scene().services().device) device->keepScreenAwake(true);

  // The three state groups go back to their defaults first; the flags that rest at true are raised
  // after that, or these assignments would wipe them.
  mode = {};
  flow = {};
  panels = {};
  flow.canClickBack = flow.canGoal = flow.canAutTrig = flow.replayButtonOnRight = true;
  panels.escCanClickable = panels.multiRematchSpamFlag = panels.mpRoomEnterSpamFlag = true;
  panels.escapeButtonStatusEnabled = panels.dailyRewardcanClosable = panels.canClaimGold = true;
  // The store keeps its values between runs, so flags left by a match that was never quit through
  // the menu are cleared here.
  for (const char* key : {"isMultiplayer_", "isThisTournamentMatch", "isThisMissionMode",
                          "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
    store.setInt(key, 0);
  if (auto* rules = objects._Top ? objects._Top->get<ballStart>() : nullptr) rules->goalEnable = false;
  // The resting x positions of the first back button and of the settings shadow are taken before
  // anything here moves them.
  if (!objects.backButtons.empty() && objects.backButtons[0])
    currentBackButtonPositionX = objects.backButtons[0]->localPosition().x;
  if (objects.settingsButtonShadow)
    currentBackButtonShadowPositionX = objects.settingsButtonShadow->localPosition().x;
  setSpeed(_timeScale);
  // The daily reward opens on the soccer game's own first start, before the start-up marks it
  // (`firstStartStatus`). The party menu's first-run marker (`firstOpenforDailyRew`) is left to
  // the party menu, so that its defaults are still written when it first runs after this scene;
  // it has always run before this scene, so by that marker the panel would never open.
  if (store.getInt("firstStartStatus") == 0) dailyRewPanelOpen();
}

void MainScript::start() {
  recordFigurePlaces();
  startSequence("startInit", startInit());
}

eng::Sequence MainScript::startInit() {
  CheckCam();
  co_await eng::seconds(0.1f);
  eng::Store& store = *scene().services().store;
  // The defaults are one-button mode on and replays off. They must be written before readSwitches,
  // which turns them into live settings. The marker is raised only here because awake still needs
  // to read it as 0 to open the daily reward.
  if (store.getInt("firstStartStatus") == 0) {
    store.setInt("twoButtonsToggleStatus", 1);
    store.setInt("replaysToggleStatus", 0);
    store.setInt("firstStartStatus", 1);
  }
  readSwitches();
  tournamentCheck();
  if (store.getInt("REPLAYFULLCLOSE") == 1 && objects.replayOpenButtoninSetMenu)
    objects.replayOpenButtoninSetMenu->setActive(false);
  // Until this line has run the reference may be null, which is why the reset for quitting tests
  // it.
  if (eng::Object* ball = scene().find(soccer::kBallObject)) u = ball->getRef<powerUps_>();
  // update works this out again with the long missions included, so this value only serves until
  // then.
  score.goalThreshold = mode.endlessMode ? kEndlessGoalThreshold : kGoalThreshold;
  // The settings panel is switched off last, after readSwitches has looked up its sprites by name.
  panelDeaktif(objects.settingsPanel.get());
}

// The stored senses differ: 0 means on for music and effects, 1 means on for replays, nonzero
// means on for endless. Nonzero in twoButtonsToggleStatus means one-button mode, so that sprite is
// shown as off.
void MainScript::readSwitches() {
  const eng::Store& store = *scene().services().store;
  const bool music = store.getInt("musicToggleStatus") == 0;
  setMusicSource(music);
  // Only the off look is applied, without a tween, which relies on the sprite starting in its on
  // look. The endless switch below is set both ways instead.
  if (!music) applySwitch("musicToggleSprite", false, false);
  const bool effects = store.getInt("effectToggleStatus") == 0;
  setEffectSources(effects);
  if (!effects) applySwitch("effectsToggleSprite", false, false);
  mode.replayMode = store.getInt("replaysToggleStatus") == 1;
  if (!mode.replayMode) applySwitch("replaysToggleSprite", false, false);
  mode.oneButtonMode = store.getInt("twoButtonsToggleStatus") != 0;
  if (mode.oneButtonMode) applySwitch("twoButtonsToggleSprite", false, false);
  mode.endlessMode = store.getInt("endlessToggleStatus") != 0;
  applySwitch("endlessToggleSprite", mode.endlessMode, true);
}

// On is scale 1 with alpha 1, off is scale 2 with alpha 0. Without a tween both are set at once;
// with one they move over 0.1 seconds. A sprite that is not found is skipped.
void MainScript::applySwitch(std::string_view name, bool on, bool tween) {
  eng::Object* sprite = scene().find(name);
  if (!sprite) return;
  const glm::vec3 scale = on ? glm::vec3(1) : kSwitchOff;
  if (auto* w = sprite->get<eng::Widget>(); w && !tween) w->alpha = on ? 1.0f : 0.0f;
  if (!tween) {
    sprite->setLocalScale(scale);
    return;
  }
  scaleTo(*sprite, scale, kSwitchTween);
  fadeNamed(name, on ? 1.0f : 0.0f, kSwitchTween);
}

void MainScript::setMusicSource(bool on) {
  if (eng::Object* music = scene().find("musicSource"))
    if (auto* source = music->get<eng::AudioSource>()) source->setEnabled(on);
}

// The effects play from two tagged objects. Each is looked up on its own, so a missing one does
// not stop the other from being switched.
void MainScript::setEffectSources(bool on) {
  for (std::string_view tag : {soccer::kEffectSourceTag, soccer::kEffectSourceBallTag})
    if (eng::Object* o = scene().findWithTag(tag))
      if (auto* source = o->get<eng::AudioSource>()) source->setEnabled(on);
}

void MainScript::musicToggleFunction() {
  eng::Store& store = *scene().services().store;
  // The variable holds the new state. With 0 stored the music is on, so a press gives false,
  // stores 1, fades the sprite out and disables the source.
  const bool on = store.getInt("musicToggleStatus") != 0;
  store.setInt("musicToggleStatus", on ? 0 : 1);
  applySwitch("musicToggleSprite", on, true);
  setMusicSource(on);
}

void MainScript::effectToggleFunction() {
  eng::Store& store = *scene().services().store;
  // The same inverted sense as the music: a stored 1 means off, and a press then gives true and
  // stores 0.
  const bool on = store.getInt("effectToggleStatus") != 0;
  store.setInt("effectToggleStatus", on ? 0 : 1);
  applySwitch("effectsToggleSprite", on, true);
  setEffectSources(on);
}

void MainScript::replaysToggleFunction() {
  eng::Store& store = *scene().services().store;
  // Here 1 means on, the reverse of music and effects. update shows or hides the menu's replay
  // button from the live flag.
  const bool on = store.getInt("replaysToggleStatus") != 1;
  store.setInt("replaysToggleStatus", on ? 1 : 0);
  applySwitch("replaysToggleSprite", on, true);
  mode.replayMode = on;
}

void MainScript::twoButtonsToggleFunction() {
  eng::Store& store = *scene().services().store;
  // The variable is the new state: a stored 1 is one-button mode, so a press makes it true, stores
  // 0 and sets oneButtonMode to false.
  const bool two = store.getInt("twoButtonsToggleStatus") != 0;
  store.setInt("twoButtonsToggleStatus", two ? 0 : 1);
  applySwitch("twoButtonsToggleSprite", two, true);
  // Only the setting changes here; a control panel already on screen stays until
  // restoreControlPanel next chooses one.
  mode.oneButtonMode = !two;
}

void MainScript::endlessToggleFunction() {
  eng::Store& store = *scene().services().store;
  const bool on = store.getInt("endlessToggleStatus") == 0;
  store.setInt("endlessToggleStatus", on ? 1 : 0);
  applySwitch("endlessToggleSprite", on, true);
  // update reads this flag for the goal threshold, so the change needs no further call.
  mode.endlessMode = on;
}

void MainScript::settingsMenuIn() {
  fadeNamed("levelPanel", 0, kSwitchTween);
  // Activation comes before the fade because fadeNamed finds the panel by name.
  panelActivate(objects.settingsPanel.get());
  panels.settingsOpenFlag = true;
  fadeNamed("SettingsPanel", 1, kSwitchTween);
}

void MainScript::settingsMenuOut() {
  panelDeaktif(objects.settingsPanel.get());
  // The flag drops at once while the panel itself goes off after a wait, so the next Back press
  // already passes to what lies beneath.
  panels.settingsOpenFlag = false;
  fadeNamed("SettingsPanel", 0, kSwitchTween);
  fadeNamed("levelPanel", 1, kSwitchTween);
}

void MainScript::backButtonforMatchStartPanel() {
  reopenSetUp();
  panels.matchSettingsEnable = false;
}

// The stored kind decides which set-up returns: 0 or 1 for one player, 2 or 3 for two. Other
// values, or no menu reference, reopen nothing.
void MainScript::reopenSetUp() {
  if (!mms) return;
  const int setUpKind = scene().services().store->getInt("sira_customizePanel");
  if (setUpKind == 0 || setUpKind == 1)
    mms->onePlayerStart();
  else if (setUpKind == 2 || setUpKind == 3)
    mms->twoPlayerStart();
}

void MainScript::update() {
  developerKeys();
  // Both flags gate the whole chain, so while a network problem is flagged Back neither closes a
  // panel nor pauses a match.
  if (panels.escapeButtonStatusEnabled && !panels.netProblemDetectFlag) backChain();
  // While either side is flagged as attacking the button keeps its current state; otherwise it
  // follows the replay setting.
  if (!flow.redttacking && !flow.blueAttacking && objects.replayOpenButtonMainMenu)
    objects.replayOpenButtonMainMenu->setActive(mode.replayMode);
  // The condition groups as endless or long mission, then the choice. Working it out every frame
  // lets the toggle and the start or end of a long mission take effect without a call from either.
  score.goalThreshold = mode.endlessMode || longMissionPlayed() ? kEndlessGoalThreshold : kGoalThreshold;
  // The menu's gold counter follows the stored gold, with its pop when it changes: nothing else
  // in this scene drives it. So do the counters of the screens over the menu.
  if (ga) ga->GoldTextRegularUpdate();
  for (const eng::Ref<GoldAnimation>& counter : objects.goldCounters)
    if (counter) counter->GoldTextRegularUpdate();
}

void MainScript::developerKeys() {
  const eng::Input* input = scene().services().input;
  if (!input) return;
  eng::Store& store = *scene().services().store;
  // Puts the ball at a fixed place and the score at 4 to 0, which gives a quick way to a chosen
  // match state.
  if (input->keyDown("N")) {
    if (eng::Object* ball = scene().find(soccer::kBallObject)) ball->setPosition({0.23f, 2.877275f, 8.95f});
    score.blueTeamScore = 4;
    score.redTeamScore = 0;
  }
  if (input->keyDown("T")) store.setInt("redTeamTotalScore", store.getInt("redTeamTotalScore") + 1);
  if (input->keyDown("R")) store.setInt("redTeamTotalScore", 0);
  // Runs the XP reward alone, with 0.25 XP and 15 sprites; no gold is added.
  if (input->keyDown("L")) startSequence("XpNum", XpNum(0.25f, 15));
}

// Handles at most one entry per frame. An open panel returns even when Back is not pressed, so
// nothing below it runs. The order is therefore the priority: a panel drawn over another must be
// tested before it, or Back would close the lower one first.
void MainScript::backChain() {
  const eng::Input* input = scene().services().input;
  // Read once for the whole chain; with no input service it is false and nothing closes.
  const bool back = input && input->backPressed();
  // Back on the menu's panels and screens writes a debug line naming the flag of what it closes.
  const auto closes = [back](const char* flag) {
    if (back) spdlog::debug("Back: {}", flag);
    // The result is the Back press itself, so the call comes before the reference test and the
    // line is logged even if that reference is null.
    return back;
  };
  // The panels this scene has so far, in the chain's order; each captures Back while it is open.
  if (panels.firstRegistertoMultiplayer) {
    if (closes("firstRegistertoMultiplayer")) firstRegisterClose();
    return;
  }
  if (panels.inClickGoldOpenFlag) {
    if (closes("inClickGoldOpenFlag")) inGoldPanelClose();
    return;
  }
  if (panels.insufficientGoldFormOpenFlag) {
    if (closes("insufficientGoldFormOpenFlag")) insuffGold_formClose();
    return;
  }
  if (panels.insufficientGoldOpenFlag) {
    if (closes("insufficientGoldOpenFlag")) insuffGoldClose();
    return;
  }
  // Not while the claim pays: Back then goes on down the chain.
  if (panels.dailyRewardOpenFlag && panels.dailyRewardcanClosable) {
    if (closes("dailyRewardOpenFlag") && mms) mms->closeDailyFull();
    return;
  }
  if (panels.youcantrestartFlag) {
    if (closes("youcantrestartFlag")) youCantRestartClose();
    return;
  }
  if (panels.clickLevelPanelFlag) {
    if (closes("clickLevelPanelFlag")) clickLevelPanelClose();
    return;
  }
  if (panels.tournamentSureQuitFlag) {
    if (closes("tournamentSureQuitFlag")) tournamentSureQuitClose();
    return;
  }
  if (panels.missionSureQuitFlag) {
    if (closes("missionSureQuitFlag")) missionSureQuitClose();
    return;
  }
  // The one-player test lets Back pass a menu flag that is still raised during such a match, so
  // that it reaches the pause further down. The other entries with this test work the same way.
  if (panels.inNeedCompleteAmateur && !mode._1player) {
    if (closes("inNeedCompleteAmateur")) amateurNeedClose();
    return;
  }
  if (panels.missionSkipOpenFlag && !mode._1player) {
    if (closes("missionSkipOpenFlag") && mis) mis->missionCancel();
    return;
  }
  if (panels.missionOpenFlag && !mode._1player) {
    if (closes("missionOpenFlag") && mms) mms->closeMissionModeScreen();
    return;
  }
  // A mission's result holds Back from the whistle until its panel is shown, so that the panel
  // never opens over the menu.
  if (panels.missionSuccessfulOpenFlag) {
    if (missionPanelShown(true) && closes("missionSuccessfulOpenFlag")) missionSuccessfullReturnMenuPanel();
    return;
  }
  if (panels.missionUnsuccessfulOpenFlag) {
    if (missionPanelShown(false) && closes("missionUnsuccessfulOpenFlag"))
      missionUnsuccessfullReturnMenuPanel();
    return;
  }
  if (panels.missionGoldOpenFlag) {
    if (closes("missionGoldOpenFlag")) missionInGoldPanelClose();
    return;
  }
  if (panels.cupsGoldOpenFlag) {
    if (closes("cupsGoldOpenFlag")) cupsInGoldPanelClose();
    return;
  }
  // The enlarged cup first, then the cups screen.
  if (panels.cupsExplanationOpenFlag) {
    if (closes("cupsExplanationOpenFlag") && mms) mms->closeCupsExplanationModeScreen();
    return;
  }
  if (panels.cupsOpenFlag) {
    if (closes("cupsOpenFlag") && mms) mms->closeCupsModeScreen();
    return;
  }
  if (panels.bagOpenFlag) {
    if (closes("bagOpenFlag") && mms) mms->closeBagOpenScreen();
    return;
  }
  if (panels.inNeedCompleteSenior && !mode._1player) {
    if (closes("inNeedCompleteSenior")) seniorNeedClose();
    return;
  }
  // The fixture and the country choice are tested before the tournament screen, so Back leaves
  // them first and the screen itself on a later press.
  if (panels.inFixtureOpenFlag && !mode._1player) {
    if (closes("inFixtureOpenFlag")) fixturBack();
    return;
  }
  if (panels.inSelectCountryOpenFlag && !mode._1player) {
    if (closes("inSelectCountryOpenFlag")) chooseCountryClose();
    return;
  }
  if (panels.tournamentOpenFlag && !mode._1player) {
    if (closes("tournamentOpenFlag") && mms) mms->closeTournamentModeScreen();
    return;
  }
  if (panels.redCostimizeEnable) {
    if (back && mms) mms->leaveSetUpForMenu();
    // A developer key that confirms the jerseys.
    if (input && input->keyDown("Y"))
      if (auto* jerseys = object().get<customization::Customization>()) jerseys->successcloseCustomize();
    return;
  }
  if (panels.matchSettingsEnable) {
    // Back on the match settings goes back to the jersey screen and lowers their flag, as their
    // back button does, so that the next Back reaches the menu.
    if (back) backButtonforMatchStartPanel();
    return;
  }
  if (panels.settingsOpenFlag) {
    if (back) settingsMenuOut();
    return;
  }
  // The league's country choice over its panel, then the panel.
  if (panels.chooseTeamOpenFlag || panels.worldCupOpenFlag) {
    // The league is looked up only on a frame with Back pressed. If both flags are up, the country
    // choice closes first and the panel waits for the next press.
    if (online::globalWorldCup* league = back ? online::globalWorldCup::of(scene()) : nullptr)
      panels.chooseTeamOpenFlag ? league->chooseCountryPanelClose() : league->closeWorldCupPanel();
    return;
  }
  if (panels.leaderBoardFullFlag) {
    if (back) leaderBoardFullMenuOut();
    return;
  }
  if (panels.multiRematchRequestFlag) {
    if (back) RematchRequestMenuOut();
    return;
  }
  if (panels.multiplayerOpenFlag) {
    if (back) MuliplayerMenuOut();
    return;
  }
  if (panels.connectionErrorOpenFlag) {
    if (back) connectionErrorFirstOut();
    return;
  }
  if (panels.firstconnectionErrorOpenFlag) {
    if (back) firstconnectionErrorFirstOut();
    return;
  }
  if (panels.serverErrorOccurred) {
    if (back) serverErrorOccurredFirstOut();
    return;
  }
  if (panels.joinRoomFlag) {
    if (back) openRoomsButtonOut();
    return;
  }
  // Lies above the match branch, so while the exit question is open Back answers it instead of
  // asking again.
  if (panels.areyousureexitPanel) {
    if (back) areyousureexitButtonOut();
    return;
  }
  if (panels.inBigLeaderBoardFlag) {
    if (back) openBigLeaderBoardButtonOut();
    return;
  }
  if (mode._1player || mode._2players || mode._penaltymode || mode._cpuvscpumode) {
    // Back is swallowed once the match has ended or while the goal widget shows, so neither moment
    // can be paused.
    if (!back || flow.gameEndFlag || flow.goalWidgetEnable) return;
    // The same press pauses or resumes according to stoppedFlag. An online match is never stopped
    // by stopFunction, so there the call leads to the exit question.
    flow.stoppedFlag ? contiuneFunction() : stopFunction();
    return;
  }
  if (!back) return;
  // The first Back on the bare menu opens the quit panel and starts its countdown; a second one
  // while quitFlag is up leaves the app.
  if (panels.quitFlag) {
    spdlog::debug("App quit");
    if (eng::Device* device = scene().services().device) device->quit();
  } else if (panels.escCanClickable) {
    // The panel must be active before the counter is set, since the label is found by name. The
    // text goes back to 3 because an earlier countdown may have left a lower number.
    panelActivate(objects.quitPanelObj.get());
    setQuitCounter("3");
    startSequence("quitFunction", quitFunction());
  }
}

void MainScript::setQuitCounter(const char* text) {
  if (eng::Object* counter = scene().find("quittimercounter"))
    if (auto* label = counter->get<eng::Label>()) label->setText(text);
}

// Shows 3 for 1.4 seconds, 2 and 1 for two seconds each and 0 for one, so the panel closes itself
// after 6.4 seconds. The waits follow the scaled clock.
eng::Sequence MainScript::quitFunction() {
  fadeNamed("quitPanel", 1, 0.3f);
  panels.quitFlag = true;
  co_await eng::seconds(1.4f);
  setQuitCounter("2");
  co_await eng::seconds(2);
  setQuitCounter("1");
  co_await eng::seconds(2);
  setQuitCounter("0");
  co_await eng::seconds(1);
  // From here the offer has lapsed, and the next Back opens the panel anew instead of quitting.
  panels.quitFlag = false;
  fadeNamed("quitPanel", 0, 0.35f);
  panelDeaktif(objects.quitPanelObj.get());
}

void MainScript::quitBackFunction() {
  // The countdown is stopped first; left running, it would later lower the flag and fade the panel
  // again, even if the panel had been reopened by then.
  stopSequence("quitFunction");
  fadeNamed("quitPanel", 0, 0.3f);
  panels.quitFlag = false;
  panelDeaktif(objects.quitPanelObj.get());
}

// Affects scaled time only: 0 pauses the match, while realSeconds waits and tweens on the real
// time base go on.
void MainScript::setSpeed(float scale) { scene().clock().timeScale = scale; }

void MainScript::CheckCam() {
  const std::array<eng::Ref<eng::Object>, 3> cams{objects.cam1_, objects.cam2_, objects.cam3_};
  const int chosen = scene().services().store->getInt("currentCam_");
  // A stored number outside 0 to 2 leaves the cameras and the sound sources as they are.
  if (chosen < 0 || chosen > 2) return;
  for (int k = 0; k < 3; ++k)
    if (cams[std::size_t(k)]) cams[std::size_t(k)]->setActive(k == chosen);
  // The position is copied once, at the switch, so the sound sources do not follow a camera that
  // moves later.
  if (objects.soundSources_ && cams[std::size_t(chosen)])
    objects.soundSources_->setPosition(cams[std::size_t(chosen)]->position());
}

void MainScript::ChangeCam() {
  eng::Store& store = *scene().services().store;
  const int current = store.getInt("currentCam_");
  if (current < 0 || current > 2) return;
  // Steps 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. The choice is stored before CheckCam because
  // CheckCam reads it from there.
  store.setInt("currentCam_", (current + 1) % 3);
  CheckCam();
}

// Panels.

void MainScript::panelActivate(eng::Object* panel) {
  if (!panel) return;
  // Raising the count cancels switch-offs still waiting for this panel. A plain setActive does
  // not, so a panel that must stay open has to be opened through here.
  ++panelOpenings_[panel];
  panel->setActive(true);
}

void MainScript::panelDeaktif(eng::Object* panel, float seconds) {
  // The count is taken now and compared after the wait. If it is 3 at closing and the panel is
  // reopened meanwhile, it becomes 4 and the panel stays. A panel never opened through
  // panelActivate starts at 0.
  if (panel) startSequence(deactivateLater(panel->ref(), panelOpenings_[panel], seconds));
}

void MainScript::panelDeaktif2(eng::Object* /*panel*/) {
  // The older name of a wait that does nothing: the menu stays active and transparent.
  startSequence("panelDeaktif2", idleWait(4.3f));
}

eng::Sequence MainScript::deactivateLater(eng::Ref<eng::Object> panel, int opening, float seconds) {
  // Real time, so a panel closed while the match is paused still goes off. The reference is tested
  // afterwards because the object may be gone by then.
  co_await eng::realSeconds(seconds);
  // A panel opened again meanwhile stays.
  if (panel && panelOpenings_[panel.get()] == opening) panel->setActive(false);
}

// A name that is not found is skipped without a message, so a panel must be active before it is
// faded in.
void MainScript::fadeNamed(std::string_view name, float alpha, float duration) {
  if (eng::Object* o = scene().find(name)) fadeObject(scene(), *o, alpha, duration);
}

// The last argument only chooses the easing curve; the target position is the caller's.
void MainScript::slideNamed(std::string_view name, glm::vec3 to, float duration, bool entering) {
  if (eng::Object* o = scene().find(name))
    slideObject(scene(), *o, to, duration, entering ? easeCurveIn : easeCurveOut);
}

void MainScript::scaleTo(eng::Object& object, glm::vec3 to, float duration) {
  // Runs on real time, so a switch still animates while the clock is stopped.
  if (eng::Tweens* tweens = scene().services().tweens)
    tweens->scale(object, to, duration, {.time = eng::TimeBase::Real, .kind = "scale"});
}

}  // namespace game
