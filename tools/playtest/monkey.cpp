#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest/playtest.h"

namespace playtest {
namespace {

using nlohmann::json;

constexpr std::array<const char*, 4> kColours{"Blue", "Red", "Green", "Yellow"};
constexpr double kFrame = 1.0 / 60;
/// Numbers this large are no count of anything the game keeps: an overflow or a runaway sum.
constexpr double kWild = 1e9;

/// How fast the monkey's fingers go. It keeps one pace for a while, then picks another.
enum class Pace { Burst, Steady, Dawdle };

bool contains(std::string text, std::string_view word) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text.find(word) != std::string::npos;
}

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options) : options_(options), random_(options.seed) {
    if (options.store) {
      store_ = *options.store;
    } else {
      store_ = std::filesystem::temp_directory_path() /
               fmt::format("ormalune-monkey-{}-{}.db", options.seed, std::random_device{}());
      ownStore_ = true;
    }
  }
  ~Monkey() {
    game_.reset();
    if (ownStore_) {
      std::error_code ignored;
      std::filesystem::remove(store_, ignored);
    }
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  MonkeyReport run() {
    start();
    while (report_.seconds < options_.seconds) {
      if (actionsLeftAtPace_-- <= 0) pickPace();
      act();
      wait();
      check();
      if (quit_) start();
    }
    return std::move(report_);
  }

 private:
  // --- the game's starts ------------------------------------------------------------------

  void start() {
    game_.reset();  // saves the store first
    Options o;
    o.store = store_;
    o.seed = options_.seed + std::uint64_t(report_.starts);
    o.size = options_.size;
    // The wall clock goes on from one start to the next, as it would for a person.
    o.clock = *parseClock("2026-06-01T12:00:00") + std::chrono::seconds(std::int64_t(report_.seconds));
    game_ = std::make_unique<Playtest>(std::move(o));
    ++report_.starts;
    quit_ = false;
    // Ads and purchases answer in every way a person or the network might.
    ask({{"cmd", "services"},
         {"ad", pick<std::string>({"finished", "skipped", "failed", "unready"})},
         {"purchase", pick<std::string>({"ok", "failed"})}});
    lastWayOn_ = report_.seconds;
    scene_.clear();
    check();
  }

  // --- what a finger does -----------------------------------------------------------------

  void pickPace() {
    pace_ = pick<Pace>({Pace::Burst, Pace::Burst, Pace::Steady, Pace::Steady, Pace::Steady, Pace::Dawdle});
    actionsLeftAtPace_ = std::uniform_int_distribution<int>(5, 40)(random_);
  }

  void act() {
    ++report_.actions;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 70) {
      pressSomething();
    } else if (roll < 88) {
      moveAStick();
    } else if (roll < 96) {
      if (options_.trace) options_.trace(fmt::format("{:.1f} s: Back", report_.seconds));
      ask({{"cmd", "key"}, {"name", "Back"}});
    } else {
      // Now and then the stand-ins change their minds.
      ask({{"cmd", "services"},
           {"ad", pick<std::string>({"finished", "skipped", "failed", "unready"})},
           {"purchase", pick<std::string>({"ok", "failed"})}});
    }
  }

  void pressSomething() {
    const json buttons = ask({{"cmd", "buttons"}})["buttons"];
    if (!buttons.is_array() || buttons.empty()) return;
    const json& b = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    if (!b["x"].is_number() || !b["y"].is_number()) return;
    const double x = b["x"], y = b["y"];
    // A tap, or now and then a finger that rests on it a while.
    const int held = pick<int>({1, 1, 1, 4, 30});
    if (options_.trace)
      options_.trace(fmt::format("{:.1f} s: press {} for {} frames", report_.seconds,
                                 b["path"].get<std::string>(), held));
    ask({{"cmd", "touch"}, {"id", 7}, {"phase", "down"}, {"x", x}, {"y", y}});
    advance(held * kFrame);
    ask({{"cmd", "touch"}, {"id", 7}, {"phase", "up"}, {"x", x}, {"y", y}});
  }

  void moveAStick() {
    const char* colour = kColours[std::uniform_int_distribution<std::size_t>(0, 3)(random_)];
    if (std::bernoulli_distribution(0.25)(random_)) {
      game_->handle({{"cmd", "stick"}, {"colour", colour}});  // let go
      return;
    }
    std::uniform_real_distribution<double> axis(-1, 1);
    // No stick on this screen is no fault: most screens show none.
    game_->handle({{"cmd", "stick"}, {"colour", colour}, {"x", axis(random_)}, {"y", axis(random_)}});
  }

  void wait() {
    switch (pace_) {
      case Pace::Burst:
        advance(std::uniform_int_distribution<int>(1, 3)(random_) * kFrame);
        break;
      case Pace::Steady:
        advance(std::uniform_real_distribution<double>(0.1, 1.2)(random_));
        break;
      case Pace::Dawdle:
        advance(std::uniform_real_distribution<double>(2, 12)(random_));
        break;
    }
  }

  void advance(double seconds) {
    const int frames = std::max(1, int(std::lround(seconds / kFrame)));
    const json state = ask({{"cmd", "run"}, {"frames", frames}});
    report_.seconds += frames * kFrame;
    look(state);
  }

  // --- what is checked --------------------------------------------------------------------

  void look(const json& state) {
    if (!state.contains("scene")) return;
    const std::string scene = state["scene"];
    if (scene != scene_) {
      scene_ = scene;
      lastWayOn_ = report_.seconds;
      if (report_.scenes[scene]++ == 0 && options_.onScene) options_.onScene(scene);
    }
    for (const json& w : state["warnings"]) fault(w.get<std::string>());
    if (state.value("quit", false)) quit_ = true;
  }

  void check() {
    look(ask({{"cmd", "state"}}));
    if (!ask({{"cmd", "buttons"}})["buttons"].empty()) {
      lastWayOn_ = report_.seconds;
    } else if (report_.seconds - lastWayOn_ > options_.stuckAfter) {
      fault(
          fmt::format("nothing to press for {:.0f} s, and the screen does not move on", options_.stuckAfter));
      lastWayOn_ = report_.seconds;
    }
    // The store is read less often: it is the same from one tap to the next.
    if (report_.actions % 25 == 0) {
      const json values = ask({{"cmd", "keys"}})["values"];
      const bool first = report_.actions == 0 && report_.starts == 1;
      for (const auto& [key, value] : values.items()) {
        // What a damaged save brought along is the save's; the game must only write nothing worse.
        if (first) inherited_[key] = value;
        if (const auto it = inherited_.find(key); it != inherited_.end() && it->second == value) continue;
        // A list's numbers are checked one by one; a float that is not finite answers as null.
        for (const json& v : value.is_array() ? value : json::array({value})) {
          if (v.is_null()) fault(fmt::format("the store holds {} that is not finite", key));
          if (!v.is_number()) continue;
          if (auto wrong = storedValueFault(key, v.get<double>())) fault(*wrong);
        }
      }
    }
  }

  json ask(const json& command) {
    json answer = game_->handle(command);
    // A control that moved off between the list and the tap is no fault; a driver error is.
    if (!answer.value("ok", false) && command["cmd"] != "stick")
      fault(fmt::format("{} answered {}", command.dump(), answer.value("error", "?")));
    return answer;
  }

  void fault(const std::string& what) {
    std::string text =
        fmt::format("{} at {:.1f} s (seed {}): {}", scene_, report_.seconds, options_.seed, what);
    if (options_.onFault) options_.onFault(text);
    report_.faults.push_back(std::move(text));
  }

  template <typename T>
  T pick(std::initializer_list<T> choices) {
    auto it = choices.begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_));
    return *it;
  }

  const MonkeyOptions& options_;
  std::mt19937_64 random_;
  std::filesystem::path store_;
  bool ownStore_ = false;
  std::unique_ptr<Playtest> game_;
  MonkeyReport report_;
  Pace pace_ = Pace::Steady;
  int actionsLeftAtPace_ = 0;
  std::map<std::string, json> inherited_;  // the store as the first start found it
  std::string scene_;
  double lastWayOn_ = 0;
  bool quit_ = false;
};

}  // namespace

std::optional<std::string> storedValueFault(const std::string& key, double value) {
  if (!std::isfinite(value)) return fmt::format("the store holds {} = {}", key, value);
  if (value < 0 && (contains(key, "gold") || contains(key, "count")))
    return fmt::format("the store holds {} = {}, below zero", key, value);
  if (std::abs(value) >= kWild) return fmt::format("the store holds {} = {}, out of all reason", key, value);
  return std::nullopt;
}

MonkeyReport runMonkey(const MonkeyOptions& options) { return Monkey(options).run(); }

}  // namespace playtest
