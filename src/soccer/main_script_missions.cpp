// The hub's panels of a mission match: the success and failure panels that slide in over the
// pitch with the mission just played, their menu, missions, share and rematch buttons, the pause
// panel's mission tab and the leave-the-mission question.
#include <fmt/format.h>

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/widget_tweens.h"
#include "soccer/ads_manager.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/missions.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr float kHeaderSlide = 1, kWidgetSlide = 0.9f, kPanelFade = 0.7f, kMenuFade = 0.55f;
constexpr glm::vec3 kHeaderIn{0, 135, 0}, kHeaderOut{0, 667, 0};

void setText(eng::Object* o, const std::string& text) {
  if (auto* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

template <class T>
const T* entry(const std::vector<T>& table, int index) {
  return index >= 0 && index < int(table.size()) ? &table[std::size_t(index)] : nullptr;
}

void showAd(const eng::Scene& scene) {
  if (auto* ads = soccer::findOn<adsManager>(scene, soccer::kPluginObject)) ads->showIntAd();
}

}  // namespace

void MainScript::slideMissionPanel(bool success, bool in, glm::vec3 header) {
  if (!mis) return;
  Missions& m = *mis;
  slideNamed(success ? "missionSucHeader" : "missionUnsucHeader", header, kHeaderSlide, true);
  struct Widget {
    eng::Object* object;
    glm::vec3 out, shown;
  };
  const std::array<Widget, 4> widgets{{
      {(success ? m.endMissionSucMenuButton : m.endMissionUnsucMenuButton).get(),
       {-210, 764, 0},
       {-210, -57, 0}},
      {(success ? m.endMissionSucMissionButton : m.endMissionUnsucRematchButton).get(),
       {-210, 664, 0},
       {-210, -157, 0}},
      {(success ? m.goldXpTabSuc : m.goldXpTabUnsuc).get(), {-267, 564, 0}, {-267, -257, 0}},
      {(success ? m.misDescBGSuc : m.misDescBGUnsuc).get(), {176, 662, 0}, {176, -157, 0}},
  }};
  for (const Widget& w : widgets)
    if (w.object) slideObject(scene(), *w.object, in ? w.shown : w.out, kWidgetSlide, easeCurveIn);
}

void MainScript::endmissionSucPanelDownMove() { showMissionPanel(true); }

void MainScript::endmissionUnsucPanelDownMove() { showMissionPanel(false); }

void MainScript::showMissionPanel(bool success) {
  slideMissionPanel(success, true, kHeaderIn);
  if (!mis) return;
  Missions& m = *mis;
  // The mission just played: after a success the key has already moved on to the next one.
  const int index = scene().services().store->getInt("currentMissionId") - (success ? 2 : 1);
  if (const std::string* d = entry(m.missionDescriptions, index))
    setText((success ? m.missionDescTextSuc : m.missionDescTextUnsuc).get(), *d);
  if (const int* g = entry(m.missionGold, index))
    setText((success ? m.missionGoldTextSuc : m.missionGoldTextUnsuc).get(), std::to_string(*g));
  if (const float* x = entry(m.missionXp, index))
    setText((success ? m.missionXpTextSuc : m.missionXpTextUnsuc).get(), fmt::format("{}", *x));
}

void MainScript::endmissionSucPanelUpMove() { slideMissionPanel(true, false, kHeaderOut); }

void MainScript::endmissionUnsucPanelUpMove() { slideMissionPanel(false, false, kHeaderOut); }

bool MainScript::missionPanelShown(bool success) const {
  const eng::Object* panel =
      (success ? objects.missionSuccessfullReturnMenu : objects.missionUnsuccessfullReturnMenu).get();
  return panel && panel->activeSelf();
}

void MainScript::leaveMissionPanel(bool success) {
  (success ? panels.missionSuccessfulOpenFlag : panels.missionUnsuccessfulOpenFlag) = false;
  panelDeaktif(
      (success ? objects.missionSuccessfullReturnMenu : objects.missionUnsuccessfullReturnMenu).get());
  fadeNamed(success ? "EndMissionPanelSuccessful" : "EndMissionPanelUnsuccessful", 0, kPanelFade);
  showAd(scene());
}

void MainScript::missionSuccessfullReturnMenuPanel() { returnMenuFromMissionPanel(true); }

void MainScript::missionUnsuccessfullReturnMenuPanel() { returnMenuFromMissionPanel(false); }

void MainScript::returnMenuFromMissionPanel(bool success) {
  leaveMissionPanel(success);
  fadeNamed(soccer::kMenuPanelObject, 1, kMenuFade);
  fadeNamed("levelPanel2", 0, kMenuFade);
  fadeNamed("levelPanel", 1, kMenuFade);
  allControlPanelsOut();
  resetAllVariablesForQuit();
  success ? endmissionSucPanelUpMove() : endmissionUnsucPanelUpMove();
}

void MainScript::EndMissionPanelSuccessfulMissionMode() {
  // Its flag comes down with the panel, as the menu button's does: raised, it would hold Back in
  // the next mission's match. The menu fades back in under the missions screen, which it leads to.
  leaveMissionPanel(true);
  fadeNamed("levelPanel2", 0, kMenuFade);
  allControlPanelsOut();
  resetAllVariablesForQuit();
  fadeNamed(soccer::kMenuPanelObject, 1, kMenuFade);
  if (mms) mms->playerMissionMode();
  endmissionSucPanelUpMove();
}

void MainScript::missionShare() {
  slideNamed("successful", {0, 700, 0}, kHeaderSlide, true);
  slideNamed("endMissionSucMenuButton", {-211, 803, 0}, kWidgetSlide, true);
  slideNamed("endMissionSucMissionButton", {-211, 603, 0}, kWidgetSlide, true);
  slideNamed("endMissionSucShareButton", {-211, 703, 0}, kWidgetSlide, true);
}

void MainScript::missionSureQuitOpen() {
  showMessage(objects.missionSurePanel, panels.missionSureQuitFlag, true);
}

void MainScript::missionSureQuitClose() {
  showMessage(objects.missionSurePanel, panels.missionSureQuitFlag, false);
}

void MainScript::missionSureQuitCloseLEAVEGAME() {
  missionSureQuitClose();
  fadeNamed("levelPanel", 1, 0.3f);
  slideNamed("resumeButton", {0, 537, 0}, 0.4f, false);
  slideNamed("rematchButton", {0, 638, 0}, 0.4f, false);
  slideNamed("menuButton", {0, 740, 0}, 0.4f, false);
  if (objects.missionEx) slideObject(scene(), *objects.missionEx, {0, 250, 0}, 0.4f, easeCurveOut);
  if (mis) mis->gorevBitmedenCikildi();
  showAd(scene());
  fadeNamed(soccer::kMenuPanelObject, 1, kMenuFade);
  returnMenu_inGameWidgetsOutFunction();
  // The pause panel goes once it has faded, as on the way back from a plain match: left active,
  // its dimmed sheet would stay over the menu.
  panelDeaktif(objects.ingamePanel.get());
  allControlPanelsOut();
  resetAllVariablesForQuit();
}

void MainScript::missionUnsuccesfulRematchButtonFunction_EndGame() {
  eng::Store& store = *scene().services().store;
  if (store.getInt("isThisMissionMode") == 1) {
    // The failure is left behind: with its flag up, Back would leave the replay by the failure
    // panel's way and keep the watchers running.
    panels.missionUnsuccessfulOpenFlag = false;
    panelDeaktif(objects.missionUnsuccessfullReturnMenu.get());
    fadeNamed("EndMissionPanelUnsuccessful", 0, 0.3f);
    fadeNamed("levelPanel2", 0, 0.3f);
    if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->requestIntAd();
    newRound();
    if (mis) mis->goreviYenidenBaslat();
  }
  endmissionUnsucPanelUpMove();
}

eng::Sequence MainScript::missionAnimation() {
  const eng::Store& store = *scene().services().store;
  const int id = store.getInt("currentMissionId"), page = store.getInt("currentMissionPage");
  if (mis && id >= 3 * page - 2 && id <= 3 * page)
    if (const std::string* d = entry(mis->missionDescriptions, id - 1))
      setText(objects.missionExLabel.get(), *d);
  if (objects.missionEx) slideObject(scene(), *objects.missionEx, {0, -35, 0}, 1, easeCurveIn);
  co_await eng::seconds(1);
}

bool MainScript::longMissionPlayed() const {
  const eng::Store& store = *scene().services().store;
  const int id = store.getInt("currentMissionId");
  return store.getInt("isThisMissionMode") == 1 && (id == 9 || id == 10);
}

}  // namespace game
