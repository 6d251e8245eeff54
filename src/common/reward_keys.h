#pragma once
// Store keys of the rewards outside a match: what the last daily and timed claims paid, which
// rewarded video of the menu is being watched, and the close requests that the menu and the video
// wrapper write for the reward windows ("1" asks; the window acts on its next frame and writes "0").
#include <array>

#include "engine/platform/store.h"

namespace game::keys {

using eng::Key;

inline constexpr Key<int> lastClaimedDailyRewardAmount{"lastClaimedDailyRewardAmount"};
inline constexpr Key<int> lastClaimedTimedRewardAmount{"lastClaimedTimedRewardAmount"};
inline constexpr Key<int> dailyRewardClaimedCount{"dailyRewardClaimedCount"};

// The close requests.
inline constexpr Key<std::string> dailyRewCloseTrigger{"dailyRewCloseTrigger"};
inline constexpr Key<std::string> dailyRewInPanelCloseTrigger{"dailyRewInPanelCloseTrigger"};
inline constexpr Key<std::string> dailyRewInPanel_DailyCloseTrigger{"dailyRewInPanel_DailyCloseTrigger"};
inline constexpr Key<std::string> timedRewInPanelCloseTrigger{"timedRewInPanelCloseTrigger"};
inline constexpr Key<std::string> timedRewInPanel_TimedCloseTrigger{"timedRewInPanel_TimedCloseTrigger"};

// Which menu video is being watched: 1 while its result is awaited.
inline constexpr Key<int> isThisDailyReward2xGainer{"isThisDailyReward2xGainer"};
inline constexpr Key<int> isThisTimedReward2xGainer{"isThisTimedReward2xGainer"};
inline constexpr Key<int> isThisReward_50PlusGold{
    "isThisReward_50PlusGold"};  // the XP video, whatever its name

}  // namespace game::keys
