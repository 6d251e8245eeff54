/*
 * Drives two reward windows that leave the timing to a timer component on the same object and
 * redraw from its state. In both, awake installs callbacks on the timer, start builds the tiles or
 * entries from the timer's settings, and update refreshes the countdown and polls the store for
 * close requests. A claim runs from a button to the timer and comes back through the callbacks,
 * which pay the gold and fill the popup. The callbacks must be in place before the timer reports,
 * which is why they are set in awake and not in start.
 */
#include "app/reward_windows.h"

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "app/menu_panel_keys.h"
#include "common/keys.h"
#include "common/localized.h"
#include "common/reward_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

using menu::setActive;

// The popup text, the recorded amount and the payout all use this one value, so they cannot drift
// apart.
constexpr int kTimedClaimGold = 25;  // whatever the entry says
constexpr float kShutAlpha = 0.45f;

// An empty reference or an object without a label is skipped, so a scene may leave out optional
// texts.
void setText(const eng::Ref<eng::Object>& ref, const std::string& text) {
  if (eng::Label* label = ref ? ref->get<eng::Label>() : nullptr) label->setText(text);
}

std::string text(eng::Scene& scene, std::string_view key, std::string_view fallback) {
  return textOr(scene.services().texts, key, fallback);
}

/// A text that follows the language.
void setKey(const eng::Ref<eng::Object>& ref, const std::string& key) {
  // The key is compared first because callers may repeat the request; a label that already follows
  // this key is left alone.
  if (eng::Label* label = ref ? ref->get<eng::Label>() : nullptr; label && label->key() != key)
    label->setKey(key);
}

/// Presses a button as a finger would, bindings and all.
void pressButton(const eng::Ref<eng::Object>& ref) {
  if (eng::Button* button = ref ? ref->get<eng::Button>() : nullptr) button->click();
}

/// Reads a close request and answers it; true when "1" was there.
bool takeTrigger(eng::Store& store, const eng::Key<std::string>& key) {
  if (store.get(key) != "1") return false;
  // Writing "0" back before the caller acts makes a request count once; otherwise the window would
  // be closed again on every frame.
  store.set(key, std::string("0"));
  return true;
}

// With the fallback text, an amount of 25 gives "YOU GOT 25 COINS!".
std::string gotText(eng::Scene& scene, int amount) {
  return fillIn(text(scene, "rewards.got", "YOU GOT {} COINS!"), std::to_string(amount));
}

/// "hh:mm:ss" of a span, counted in whole seconds.
std::string clockText(DailyRewardsCore::Span left) {
  // A span already past counts as zero. The fraction is cut off, so 3725.9 seconds become 3725 and
  // read "01:02:05"; hours do not wrap at a day, so 90000 seconds read "25:00:00".
  const auto s = static_cast<long long>(std::max(0.0, left.count()));
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

/// Pays gold through the menu's fly-in; without a menu the gold goes straight to the store.
void payGold(eng::Scene& scene, int gold) {
  if (MenuController* menu = menuControllerOf(scene))
    menu->goldVerExternal(gold);
  else
    scene.services().store->add(keys::currentGold_, gold);
}

// Tells the menu whether the daily window is open and whether one of its special windows has the
// screen; without a menu there is nothing to tell.
void setMenuFlags(eng::Scene& scene, bool dailyOpen, bool specific) {
  if (MenuController* menu = menuControllerOf(scene)) {
    menu->flags.dailyRewardOpenFlag = dailyOpen;
    menu->flags.inSpecificMenuUI = specific;
  }
}

}  // namespace

// The daily window.

DailyRewards* DailyRewardsInterface::timer() const { return object().get<DailyRewards>(); }

void DailyRewardsInterface::awake() {
  showWindow(false);
  // Told before any start step runs, so that a clock ready at once is heard.
  const eng::Ref<DailyRewardsInterface> self = object().getRef<DailyRewardsInterface>();
  if (DailyRewards* t = timer()) {
    t->onInitialize = [self](bool error, const std::string&) {
      if (DailyRewardsInterface* me = self.get()) me->OnInitialize(error);
    };
    t->onClaimPrize = [self](int day) {
      if (DailyRewardsInterface* me = self.get()) me->OnClaimPrize(day);
    };
    // Gold is paid here and not in OnClaimPrize, which only fills the popup. The last amount is
    // overwritten with each payment, while the claim count adds up.
    t->payReward = [self](const Reward& reward) {
      DailyRewardsInterface* me = self.get();
      if (!me) return;
      eng::Scene& sc = me->scene();
      payGold(sc, reward.reward);
      eng::Store& store = *sc.services().store;
      store.set(keys::lastClaimedDailyRewardAmount, reward.reward);
      store.add(keys::dailyRewardClaimedCount, 1);
    };
  }
}

// Leaves the canvas as it is, because OnInitialize may already have opened the window. If that
// happened, the tiles did not exist yet, so UpdateUI runs again to colour them.
void DailyRewardsInterface::start() {
  buildTiles();
  setActive(parts.panelDebug, isDebug);
  setActive(parts.buttonClose, false);
  setActive(parts.panelReward, false);
  // The timer may have been ready before this start step.
  if (initialized_)
    UpdateUI();
  else if (DailyRewards* t = timer(); t && t->isInitialized)
    OnInitialize(false);
}

void DailyRewardsInterface::buildTiles() {
  DailyRewards* t = timer();
  const eng::Object* prefab = parts.dailyRewardPrefab.get();
  eng::Object* group = parts.dailyRewardsGroup.get();
  if (!t || !prefab || !group) return;
  const auto& rewards = t->settings.rewards;
  // Centres the row on the group: three rewards at a step of 130 start at -0.5 * 2 * 130 = -130
  // and land on -130, 0 and 130.
  const glm::vec2 first = -0.5f * float(rewards.size() - 1) * parts.tileStep;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    eng::Object& tile = scene().instantiate(*prefab, group);
    tile.setName(fmt::format("Day{}", i + 1));
    tile.setLocalPosition({first + float(i) * parts.tileStep, 0});
    // The prefab is kept hidden, so its copy has to be switched on.
    tile.setActive(true);
    DailyRewardUI ui;
    ui.tile = tile.ref();
    // Days count from 1 while the reward list counts from 0; UpdateUI compares this number with
    // the timer's lastReward and availableReward.
    ui.day = static_cast<int>(i) + 1;
    ui.reward = rewards[i];
    ui.colorClaim = parts.colorClaim;
    ui.colorUnclaimed = parts.colorUnclaimed;
    auto child = [&](const char* name) {
      eng::Object* c = tile.findChild(name);
      return c ? c->ref() : eng::Ref<eng::Object>();
    };
    ui.textDay = child("Day");
    ui.textReward = child("Reward");
    ui.imageReward = child("Picture");
    ui.imageRewardBackground = child("Background");
    setText(ui.textDay, fillIn(text(scene(), "rewards.daily.day", "Day {}"), std::to_string(ui.day)));
    const std::string amount = std::to_string(ui.reward.reward);
    // An amount below 1 is not shown as a number; the tile then carries the unit alone.
    setText(ui.textReward, ui.reward.reward < 1 ? ui.reward.unit
                           : ui.showRewardName  ? amount + " " + ui.reward.unit
                                                : amount);
    dailyRewardsUI.push_back(std::move(ui));
  }
}

void DailyRewardsInterface::OnInitialize(bool error) {
  if (error) return;  // no clock: the window stays shut and nothing can be claimed
  initialized_ = true;
  UpdateUI();
  DailyRewards* t = timer();
  // It opens by itself once a run of the app, and not over the first start's questions.
  const bool firstStartDone = scene().services().store->get(menu::keys::readyToPlayFull) == 1;
  // UpdateUI above has already run CheckRewards, so availableReward is current here. With nothing
  // due, the window opens by itself only if keepOpen is set.
  if (t && !t->resumedSession() && firstStartDone && (t->settings.keepOpen || t->availableReward > 0)) {
    showWindow(true);
    setMenuFlags(scene(), true, true);
  }
  CheckTimeDifference();
}

// Recomputes the whole window from the timer, so it can be called after any change. CheckRewards
// has to come first, since the tile states and readyToClaim are read from its results.
void DailyRewardsInterface::UpdateUI() {
  DailyRewards* t = timer();
  if (!t) return;
  t->CheckRewards();
  for (DailyRewardUI& ui : dailyRewardsUI) {
    using State = DailyRewardUI::State;
    // With lastReward 2 and availableReward 3, days 1 and 2 are claimed, day 3 can be claimed and
    // day 4 onwards must wait. The claimed test comes first and wins if both match.
    ui.state = ui.day <= t->lastReward        ? State::CLAIMED
               : ui.day == t->availableReward ? State::UNCLAIMED_AVAILABLE
                                              : State::UNCLAIMED_UNAVAILABLE;
    if (eng::Sprite* back = ui.imageRewardBackground ? ui.imageRewardBackground->get<eng::Sprite>() : nullptr)
      back->colour = ui.state == State::CLAIMED               ? ui.colorClaim
                     : ui.state == State::UNCLAIMED_AVAILABLE ? parts.colorAvailable
                                                              : ui.colorUnclaimed;
    setActive(ui.imageReward, true);
    if (eng::Object* tick = ui.tile ? ui.tile->findChild("Claimed") : nullptr)
      tick->setActive(ui.state == State::CLAIMED);
  }
  readyToClaim = t->availableReward > 0 && t->isInitialized;
  // Claim and close take turns: while a reward is due, this close button is hidden, and it returns
  // once the reward is claimed.
  setActive(parts.buttonClaim, readyToClaim);
  setActive(parts.buttonClose, !readyToClaim);
  if (readyToClaim) setKey(parts.textTimeDue, "rewards.daily.canClaim");
}

void DailyRewardsInterface::CheckTimeDifference() {
  DailyRewards* t = timer();
  // While a reward is due, the label keeps the "can claim" text that UpdateUI gave it, so no
  // countdown is written over it.
  if (!t || readyToClaim) return;
  const DailyRewardsCore::Span left = t->GetTimeDifference();
  if (left.count() > 0)
    setText(parts.textTimeDue,
            fillIn(text(scene(), "rewards.daily.comeBack", "COME BACK IN {} FOR YOUR NEXT REWARD!"),
                   clockText(left)));
  else
    UpdateUI();
}

void DailyRewardsInterface::update() {
  DailyRewards* t = timer();
  // Only the countdown waits for the timer; the close requests below are answered even if the
  // clock never became ready.
  if (initialized_ && t && t->isInitialized) CheckTimeDifference();
  eng::Store& store = *scene().services().store;
  if (takeTrigger(store, keys::dailyRewCloseTrigger)) buttonCloseSim();
  if (takeTrigger(store, keys::dailyRewInPanelCloseTrigger)) buttonInPanelCloseSim();
  // This request shuts the window directly, without going through a button.
  if (takeTrigger(store, keys::dailyRewInPanel_DailyCloseTrigger)) {
    showWindow(false);
    setMenuFlags(scene(), false, false);
  }
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  DailyRewards* t = timer();
  const Reward* entry = t ? t->GetReward(day) : nullptr;
  if (!entry) return;
  setText(parts.textReward, gotText(scene(), entry->reward));
  // A reward without a sprite name leaves the picture as it was.
  if (eng::Sprite* picture = parts.imageReward ? parts.imageReward->get<eng::Sprite>() : nullptr)
    if (!entry->sprite.empty()) picture->spriteName = entry->sprite;
  setActive(parts.panelReward, true);
}

void DailyRewardsInterface::claimPressed() {
  DailyRewards* t = timer();
  if (!t || !readyToClaim) return;
  // Cleared before the claim so that a second press during it finds nothing to do; UpdateUI then
  // sets it afresh from the timer.
  readyToClaim = false;
  t->ClaimPrize();
  UpdateUI();
}

void DailyRewardsInterface::closeRewardPopup() {
  setActive(parts.panelReward, false);
  DailyRewards* t = timer();
  const bool keepOpen = t && t->settings.keepOpen;
  // Closing the popup closes the daily window too, unless the settings keep it open; the menu's
  // open flag follows the same choice.
  showWindow(keepOpen);
  if (MenuController* menu = menuControllerOf(scene())) {
    menu->flags.dailyRewardOpenFlag = keepOpen;
    menu->flags.inSpecificMenuUI = false;
    menu->newCupOpenPlayInstant();
  }
}

void DailyRewardsInterface::closeWindow() {
  showWindow(false);
  setMenuFlags(scene(), false, false);
}

void DailyRewardsInterface::openDaily() {
  setMenuFlags(scene(), true, true);
  // Refreshed before it is shown, so the window never appears with the tiles of an earlier state.
  UpdateUI();
  showWindow(true);
}

void DailyRewardsInterface::debugAdvanceDay() {
  // Shifts the timer's debug offset instead of the clock; UpdateUI then applies it to the rewards
  // and CheckTimeDifference rewrites the countdown.
  if (DailyRewards* t = timer()) t->debugTime += std::chrono::hours(24);
  UpdateUI();
  CheckTimeDifference();
}

void DailyRewardsInterface::debugAdvanceHour() {
  if (DailyRewards* t = timer()) t->debugTime += std::chrono::hours(1);
  UpdateUI();
  CheckTimeDifference();
}

void DailyRewardsInterface::debugReset() {
  if (DailyRewards* t = timer()) t->Reset();
  UpdateUI();
}

void DailyRewardsInterface::buttonCloseSim() { pressButton(parts.buttonClose); }
void DailyRewardsInterface::buttonInPanelCloseSim() { pressButton(parts.buttonCloseReward); }

// The blocker follows the canvas, so the two must be switched together.
void DailyRewardsInterface::showWindow(bool shown) {
  setActive(parts.canvas, shown);
  setActive(parts.uiRootBlocker, shown);
}

// The timed window.

TimedRewards* TimedRewardsInterface::timer() const { return object().get<TimedRewards>(); }

void TimedRewardsInterface::awake() {
  // Stays hidden until update first sees the timer initialized.
  setActive(parts.canvas, false);
  setActive(parts.panelDebug, isDebug);
  const eng::Ref<TimedRewardsInterface> self = object().getRef<TimedRewardsInterface>();
  if (TimedRewards* t = timer()) {
    t->onCanClaim = [self] {
      if (TimedRewardsInterface* me = self.get()) me->OnCanClaim();
    };
    t->onClaimPrize = [self](int index) {
      if (TimedRewardsInterface* me = self.get()) me->OnClaimPrize(index);
    };
  }
}

void TimedRewardsInterface::start() {
  buildEntries();
  setActive(parts.panelAvailableRewards, false);
  setActive(parts.panelReward, false);
  setActive(parts.uiRootBlocker, false);
  TimedRewards* t = timer();
  setClaimable(t && t->canClaim);
}

void TimedRewardsInterface::buildEntries() {
  TimedRewards* t = timer();
  const eng::Object* prefab = parts.rewardPrefab.get();
  eng::Object* group = parts.rewardsGroup.get();
  // With fewer than two rewards there is nothing to pick from, and claimPressed never opens the
  // list.
  if (!t || !prefab || !group || t->settings.rewards.size() < 2) return;
  const auto& rewards = t->settings.rewards;
  // Centred as in the daily window: two entries at a step of 200 stand at -100 and 100.
  const glm::vec2 first = -0.5f * float(rewards.size() - 1) * parts.entryStep;
  const eng::Ref<TimedRewardsInterface> self = object().getRef<TimedRewardsInterface>();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    eng::Object& entry = scene().instantiate(*prefab, group);
    entry.setName(fmt::format("Reward{}", i + 1));
    entry.setLocalPosition({first + float(i) * parts.entryStep, 0});
    entry.setActive(true);
    auto child = [&](const char* name) {
      eng::Object* c = entry.findChild(name);
      return c ? c->ref() : eng::Ref<eng::Object>();
    };
    TimedRewardUI ui{.entry = entry.ref(),
                     .textReward = child("Reward"),
                     .textUnit = child("Unit"),
                     .imageReward = child("Picture"),
                     .button = entry.get<eng::Button>() ? entry.ref() : child("Button"),
                     .index = static_cast<int>(i),
                     .reward = rewards[i]};
    setText(ui.textReward, std::to_string(ui.reward.reward));
    setText(ui.textUnit, ui.reward.unit);
    if (eng::Sprite* picture = ui.imageReward ? ui.imageReward->get<eng::Sprite>() : nullptr)
      if (!ui.reward.sprite.empty()) picture->spriteName = ui.reward.sprite;
    // The click captures the index by value because ui is moved into rewardsUI right after. It
    // hides the list before claiming, so the popup does not open beneath it.
    if (eng::Button* b = ui.button ? ui.button->get<eng::Button>() : nullptr)
      b->addClick(
          "ClaimReward",
          [self, index = ui.index] {
            TimedRewardsInterface* me = self.get();
            if (!me) return;
            setActive(me->parts.panelAvailableRewards, false);
            me->ClaimReward(index);
          },
          std::to_string(i));
    rewardsUI.push_back(std::move(ui));
  }
}

void TimedRewardsInterface::closeAvailableRewards() {
  setActive(parts.panelAvailableRewards, false);
  TimedRewards* t = timer();
  // claimPressed shut the button before the list opened. As nothing was claimed, the button is
  // restored from the timer's own state.
  setClaimable(t && t->canClaim);
}

void TimedRewardsInterface::debugReset() {
  if (TimedRewards* t = timer()) t->Reset();
  setClaimable(true);
}

// Changes only the look and touch of the button; claimPressed still checks the timer's canClaim
// itself.
void TimedRewardsInterface::setClaimable(bool on) {
  eng::Object* b = parts.buttonClaim.get();
  if (!b) return;
  // Shut, it is drawn faint and takes no touches.
  if (auto* button = b->get<eng::Button>()) {
    button->clickArea = on;
    button->alpha = on ? 1 : kShutAlpha;
  }
}

void TimedRewardsInterface::update() {
  TimedRewards* t = timer();
  if (t && t->isInitialized && !shown_) {
    // Latched so that the canvas is switched on a single time, not on every frame.
    shown_ = true;
    setActive(parts.canvas, true);
  }
  UpdateTextInfo();
  eng::Store& store = *scene().services().store;
  if (takeTrigger(store, keys::timedRewInPanelCloseTrigger)) buttonInPanelCloseSim();
  if (takeTrigger(store, keys::timedRewInPanel_TimedCloseTrigger)) buttonInPanelCloseSim();
}

void TimedRewardsInterface::UpdateTextInfo() {
  TimedRewards* t = timer();
  // At zero nothing is written, which keeps the "ready" text from OnCanClaim on the label.
  if (t && t->isInitialized && t->timer.count() > 0) setText(parts.textInfo, t->GetFormattedTime());
}

void TimedRewardsInterface::OnCanClaim() {
  setClaimable(true);
  setKey(parts.textInfo, "rewards.timed.ready");
  setActive(parts.buttonClaim, true);
}

void TimedRewardsInterface::claimPressed() {
  TimedRewards* t = timer();
  if (!t || !t->canClaim) return;
  // Shut at once, so that the button cannot be pressed again while the list is open.
  setClaimable(false);
  const int count = static_cast<int>(t->settings.rewards.size());
  if (count == 0) return;
  // Checked before the random case, so a single reward is claimed directly whatever isRewardRandom
  // says.
  if (count == 1) return ClaimReward(0);
  if (t->settings.isRewardRandom) return ClaimReward(scene().random().range(0, count));
  setActive(parts.panelAvailableRewards, true);
}

void TimedRewardsInterface::ClaimReward(int index) {
  // The timer refuses a claim that is not due; an accepted one comes back as OnClaimPrize.
  if (TimedRewards* t = timer()) t->ClaimReward(index);
}

void TimedRewardsInterface::OnClaimPrize(int /*index*/) {
  setActive(parts.panelReward, true);
  setActive(parts.uiRootBlocker, true);
  setText(parts.textReward, gotText(scene(), kTimedClaimGold));
  scene().services().store->set(keys::lastClaimedTimedRewardAmount, kTimedClaimGold);
  payGold(scene(), kTimedClaimGold);
  // Puts the new countdown on the label at once if the wait is already running, without waiting
  // for the next update.
  UpdateTextInfo();
}

void TimedRewardsInterface::closeRewardPopup() {
  setActive(parts.panelReward, false);
  setActive(parts.uiRootBlocker, false);
}

void TimedRewardsInterface::buttonInPanelCloseSim() { pressButton(parts.buttonCloseReward); }

}  // namespace game
