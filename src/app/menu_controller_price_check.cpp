// The checks that the shops pay through: enough gold, and for some items a level first. A refusal
// opens the panel that says why and changes nothing else.
#include <string>

#include "app/menu_controller.h"
#include "common/keys.h"
#include "common/localized.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace game {

bool MenuController::checkPrice(int val) {
  eng::Store& store = *scene().services().store;
  const int gold = store.get(keys::currentGold_);
  if (gold < val) {
    inInsuffGoldPanelOpen();
    return false;
  }
  store.set(keys::currentGold_, gold - val);
  ButtonBuyPlay();
  return true;
}

bool MenuController::checkLevel(int levelVal, int priceVal) {
  if (scene().services().store->get(keys::sonLevelDegeri) >= levelVal) return checkPrice(priceVal);
  showLevelTooLow(levelVal);
  return false;
}

void MenuController::showLevelTooLow(int level) {
  inInsuffLevelPanelOpen();
  const std::string text =
      fillIn(textOr(scene().services().texts, "menu.levelNeeded", "LEVEL {}"), std::to_string(level));
  for (const auto& ref : {LevelLevelAmounth, LevelLevelAmounthShad})
    if (eng::Label* label = ref.get()) label->setText(text);
}

}  // namespace game
