/*
 * Keeps the daily and the timed reward against a clock taken from the device, an online service or
 * an earlier copy in the same run. Start and resume call initializeDate, which leads to ready or
 * clockFailed, at once or after a reply; ready sets the time and has the timer read its stored
 * state through clockReady. After that, frame times move the clock and shorten the timed wait. A
 * claim writes its new state to the store before it calls anyone back. Times are stored as UTC
 * text, so formatRoundTrip and parseRoundTrip must stay a matching pair.
 */
#include "app/reward_timers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using namespace std::chrono;
using Span = DailyRewardsCore::Span;

constexpr double kHoursPerDay = 24;
constexpr auto kDay = hours(24);

/// Reads `count` digits at `at`; none when they are not all digits.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + count, value);
  // from_chars stops quietly at the first character that is no digit, as in "1x", so the end has
  // to be checked as well as the error.
  if (error != std::errc() || end != first + count) return std::nullopt;
  return value;
}

}  // namespace

std::string formatRoundTrip(WallTime t) {
  // To the nearest 100 ns, not down: a time worked out in floating point lands a few nanoseconds
  // either side of the one it was read from, and cutting would lose a tick at every start.
  using Tick = duration<long long, std::ratio<1, 10'000'000>>;
  const sys_time<Tick> at = round<Tick>(t);
  // Floor goes down for times before 1970 too, where a cast would go towards zero, so the clock
  // fields and the fraction are never negative. A quarter of a second is 2,500,000 ticks and
  // prints as ".2500000".
  const sys_days day = floor<days>(at);
  const sys_seconds second = floor<seconds>(at);
  const year_month_day ymd{day};
  const hh_mm_ss clock{second - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int(ymd.year()), unsigned(ymd.month()),
                     unsigned(ymd.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), (at - second).count());
}

std::optional<WallTime> parseRoundTrip(std::string_view text) {
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  // The digit checks come first: once the seconds at 17 were read, the text has at least 19
  // characters and the separators can be indexed.
  if (!y || !mo || !d || !h || !mi || !s || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const year_month_day ymd{year(*y), month(unsigned(*mo)), day(unsigned(*d))};
  // Second 60 is let through for leap seconds; 23:59:60 becomes 00:00:00 of the next day in the
  // sum below.
  if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;
  std::size_t at = 19;
  // In whole nanoseconds, so that the text reads back exactly; digits past them are dropped.
  nanoseconds fraction{0};
  if (at < text.size() && text[at] == '.') {
    // The first digit counts 100,000,000 ns, so ".25" gives 200,000,000 + 50,000,000. After nine
    // digits the scale is 0 and further digits add nothing.
    long long scale = 100'000'000;
    ++at;
    const std::size_t first = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10)
      fraction += nanoseconds((text[at] - '0') * scale);
    if (at == first) return std::nullopt;
  }
  minutes offset{0};
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const auto oh = digits(text, at + 1, 2), om = digits(text, at + 4, 2);
    if (!oh || !om || at + 3 >= text.size() || text[at + 3] != ':' || *oh > 23 || *om > 59)
      return std::nullopt;
    // The offset is how far local time is ahead of UTC, so it is subtracted below: 12:00+02:00
    // gives 120 minutes and 10:00 UTC, 12:00-05:30 gives -330 and 17:30 UTC.
    offset = minutes(*oh * 60 + *om) * (text[at] == '-' ? -1 : 1);
    at += 6;
  }
  if (at != text.size()) return std::nullopt;
  const WallTime local = sys_days(ymd) + hours(*h) + minutes(*mi) + seconds(*s);
  return time_point_cast<WallTime::duration>(local - offset + fraction);
}

// The clock.

std::string DailyRewardsCore::keyName(std::string_view base) const {
  return core.instanceId == 0 ? std::string(base) : fmt::format("{}_{}", base, core.instanceId);
}

// Instance 2 of the daily timer gets "DailyRewardsSessionClock_2", so the timers do not take over
// each other's clocks.
std::string DailyRewardsCore::sessionKey() const {
  return keyName(fmt::format("{}SessionClock", sessionName()));
}

void DailyRewardsCore::initializeDate(bool fresh) {
  // The new number voids a request still under way, and clearing isInitialized halts ticking and
  // claims until ready runs again.
  const int generation = ++generation_;
  isInitialized = isErrorConnect = resumed_ = false;
  errorMessage.clear();
  eng::Scene& sc = scene();
  const eng::Device* device = sc.services().device;
  const WallTime deviceNow = device ? device->now() : system_clock::now();
  // The clock of an earlier copy in this run: how far the time it took stands from the device's.
  const std::string kept = sc.services().store->getString(sessionKey());
  if (core.isSingleton && !fresh && !kept.empty()) {
    resumed_ = true;
    // The kept text is a number of seconds ahead of the device: "120.000000" puts `now` two
    // minutes after the device's time.
    ready(deviceNow + duration_cast<WallTime::duration>(Span(std::strtod(kept.c_str(), nullptr))));
    return;
  }
  const bool anyAddress =
      std::ranges::any_of(core.cloudClockList, [](const CloudClock& c) { return !c.url.empty(); });
  if (!core.useCloudClock || !anyAddress || !sc.services().http) {
    // No time service set: nothing is sent, and the device's clock serves.
    ready(deviceNow);
    return;
  }
  askClock(0, 1, generation);
}

// Attempts count from 1 and the clocks are asked one at a time, in list order. With maxRetries 2
// and two dead clocks the order is first, first, second, second, then clockFailed.
void DailyRewardsCore::askClock(std::size_t clock, int attempt, int generation) {
  const auto& list = core.cloudClockList;
  while (clock < list.size() && list[clock].url.empty()) ++clock;
  if (clock >= list.size()) {
    clockFailed("no time service answered");
    return;
  }
  const CloudClock& c = list[clock];
  // The reply may come after this component is gone, or after a fresh start: both drop it.
  const eng::Ref<eng::Component> self = ref();
  scene().services().http->get(
      c.url, core.requestTimeoutSeconds,
      [this, self, clock, attempt, generation](const eng::HttpReply& reply) {
        // `self` must be tested before anything else, since generation_ and core are reached
        // through `this`, which may be gone.
        if (!self || generation != generation_) return;
        const CloudClock& asked = core.cloudClockList[clock];
        std::optional<WallTime> time;
        if (reply.ok()) {
          // With exceptions turned off, a broken body gives a discarded value, which is no object,
          // and so counts as a failed attempt.
          const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
          if (body.is_object() && body.contains("datetime") && body["datetime"].is_string())
            time = parseRoundTrip(body["datetime"].get<std::string>());
        }
        if (time) {
          spdlog::info("Time Cloud Clock: {}", formatRoundTrip(*time));
          ready(*time);
          return;
        }
        spdlog::warn("Error Loading Cloud Clock: {} Error:{}", asked.url,
                     reply.ok()            ? std::string("the reply holds no time")
                     : reply.error.empty() ? fmt::format("status {}", reply.status)
                                           : reply.error);
        if (attempt < core.maxRetries) {
          spdlog::warn("Error Loading Cloud Clock {}. Retrying connection {}", asked.name, attempt + 1);
          askClock(clock, attempt + 1, generation);
        } else {
          askClock(clock + 1, 1, generation);
        }
      });
}

// isInitialized stays false, so claims are refused until a later initializeDate, such as the one
// on resume, finds a time.
void DailyRewardsCore::clockFailed(std::string message) {
  isErrorConnect = true;
  errorMessage = std::move(message);
  spdlog::warn("the reward timers have no clock: {}", errorMessage);
  if (onInitialize) onInitialize(true, errorMessage);
}

void DailyRewardsCore::ready(WallTime time) {
  now = time;
  isInitialized = true;
  // The difference is kept rather than the time, because it still holds when a later copy reads
  // it: service 10:05:00 against device 10:00:00 keeps "300.000000". A resumed copy took its time
  // from that value and does not write it again.
  if (core.isSingleton && !resumed_) {
    const eng::Device* device = scene().services().device;
    const WallTime deviceNow = device ? device->now() : system_clock::now();
    scene().services().store->setString(sessionKey(), fmt::format("{:.6f}", Span(time - deviceNow).count()),
                                        /*saved=*/false);
  }
  // The timer reads its state before onInitialize, so a listener already finds the result of
  // clockReady.
  clockReady();
  if (onInitialize) onInitialize(false, {});
}

void DailyRewardsCore::tickClock() {
  if (isInitialized) now += duration_cast<WallTime::duration>(Span(scene().clock().unscaledDeltaTime()));
}

// The daily timer.

void DailyRewards::start() { initializeDate(); }
// Only the clock moves here; availableReward stays as it was until CheckRewards is called.
void DailyRewards::update() { tickClock(); }
// `now` otherwise moves only by frame times, so a resume takes the time anew and passes over the
// kept difference.
void DailyRewards::onAppResume() { initializeDate(/*fresh=*/true); }
void DailyRewards::clockReady() { CheckRewards(); }

WallTime DailyRewards::shifted() const { return now + duration_cast<WallTime::duration>(debugTime); }

// Works out the claimable day from the store. With seven rewards and day 3 claimed last, 20 hours
// later gives 0, 30 hours gives day 4, and 50 hours gives day 1 with resetPrize or day 4 without
// it. After day 7 the next is day 1.
void DailyRewards::CheckRewards() {
  eng::Store& store = *scene().services().store;
  const std::string stored = store.getString(keyName("LastRewardTime"));
  lastReward = store.getInt(keyName("LastReward"));
  const std::optional<WallTime> last = stored.empty() ? std::nullopt : parseRoundTrip(stored);
  if (!stored.empty() && !last)
    spdlog::warn("the stored time of the last daily reward, \"{}\", is no time; day 1 can be claimed",
                 stored);
  hasLastRewardTime = last.has_value();
  if (!last) {
    availableReward = 1;
    return;
  }
  lastRewardTime = *last;
  // Whole days either way: a clock set back counts as much as one set forward.
  const double hoursApart = std::abs(Span(shifted() - lastRewardTime).count()) / 3600;
  const auto d = static_cast<long long>(std::floor(hoursApart / kHoursPerDay));
  const int length = static_cast<int>(settings.rewards.size());
  if (d == 0) {
    availableReward = 0;
  } else if (d >= 2 && settings.resetPrize) {  // NOLINT(bugprone-branch-clone): two reasons, one outcome
    availableReward = 1;
    // Only the field goes back to 0; the stored day stays until the next claim overwrites it.
    lastReward = 0;
  } else if (lastReward >= length) {
    // Day 1 or a longer gap without the reset: the cycle goes on, from its start once complete.
    availableReward = 1;
    lastReward = 0;
  } else {
    availableReward = lastReward + 1;
  }
}

void DailyRewards::ClaimPrize() {
  if (availableReward == 0 || !isInitialized) {
    spdlog::error("Error! The player is trying to claim the same reward twice.");
    CheckRewards();
    return;
  }
  const int day = availableReward;
  const Reward* entry = GetReward(day);
  // An empty reward list still makes day 1 available, so the entry may be missing; then nothing is
  // stored or paid.
  if (!entry) {
    CheckRewards();
    return;
  }
  // Stored first, so that nothing can claim this day again whatever the payment does.
  eng::Store& store = *scene().services().store;
  store.setInt(keyName("LastReward"), day);
  store.setString(keyName("LastRewardTime"), formatRoundTrip(shifted()));
  store.setInt(keyName("DebugTime"), static_cast<int>(debugTime.count() / 3600));
  availableReward = 0;
  if (onClaimPrize) onClaimPrize(day);
  spdlog::info("ID {} Reward [{}] Claimed!", core.instanceId, entry->reward);
  if (payReward) payReward(*entry);
  // Reads back what was just stored, so that lastReward and lastRewardTime match this claim.
  CheckRewards();
}

// Twenty hours after a claim this gives four hours, and it turns negative once the day has passed.
// It has a meaning only while hasLastRewardTime is true.
DailyRewards::Span DailyRewards::GetTimeDifference() const {
  return Span(kDay) - Span(shifted() - lastRewardTime);
}

const Reward* DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(settings.rewards.size())) return nullptr;
  return &settings.rewards[static_cast<std::size_t>(day - 1)];
}

void DailyRewards::Reset() {
  eng::Store& store = *scene().services().store;
  store.remove(keyName("LastReward"));
  store.remove(keyName("LastRewardTime"));
  store.remove(keyName("DebugTime"));
  debugTime = Span(0);
  // With the stored time gone, this makes day 1 claimable.
  CheckRewards();
}

// The timed timer.

void TimedRewards::start() { initializeDate(); }
void TimedRewards::onAppResume() { initializeDate(/*fresh=*/true); }
void TimedRewards::update() { TickTime(); }

// The wait goes on while the app is closed: with a maxTime of 3600, a start stored 40 minutes ago
// leaves 20 minutes. With no readable start a whole wait begins.
void TimedRewards::clockReady() {
  canClaim = false;
  const std::string stored = scene().services().store->getString(keyName("TimedRewardsTime"));
  const std::optional<WallTime> last = stored.empty() ? std::nullopt : parseRoundTrip(stored);
  if (!stored.empty() && !last)
    spdlog::warn("the stored start of the timed wait, \"{}\", is no time", stored);
  if (!last) {
    timer = maxTime();
    lastRewardTime = now;
  } else {
    lastRewardTime = *last;
    // A clock set back makes the wait no longer than a whole one.
    timer = std::min(maxTime(), maxTime() - Span(now - lastRewardTime));
  }
  CheckCanClaim();
}

void TimedRewards::TickTime() {
  // The clock and the timer move by the same frame time, which keeps the start worked out in
  // CheckCanClaim at the same moment.
  tickClock();
  if (!isInitialized || canClaim) return;
  timer -= Span(scene().clock().unscaledDeltaTime());
  CheckCanClaim();
}

void TimedRewards::CheckCanClaim() {
  if (timer.count() > 0) {
    // The moment the current wait began.
    const WallTime began = now - duration_cast<WallTime::duration>(maxTime() - timer);
    scene().services().store->setString(keyName("TimedRewardsTime"), formatRoundTrip(began));
  } else if (!canClaim) {
    // The flag makes onCanClaim run once per wait. The stored start is left alone, so a restart
    // finds the reward still claimable.
    canClaim = true;
    if (onCanClaim) onCanClaim();
  }
}

void TimedRewards::ClaimReward(int index) {
  if (!canClaim || !isInitialized) {
    spdlog::error("the timed reward cannot be claimed yet");
    return;
  }
  // The new wait begins now.
  lastRewardTime = now;
  scene().services().store->setString(keyName("TimedRewardsTime"), formatRoundTrip(now));
  timer = maxTime();
  canClaim = false;
  // Told last, so the listener sees the new wait already running. The index is passed on
  // unchecked.
  if (onClaimPrize) onClaimPrize(index);
}

std::string TimedRewards::GetFormattedTime() const {
  // Parts of a second are cut and a negative rest shows as zero. 90,061 seconds give "01 days
  // 01:01:01".
  const auto left = duration_cast<seconds>(Span(std::max(0.0, timer.count())));
  const auto d = duration_cast<days>(left);
  const hh_mm_ss clock{left - d};
  const std::string hms = fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                                      clock.seconds().count());
  return d.count() > 0 ? fmt::format("{:02} days {}", d.count(), hms) : hms;
}

void TimedRewards::Reset() {
  scene().services().store->remove(keyName("TimedRewardsTime"));
  // Opens the claim without waiting; while canClaim is set, TickTime moves only the clock.
  canClaim = true;
  timer = Span(0);
  if (onCanClaim) onCanClaim();
}

}  // namespace game
