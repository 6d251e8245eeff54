// The hub's pause, rematches and the way back to the soccer menu, the in-match back buttons and
// the ten control-button panels.
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "games/soccer/goal_script.h"
#include "match/widget_tweens.h"
#include "online/api_class.h"
#include "online/api_rooms.h"
#include "soccer/ads_manager.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/missions.h"
#include "soccer/menu/power_ups.h"
#include "soccer/player_ai.h"
#include "soccer/player_button_controls.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

// Stops, resumes, restarts and leaves a match by changing the clock's speed, moving named widgets
// in and out and keeping the flow flags in step. stopFunction and contiuneFunction are opposites:
// one stops the clock and clears the controls, the other restores the speed and the panel of the
// current mode. The rematch methods and returnMenuinGame first read the stored tournament and
// mission flags, which decide whether they act, ask or refuse. A direct return to the menu ends in
// resetAllVariablesForQuit, which clears those stored flags and the match state.
constexpr float kPanelSlide = 0.4f;

// Gives null both when the object is not found and when it carries no label, so callers test the
// result before writing text.
eng::Label* labelNamed(const eng::Scene& scene, std::string_view name) {
  eng::Object* o = scene.find(name);
  return o ? o->get<eng::Label>() : nullptr;
}

}  // namespace

// Both rematch methods call this before their refusals, so the two kicks are released even when no
// new round starts.
void MainScript::releaseBothKicks() {
  if (auto* b = soccer::findOn<PlayerButtonControls>(scene(), soccer::kButtonsObject)) {
    b->twoplayersBlue_onebuttonmodeKickRelease();
    b->twoplayersRed_onebuttonmodeKickRelease();
  }
}

void MainScript::stopFunction() {
  // The widgets below are looked up by name, so their panel has to be active before the fades and
  // slides start.
  if (objects.ingamePanel) objects.ingamePanel->setActive(true);
  const eng::Store& store = *scene().services().store;
  auto* sounds = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag);
  // backButtonOutFunction lowers canClickBack further down, so a second call before the match
  // resumes does nothing here.
  if (store.getInt("isMultiplayer_") == 0 && flow.canClickBack) {
    if (sounds) sounds->PlayClick();
    // Scale 0 halts scaled time. Waits that must still finish during the pause need real time, as
    // the one in deactivateLater does.
    setSpeed(0);
    flow.stoppedFlag = true;
    fadeNamed("InGamePanel", 1, 0.4f);
    backButtonOutFunction();
    allControlPanelsOut();
    slideNamed("resumeButton", {0, 97, 0}, kPanelSlide, true);
    slideNamed("rematchButton", {0, 0, 0}, kPanelSlide, true);
    slideNamed("menuButton", {0, -100, 0}, kPanelSlide, true);
    if (store.getInt("isThisMissionMode") == 1) startSequence("missionAnimation", missionAnimation());
    fadeNamed("playerinfo_Blue", 0, 0.2f);
    fadeNamed("playerinfo_Red", 0, 0.2f);
  } else if (store.getInt("isMultiplayer_") == 1 && flow.canGoal) {
    // An online match is not stopped: the clock keeps its speed and only the exit question comes
    // in, and only while canGoal is up.
    areyousureexitButtonIn();
    if (sounds) sounds->PlayClick();
  }
}

// Picks the panel by mode and button setting: one player gets 0 or 2, two players 1 or 3, the
// penalty mode 4 and the CPU match 9. Two players with oneButtonMode off get 3, for example. With
// no mode set, no panel comes in.
void MainScript::restoreControlPanel() {
  if (mode._1player)
    controlPanelIn(mode.oneButtonMode ? 0 : 2);
  else if (mode._2players)
    controlPanelIn(mode.oneButtonMode ? 1 : 3);
  else if (mode._penaltymode)
    controlPanelIn(4);
  else if (mode._cpuvscpumode)
    controlPanelIn(9);
}

void MainScript::contiuneFunction() {
  // This only schedules the switch-off, so the fade and slides below can still find their widgets.
  panelDeaktif(objects.ingamePanel.get());
  setSpeed(_timeScale);
  flow.stoppedFlag = false;
  fadeNamed("InGamePanel", 0, 0.3f);
  backButtonInFunction();
  slideNamed("resumeButton", {0, 537, 0}, kPanelSlide, false);
  slideNamed("rematchButton", {0, 638, 0}, kPanelSlide, false);
  slideNamed("menuButton", {0, 740, 0}, kPanelSlide, false);
  if (objects.missionEx) slideObject(scene(), *objects.missionEx, {0, 250, 0}, kPanelSlide, easeCurveOut);
  // stopFunction sent out the whole set of control panels; only the one for the current mode comes
  // back.
  restoreControlPanel();
  fadeNamed("playerinfo_Blue", 1, 0.2f);
  fadeNamed("playerinfo_Red", 1, 0.2f);
}

// Kinds 0 and 1 name the CPU and the player, 2 and 3 name the teams only for a mission and
// otherwise blank both labels. Another kind leaves the labels as they are.
void MainScript::setTeamLabels(int setUp, bool rematchOfMission) {
  eng::Label* red = labelNamed(scene(), "playerinfo_Red");
  eng::Label* blue = labelNamed(scene(), "playerinfo_Blue");
  const std::string nick = scene().services().store->getString("myUserNickName");
  if (setUp == 0 || setUp == 1) {
    if (red) red->setText("CPU");
    // An empty stored nickname falls back to a fixed word, so the label is not left blank.
    if (blue) blue->setText(nick.empty() ? "YOU" : nick);
  } else if (setUp == 2 || setUp == 3) {
    if (red) red->setText(rematchOfMission ? "RED TEAM" : "");
    if (blue) blue->setText(rematchOfMission ? "BLUE TEAM" : "");
  }
}

void MainScript::rematchButtonFunction_InGame() {
  releaseBothKicks();
  const eng::Store& store = *scene().services().store;
  const int tournament = store.getInt("isThisTournamentMatch"), mission = store.getInt("isThisMissionMode");
  const int setUp = store.getInt("sira_customizePanel");
  if (tournament == 1 && mission == 0) return youCantRestartOpen();
  // Beyond the refused cup match, only tournament 0 with mission 0 or 1 goes on; other
  // combinations end here without a message.
  if (!(tournament == 0 && (mission == 0 || mission == 1))) return;
  panelDeaktif(objects.endgamePanel.get());
  panelDeaktif(objects.ingamePanel.get());
  // Resuming comes before the new round, so that the clock, the back buttons and the control panel
  // are restored when it starts.
  contiuneFunction();
  newRound();
  if (mission == 1 && mis) mis->goreviYenidenBaslat();
  // The round has already restarted here; an unknown kind only skips the labels and the arrows.
  if (setUp < 0 || setUp > 3) return;
  setTeamLabels(setUp, mission == 1);
  // Kinds 0 and 1 give 1, kinds 2 and 3 give 2.
  const int team = setUp <= 1 ? 1 : 2;
  if (mission == 1) {
    if (mms) mms->arrowActivatorTrig(team);
    return;
  }
  panelActivate(objects.MainMenuButtonsPanel_.get());
  if (mms) mms->arrowActivatorTrig(team);
  panelDeaktif2(objects.MainMenuButtonsPanel_.get());
}

void MainScript::rematchButtonFunction_EndGame() {
  releaseBothKicks();
  // A nonzero tournament flag refuses the rematch whatever the mission flag says, and leaves the
  // end panel in place.
  if (scene().services().store->getInt("isThisTournamentMatch") != 0) return youCantRestartOpen();
  panelDeaktif(objects.endgamePanel.get());
  fadeNamed("levelPanel2", 0, 0.55f);
  // Only a request is made here; showIntAd is called on the direct way back to the menu.
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
  whoWins_OutFunctionforRematch();
  backButtonInFunction();
  newRound();
}

// Shared by the rematch and the return to the menu. It restores the clock's speed as well as
// moving the result widgets off.
void MainScript::endPanelAway() {
  setSpeed(_timeScale);
  fadeNamed("EndGamePanel", 0, 0.3f);
  slideNamed("BlueWins", {0, 700, 0}, kPanelSlide, false);
  slideNamed("RedWins", {0, 700, 0}, kPanelSlide, false);
  slideNamed("menuButtonEndGame", {0, 764, 0}, kPanelSlide, false);
  slideNamed("rematchButtonEndGame", {0, 664, 0}, kPanelSlide, false);
  slideNamed("goldXpEndGame", {-57, 564, 0}, kPanelSlide, false);
}

void MainScript::whoWins_OutFunctionforRematch() {
  endPanelAway();
  backButtonInFunction();
}

void MainScript::whoWins_OutFunction() {
  endPanelAway();
  fadeNamed("levelPanel2", 0, 0.3f);
  fadeNamed("levelPanel", 1, 0.3f);
  returnMenuinGame();
  // returnMenuinGame brings the back buttons in only on its direct path. This call also covers the
  // case where it stops at a cup or mission question.
  backButtonInFunction();
}

// Leaves at once only when both stored flags are 0. With either set, at most a question opens and
// the match state is not reset here.
void MainScript::returnMenuinGame() {
  const eng::Store& store = *scene().services().store;
  const int tournament = store.getInt("isThisTournamentMatch"), mission = store.getInt("isThisMissionMode");
  if (tournament == 0 && mission == 1) missionSureQuitOpen();
  if (tournament != 0 || mission != 0) {
    // A cup match is left only through its question; the match goes on until it is answered.
    if (tournament == 1 && mission == 0) tournamentSureQuitOpen();
    return;
  }
  panelActivate(objects.MainMenuButtonsPanel_.get());
  panelDeaktif(objects.ingamePanel.get());
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->showIntAd();
  fadeNamed("MainMenuButtonsPanel", 1, 0.55f);
  fadeNamed("levelPanel", 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlPanelsOut();
  // The reset comes after the widgets have been sent out, and it clears the stored flags that this
  // method decided by.
  resetAllVariablesForQuit();
  // An online match dressed red in the opponent's jerseys: the menu's footballers wear the
  // player's again.
  if (mms) mms->dressFootballers();
}

void MainScript::resetAllVariablesForQuit() {
  ++flow.matchNumber;
  panelActivate(objects.MainMenuButtonsPanel_.get());
  if (mms) mms->arrowActivatorStop();
  // Flags are set one by one rather than by a fresh struct as in awake, so these assignments leave
  // the settings replayMode, oneButtonMode and endlessMode alone.
  mode._1player = mode._2players = mode._penaltymode = mode._cpuvscpumode = false;
  flow.canGoal = true;
  flow.goalWidgetEnable = panels.quitFlag = panels.matchSettingsEnable = mode.cpuMode = mode.powerUps = false;
  flow.canAutTrig = true;
  flow.gameEndFlag = panels.redCostimizeEnable = blueCostimizeEnable = false;
  panels.escCanClickable = panels.multiRematchSpamFlag = panels.mpRoomEnterSpamFlag = true;
  mode.weatherStatus_.clear();
  topPasifles();
  flow.stoppedFlag = false;
  flow.canClickBack = true;
  panels.settingsOpenFlag = panels.leaderBoardFullFlag = panels.multiRematchRequestFlag = false;
  panels.multiplayerOpenFlag = panels.connectionErrorOpenFlag = false;
  eng::Store& store = *scene().services().store;
  for (const char* key : {"isMultiplayer_", "isThisTournamentMatch", "isThisMissionMode",
                          "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
    store.setInt(key, 0);
  panels.joinRoomFlag = panels.firstconnectionErrorOpenFlag = panels.inBigLeaderBoardFlag = false;
  panels.serverErrorOccurred = flow.macBittimi = panels.areyousureexitPanel = false;
  clearMatchState();
  for (const char* name : {"playerinfo_Red", "playerinfo_Blue"})
    if (eng::Label* label = labelNamed(scene(), name)) label->setText("");
  panelActivate(objects.OnlinePanel.get());
  if (online::ApiClass_* client = online::ApiClass_::of(scene())) online::clearOpponents(*client);
  // startInit finds this reference only after its first wait, so it can still be null here.
  if (u) {
    u->fullReset();
    u->stoppowerUpSpawn();
  }
  // controlPanelOut leaves the panels active and transparent; here they are really switched off,
  // after the wait in panelDeaktif.
  for (const eng::Ref<eng::Object>& panel : objects.controlButtons) panelDeaktif(panel.get());
  flow.blueAttacking = flow.redttacking = false;
  if (auto* ai = soccer::findOn<Player_AI>(scene(), soccer::kPluginObject)) ai->resetVariables();
}

void MainScript::returnMenu_inGameWidgetsOutFunction() {
  // Plain setActive leaves the opening count unchanged, so the switch-off that returnMenuinGame
  // has already scheduled still takes effect.
  if (objects.ingamePanel) objects.ingamePanel->setActive(true);
  setSpeed(_timeScale);
  fadeNamed("InGamePanel", 0, 0.35f);
  backButtonInFunction();
  slideNamed("resumeButton", {0, 537, 0}, kPanelSlide, false);
  slideNamed("rematchButton", {0, 638, 0}, kPanelSlide, false);
  slideNamed("menuButton", {0, 740, 0}, kPanelSlide, false);
}

// Fading alone would leave an invisible button clickable, so the click area goes too. The lowered
// flag also blocks the offline branch of stopFunction until backButtonInFunction raises it.
void MainScript::backButtonOutFunction() {
  for (const eng::Ref<eng::Object>& b : objects.backButtons) {
    if (!b) continue;
    fadeObject(scene(), *b, 0, 0.2f);
    if (auto* button = b->get<eng::Button>()) button->clickArea = false;
  }
  flow.canClickBack = false;
}

void MainScript::backButtonInFunction() {
  for (const eng::Ref<eng::Object>& b : objects.backButtons) {
    if (!b) continue;
    fadeObject(scene(), *b, 1, 0.2f);
    if (auto* button = b->get<eng::Button>()) button->clickArea = true;
  }
  flow.canClickBack = true;
}

void MainScript::controlPanelIn(int index) {
  // Panel 0, the one-player one-button panel, is held back while the online flag is set.
  if (index == 0 && scene().services().store->getInt("isMultiplayer_") != 0) return;
  // One index serves both controlButtons and kControlPanelNames, so the two lists must keep the
  // same order.
  if (index < 0 || index >= int(objects.controlButtons.size())) return;
  panelActivate(objects.controlButtons[std::size_t(index)].get());
  fadeNamed(kControlPanelNames[std::size_t(index)], 1, 0.1f);
}

void MainScript::controlPanelOut(int index) {
  if (index < 0 || index >= int(objects.controlButtons.size())) return;
  // Active, so that it can be found by name; it stays transparent until the full reset.
  if (objects.controlButtons[std::size_t(index)]) objects.controlButtons[std::size_t(index)]->setActive(true);
  fadeNamed(kControlPanelNames[std::size_t(index)], 0, 0.1f);
}

void MainScript::allControlPanelsOut() {
  // A controlButtons list shorter than kControlPanels does no harm: controlPanelOut returns on an
  // index past its end.
  for (int k = 0; k < kControlPanels; ++k) controlPanelOut(k);
}

}  // namespace game
