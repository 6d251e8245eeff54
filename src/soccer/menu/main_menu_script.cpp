#include "soccer/menu/main_menu_script.h"

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/widget_tweens.h"
#include "soccer/ads_manager.h"
#include "soccer/fps_display.h"
#include "soccer/main_script.h"
#include "soccer/player_button_controls.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

void setLabel(const eng::Scene& scene, std::string_view name, const std::string& text) {
  if (eng::Object* o = scene.find(name))
    if (auto* label = o->get<eng::Label>()) label->setText(text);
}

}  // namespace

void MainMenuScript::awake() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
}

void MainMenuScript::fadeMenu(float alpha) {
  if (eng::Object* menu = scene().find(soccer::kMenuPanelObject)) fadeObject(scene(), *menu, alpha, 0.1f);
}

bool MainMenuScript::cameraReady() const {
  auto* camera = soccer::findOn<FPSDisplay>(scene(), soccer::kMainCamera);
  return camera && camera->enabled();
}

void MainMenuScript::releaseKicks() {
  if (auto* b = soccer::findOn<PlayerButtonControls>(scene(), soccer::kButtonsObject)) {
    b->twoplayersRed_onebuttonmodeKickRelease();
    b->twoplayersBlue_onebuttonmodeKickRelease();
  }
}

void MainMenuScript::setUp(int customizePanel) {
  eng::Store& store = *scene().services().store;
  if (m) m->requestVideoAdsFunc();
  store.setInt("sira_customizePanel", customizePanel);
  for (const char* slot : {"sira_bluepivot", "sira_blueguard", "sira_redpivot", "sira_redguard"})
    store.setInt(std::string(slot) + "2", store.getInt(slot));
  // The match-settings screen is what raises this flag; its start button reads it.
  if (m) m->panels.matchSettingsEnable = true;
}

void MainMenuScript::onePlayerStart() {
  setUp(0);
  StartAfterMatchSettings();
}

void MainMenuScript::twoPlayerStart() {
  setUp(2);
  StartAfterMatchSettings();
}

void MainMenuScript::cpuvscpuPlayerStart() {
  setUp(2);
  if (m) {
    m->mode._2players = m->mode._1player = m->mode._penaltymode = false;
    m->mode._cpuvscpumode = true;
  }
  StartAfterMatchSettings();
}

void MainMenuScript::StartAfterMatchSettings() {
  if (!startMatchButtonSpamFlag || !m || !m->panels.matchSettingsEnable) return;
  m->matchSettingsInitialize();
  const eng::Store& store = *scene().services().store;
  const int setUpKind = store.getInt("sira_customizePanel");
  if (setUpKind == 0 || setUpKind == 1)
    onePlayergo();
  else if (setUpKind == 2 || setUpKind == 3)
    twoPlayersgo();
  if (store.getInt("isMultiplayer_") == 0) {
    if (m->mode._cpuvscpumode) {
      setLabel(scene(), "playerinfo_Red", "CPU");
      setLabel(scene(), "playerinfo_Blue", "CPU");
    } else if (setUpKind == 0 || setUpKind == 1) {
      const std::string nick = store.getString("myUserNickName");
      setLabel(scene(), "playerinfo_Red", "CPU");
      setLabel(scene(), "playerinfo_Blue", nick.empty() ? "YOU" : nick);
      arrowActivatorTrig(1);
    } else if (setUpKind == 2 || setUpKind == 3) {
      setLabel(scene(), "playerinfo_Red", "");
      setLabel(scene(), "playerinfo_Blue", "");
      arrowActivatorTrig(2);
    }
  }
  startSequence("StartAfterMatchSettingsSpamFlagNum", spamGuard());
}

eng::Sequence MainMenuScript::spamGuard() {
  startMatchButtonSpamFlag = false;
  co_await eng::seconds(1.5f);
  startMatchButtonSpamFlag = true;
}

void MainMenuScript::onePlayergo() {
  if (!m) return;
  m->topAktifles();
  const eng::Store& store = *scene().services().store;
  if (cameraReady() && store.getInt("isMultiplayer_") == 0) {
    if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
    fadeMenu(0);
    m->mode.oneButtonMode ? m->oneplayer_onebuttonIn() : m->oneplayer_twobuttonsIn();
    m->mode._1player = true;
    m->mode._2players = m->mode._penaltymode = false;
    m->newRound();
    m->Kale_InFunction();
    m->mode.cpuMode = true;
  }
  releaseKicks();
}

void MainMenuScript::twoPlayersgo() {
  if (!m) return;
  if (m->mode._cpuvscpumode) {
    cpuvscpuPlayersgo();
    return;
  }
  m->topAktifles();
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
  m->requestVideoAdsFunc();
  m->topAktifles();
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
  fadeMenu(0);
  m->cpuvscpuIn();
  m->mode._2players = m->mode._1player = m->mode._penaltymode = false;
  m->mode._cpuvscpumode = m->mode.cpuMode = true;
  m->newRound();
  m->Kale_InFunction();
  releaseKicks();
}

void MainMenuScript::penaltyMode() {
  if (!m) return;
  fadeMenu(0);
  m->penaltyMode_oneButtonIn();
  m->mode._penaltymode = true;
  m->mode._1player = m->mode._2players = false;
}

void MainMenuScript::turnToMainMenu() {
  fadeMenu(1);
  if (m) m->mode._1player = m->mode._2players = m->mode._penaltymode = false;
}

void MainMenuScript::hideArrows() {
  if (!m) return;
  for (std::size_t k : {2u, 3u, 0u, 1u})
    if (k < m->objects.arrowIcons.size() && m->objects.arrowIcons[k])
      m->objects.arrowIcons[k]->setActive(false);
}

void MainMenuScript::arrowActivatorTrig(int team) {
  stopSequence("arrowActivator");
  hideArrows();
  startSequence("arrowActivator", arrowActivator(team));
}

void MainMenuScript::arrowActivatorStop() {
  stopSequence("arrowActivator");
  hideArrows();
}

eng::Sequence MainMenuScript::arrowActivator(int Whichteam) {
  if (m && Whichteam >= 0 && Whichteam <= 2)
    for (std::size_t k = 0; k < m->objects.arrowIcons.size() && k < 4; ++k)
      if (m->objects.arrowIcons[k])
        m->objects.arrowIcons[k]->setActive(Whichteam == 2 || (Whichteam == 0) == (k < 2));
  co_await eng::seconds(kArrowTime);
  hideArrows();
}

}  // namespace game
