// The thirty cup watchers: each tests its cup's condition until it holds and then reports the cup
// earned. Cup 1 and the cups of pages 4 to 10 test every frame, pages 2 and 3 every quarter second,
// cup 3 once per start; cup 2 is given at the first start. Only pages 1 to 3 are ever started.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "customization/customization_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "match/progress/achievements.h"

namespace game {
namespace {

using cups::kPerPage;
namespace ck = cups::keys;

constexpr float kQuarterSecond = 0.25f;

/// What a cup asks for: a counter at least, above or exactly at a threshold, a finished mission,
/// every played counter at 1 or more, or the scene's `cupsWork` switched off.
enum class Test { AtLeast, Above, Exactly, Mission, EveryGame, WorkOff, Welcome };

struct Condition {
  Test test;
  std::string_view key{};
  int threshold = 0;
};

constexpr std::string_view kLevel = game::keys::sonLevelDegeri.name;
constexpr std::string_view kBought = customization::keys::customizeUniformBoughtCount.name;

/// By cup number - 1.
constexpr std::array<Condition, cups::kCupCount> kConditions{{
    {Test::Above, kLevel, 2},
    {Test::Welcome},
    {Test::EveryGame},
    {Test::AtLeast, ck::dailyRewardClaimedCount.name, 2},
    {Test::AtLeast, ck::tankMapBoughtCount.name, 1},
    {Test::AtLeast, kBought, 5},
    {Test::AtLeast, kLevel, 7},
    {Test::AtLeast, ck::combatMapBoughtCount.name, 1},
    {Test::AtLeast, kBought, 10},
    {Test::Exactly, ck::blueTeamTotalScore.name, 150},
    {Test::Mission, {}, 15},
    {Test::WorkOff},
    {Test::Exactly, kLevel, 20},
    {Test::Exactly, ck::blueTeamTotalMatchCounter.name, 50},
    {Test::Exactly, ck::blueTeamTournamentCounter.name, 10},
    {Test::Exactly, ck::blueTeamTotalScore.name, 250},
    {Test::Mission, {}, 25},
    {Test::WorkOff},
    {Test::Exactly, kLevel, 35},
    {Test::Exactly, ck::blueTeamTotalMatchCounter.name, 100},
    {Test::Exactly, ck::blueTeamTournamentCounter.name, 25},
    {Test::Exactly, ck::blueTeamTotalScore.name, 500},
    {Test::Mission, {}, 35},
    {Test::WorkOff},
    {Test::Exactly, kLevel, 60},
    {Test::Exactly, ck::blueTeamTotalMatchCounter.name, 250},
    {Test::Exactly, ck::blueTeamTournamentCounter.name, 50},
    {Test::Exactly, ck::blueTeamTotalScore.name, 1000},
    {Test::Mission, {}, 50},
    {Test::WorkOff},
}};

/// The watcher's own name, `Cups<page>_<slot>`.
std::string watcherName(int cup) {
  return fmt::format("Cups{}_{}", (cup - 1) / kPerPage + 1, (cup - 1) % kPerPage + 1);
}

}  // namespace

std::string cups::completedKey(int cup) { return fmt::format("Cups_{}isCompleted", cup); }
std::string cups::reclaimedKey(int cup) { return fmt::format("Cups_{}isReclaimed", cup); }

bool Achievements::earned(int cup) const {
  const Condition& c = kConditions[static_cast<std::size_t>(cup - 1)];
  const eng::Store& s = store();
  switch (c.test) {
    case Test::AtLeast:
      return s.getInt(c.key) >= c.threshold;
    case Test::Above:
      return s.getInt(c.key) > c.threshold;
    case Test::Exactly:
      return s.getInt(c.key) == c.threshold;
    case Test::Mission:
      return s.getInt(fmt::format("Mission_{}isCompleted", c.threshold)) == 1;
    case Test::EveryGame:
      return std::ranges::all_of(ck::kPlayedCounters, [&](const auto& key) { return s.get(key) >= 1; });
    case Test::WorkOff:
      return !cupsWork;
    case Test::Welcome:
      return false;
  }
  return false;
}

void Achievements::startPage(int page) {
  for (int k = 1; k <= kPerPage; ++k) {
    const int cup = kPerPage * (page - 1) + k;
    if (store().getInt(cups::completedKey(cup)) == 0) startWatcher(cup);
  }
}

void Achievements::startWatcher(int cup) {
  const std::string name = watcherName(cup);
  const int page = (cup - 1) / kPerPage + 1;
  if (cup == 2)
    startSequence(name, watchWelcome());
  else if (cup == 3)
    startSequence(name, watchOnce(cup));
  else if (page == 2 || page == 3)
    startSequence(name, watchQuarterSecond(cup));
  else
    startSequence(name, watchEveryFrame(cup));
}

eng::Sequence Achievements::watchEveryFrame(int cup) {
  for (;;) {
    co_await eng::nextFrame();
    if (earned(cup)) break;
  }
  cupSucceed(cup);
}

eng::Sequence Achievements::watchQuarterSecond(int cup) {
  for (;;) {
    co_await eng::nextFrame();
    if (earned(cup)) break;
    co_await eng::seconds(kQuarterSecond);
  }
  cupSucceed(cup);
}

eng::Sequence Achievements::watchOnce(int cup) {
  co_await eng::nextFrame();
  if (earned(cup)) cupSucceed(cup);
}

eng::Sequence Achievements::watchWelcome() {
  // The first start gives cup 2 before the watchers start; this only mends a store where its
  // reward waits but the cup is not marked earned.
  for (;;) {
    co_await eng::nextFrame();
    if (store().getInt(cups::reclaimedKey(2)) == cups::kRewardWaiting) break;
  }
  store().setInt(cups::completedKey(2), 1);
  cupsScreenUpdate();
}

void Achievements::Cups1Baslat() { startPage(1); }
void Achievements::Cups2Baslat() { startPage(2); }
void Achievements::Cups3Baslat() { startPage(3); }
void Achievements::Cups4Baslat() { startPage(4); }
void Achievements::Cups5Baslat() { startPage(5); }
void Achievements::Cups6Baslat() { startPage(6); }
void Achievements::Cups7Baslat() { startPage(7); }
void Achievements::Cups8Baslat() { startPage(8); }
void Achievements::Cups9Baslat() { startPage(9); }
void Achievements::Cups10Baslat() { startPage(10); }

}  // namespace game
