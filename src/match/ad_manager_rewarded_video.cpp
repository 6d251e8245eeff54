/*
 * Takes a rewarded video from the request to its payment. A request is dropped while an answer is
 * awaited; otherwise it records what was asked for, in three store flags or in
 * canWatchRematchVideo, and calls show(). The ad service later answers through AdCallbackhandler,
 * which picks menuResult or matchResult by the scene's index. These read the record back and pay
 * through the controller on the same object. The record has to be written before show(), because
 * the answer tells only how the video ended, not what it was for.
 */
#include "match/ad_manager_rewarded_video.h"

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "common/reward_keys.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "match/match_keys.h"

namespace game {
namespace {

constexpr float kDailyBlock = 5, kTimedBlock = 5, kXpBlock = 1;  // seconds of game time
constexpr int kRematchesPerVideo = 2;
constexpr float kXpVideo = 0.25f;
const glm::vec4 kSpentTint{0, 50 / 255.f, 135 / 255.f, 0.5f};
const glm::vec4 kPaidGreen{0.35f, 0.9f, 0.3f, 1};
constexpr const char* kTriplePaid = "+75";  // the 25 of the match and the 50 of the video

}  // namespace

void AdManager_RewardedVideo::awake() {
  eng::Scene& sc = scene();
  chooseGameId(sc.services().device);
  initialized_ = sc.services().ads != nullptr;
  canWatchRematchVideo = _3xWatched = false;
  canWatch_Daily_2x = canWatch_Timed_2x = canGain_50Xp = true;
}

bool AdManager_RewardedVideo::show(const std::string& zone) {
  eng::Ads* ads = scene().services().ads;
  const std::string placement = zone.empty() ? RewardedVideo_ad : zone;
  // The null test stands before the calls on ads. When nothing can be shown, nothingToShow runs
  // before the caller gets its false, and waiting_ stays false, so the next request is heard.
  if (!initialized_ || !ads || ads->showing() || !ads->isReady(placement)) {
    spdlog::info("no rewarded video is ready in {}", placement);
    if (nothingToShow) nothingToShow();
    return false;
  }
  // Set before ads->show, because AdCallbackhandler drops an answer that arrives while this is
  // false, even one given from within that call.
  waiting_ = true;
  // The answer may come after this scene is gone; then nothing is paid.
  const eng::Ref<AdManager_RewardedVideo> self = object().getRef<AdManager_RewardedVideo>();
  ads->show(placement, [self](eng::AdResult result) {
    if (AdManager_RewardedVideo* me = self.get()) me->AdCallbackhandler(result);
  });
  // Only a match is paused; the menu runs on beneath the video.
  if (scene().index() != kMenuSceneIndex) startSequence("WaitForAd", WaitForAd());
  return true;
}

eng::Sequence AdManager_RewardedVideo::WaitForAd() {
  eng::Scene& sc = scene();
  // The scale found here is put back, not 1, so a slow motion at 0.5 goes to 0 and then back to
  // 0.5. The wait counts frames, since game time stands still meanwhile.
  const float previous = sc.clock().timeScale;
  sc.clock().timeScale = 0;
  while (sc.services().ads && sc.services().ads->showing()) co_await eng::nextFrame();
  sc.clock().timeScale = previous;
}

void AdManager_RewardedVideo::markMenuVideo(MenuVideo video) {
  eng::Store& store = *scene().services().store;
  // Timed, for example, writes 0, 1, 0. Gold has no flag of its own: it writes three zeros, which
  // menuResult takes as its last case.
  store.set(keys::isThisDailyReward2xGainer, video == MenuVideo::Daily ? 1 : 0);
  store.set(keys::isThisTimedReward2xGainer, video == MenuVideo::Timed ? 1 : 0);
  store.set(keys::isThisReward_50PlusGold, video == MenuVideo::Xp ? 1 : 0);
}

void AdManager_RewardedVideo::ShowRewardedAd(const std::string& zone) {
  // Tested before the flags are written: a second press during a video would otherwise change
  // which reward the first one pays. In a match, a video asked for here leads to the triple gold,
  // as canWatchRematchVideo is false.
  if (waiting_) return;
  markMenuVideo(MenuVideo::Gold);
  show(zone);
}

void AdManager_RewardedVideo::ShowRewardedAdRematch(const std::string& zone) {
  if (waiting_ || canWatchRematchVideo) return;
  // Set before show(), since matchResult tells a rematch video from a triple-gold one by this flag
  // alone.
  canWatchRematchVideo = true;
  // Nothing to wait for: the request is over, and later ones are heard again.
  if (!show(zone)) canWatchRematchVideo = false;
}

void AdManager_RewardedVideo::ShowDailyReward_2xAd(const std::string& zone) {
  // A shut gate also returns before markMenuVideo, so a refused request leaves the flags
  // untouched.
  if (waiting_ || !canWatch_Daily_2x) return;
  markMenuVideo(MenuVideo::Daily);
  show(zone);
}

void AdManager_RewardedVideo::ShowTimedReward_2xAd(const std::string& zone) {
  if (waiting_ || !canWatch_Timed_2x) return;
  markMenuVideo(MenuVideo::Timed);
  show(zone);
}

void AdManager_RewardedVideo::WatchVideoXpReward_2Plus50(const std::string& zone) {
  if (waiting_ || !canGain_50Xp) return;
  markMenuVideo(MenuVideo::Xp);
  show(zone);
}

void AdManager_RewardedVideo::AdCallbackhandler(eng::AdResult result) {
  if (!waiting_) return;  // one answer per video shown
  waiting_ = false;
  // A skipped video does not call this; only a failure does.
  if (result == eng::AdResult::Failed && nothingToShow) nothingToShow();
  if (scene().index() == kMenuSceneIndex)
    menuResult(result);
  else
    matchResult(result);
}

void AdManager_RewardedVideo::matchResult(eng::AdResult result) {
  GameController* match = object().get<GameController>();
  if (result != eng::AdResult::Finished) {
    if (result == eng::AdResult::Failed) spdlog::info("the rewarded video failed");
    // The controller's question is closed on a skip only; after a failure neither branch calls the
    // controller.
    if (canWatchRematchVideo) {
      // A rematch video that pays nothing leaves no request behind.
      canWatchRematchVideo = false;
      if (match && result == eng::AdResult::Skipped) match->areYouSureWatchVideoClose_Rematch();
    } else if (!_3xWatched && match && result == eng::AdResult::Skipped) {
      match->areYouSureWatchVideoClose_3x();
    }
    return;
  }
  eng::Store& store = *scene().services().store;
  if (canWatchRematchVideo) {
    store.set(keys::isItClaiming_RestartMode, 1);
    canWatchRematchVideo = false;
    // Added to what is left, so 1 becomes 3. The store is written and the flag cleared before
    // externalRestartGame, so the restart finds both settled.
    store.add(match::keys::localPlayer_RematchAvailableCount, kRematchesPerVideo);
    if (match) match->externalRestartGame();
    return;
  }
  // Without a controller nothing is paid and _3xWatched stays false; once it is true, a further
  // finished video pays nothing in this scene.
  if (_3xWatched || !match) return;
  match->areYouSureWatchVideoClose_3x();
  match->watchVideo3xGainGold();
  _3xWatched = true;
  greyOutTripleButton();
}

void AdManager_RewardedVideo::greyOutTripleButton() {
  eng::Scene& sc = scene();
  if (eng::Object* button = _3xButton.get()) {
    if (auto* press = button->get<eng::Button>()) {
      press->clickArea = false;
      press->colour = kSpentTint;
    }
    if (auto* sprite = button->get<eng::Sprite>()) sprite->colour = kSpentTint;
    // The tweens are killed before the rotation is reset; a tween still running could turn the
    // button again, and one merely stopped would leave it tilted.
    if (sc.services().tweens) sc.services().tweens->killAll(*button);
    button->setLocalEuler(glm::vec3(0));
  }
  if (eng::Object* coin = sc.find("goldEndGame2"))
    if (auto* sprite = coin->get<eng::Sprite>()) sprite->colour = kPaidGreen;
  if (eng::Object* amount = sc.find("golTextEndGame"))
    if (auto* label = amount->get<eng::Label>()) {
      label->colour = kPaidGreen;
      label->setText(kTriplePaid);
    }
}

void AdManager_RewardedVideo::menuResult(eng::AdResult result) {
  eng::Store& store = *scene().services().store;
  MenuController* menu = object().get<MenuController>();
  // At most one of the three is true: daily goes before timed, and timed before xp. With none set,
  // the video was the plain gold one.
  const bool daily = store.get(keys::isThisDailyReward2xGainer) == 1;
  const bool timed = !daily && store.get(keys::isThisTimedReward2xGainer) == 1;
  const bool xp = !daily && !timed && store.get(keys::isThisReward_50PlusGold) == 1;
  // Returns with the flags still set; the next menu request rewrites all three.
  if (result == eng::AdResult::Failed) {
    spdlog::info("the rewarded video failed");
    return;
  }
  const bool finished = result == eng::AdResult::Finished;
  if (daily) {
    // Called after a skip as well as a finish; the payment below needs a finish.
    if (menu) menu->areYouSureWatchVideoClose_daily();
    if (finished) {
      if (menu) menu->gainGoldWithDailyReward2xAd();
      // Stored as the text "1", unlike the integer flags around it, so a reader has to ask for a
      // string.
      store.set(keys::dailyRewInPanelCloseTrigger, std::string("1"));
      startSequence("canWatch_Daily_2xHandler",
                    gate(&AdManager_RewardedVideo::canWatch_Daily_2x, kDailyBlock));
    }
    store.set(keys::isThisDailyReward2xGainer, 0);
  } else if (timed) {
    if (menu) menu->areYouSureWatchVideoClose_timed();
    if (finished) {
      if (menu) menu->gainGoldWithTimedReward2xAd();
      store.set(keys::timedRewInPanelCloseTrigger, std::string("1"));
      startSequence("canWatch_Timed_2xHandler",
                    gate(&AdManager_RewardedVideo::canWatch_Timed_2x, kTimedBlock));
    }
    store.set(keys::isThisTimedReward2xGainer, 0);
  } else if (xp) {
    // On a finish the level panel opens first, then the quarter level is added, and only then is
    // the panel redrawn, so that it shows the new amount.
    if (finished && menu) menu->levelExpandedPanelOpen();
    if (menu) menu->areYouSureWatchVideoClose_level();
    if (finished) {
      if (menu) {
        menu->xpVerExternal(kXpVideo);
        menu->levelExpandedPanelUpdateScreen();
      }
      startSequence("WatchVideoXpReward_2Plus50Handler",
                    gate(&AdManager_RewardedVideo::canGain_50Xp, kXpBlock));
    }
    store.set(keys::isThisReward_50PlusGold, 0);
  } else if (menu) {
    menu->areYouSureWatchVideoClose();
    if (finished) menu->gainGoldWithRewardedClaim();
  }
}

// One coroutine serves the three gates; the member pointer says which flag to shut. With
// kDailyBlock, canWatch_Daily_2x is false for 5 s of game time, and ShowDailyReward_2xAd returns
// at once during that span.
eng::Sequence AdManager_RewardedVideo::gate(bool AdManager_RewardedVideo::*open, float seconds) {
  this->*open = false;
  co_await eng::seconds(seconds);
  this->*open = true;
}

}  // namespace game
