// The hub's daily-reward panel: opened on the soccer game's first start, closed after its claim
// has paid, or by Back.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace game {
namespace {

constexpr int kDailyCoins = 10;

}  // namespace

void MainScript::dailyRewPanelOpen() {
  fadeNamed("levelPanel", 0, 0.3f);
  panels.dailyRewardOpenFlag = true;
  panelActivate(objects.dailyRewPanel.get());
  panelActivate(objects.dailyRewPanelCanvas.get());
  fadeNamed("dailyRewPanel", 1, 0.3f);
  if (mms) mms->dailyAc();
}

void MainScript::dailyRewPanelClose() {
  panels.dailyRewardOpenFlag = false;
  panelDeaktif(objects.dailyRewPanel.get());
  panelDeaktif(objects.dailyRewPanelCanvas.get());
  fadeNamed("dailyRewPanel", 0, 0.2f);
}

eng::Sequence MainScript::gainGoldAnimDailyRew(int amounth) {
  // The claim pays what it shows, once: a second press while the panel closes pays nothing.
  if (panels.canClaimGold && amounth > 0) {
    panels.canClaimGold = false;
    GoldVer(amounth, {}, {}, kDailyCoins);
  }
  co_await eng::seconds(1.25f);
  if (mms) mms->closeDailyFull();
}

}  // namespace game
