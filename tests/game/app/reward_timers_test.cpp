// The reward timers on their own: the stored times, which day of the cycle is due after a gap, the
// timed wait and its claim, and the online clock against a server on the loopback address.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "app/reward_timers.h"
#include "engine/platform/local_http_server.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"

namespace game {
namespace {

using namespace std::chrono;

const WallTime kStart = sys_days(year(2026) / 3 / 1) + hours(12);
constexpr float kWait = 60;  // the timed wait, seconds

/// What the timers' scene is made with.
struct Setup {
  bool resetPrize = true;
  std::string clockUrl;  // empty: no time service
  int maxRetries = 2;
};

/// Equal to the 100 ns of the stored text.
bool near(WallTime a, WallTime b) { return std::chrono::abs(a - b) < microseconds(1); }
bool near(std::optional<WallTime> a, WallTime b) { return a && near(*a, b); }

/// Scene 0 is empty; scene 1 holds the two timers, so that the store can be written before they start.
class Timers {
 public:
  explicit Timers(Setup setup = {}) {
    playtest::Options options;
    options.clock = kStart;
    options.scenes = {{"empty", [](eng::Scene&) {}},
                      {"timers", [setup](eng::Scene& s) {
                         const std::vector<CloudClock> clocks{{"test", setup.clockUrl}};
                         auto& daily = s.create("Daily").add<DailyRewards>();
                         daily.settings.rewards = {{"", 10, ""}, {"", 20, ""}, {"", 30, ""}, {"", 40, ""}};
                         daily.settings.resetPrize = setup.resetPrize;
                         daily.core.useCloudClock = true;
                         daily.core.cloudClockList = clocks;
                         daily.core.maxRetries = setup.maxRetries;
                         daily.core.requestTimeoutSeconds = 1;
                         auto& timed = s.create("Timed").add<TimedRewards>();
                         timed.settings.maxTime = kWait;
                         timed.settings.rewards = {{"", 25, ""}};
                         timed.core = daily.core;
                       }}};
    play = std::make_unique<playtest::Playtest>(std::move(options));
  }
  void load() { play->handle({{"cmd", "load"}, {"scene", "timers"}}); }
  void run(double seconds) { play->handle({{"cmd", "run"}, {"seconds", seconds}}); }
  /// Plays on until `done` holds or ten real seconds have passed; the replies come in real time.
  template <class Done>
  void playUntil(Done done) {
    const auto until = steady_clock::now() + seconds(10);
    while (!done() && steady_clock::now() < until) {
      run(0.05);
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  eng::Store& store() { return play->engine().store(); }
  DailyRewards& daily() { return *play->engine().scene().find("Daily")->get<DailyRewards>(); }
  TimedRewards& timed() { return *play->engine().scene().find("Timed")->get<TimedRewards>(); }
  /// The last daily claim was day `day`, `ago` before the start.
  void claimedBefore(int day, hours ago) {
    store().setInt("LastReward", day);
    store().setString("LastRewardTime", formatRoundTrip(kStart - ago));
  }

  std::unique_ptr<playtest::Playtest> play;
};

TEST(RewardTimes, TheRoundTripTextReadsBackAndNonsenseIsNoTime) {
  const WallTime t = kStart + milliseconds(1234);
  EXPECT_EQ(formatRoundTrip(t), "2026-03-01T12:00:01.2340000Z");
  EXPECT_TRUE(near(parseRoundTrip(formatRoundTrip(t)), t));
  struct Case {
    const char* text{};
    std::optional<WallTime> time;
  };
  for (const Case& c : {
           Case{"2026-03-01T12:00:00", kStart},
           Case{"2026-03-01T14:30:00.500000+02:30", kStart + milliseconds(500)},
           Case{"2026-03-01T07:00:00-05:00", kStart},
           Case{"2026-02-30T12:00:00Z", std::nullopt},
           Case{"2026-03-01 12:00:00", std::nullopt},
           Case{"2026-03-01T12:00:00Zjunk", std::nullopt},
           Case{"2026-03-01T12:00:00.Z", std::nullopt},
           Case{"", std::nullopt},
           Case{"yesterday", std::nullopt},
       }) {
    EXPECT_EQ(parseRoundTrip(c.text), c.time) << c.text;
  }
}

// The start of the timed wait is read and written again at every start: it must come back as it was,
// to the 100 ns, however often.
TEST(RewardTimes, TheStartOfTheWaitStaysExactOverManyStarts) {
  for (const char* text : {"2026-03-01T11:59:30.1234567Z", "2026-03-01T11:59:59.9999999Z",
                           "2026-03-01T11:59:30.0000001Z", "2026-03-01T11:59:45.3000000Z"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(formatRoundTrip(parseRoundTrip(text).value()), text);
    Timers t;
    t.store().setString("TimedRewardsTime", text);
    for (int start = 0; start < 20; ++start) {
      t.load();
      ASSERT_EQ(t.store().getString("TimedRewardsTime"), text) << "after start " << start;
    }
  }
}

TEST(DailyRewards, TheDayDueFollowsTheWholeDaysSinceTheLastClaim) {
  struct Case {
    int lastDay;
    int hoursAgo;  // negative: the clock was set back
    bool resetPrize;
    int due;
  };
  for (const Case& c : {
           Case{3, 10, true, 0},   // the same day
           Case{3, 30, true, 4},   // the next day
           Case{3, -30, true, 4},  // a clock set back a day counts as a day
           Case{4, 30, true, 1},   // the cycle was complete
           Case{3, 50, true, 1},   // a gap starts it again
           Case{3, 50, false, 4},  // without the reset the cycle goes on after a gap
           Case{4, 80, false, 1},  // and from its start once complete
       }) {
    SCOPED_TRACE(testing::Message() << c.lastDay << " " << c.hoursAgo << "h reset " << c.resetPrize);
    Timers t({.resetPrize = c.resetPrize});
    t.claimedBefore(c.lastDay, hours(c.hoursAgo));
    t.load();
    EXPECT_TRUE(t.daily().isInitialized);
    EXPECT_EQ(t.daily().availableReward, c.due);
  }
  Timers fresh;
  fresh.load();
  EXPECT_EQ(fresh.daily().availableReward, 1);  // never claimed
  Timers damaged;
  damaged.store().setString("LastRewardTime", "not a time");
  damaged.load();
  EXPECT_EQ(damaged.daily().availableReward, 1);
}

TEST(DailyRewards, ADayPaysOnceAndIsStoredBeforeItPays) {
  Timers t;
  t.claimedBefore(1, hours(25));
  t.load();
  int paid = 0, told = 0;
  t.daily().payReward = [&](const Reward& r) {
    paid += r.reward;
    EXPECT_EQ(t.store().getInt("LastReward"), 2);  // nothing can claim it again meanwhile
  };
  t.daily().onClaimPrize = [&](int day) { told = day; };
  t.daily().ClaimPrize();
  t.daily().ClaimPrize();
  EXPECT_EQ(paid, 20);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(t.daily().availableReward, 0);
  EXPECT_TRUE(near(parseRoundTrip(t.store().getString("LastRewardTime")), t.daily().now));
  EXPECT_NEAR(duration<double>(t.daily().GetTimeDifference()).count(), 24 * 3600, 1);
}

TEST(TimedRewards, TheWaitRunsOutPaysOnceAndStartsAgainFromTheClaim) {
  Timers t;
  t.load();
  EXPECT_FALSE(t.timed().canClaim);
  int claims = 0;
  t.timed().onClaimPrize = [&](int) { ++claims; };
  t.timed().ClaimReward(0);  // not due: refused
  EXPECT_EQ(claims, 0);
  t.run(kWait / 2);
  EXPECT_NEAR(t.timed().timer.count(), kWait / 2, 0.1);
  // The stored start of the wait does not move while it runs.
  const std::optional<WallTime> began = parseRoundTrip(t.store().getString("TimedRewardsTime"));
  ASSERT_TRUE(began);
  t.run(kWait / 2 + 1);
  EXPECT_TRUE(t.timed().canClaim);
  EXPECT_LT(std::chrono::abs(*parseRoundTrip(t.store().getString("TimedRewardsTime")) - *began),
            milliseconds(1));
  t.timed().ClaimReward(0);
  t.timed().ClaimReward(0);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(t.timed().canClaim);
  // The new wait is counted from the claim itself.
  EXPECT_TRUE(near(parseRoundTrip(t.store().getString("TimedRewardsTime")), t.timed().now));

  // A wait that began long ago is due at once; one in the future waits no longer than a whole one.
  Timers late;
  late.store().setString("TimedRewardsTime", formatRoundTrip(kStart - hours(3)));
  late.load();
  EXPECT_TRUE(late.timed().canClaim);
  Timers setBack;
  setBack.store().setString("TimedRewardsTime", formatRoundTrip(kStart + hours(30)));
  setBack.load();
  EXPECT_LE(setBack.timed().timer.count(), kWait);
  EXPECT_GT(setBack.timed().timer.count(), kWait - 1);

  TimedRewards shown;
  for (auto [left, text] : {std::pair{0.0, "00:00:00"}, std::pair{3725.5, "01:02:05"},
                            std::pair{90061.0, "01 days 01:01:01"}, std::pair{-5.0, "00:00:00"}}) {
    shown.timer = DailyRewardsCore::Span(left);
    EXPECT_EQ(shown.GetFormattedTime(), text);
  }
}

// The online clock.

std::string timeReply(std::string_view body) { return test::LocalHttpServer::reply(200, body); }

TEST(RewardClock, TheTimeServiceSetsTheClockAndWithNoAddressNothingIsSent) {
  test::LocalHttpServer server([](const test::SeenRequest&) {
    return test::LocalHttpServer::Answer{timeReply(R"({"datetime":"2030-06-01T08:00:00.000000+00:00"})"),
                                         true};
  });
  Timers t({.clockUrl = server.url("/now")});
  t.load();
  t.run(0.5);
  EXPECT_FALSE(t.daily().isInitialized);  // frames go on while the service keeps its answer
  server.release();
  t.playUntil([&] { return t.daily().isInitialized && t.timed().isInitialized; });
  ASSERT_TRUE(t.daily().isInitialized);
  EXPECT_NEAR(duration<double>(t.daily().now - (sys_days(year(2030) / 6 / 1) + hours(8))).count(), 0, 15);
  ASSERT_FALSE(server.requests().empty());
  EXPECT_EQ(server.requests()[0].target, "/now");

  Timers offline;
  offline.load();
  EXPECT_TRUE(offline.daily().isInitialized);
  EXPECT_NEAR(duration<double>(offline.daily().now - kStart).count(), 0, 5);  // the device's clock
}

TEST(RewardClock, ADeadSlowOrNonsensicalServiceLeavesTheTimersShutWithoutBlockingAFrame) {
  struct Case {
    const char* what;
    std::function<test::LocalHttpServer::Answer(const test::SeenRequest&)> answer;
  };
  const Case cases[] = {
      {"not json", [](auto&) { return test::LocalHttpServer::Answer{timeReply("it is late")}; }},
      {"no time", [](auto&) { return test::LocalHttpServer::Answer{timeReply(R"({"datetime":"soon"})")}; }},
      {"an error",
       [](auto&) { return test::LocalHttpServer::Answer{test::LocalHttpServer::reply(500, "")}; }},
      {"slow",
       [](auto&) {
         return test::LocalHttpServer::Answer{timeReply("{}"), true};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LocalHttpServer server(c.answer);
    Timers t({.clockUrl = server.url("/now")});
    t.claimedBefore(1, hours(30));
    t.load();
    const int framesBefore = t.play->handle({{"cmd", "state"}})["frame"];
    t.playUntil([&] { return t.daily().isErrorConnect && t.timed().isErrorConnect; });
    // Frames went on meanwhile: a slow service is given up on by its time-outs, in the background.
    if (std::string_view(c.what) == "slow") {
      EXPECT_GT(t.play->handle({{"cmd", "state"}})["frame"].get<int>(), framesBefore + 60);
    }
    EXPECT_TRUE(t.daily().isErrorConnect);
    EXPECT_FALSE(t.daily().isInitialized);
    EXPECT_GE(server.requests().size(), 2u);  // retried
    int paid = 0;
    t.daily().payReward = [&](const Reward& r) { paid += r.reward; };
    t.daily().ClaimPrize();
    t.timed().Reset();
    int timedClaims = 0;
    t.timed().onClaimPrize = [&](int) { ++timedClaims; };
    t.timed().ClaimReward(0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(timedClaims, 0);
    server.release();
  }
}

TEST(RewardClock, ARefusedConnectionIsAnErrorToo) {
  test::RefusingPort port;
  Timers t({.clockUrl = fmt::format("http://127.0.0.1:{}/now", port.port()), .maxRetries = 1});
  t.load();
  t.playUntil([&] { return t.daily().isErrorConnect && t.timed().isErrorConnect; });
  EXPECT_TRUE(t.daily().isErrorConnect);
  EXPECT_FALSE(t.timed().isInitialized);
}

TEST(RewardClock, TheMenuAsksTheTimeServiceOfItsConfigFile) {
  test::LocalHttpServer server([](const test::SeenRequest&) {
    return test::LocalHttpServer::Answer{timeReply(R"({"datetime":"2030-06-01T08:00:00Z"})")};
  });
  ::test::TempFolder folder;
  std::ofstream(folder / "config.json") << fmt::format(R"({{"timeService": "{}"}})", server.url("/time"));
  playtest::Options options;
  options.clock = kStart;
  options.config = folder / "config.json";
  playtest::Playtest play(options);
  eng::Object* host = play.engine().scene().find("DailyRewards");
  ASSERT_NE(host, nullptr);
  DailyRewards& daily = *host->get<DailyRewards>();
  const auto until = steady_clock::now() + seconds(10);
  while (!daily.isInitialized && steady_clock::now() < until) {
    play.handle({{"cmd", "run"}, {"frames", 3}});
    std::this_thread::sleep_for(milliseconds(5));
  }
  ASSERT_TRUE(daily.isInitialized);
  EXPECT_LT(std::chrono::abs(daily.now - (sys_days(year(2030) / 6 / 1) + hours(8))), seconds(15));
  ASSERT_FALSE(server.requests().empty());
  EXPECT_EQ(server.requests()[0].target, "/time");
}

}  // namespace
}  // namespace game
