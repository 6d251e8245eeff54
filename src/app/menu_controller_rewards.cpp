// The menu's side of the rewards outside a match: the daily reward's panel around the reward
// window, the four confirmations that ask before a video is shown, and the bonuses that a finished
// video pays, always through the gold fly-in.
#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "common/reward_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {
namespace {

using menu::setActive;

constexpr float kPanelFade = 0.3f, kPanelFadeOut = 0.2f;
constexpr float kCanvasIn = 0.25f, kCanvasOut = 0.35f;
// The claim sequence: the window fades, the coins fly, the window comes back, the panel closes.
constexpr float kClaimFade = 0.25f, kClaimPay = 1.25f;
constexpr int kClaimIcons = 16;
constexpr int kVideoGold = 100;
constexpr int kDailyVideoTimes = 2, kTimedVideoTimes = 3;

glm::vec3 goldLanding(const std::vector<eng::Ref<eng::Object>>& counters) {
  const eng::Object* o = counters.size() > 1 ? counters[1].get() : nullptr;
  return o && o->parent() ? o->parent()->localPosition() : glm::vec3(0);
}

}  // namespace

/// The window's canvas group: at alpha 0 it takes no touches, so the fade also switches them.
void MenuController::fadeDailyCanvas(float alpha, float duration) {
  eng::Object* canvas = rewardPanels.dailyRewPanelCanvas.get();
  eng::Tweens* tweens = scene().services().tweens;
  if (!canvas || !canvas->get<eng::Panel>() || !tweens) return;
  const eng::Ref<eng::Panel> ref = canvas->getRef<eng::Panel>();
  tweens->value(
      canvas->ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      alpha, duration, {.ease = eng::Ease::Linear, .time = eng::TimeBase::Real, .kind = "alpha"});
}

void MenuController::dailyRewPanelOpen() {
  RewardPanels& p = rewardPanels;
  openMultiUI();
  flags.dailyRewardOpenFlag = true;
  openPanel(p.dailyRewPanel.get(), kPanelFade);
  if (eng::Object* canvas = p.dailyRewPanelCanvas.get()) {
    ++hideTickets_[canvas];  // a pending hide of the window is void
    canvas->setActive(true);
  }
  dailyAc();
  setActive(p.dailyRewUiClickButton, false);
}

void MenuController::dailyRewPanelClose() {
  RewardPanels& p = rewardPanels;
  closeMultiUI();
  flags.dailyRewardOpenFlag = false;
  panelDeaktif(p.dailyRewPanelCanvas);
  closePanel(p.dailyRewPanel.get(), kPanelFadeOut);
  setActive(p.dailyRewUiClickButton, true);
}

void MenuController::dailyAc() { fadeDailyCanvas(1, kCanvasIn); }

void MenuController::closeDailyFull() { startSequence("closeDailyFull", closeDailyFullNum()); }

eng::Sequence MenuController::closeDailyFullNum() {
  fadeDailyCanvas(0, kCanvasOut);
  co_await eng::realSeconds(kCanvasOut);
  dailyRewPanelClose();
}

void MenuController::claimclaim(int GoldAmounth) { startSequence("claimclaim", claimclaimNum(GoldAmounth)); }

eng::Sequence MenuController::claimclaimNum(int gold) {
  flags.dailyRewardcanClosable = false;
  fadeDailyCanvas(0, kClaimFade);
  const std::string text = fmt::format("YOU GOT [FFff00]{} [-]COINS!!!", gold);
  for (const auto& ref : {rewardPanels.dailyrewLabelAmounthtext1, rewardPanels.dailyrewLabelAmounthtext2})
    if (eng::Label* label = ref ? ref->get<eng::Label>() : nullptr) label->setText(text);
  co_await eng::seconds(kClaimFade);
  GoldVer(gold, glm::vec3(0), goldLanding(economy.goldTextObjects), kClaimIcons, 0);
  co_await eng::seconds(kClaimPay);
  fadeDailyCanvas(1, kClaimFade);
  co_await eng::seconds(kClaimFade);
  flags.dailyRewardcanClosable = true;
  closeDailyFull();
}

// The confirmations: open sets the flag and fades the panel in; close fades it out, clears the
// flag and hides the panel once the fade is over.

void MenuController::openConfirmation(eng::Object* panel, bool& flag) {
  flag = true;
  openPanel(panel, kPanelFade);
}

void MenuController::closeConfirmation(eng::Object* panel, bool& flag) {
  flag = false;
  closePanel(panel, kPanelFade);
}

void MenuController::areYouSureWatchVideoOpen() {
  if (flags.dailyRewardOpenFlag) return;
  inGoldPanelClose();
  openConfirmation(rewardPanels.areYouSureWatchAdsPanel.get(), flags.areYouSureWatchAds);
}

void MenuController::areYouSureWatchVideoClose() {
  closeConfirmation(rewardPanels.areYouSureWatchAdsPanel.get(), flags.areYouSureWatchAds);
}

void MenuController::areYouSureWatchVideoOpen_daily() {
  if (!flags.dailyRewardOpenFlag) return;
  scene().services().store->set(keys::dailyRewInPanel_DailyCloseTrigger, std::string("1"));
  openConfirmation(rewardPanels.areYouSureWatchAdsPanel_daily.get(), flags.areYouSureWatchAds_daily);
}

void MenuController::areYouSureWatchVideoClose_daily() {
  closeConfirmation(rewardPanels.areYouSureWatchAdsPanel_daily.get(), flags.areYouSureWatchAds_daily);
}

void MenuController::areYouSureWatchVideoOpen_timed() {
  scene().services().store->set(keys::timedRewInPanel_TimedCloseTrigger, std::string("1"));
  openConfirmation(rewardPanels.areYouSureWatchAdsPanel_timed.get(), flags.areYouSureWatchAds_timed);
}

void MenuController::areYouSureWatchVideoClose_timed() {
  closeConfirmation(rewardPanels.areYouSureWatchAdsPanel_timed.get(), flags.areYouSureWatchAds_timed);
}

void MenuController::areYouSureWatchVideoOpen_level() {
  if (flags.dailyRewardOpenFlag) return;
  levelExpandedPanelClose();
  openConfirmation(rewardPanels.areYouSureWatchAdsPanel_level.get(), flags.areYouSureWatchAds_level);
}

void MenuController::areYouSureWatchVideoClose_level() {
  closeConfirmation(rewardPanels.areYouSureWatchAdsPanel_level.get(), flags.areYouSureWatchAds_level);
}

// The bonuses: the amount, then the gold fly-in with its confetti.

void MenuController::gainGoldWithRewardedClaim() { goldVerExternal(kVideoGold); }

void MenuController::gainGoldWithDailyReward2xAd() {
  goldVerExternal(kDailyVideoTimes * scene().services().store->get(keys::lastClaimedDailyRewardAmount));
}

void MenuController::gainGoldWithTimedReward2xAd() {
  goldVerExternal(kTimedVideoTimes * scene().services().store->get(keys::lastClaimedTimedRewardAmount));
}

}  // namespace game
