// The soccer menu's way to the achievements' cups screen: the screen and its enlarged cup are the
// `Achievements` on "PluginDeposu", which pages, enlarges and pays; the menu opens and closes them.
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/progress/achievements.h"
#include "match/progress/cup_keys.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace game {
namespace {

constexpr const char* kScreen = "cupsPanelGuncel";
constexpr const char* kExplanation = "cupsInformationGuncel";
constexpr float kExplanationFade = 0.3f;

}  // namespace

void MainMenuScript::playerCupsMode() {
  if (!m) return;
  openScreen(cupsPanelGuncel.get(), kScreen, m->panels.cupsOpenFlag);
  if (achievements) achievements->cupsScreenUpdate();
}

void MainMenuScript::closeCupsModeScreen() {
  if (m) closeScreen(cupsPanelGuncel.get(), kScreen, m->panels.cupsOpenFlag);
}

void MainMenuScript::closeCupsExplanationModeScreen() {
  if (!m) return;
  // Gone once its fade has ended, unless a cup is enlarged again meanwhile.
  m->panelDeaktif(cupsInformationGuncel.get(), kExplanationFade);
  fadeNamed(kExplanation, 0, kExplanationFade);
  if (achievements) achievements->cupsGeriGit(scene().services().store->get(cups::keys::lastClickedCupId));
  m->panels.cupsExplanationOpenFlag = false;
  // The enlarged cup hid the page arrows: without them the other pages could not be reached again.
  if (achievements) achievements->updateArrows();
}

}  // namespace game
