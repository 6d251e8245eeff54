// What the jersey panel, the level bar and the cups ask of the hub in this scene, the
// not-enough-gold message over the jersey screen and the gold panel.
#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/progress/achievements.h"
#include "match/widget_tweens.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr int kFlyingCoins = 10;
constexpr int kFlyingXp = 15;
/// Where the preview figures wait while a message covers the jersey screen.
constexpr glm::vec3 kParked{1000, 1000, 1000};

// An empty reference is skipped, so callers can pass cups and podiums that the scene may not hold
// without checking them first.
void setShown(const eng::Ref<eng::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

effectController* effects(const eng::Scene& scene) {
  return soccer::findOnTag<effectController>(scene, soccer::kEffectSourceTag);
}

}  // namespace

void MainScript::CoinSpendingPlay() {
  if (effectController* fx = effects(scene())) fx->coin_spending();
}

void MainScript::ButtonClickPlay() {
  if (effectController* fx = effects(scene())) fx->PlayClick();
}

void MainScript::levelUpSoundInstant() {
  if (effectController* fx = effects(scene())) fx->play("levelUp");
}

void MainScript::levelBonusSoundInstant() {
  if (effectController* fx = effects(scene())) fx->play("levelBonus");
}

void MainScript::raiseCupsExplanation() {
  panels.cupsExplanationOpenFlag = true;
  // A close that is still fading must not hide the cup enlarged after it.
  if (mms) panelActivate(mms->cupsInformationGuncel.get());
}

void MainScript::closeCupsExplanationModeScreen() {
  if (mms) mms->closeCupsExplanationModeScreen();
}

void MainScript::goldVerExternal(int gold) { GoldVer(gold, {}, {}, kFlyingCoins); }

void MainScript::xpVerExternal(float xp) { XpVer(xp, {}, kFlyingXp); }

// Both directions write absolute positions, so parking twice or restoring twice gives the same
// result as once. Each loop stops at the shorter of its figures and the recorded places; while
// startDummyPositions is empty, nothing moves.
void MainScript::parkFigures(bool away) {
  auto* jerseys = object().get<customization::Customization>();
  if (!jerseys) return;
  const std::vector<glm::vec3>& home = jerseys->startDummyPositions;
  for (std::size_t s = 0; s < jerseys->slots.size() && s < home.size(); ++s)
    if (eng::Object* figure = jerseys->slots[s].group.get()) figure->setPosition(away ? kParked : home[s]);
  // The online end panel's figures, whose places the start-up recorded after the four.
  for (std::size_t i = 0; i < objects.dummiesForMPEnd.size() && i + 4 < home.size(); ++i)
    if (eng::Object* figure = objects.dummiesForMPEnd[i].get())
      figure->setPosition(away ? kParked : home[i + 4]);
}

// Run this while the end panel's figures stand at home: after parkFigures(true) it would record
// 1000, 1000, 1000 as their home. The first four entries are only given room here and belong to
// the jersey slots. With two end figures the list has six entries, and figure 1 goes to entry 5.
void MainScript::recordFigurePlaces() {
  auto* jerseys = object().get<customization::Customization>();
  if (!jerseys) return;
  jerseys->startDummyPositions.resize(4 + objects.dummiesForMPEnd.size());
  for (std::size_t i = 0; i < objects.dummiesForMPEnd.size(); ++i)
    if (const eng::Object* figure = objects.dummiesForMPEnd[i].get())
      jerseys->startDummyPositions[i + 4] = figure->position();
}

void MainScript::insuffGold_formOpen() { showGoldFormMessage(true); }

void MainScript::insuffGold_formClose() { showGoldFormMessage(false); }

void MainScript::inGoldPanelOpen() {
  panels.inClickGoldOpenFlag = true;
  panelActivate(objects.clickGoldPanel.get());
  if (objects.clickGoldPanel) fadeNamed(objects.clickGoldPanel->name(), 1, 0.3f);
  parkFigures(true);
}

// The cups and mission screens raise their own flag on top of the plain one, so the flags tell
// which way the panel was opened. Cups are asked first, then missions, and the plain close is what
// remains.
void MainScript::inGoldPanelClose() {
  if (panels.cupsGoldOpenFlag) return cupsInGoldPanelClose();
  if (panels.missionGoldOpenFlag) return missionInGoldPanelClose();
  closeGoldPanel();
}

// The part common to the three closes. The cups and mission closes must call this and not
// inGoldPanelClose, which would send them back to themselves while their flag is still up.
void MainScript::closeGoldPanel() {
  panels.inClickGoldOpenFlag = false;
  panelDeaktif(objects.clickGoldPanel.get());
  if (objects.clickGoldPanel) fadeNamed(objects.clickGoldPanel->name(), 0, 0.3f);
  parkFigures(false);
}

void MainScript::missionInGoldPanelOpen() {
  inGoldPanelOpen();
  panels.missionGoldOpenFlag = true;
}

void MainScript::missionInGoldPanelClose() {
  closeGoldPanel();
  panels.missionGoldOpenFlag = false;
}

void MainScript::cupsInGoldPanelOpen() {
  // Podium and cups are hidden for as long as the gold panel covers their screen;
  // cupsInGoldPanelClose brings the podium back itself and leaves the cups to
  // sayfayaGoreAktifPasif.
  if (achievements) setShown(achievements->Podium_Big, false);
  inGoldPanelOpen();
  if (achievements)
    for (const eng::Ref<eng::Object>& cup : achievements->kupalarDizisi) setShown(cup, false);
  panels.cupsGoldOpenFlag = true;
}

void MainScript::cupsInGoldPanelClose() {
  closeGoldPanel();
  if (achievements) {
    achievements->sayfayaGoreAktifPasif();
    setShown(achievements->Podium_Big, true);
  }
  panels.cupsGoldOpenFlag = false;
}

void MainScript::showGoldFormMessage(bool open) {
  eng::Object* panel = objects.insuffGoldinFormPanel.get();
  // Without a panel, nothing changes: the open flag stays down and the figures stay in place, so
  // the hub never believes in a message that is not on screen.
  if (!panel) return;
  panels.insufficientGoldFormOpenFlag = open;
  open ? panelActivate(panel) : panelDeaktif(panel);
  fadeNamed(panel->name(), open ? 1.0f : 0.0f, 0.3f);
  // The figures follow the message: opening parks them and closing sends them home.
  parkFigures(open);
}

}  // namespace game
