// The street's traffic on the simulated clock: which lanes run, when and where the cars go, how
// long they live, the horns and the bus's flashers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/ragdoll/rokav_fixture.h"
#include "game/street/traffic_fixture.h"
#include "games/street/car_roam_street.h"

namespace game {
namespace {

using testing::RokavFloor;

constexpr const char* kStreet = "_234Players_Map_9_Street";
using testing::kLaneSpacing;

/// A traffic system with six spawn points along x and one car template, on its own scene.
struct Traffic : RokavFloor {
  explicit Traffic(int spawnerType, const std::string& sceneName = kStreet) : RokavFloor(1, sceneName) {
    flashers = &scene->create("4Flashers");
    traffic = &testing::addTraffic<carRoamStreet>(*this, 6);
    traffic->spawnerType = spawnerType;
  }
  std::vector<eng::Object*> cars() const { return scene->findAll(carRoamStreet::kCarName); }
  /// The lane (1 to 6) of a car, from where along x it drives.
  static int laneOf(const eng::Object& car) { return int(std::lround(car.position().x / kLaneSpacing)) + 1; }

  carRoamStreet* traffic = nullptr;
  eng::Object* flashers = nullptr;
};

TEST(StreetTraffic, EachLaneSetStartsItsLanesAndKeepsItsPace) {
  struct Case {
    int spawnerType;
    std::set<int> lanes;
    float firstMin, firstMax, gapMin, gapMax;  // game seconds
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5, 6}, 1.05f, 1.75f, 2.05f, 2.8f},
      {1, {1, 2, 3, 4}, 1.05f, 1.75f, 2.05f, 2.8f},
      // The slow set's values come after the first waits have been drawn.
      {2, {1, 2, 3, 4}, 1.05f, 1.75f, 6.05f, 8.8f},
      {3, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Traffic t(c.spawnerType);
    std::map<int, std::vector<float>> spawnTimes;
    // A car is new when the last frame did not have it (a freed car's place may be reused).
    std::set<const eng::Object*> last;
    float time = 0;
    t.run(20, [&] {
      time += eng::Clock::kFrameTime * RokavFloor::kTimeScale;
      std::set<const eng::Object*> now;
      for (eng::Object* car : t.cars()) {
        now.insert(car);
        if (!last.contains(car)) spawnTimes[Traffic::laneOf(*car)].push_back(time);
      }
      last = now;
    });
    std::set<int> lanes;
    for (const auto& [lane, times] : spawnTimes) {
      lanes.insert(lane);
      const float slack = 0.05f;
      EXPECT_GE(times[0], c.firstMin - slack) << c.spawnerType << " lane " << lane;
      EXPECT_LE(times[0], c.firstMax + slack) << c.spawnerType << " lane " << lane;
      for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], c.gapMin - slack) << c.spawnerType << " lane " << lane;
        EXPECT_LE(times[i] - times[i - 1], c.gapMax + slack) << c.spawnerType << " lane " << lane;
      }
    }
    EXPECT_EQ(lanes, c.lanes) << c.spawnerType;
  }
}

TEST(StreetTraffic, CarsDriveTwoHundredAlongTheirLaneAndGoTwoSecondsAfterArriving) {
  Traffic t(0);
  t.run(1.8f);  // every lane has spawned once
  std::map<int, eng::Object*> first;
  for (eng::Object* car : t.cars()) first.emplace(Traffic::laneOf(*car), car);
  ASSERT_EQ(first.size(), 6u);
  // Travel times by lane with the default bounds: odd lanes +z, even lanes -z.
  const std::map<int, std::pair<float, float>> travel{{1, {14, 14}}, {2, {14, 14}}, {3, {13, 13}},
                                                      {4, {13, 14}}, {5, {11, 11}}, {6, {11, 11}}};
  std::map<int, eng::Ref<eng::Object>> refs;
  for (auto [lane, car] : first) {
    refs[lane] = car->ref();
    const float yaw = std::fmod(car->euler().y + 360.0f, 360.0f);
    EXPECT_NEAR(yaw, lane % 2 ? 180 : 0, 0.5f) << lane;
  }
  std::map<int, float> lastZ;
  std::map<int, float> goneAt;
  float time = 1.8f;
  t.run(18, [&] {
    time += eng::Clock::kFrameTime * RokavFloor::kTimeScale;
    for (auto& [lane, ref] : refs) {
      if (eng::Object* car = ref.get())
        lastZ[lane] = car->position().z;
      else if (!goneAt.contains(lane))
        goneAt[lane] = time;
    }
  });
  for (auto [lane, bounds] : travel) {
    EXPECT_NEAR(lastZ[lane], lane % 2 ? 200 : -200, 0.01f) << lane;
    ASSERT_TRUE(goneAt.count(lane)) << lane;
    // Spawned within the first 1.8 s, gone T + 2 s after its spawn.
    EXPECT_GE(goneAt[lane], bounds.first + 2 + 1.0f) << lane;
    EXPECT_LE(goneAt[lane], bounds.second + 2 + 1.8f) << lane;
  }
  // A lane keeps five to eight cars under way: bounded.
  EXPECT_LE(t.cars().size(), 6u * 8u);
}

TEST(StreetTraffic, HornsAndTheEngineSoundOnlyWithEffectsOnAndGoOnWithoutLanes) {
  for (int effects : {0, 1}) {
    Traffic t(3);
    t.store.set(keys::effectToggleStatus, effects);
    t.audio.takePlayed();
    t.run(14);
    const std::vector<std::string> played = t.audio.takePlayed();
    const auto count = [&](const std::string& clip) {
      return std::count(played.begin(), played.end(), clip);
    };
    if (effects == 0) {
      // A cycle is 3 to 5.4 s: at least two of each in 14 s.
      EXPECT_GE(count("engine"), 2);
      EXPECT_GE(count("horn"), 2);
    } else {
      EXPECT_TRUE(played.empty());
    }
    EXPECT_TRUE(t.traffic->isRunning("playHornRandomNum"));
    EXPECT_TRUE(t.cars().empty());
  }
}

TEST(StreetTraffic, TheBusFlashersBlinkOnTheStreetMapOnly) {
  for (const std::string& name : {std::string(kStreet), std::string("floor")}) {
    Traffic t(3, name);
    int changes = 0;
    bool was = t.flashers->activeSelf();
    t.run(5.3f, [&] {
      if (t.flashers->activeSelf() != was) ++changes;
      was = t.flashers->activeSelf();
    });
    // Off for 0.5 s, on for 0.5 s (each wait a frame's rounding longer): ten changes by 5.3 s.
    EXPECT_EQ(changes, name == kStreet ? 10 : 0) << name;
  }
}

}  // namespace
}  // namespace game
