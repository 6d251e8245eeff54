// The soccer menu's missions and bag screens, and the daily reward's claim.
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "match/widget_tweens.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/menu/missions.h"
#include "soccer/menu/open_box.h"

namespace game {
namespace {

constexpr float kScreenFade = 0.1f;

// A missing object, or one without a label, is passed over silently.
void setText(eng::Object* o, const std::string& text) {
  if (auto* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

void MainMenuScript::openScreen(eng::Object* screen, const char* faded, bool& flag) {
  if (!m) return;
  fadeNamed("levelPanel", 0, kScreenFade);
  m->panelActivate(screen);
  fadeNamed(faded, 1, kScreenFade);
  flag = true;
}

// The deactivation is asked for before the fade, but the menu's panelDeaktif delays it by 0.1 s,
// as long as kScreenFade, so the screen stays active while it fades out.
void MainMenuScript::closeScreen(eng::Object* screen, const char* faded, bool& flag) {
  if (!m) return;
  panelDeaktif(screen);
  fadeNamed(faded, 0, kScreenFade);
  flag = false;
  fadeNamed("levelPanel", 1, kScreenFade);
}

void MainMenuScript::playerMissionMode() {
  if (!m) return;
  // The toggle is called only while endless mode is on, so here it serves to switch it off. The
  // settings panel is active just for that call and ends up inactive, whatever it was before.
  if (m->mode.endlessMode) {
    if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(true);
    m->endlessToggleFunction();
    if (eng::Object* settings = m->objects.settingsPanel.get()) settings->setActive(false);
  }
  openScreen(missionsPanel.get(), "missionPanel", m->panels.missionOpenFlag);
  // Without the missions component the screen still opens, but its page and arrows are not
  // refreshed.
  if (!mis) return;
  // Both arrows follow the page it opens on, and the page stays within the ladder.
  mis->MissionScreenUpdate();
  mis->setArrows();
}

void MainMenuScript::closeMissionModeScreen() {
  if (m) closeScreen(missionsPanel.get(), "missionPanel", m->panels.missionOpenFlag);
}

void MainMenuScript::bagOpen() {
  if (!m) return;
  openScreen(bagOpenPanel.get(), "bagOpenPanel", m->panels.bagOpenFlag);
  if (ob) ob->BagScreenUpdate();
}

void MainMenuScript::closeBagOpenScreen() {
  if (m) closeScreen(bagOpenPanel.get(), "bagOpenPanel", m->panels.bagOpenFlag);
}

void MainMenuScript::fadeCanvas(float alpha, float duration) {
  // At alpha 0 the canvas takes no touches, so the fade switches them too.
  if (auto* group = Canvas ? Canvas->get<eng::Panel>() : nullptr)
    fadeWidget(scene(), *group, alpha, duration);
}

void MainMenuScript::dailyAc() { fadeCanvas(1, 0.25f); }

void MainMenuScript::claimclaim(int GoldAmounth) { startSequence("claimclaim", claimclaimNum(GoldAmounth)); }

// Timeline from the claim: 0 s canvas fades out, 0.25 s coins animate, 1.5 s canvas fades back in,
// 1.75 s the reward may be closed again.
eng::Sequence MainMenuScript::claimclaimNum(int GoldAmounth) {
  if (!m) co_return;
  m->panels.dailyRewardcanClosable = false;
  fadeCanvas(0, 0.25f);
  // Claiming 500 gives "YOU GOT [FFff00]500 [-]COINS!!!", and both labels get the same text.
  const std::string text = "YOU GOT [FFff00]" + std::to_string(GoldAmounth) + " [-]COINS!!!";
  setText(dailyrewLabelAmounthtext1.get(), text);
  setText(dailyrewLabelAmounthtext2.get(), text);
  co_await eng::seconds(0.25f);
  // Started on the hub as a sequence of its own. This one does not await it, so the 1.25 s below
  // has to be kept in step with the animation by hand.
  m->startSequence("gainGoldAnimDailyRew", m->gainGoldAnimDailyRew(GoldAmounth));
  co_await eng::seconds(1.25f);
  fadeCanvas(1, 0.25f);
  co_await eng::seconds(0.25f);
  m->panels.dailyRewardcanClosable = true;
}

void MainMenuScript::closeDailyFull() {
  fadeCanvas(0, 0.35f);
  if (m) m->dailyRewPanelClose();
  fadeNamed("levelPanel", 1, 0.3f);
}

}  // namespace game
