#pragma once
// The windows of the two reward timers (reward_timers.h), each on the timer's object: the daily
// window lists the days of the cycle and claims the day that is due; the timed window is a small
// widget with the countdown and a claim button. Both pay through the menu's gold fly-in, record
// what they paid for the video bonuses, show a popup with the amount and a video offer, and obey
// the close requests in the store (common/reward_keys.h) on the frame after they are written.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/reward_timers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

/// One day tile of the daily window.
struct DailyRewardUI {
  enum class State { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };
  eng::Ref<eng::Object> tile, textDay, textReward, imageReward, imageRewardBackground;
  glm::vec4 colorClaim{1}, colorUnclaimed{1};
  bool showRewardName = false;  // the unit after the amount
  int day = 0;
  Reward reward;
  State state = State::UNCLAIMED_UNAVAILABLE;
};

class DailyRewardsInterface : public eng::Cloneable<DailyRewardsInterface> {
 public:
  /// The window's objects, set with the scene. The buttons are bound by the scene to the
  /// operations below; a trigger presses them as a finger would.
  struct Parts {
    eng::Ref<eng::Object> canvas, uiRootBlocker;
    /// A hidden day tile with the children "Day", "Reward", "Picture" and "Background"; copies go
    /// into `dailyRewardsGroup`, `tileStep` apart.
    eng::Ref<eng::Object> dailyRewardPrefab, dailyRewardsGroup;
    glm::vec2 tileStep{130, 0};
    glm::vec4 colorClaim{0.55f, 0.85f, 0.4f, 1}, colorAvailable{1, 0.85f, 0.3f, 1}, colorUnclaimed{1};
    eng::Ref<eng::Object> panelReward, textReward, imageReward;
    eng::Ref<eng::Object> buttonClaim, buttonClose, buttonCloseWindow, buttonCloseReward;
    eng::Ref<eng::Object> textTimeDue;
    /// Shown only with `isDebug`: its buttons are bound by the scene to the debug operations below
    /// and to a reload of the scene.
    eng::Ref<eng::Object> panelDebug;
  } parts;
  bool isDebug = false;
  bool readyToClaim = false;
  std::vector<DailyRewardUI> dailyRewardsUI;

  void awake() override;
  void start() override;
  void update() override;

  void openDaily();
  void UpdateUI();
  void CheckTimeDifference();
  void OnInitialize(bool error);
  void OnClaimPrize(int day);
  /// The claim button: claims the day that is due.
  void claimPressed();
  /// The popup's close button.
  void closeRewardPopup();
  /// The window's two close buttons.
  void closeWindow();
  void buttonCloseSim();
  void buttonInPanelCloseSim();
  /// The debug panel: a day or an hour later, or no claim at all yet.
  void debugAdvanceDay();
  void debugAdvanceHour();
  void debugReset();

 private:
  DailyRewards* timer() const;
  void showWindow(bool shown);
  void buildTiles();
  bool initialized_ = false;
};

/// One entry of the timed window's list.
struct TimedRewardUI {
  eng::Ref<eng::Object> entry, textReward, textUnit, imageReward, button;
  int index = 0;
  Reward reward;
};

class TimedRewardsInterface : public eng::Cloneable<TimedRewardsInterface> {
 public:
  struct Parts {
    eng::Ref<eng::Object> canvas, uiRootBlocker;
    eng::Ref<eng::Object> buttonClaim, textInfo;
    eng::Ref<eng::Object> panelReward, textReward, imageRewardMessage, buttonCloseReward;
    /// The list to pick from when there are two rewards or more: a hidden entry with the children
    /// "Reward", "Unit", "Picture" and a button (on the entry or a child "Button"); copies go into
    /// `rewardsGroup`, `entryStep` apart. The scene binds `buttonCloseAvailable` to closeAvailableRewards.
    eng::Ref<eng::Object> panelAvailableRewards, rewardPrefab, rewardsGroup, buttonCloseAvailable;
    glm::vec2 entryStep{200, 0};
    eng::Ref<eng::Object> panelDebug;
  } parts;
  bool isDebug = false;
  std::vector<TimedRewardUI> rewardsUI;

  void awake() override;
  void start() override;
  void update() override;

  /// The claim button: with one reward it claims it, with isRewardRandom a random one.
  void claimPressed();
  /// Asks the timer for the claim; once it starts a new wait, OnClaimPrize shows the popup and
  /// pays 25 gold, whatever the entry says.
  void ClaimReward(int index);
  void OnClaimPrize(int index);
  void OnCanClaim();
  void UpdateTextInfo();
  void closeRewardPopup();
  void buttonInPanelCloseSim();
  /// The list's close: nothing is claimed, and the claim button takes touches again.
  void closeAvailableRewards();
  /// The debug panel's reset: the reward is due at once.
  void debugReset();

 private:
  TimedRewards* timer() const;
  void setClaimable(bool on);
  void buildEntries();
  bool shown_ = false;
};

}  // namespace game
