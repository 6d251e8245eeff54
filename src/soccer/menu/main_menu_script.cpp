/*
 * Carries a match from the mode buttons to kick-off. setUp stores the kind of set-up and opens the
 * jersey screen, readyToGoMatchSettingsScreen commits the jerseys and opens the match settings,
 * and StartAfterMatchSettings reads the stored kind back to pick the start method. State is shared
 * through the hub's mode and panel flags and through integer keys in the store, so a key written
 * in one step steers a later one. The start methods fade the menu, bring in the controls, set the
 * mode flags and then call newRound and Kale_InFunction, in that order.
 */
#include "soccer/menu/main_menu_script.h"

#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/progress/achievements.h"
#include "match/widget_tweens.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "soccer/ads_manager.h"
#include "soccer/fps_display.h"
#include "soccer/main_script.h"
#include "soccer/menu/missions.h"
#include "soccer/menu/open_box.h"
#include "soccer/player_button_controls.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr float kScreenGone = 0.1f;  // a closed screen is deactivated this long after its fade
constexpr glm::vec4 kUnchosen{0.5f, 0.5f, 0.55f, 1};

void setLabel(const eng::Scene& scene, std::string_view name, const std::string& text) {
  if (eng::Object* o = scene.find(name))
    if (auto* label = o->get<eng::Label>()) label->setText(text);
}

}  // namespace

// The hub and the plugin components are looked up once, here. An object that is not in the scene
// leaves its references unset, which is why the methods below test them before use.
void MainMenuScript::awake() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
  if (eng::Object* plugins = scene().find(soccer::kPluginObject)) {
    ob = plugins->getRef<openBox>();
    mis = plugins->getRef<Missions>();
    achievements = plugins->getRef<Achievements>();
  }
}

// The customization sits on the same object as the hub script, so without the hub there is none
// and callers get null.
customization::Customization* MainMenuScript::jerseys() const {
  eng::Object* hub = m ? &m->object() : nullptr;
  return hub ? hub->get<customization::Customization>() : nullptr;
}

void MainMenuScript::fadeMenu(float alpha) {
  if (eng::Object* menu = scene().find(soccer::kMenuPanelObject)) fadeObject(scene(), *menu, alpha, 0.1f);
}

void MainMenuScript::fadeNamed(const char* name, float alpha, float duration) {
  if (eng::Object* o = scene().find(name)) fadeObject(scene(), *o, alpha, duration);
}

// Ready means that the main camera carries an FPSDisplay and that this component is enabled; a
// missing one counts as not ready.
bool MainMenuScript::cameraReady() const {
  auto* camera = soccer::findOn<FPSDisplay>(scene(), soccer::kMainCamera);
  return camera && camera->enabled();
}

// Releases the one-button kick of both sides, whichever mode is starting.
void MainMenuScript::releaseKicks() {
  if (auto* b = soccer::findOn<PlayerButtonControls>(scene(), soccer::kButtonsObject)) {
    b->twoplayersRed_onebuttonmodeKickRelease();
    b->twoplayersBlue_onebuttonmodeKickRelease();
  }
}

void MainMenuScript::panelDeaktif(eng::Object* g) {
  if (m) m->panelDeaktif(g, kScreenGone);
}

void MainMenuScript::setUp(int customizePanel, bool adRequest) {
  if (!m) return;
  eng::Store& store = *scene().services().store;
  const bool onePerson = customizePanel == 0;
  fadeNamed("levelPanel", 0, 0.1f);
  if (adRequest) m->requestVideoAdsFunc();
  customization::Customization* cust = jerseys();
  // For two people or the computer, each slot's equipped item is reloaded from the store before
  // the screen opens, replacing what the array held. A one-person set-up leaves the array as it
  // is.
  if (cust && !onePerson)
    for (Slot slot : kSlots) {
      cust->equipped[index(slot)] = customization::storedItem(
          store, customization::equippedKey(customization::Wear::Jersey, slot), customization::kJerseyCount);
      cust->refresh(slot);
    }
  if (cust) cust->currentStartStatus = onePerson ? "1" : "2";
  // StartAfterMatchSettings reads this key to choose the start method, so it must be written
  // before the player can get that far.
  store.setInt("sira_customizePanel", customizePanel);
  // Copies each value to a second key with "2" appended, for example "sira_bluepivot" to
  // "sira_bluepivot2".
  for (const char* slot : {"sira_bluepivot", "sira_blueguard", "sira_redpivot", "sira_redguard"})
    store.setInt(std::string(slot) + "2", store.getInt(slot));
  // One person dresses blue's two; two people (or the computer) all four.
  m->playerCount = onePerson ? 2 : 4;
  // Coming back from the match settings, they give way to the jersey screen.
  matchSettingsOut();
  if (eng::Object* panel = blueCustPanel.get()) {
    m->panelActivate(panel);
    fadeObject(scene(), *panel, 1, 0.1f);
  }
  if (cust) cust->openCustomize();
  // The jersey screen holds Back while it is open; nothing else raises this flag.
  m->panels.redCostimizeEnable = true;
  // Exactly one of the two ready buttons is shown, the one that belongs to this set-up.
  if (eng::Object* b = _1playerStartButton.get()) b->setActive(onePerson);
  if (eng::Object* b = _2playersStartButton.get()) b->setActive(!onePerson);
}

void MainMenuScript::onePlayerStart() { setUp(0, true); }

void MainMenuScript::twoPlayerStart() { setUp(2, true); }

// Stores the same kind, 2, as the two-player set-up; _cpuvscpumode is what tells them apart later.
// No video ad is requested here because cpuvscpuPlayersgo does so at the start.
void MainMenuScript::cpuvscpuPlayerStart() {
  setUp(2, false);
  if (m) {
    m->mode._2players = m->mode._1player = m->mode._penaltymode = false;
    m->mode._cpuvscpumode = true;
  }
}

void MainMenuScript::commitJerseys() {
  if (customization::Customization* cust = jerseys()) {
    // A locked jersey browsed last goes back to the one worn before it is equipped: the ready
    // button of two people stays on a locked jersey, and the close would equip it for free.
    cust->formakontrol();
    cust->successcloseCustomize();
  }
  if (m) m->panels.redCostimizeEnable = false;
  dressFootballers();
}

// Dresses from the stored items, not from the customization's equipped array, so commitJerseys
// calls it after the jersey screen's close. Footballers that are not in the scene are skipped.
void MainMenuScript::dressFootballers() {
  const customization::Customization* cust = jerseys();
  if (!cust) return;
  const eng::Store& store = *scene().services().store;
  for (const soccer::FootballerInfo& f : soccer::kFootballerInfo) {
    const Slot slot = kSlots[static_cast<std::size_t>(f.jerseySlot)];
    const int item = customization::storedItem(
        store, customization::equippedKey(customization::Wear::Jersey, slot), customization::kJerseyCount);
    if (eng::Object* player = scene().find(f.name))
      customization::dressFigure(customization::jerseyWearer(player), cust->jerseyOf(slot, item));
  }
}

void MainMenuScript::readyToGoMatchSettingsScreen() {
  if (!readyToGoButtonSpamFlag) return;
  // Pressed as the jersey screen fades away after a leave, it leads nowhere.
  const bool fromJerseys = m && m->panels.redCostimizeEnable;
  // commitJerseys lowers redCostimizeEnable, so fromJerseys has to be read before it. With
  // isMultiplayer_ set, the jerseys are not committed at this step.
  if (scene().services().store->getInt("isMultiplayer_") == 0) commitJerseys();
  startSequence("readyToGoMatchSettingsScreenSpamFlagNum", spamGuard(readyToGoButtonSpamFlag));
  if (fromJerseys) matchSettingsIn();
}

// Closes the jersey screen with closeCustomize, not through commitJerseys. The keys zeroed at the
// end are read by the later start, where a leftover 1 would turn an ordinary match into a mission
// or cup match.
void MainMenuScript::leaveSetUpForMenu() {
  if (customization::Customization* cust = jerseys()) cust->closeCustomize();
  fadeNamed("levelPanel", 1, 0.1f);
  if (!m) return;
  m->panels.redCostimizeEnable = false;
  m->mode._cpuvscpumode = false;
  eng::Store& store = *scene().services().store;
  for (const char* key :
       {"isThisMissionMode", "isThisTournamentMatch", "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
    store.setInt(key, 0);
}

void MainMenuScript::matchSettingsIn() {
  if (!m) return;
  if (eng::Object* panel = MatchSettingsPanel.get()) {
    m->panelActivate(panel);
    fadeObject(scene(), *panel, 1, 0.1f);
  }
  // StartAfterMatchSettings does nothing unless this flag is up. It is raised even when the panel
  // is missing.
  m->panels.matchSettingsEnable = true;
  showChoices();
}

void MainMenuScript::matchSettingsOut() {
  eng::Object* panel = MatchSettingsPanel.get();
  // setUp calls this every time, also when coming straight from the menu; an inactive panel needs
  // no fade, so the call then does nothing.
  if (!panel || !panel->activeSelf()) return;
  fadeObject(scene(), *panel, 0, 0.1f);
  panelDeaktif(panel);
}

// The choice is stored on the press itself, and showChoices then repaints the buttons from the
// store, so the display follows what was saved.
void MainMenuScript::choosePowerUps(int status) {
  scene().services().store->setInt("powerUpStatus_", status);
  showChoices();
}

void MainMenuScript::chooseWeather(int weather) {
  scene().services().store->setInt("weatherStatus_", weather);
  showChoices();
}

// With weather 2 stored, weatherSnow turns white and the other two weather buttons grey. A value
// outside the listed ones greys its whole group.
void MainMenuScript::showChoices() {
  const eng::Store& store = *scene().services().store;
  // The stored choice shows in full colour, the others greyed.
  auto mark = [this](const char* button, bool chosen) {
    if (eng::Object* b = scene().find(button))
      if (auto* face = b->get<eng::Sprite>()) face->colour = chosen ? glm::vec4(1) : kUnchosen;
  };
  const int powerUps = store.getInt("powerUpStatus_"), weather = store.getInt("weatherStatus_");
  mark("powerUpsOn", powerUps == 0);
  mark("powerUpsOff", powerUps == 1);
  mark("weatherClear", weather == 0);
  mark("weatherRain", weather == 1);
  mark("weatherSnow", weather == 2);
}

// Needs the spam flag, the hub and an open match-settings screen. The settings are initialised
// before the match starts, and the names, arrows and mission follow it. The screen is closed only
// if one of the three mode flags is up at the end, so a start that sets none leaves it open.
void MainMenuScript::StartAfterMatchSettings() {
  if (!startMatchButtonSpamFlag || !m || !m->panels.matchSettingsEnable) return;
  m->matchSettingsInitialize();
  const eng::Store& store = *scene().services().store;
  // setUp(0) leads to onePlayergo and setUp(2) to twoPlayersgo, which passes a computer match on
  // to cpuvscpuPlayersgo. Any other value outside 0 to 3 starts nothing.
  const int setUpKind = store.getInt("sira_customizePanel");
  if (setUpKind == 0 || setUpKind == 1)
    onePlayergo();
  else if (setUpKind == 2 || setUpKind == 3)
    twoPlayersgo();
  if (store.getInt("isMultiplayer_") == 0) {
    // Has to be tested before the stored kind: a computer match also stores 2 and would otherwise
    // get the blank names and arrows of two people.
    if (m->mode._cpuvscpumode) {
      setLabel(scene(), "playerinfo_Red", "CPU");
      setLabel(scene(), "playerinfo_Blue", "CPU");
    } else if (setUpKind == 0 || setUpKind == 1) {
      const std::string nick = store.getString("myUserNickName");
      setLabel(scene(), "playerinfo_Red", "CPU");
      // The single person plays blue, so the nickname goes there, with "YOU" when none is stored,
      // and team 1's arrows light up.
      setLabel(scene(), "playerinfo_Blue", nick.empty() ? "YOU" : nick);
      arrowActivatorTrig(1);
    } else if (setUpKind == 2 || setUpKind == 3) {
      setLabel(scene(), "playerinfo_Red", "");
      setLabel(scene(), "playerinfo_Blue", "");
      arrowActivatorTrig(2);
    }
    if (store.getInt("isThisMissionMode") == 1 && mis) mis->GorevBaslat(store.getInt("currentMissionId"));
  }
  startSequence("StartAfterMatchSettingsSpamFlagNum", spamGuard(startMatchButtonSpamFlag));
  // A match that started leaves the match settings behind.
  if (m->mode._1player || m->mode._2players || m->mode._cpuvscpumode) matchSettingsOut();
}

// Keeps a button dead for 1.5 s. The flag is held by reference across the wait, so it must outlive
// the sequence; both callers pass members of this component.
eng::Sequence MainMenuScript::spamGuard(bool& flag) {
  flag = false;
  co_await eng::seconds(1.5f);
  flag = true;
}

// Starts a local match when isMultiplayer_ is 0 and hands over to onlineGo when it is 1. If the
// camera is not ready neither happens, no mode flag is set and the menu stays; the kicks are
// released in every case.
void MainMenuScript::onePlayergo() {
  if (!m) return;
  m->topAktifles();
  eng::Store& store = *scene().services().store;
  if (cameraReady() && store.getInt("isMultiplayer_") == 0) {
    // A cup match is not played in endless mode, so endless is toggled off first, with the
    // settings panel active only during the call.
    if (store.getInt("isThisTournamentMatch") == 1 && m->mode.endlessMode) {
      if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(true);
      m->endlessToggleFunction();
      if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(false);
    }
    commitJerseys();
    if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
    fadeMenu(0);
    m->mode.oneButtonMode ? m->oneplayer_onebuttonIn() : m->oneplayer_twobuttonsIn();
    m->mode._1player = true;
    m->mode._2players = m->mode._penaltymode = false;
    m->newRound();
    m->Kale_InFunction();
    m->mode.cpuMode = true;
    // Exactly one readied match decides the status: flags 1 and 0 store 1, flags 0 and 1 store 2.
    // With both or neither raised, the stored status is kept.
    if (store.getInt("turnuvaReadymatch1Start") == 1 && store.getInt("turnuvaReadymatch2Start") == 0)
      store.setInt("tournamentMatchStatus", 1);
    else if (store.getInt("turnuvaReadymatch2Start") == 1 && store.getInt("turnuvaReadymatch1Start") == 0)
      store.setInt("tournamentMatchStatus", 2);
  } else if (cameraReady() && store.getInt("isMultiplayer_") == 1) {
    onlineGo();
  }
  releaseKicks();
}

void MainMenuScript::onlineGo() {
  // The network control starts before the side is checked, so it is already started when an
  // unknown side returns below.
  if (online::ApiClass_* client = online::ApiClass_::of(scene())) online::startnetworkControl(*client);
  if (m->mode.endlessMode) {
    if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(true);
    m->endlessToggleFunction();
    if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(false);
  }
  const int side = scene().services().store->getInt("currentSide");
  // Only 0 (red controls) and 1 (blue controls) go on; any other side returns before the menu
  // fades or a round begins.
  if (side != 0 && side != 1) return;
  if (side == 0)
    if (customization::Customization* cust = jerseys()) cust->successcloseCustomize();
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
  fadeMenu(0);
  if (side == 0)
    m->mode.oneButtonMode ? m->multiplayer_red_onebuttonIn() : m->multiplayer_red_twobuttonsIn();
  else
    m->mode.oneButtonMode ? m->multiplayer_blue_onebuttonIn() : m->multiplayer_blue_twobuttonsIn();
  m->mode._1player = true;
  m->mode._2players = m->mode._penaltymode = false;
  m->newRound();
  m->Kale_InFunction();
  m->mode.cpuMode = true;
}

void MainMenuScript::twoPlayersgo() {
  if (!m) return;
  // Diverts before topAktifles, since cpuvscpuPlayersgo calls that itself and it would otherwise
  // run twice.
  if (m->mode._cpuvscpumode) {
    cpuvscpuPlayersgo();
    return;
  }
  m->topAktifles();
  // An unready camera only skips the jersey commit here; the match starts all the same, unlike in
  // onePlayergo.
  if (cameraReady()) commitJerseys();
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
  fadeMenu(0);
  m->mode.oneButtonMode ? m->twoplayers_onebuttonIn() : m->twoplayers_twobuttonsIn();
  m->mode._2players = true;
  m->mode._1player = m->mode._penaltymode = false;
  m->newRound();
  m->Kale_InFunction();
  releaseKicks();
}

void MainMenuScript::cpuvscpuPlayersgo() {
  if (!m) return;
  // Makes the video ad request that this mode's set-up left out.
  m->requestVideoAdsFunc();
  m->topAktifles();
  if (cameraReady()) commitJerseys();
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
  fadeMenu(0);
  m->cpuvscpuIn();
  // cpuMode is raised together with the computer flag and the three other modes are cleared, all
  // before newRound.
  m->mode._2players = m->mode._1player = m->mode._penaltymode = false;
  m->mode._cpuvscpumode = m->mode.cpuMode = true;
  m->newRound();
  m->Kale_InFunction();
  releaseKicks();
}

// Goes straight from the menu to the penalty controls, with no jersey or match-settings screen and
// no newRound call here.
void MainMenuScript::penaltyMode() {
  if (!m) return;
  fadeMenu(0);
  m->penaltyMode_oneButtonIn();
  m->mode._penaltymode = true;
  m->mode._1player = m->mode._2players = false;
}

// Clears the three modes that involve a person; _cpuvscpumode is dropped in leaveSetUpForMenu
// instead.
void MainMenuScript::turnToMainMenu() {
  fadeMenu(1);
  if (m) m->mode._1player = m->mode._2players = m->mode._penaltymode = false;
}

// The size check lets the hub hold fewer than four icons, and empty entries are skipped.
void MainMenuScript::hideArrows() {
  if (!m) return;
  for (std::size_t k : {2u, 3u, 0u, 1u})
    if (k < m->objects.arrowIcons.size() && m->objects.arrowIcons[k])
      m->objects.arrowIcons[k]->setActive(false);
}

void MainMenuScript::arrowActivatorTrig(int team) {
  // The earlier run must be stopped first, or its pending hide would switch off the new arrows
  // before their time is up.
  stopSequence("arrowActivator");
  hideArrows();
  startSequence("arrowActivator", arrowActivator(team));
}

void MainMenuScript::arrowActivatorStop() {
  stopSequence("arrowActivator");
  hideArrows();
}

// Icons 0 and 1 belong to team 0, icons 2 and 3 to team 1. For team 1, k = 2 compares false with
// false and lights up, while k = 0 compares false with true and goes dark; team 2 lights all four.
// Another number changes no icon at first, but the hide after 5.25 s still runs.
eng::Sequence MainMenuScript::arrowActivator(int Whichteam) {
  if (m && Whichteam >= 0 && Whichteam <= 2)
    for (std::size_t k = 0; k < m->objects.arrowIcons.size() && k < 4; ++k)
      if (m->objects.arrowIcons[k])
        m->objects.arrowIcons[k]->setActive(Whichteam == 2 || (Whichteam == 0) == (k < 2));
  co_await eng::seconds(kArrowTime);
  hideArrows();
}

}  // namespace game
