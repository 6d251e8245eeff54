// The cups screen: opening and closing it, and closing the enlarged cup. The cups themselves,
// their pages and their rewards are the Achievements component's.
#include "app/menu_controller.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/progress/achievements.h"
#include "match/progress/cup_keys.h"

namespace game {
namespace {

constexpr float kScreenFade = 0.1f, kExplanationFade = 0.3f, kHideDelay = 0.3f;

}  // namespace

void MenuController::playerCupsMode() {
  if (eng::Object* panel = cups.cupsPanelUpdated.get()) panel->setActive(true);
  fadeTo(scene().find("achievementsPanelUpdated"), 1, kScreenFade);
  flags.cupsOpenFlag = true;
  if (Achievements* a = cups.achievements.get()) a->cupsScreenUpdate();
}

void MenuController::closeCupsModeScreen() {
  startSequence("cupsPanelHide", cupsPanelHide());
  fadeTo(scene().find("achievementsPanelUpdated"), 0, kScreenFade);
  flags.cupsOpenFlag = false;
}

void MenuController::closeCupsExplanationModeScreen() {
  startSequence("cupsInformationHide", cupsInformationHide());
  fadeTo(scene().find("cupsInformationUpdated"), 0, kExplanationFade);
  if (Achievements* a = cups.achievements.get())
    a->cupsGeriGit(scene().services().store->get(cups::keys::lastClickedCupId));
  flags.cupsExplanationOpenFlag = false;
  if (Achievements* a = cups.achievements.get()) a->updateArrows();
}

// Each hide waits out its fade, and is void once the panel was opened again meanwhile.

eng::Sequence MenuController::cupsPanelHide() {
  co_await eng::seconds(kHideDelay);
  if (eng::Object* panel = cups.cupsPanelUpdated.get(); panel && !flags.cupsOpenFlag) panel->setActive(false);
}

eng::Sequence MenuController::cupsInformationHide() {
  co_await eng::seconds(kHideDelay);
  if (eng::Object* panel = cups.cupsInformationUpdated.get(); panel && !flags.cupsExplanationOpenFlag)
    panel->setActive(false);
}

}  // namespace game
