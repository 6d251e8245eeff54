#pragma once
// The two rewards that follow the clock: the daily reward, one day of a numbered cycle per 24
// hours, and the timed reward, claimable again once a fixed wait has run out. Each timer keeps its
// state in the store; its window (reward_windows.h) shows it and pays through the menu.
//
// Both stand on DailyRewardsCore, the clock they share: the device's wall clock, or an online time
// service when one is set (its address is the setting "timeService"). The service is asked without
// blocking a frame; until it answers nothing counts down and nothing can be claimed, and when no
// service answers the timers report an error and stay shut. With no address set nothing is sent and
// the device clock serves.
//
// With isSingleton a timer lives on across the scene loads of one run of the app: the copy that a
// reloaded menu makes takes over the clock of the first (kept in store keys that are not saved)
// instead of asking again, and its window does not open by itself a second time.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Store;
}

namespace game {

using WallTime = std::chrono::system_clock::time_point;

/// One entry of a reward list, set with the scene.
struct Reward {
  std::string unit;    // shown after the amount
  int reward = 0;      // gold
  std::string sprite;  // the picture
};

/// An online clock: a GET of `url` answers a JSON object whose `datetime` member is the time.
struct CloudClock {
  std::string name, url;
  std::string timeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";  // what the built-in reader takes
};

/// The round-trip text of a time, in UTC: "2026-12-29T10:33:02.0000000Z".
std::string formatRoundTrip(WallTime t);
/// Reads a round-trip or ISO 8601 time: date, 'T', time with optional fraction, then 'Z', an
/// offset ±hh:mm or nothing (UTC). None for anything else.
std::optional<WallTime> parseRoundTrip(std::string_view text);

/// The clock both timers share.
class DailyRewardsCore : public eng::Component {
 public:
  using Span = std::chrono::duration<double>;  // seconds

  /// Set with the scene.
  struct CoreSettings {
    int instanceId = 0;  // a suffix of the store keys; 0 means none
    bool isSingleton = false;
    bool useCloudClock = false;
    std::vector<CloudClock> cloudClockList;
    int maxRetries = 2;               // tries per clock
    float requestTimeoutSeconds = 4;  // per try; a slow service is given up on
  } core;

  /// The current time as the timer sees it; it moves with the real frame time.
  WallTime now{};
  bool isInitialized = false, isErrorConnect = false;
  std::string errorMessage;
  /// Told once the clock is ready: whether it failed, and why.
  std::function<void(bool error, const std::string& message)> onInitialize;

  /// `base` with "_" and the instance id when that is not 0.
  std::string keyName(std::string_view base) const;
  /// Whether this copy took over an earlier one's clock in this run of the app.
  bool resumedSession() const { return resumed_; }

 protected:
  /// Takes the time: from an earlier copy in this run (with isSingleton, unless `fresh`), at once
  /// from the device, or later from the time service.
  void initializeDate(bool fresh = false);
  /// Names this timer's keys of the run, "DailyRewards" or "TimedRewards".
  virtual std::string_view sessionName() const = 0;
  /// Moves `now` on by this frame's real time.
  void tickClock();
  /// Called once the clock is ready and the state can be read.
  virtual void clockReady() {}

 private:
  void askClock(std::size_t clock, int attempt, int generation);
  void clockFailed(std::string message);
  void ready(WallTime time);
  std::string sessionKey() const;
  int generation_ = 0;  // a fresh start voids the replies of an older one
  bool resumed_ = false;
};

/// The daily timer.
class DailyRewards : public eng::Cloneable<DailyRewards, DailyRewardsCore> {
 public:
  /// Set with the scene.
  struct Settings {
    std::vector<Reward> rewards;  // the days of the cycle, day 1 first
    bool keepOpen = false;        // the window stays shown when nothing can be claimed
    bool resetPrize = true;       // a gap of two days or more starts the cycle again
  } settings;

  WallTime lastRewardTime{};
  bool hasLastRewardTime = false;
  int availableReward = 0;  // the day that can be claimed now; 0 for none
  int lastReward = 0;       // the last day claimed
  Span debugTime{0};        // added to `now`, for testing
  /// Told the day claimed, before it is paid.
  std::function<void(int day)> onClaimPrize;
  /// Pays a claimed entry; the window points it at the menu.
  std::function<void(const Reward&)> payReward;

  void start() override;
  void update() override;
  void onAppResume() override;
  std::string_view sessionName() const override { return "DailyRewards"; }

  void CheckRewards();
  /// Claims `availableReward`; a second claim of a day is refused and pays nothing.
  void ClaimPrize();
  /// The time left until the next day can be claimed.
  Span GetTimeDifference() const;
  /// The entry of day `day` (from 1); none outside the list.
  const Reward* GetReward(int day) const;
  void Reset();

 protected:
  void clockReady() override;

 private:
  WallTime shifted() const;
};

/// The timed timer.
class TimedRewards : public eng::Cloneable<TimedRewards, DailyRewardsCore> {
 public:
  struct Settings {
    float maxTime = 3600;  // seconds between claims
    bool isRewardRandom = false;
    std::vector<Reward> rewards;
  } settings;

  WallTime lastRewardTime{};
  Span timer{0};  // left until the next claim
  bool canClaim = false;
  std::function<void()> onCanClaim;
  std::function<void(int index)> onClaimPrize;

  void start() override;
  void update() override;
  void onAppResume() override;
  std::string_view sessionName() const override { return "TimedRewards"; }

  /// Starts a new wait from now and tells `onClaimPrize`; refused while nothing can be claimed.
  void ClaimReward(int index);
  void CheckCanClaim();
  void TickTime();
  /// "hh:mm:ss", or from a day on "dd days hh:mm:ss".
  std::string GetFormattedTime() const;
  void Reset();

 protected:
  void clockReady() override;

 private:
  Span maxTime() const { return Span(settings.maxTime); }
};

}  // namespace game
