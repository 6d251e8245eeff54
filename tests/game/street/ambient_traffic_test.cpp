// The gift-pack road's eight lanes and the two scenery cars, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ragdoll/rokav_fixture.h"
#include "game/street/traffic_fixture.h"
#include "games/street/car_roam.h"
#include "games/street/car_roam_gift_pack.h"

namespace game {
namespace {

using testing::RokavFloor;

constexpr float kFrame = eng::Clock::kFrameTime * RokavFloor::kTimeScale;

/// The gift-pack traffic with `points` spawn points 10 apart along x and one car template.
struct GiftRoad : RokavFloor {
  explicit GiftRoad(int points) : traffic(&testing::addTraffic<carRoamGiftPack>(*this, points)) {}
  carRoamGiftPack* traffic = nullptr;
};

/// One car's life, as seen frame by frame.
struct Trip {
  glm::vec3 from{0}, last{0};
  float born = 0, arrived = -1, gone = -1;
  eng::Ref<eng::Object> ref;
};

/// The lane of a trip: its spawn point, and for the shared crosswise point its way along x.
int laneOf(const Trip& t) {
  const int point = int(std::lround(t.from.x / 10));
  if (point < 6) return point + 1;
  return t.last.x < t.from.x ? 7 : 8;
}

TEST(GiftPackTraffic, EightLanesEachDriveOneCarAtATimeToTheirEnds) {
  GiftRoad road(7);
  std::vector<Trip> trips;
  std::set<const eng::Object*> seen;
  float time = 0;
  road.run(40, [&] {
    time += kFrame;
    for (eng::Object* car : road.scene->findAll(LaneTraffic::kCarName))
      if (seen.insert(car).second) {
        // Seen a frame after its spawn, a frame along: it left from the nearest spawn point.
        const glm::vec3 point{10 * std::round(car->position().x / 10), 0, 0};
        trips.push_back({point, car->position(), time, -1, -1, car->ref()});
      }
    for (Trip& t : trips) {
      if (t.gone >= 0) continue;
      eng::Object* car = t.ref.get();
      if (!car) {
        t.gone = time;
        continue;
      }
      if (t.arrived < 0 && car->position() == t.last && car->position() != t.from) t.arrived = time - kFrame;
      t.last = car->position();
    }
  });
  // The engine starts each cycle on a quieter source than the street's.
  EXPECT_LE(road.traffic->s1->volume, 0.2f + 1e-4f);

  std::map<int, std::vector<const Trip*>> lanes;
  for (const Trip& t : trips)
    if (t.gone >= 0) lanes[laneOf(t)].push_back(&t);
  ASSERT_EQ(lanes.size(), 8u);
  for (const auto& [lane, list] : lanes) {
    // Lane 8's bounds are one lower: 5 to 7 s; the others 6 to 8 s.
    const float lo = lane == 8 ? 5 : 6, hi = lane == 8 ? 7 : 8;
    const glm::vec3 travel =
        lane <= 6 ? glm::vec3(0, 0, lane % 2 ? 275 : -275) : glm::vec3(lane == 7 ? -375 : 375, 0, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Trip& t = *list[i];
      EXPECT_LT(glm::length(t.last - (t.from + travel)), 0.01f) << lane;
      EXPECT_GE(t.gone - t.born, lo + 2 - 0.1f) << lane;
      EXPECT_LE(t.gone - t.born, hi + 2 + 0.1f) << lane;
      // The next car leaves as this one arrives (after a wait of at most 0.1 s): never three at once.
      if (i + 1 < list.size()) {
        EXPECT_GE(list[i + 1]->born - t.born, lo - 0.05f) << lane;
        EXPECT_LE(list[i + 1]->born - t.born, hi + 0.15f) << lane;
        if (i + 2 < list.size()) {
          EXPECT_GE(list[i + 2]->born, t.gone - 0.05f) << lane;
        }
      }
    }
  }
}

TEST(GiftPackTraffic, WithoutTheSeventhPointNeitherCrosswiseLaneRuns) {
  GiftRoad road(6);
  std::set<int> points;
  road.run(20, [&] {
    for (eng::Object* car : road.scene->findAll(LaneTraffic::kCarName))
      points.insert(int(std::lround(car->position().x / 10)));
  });
  EXPECT_EQ(points, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

/// The two scenery cars, each with its light and source, standing at a height of 2.
struct Scenery : RokavFloor {
  Scenery() {
    eng::Object& host = scene->create("AmbientCars");
    roam = &host.add<carRoam>();
    for (int n : {1, 2}) {
      eng::Object& car = scene->create("AmbientCar");
      car.setPosition({float(n) * 10, 2, 0});
      eng::Object& light = scene->create("Light", &car);
      light.setActive(false);
      car.add<eng::AudioSource>();
      (n == 1 ? roam->arac1 : roam->arac2) = car.ref();
      (n == 1 ? roam->carLight_1 : roam->carLight_2) = light.ref();
      (n == 1 ? roam->s1 : roam->s2) = car.getRef<eng::AudioSource>();
      cars[std::size_t(n - 1)] = &car;
      lights[std::size_t(n - 1)] = &light;
    }
    roam->engineSound1 = "engine1";
    roam->engineSound2 = "engine2";
    roam->hornSounds = {"horn"};
    audio.setRecipes({{"engine1", eng::Recipe{}}, {"engine2", eng::Recipe{}}, {"horn", eng::Recipe{}}});
  }
  carRoam* roam = nullptr;
  std::array<eng::Object*, 2> cars{};
  std::array<eng::Object*, 2> lights{};
};

TEST(AmbientCars, EachShuttlesItsOwnWayAtGroundLevelAndTurnsRoundAtTheEnd) {
  Scenery s;
  // Each car's turning points along z, and its heading a turn's length (1 s) after each.
  std::array<std::vector<float>, 2> ends, yaws;
  std::array<std::vector<float>, 2> endTimes;
  std::array<glm::vec3, 2> last{s.cars[0]->position(), s.cars[1]->position()};
  std::array<float, 2> lastMove{0, 0};
  float time = 0;
  s.run(45, [&] {
    time += kFrame;
    for (std::size_t i = 0; i < 2; ++i) {
      const glm::vec3 p = s.cars[i]->position();
      const float move = p.z - last[i].z;
      if (std::abs(move) > 1e-4f) {
        if (lastMove[i] != 0 && (move > 0) != (lastMove[i] > 0)) {
          EXPECT_NEAR(last[i].y, 0, 1e-4f) << i;  // a move ends at height 0, whatever the scene's
          ends[i].push_back(last[i].z);
          endTimes[i].push_back(time);
        }
        lastMove[i] = move;
        EXPECT_NEAR(p.x, float(i + 1) * 10, 1e-4f) << i;  // along z only
      }
      if (!endTimes[i].empty() && yaws[i].size() < endTimes[i].size() && time > endTimes[i].back() + 1.05f)
        yaws[i].push_back(std::fmod(s.cars[i]->euler().y + 360, 360.0f));
      last[i] = p;
    }
  });
  // Car 1 goes to -130 first and back to 0; car 2 to +130 and back. After a move toward -z a car
  // faces +z (yaw 0), after one toward +z it faces -z.
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_GE(ends[i].size(), 3u) << i;
    for (std::size_t k = 0; k < ends[i].size(); ++k) {
      const bool atFar = k % 2 == 0;
      EXPECT_NEAR(ends[i][k], atFar ? (i == 0 ? -130.0f : 130.0f) : 0, 0.01f) << i << " end " << k;
      const bool cameDown = (i == 0) == atFar;
      if (k < yaws[i].size()) {
        EXPECT_NEAR(yaws[i][k], cameDown ? 0 : 180, 0.5f) << i << " end " << k;
      }
    }
  }
}

TEST(AmbientCars, AMoveStartsTheEngineAndAHonkLightsTheCarWhileItSounds) {
  {
    // Before any first move can end (at least 5 s), each car has started its engine once.
    Scenery s;
    s.audio.takePlayed();
    s.run(4.5f);
    const std::vector<std::string> played = s.audio.takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "engine1"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "engine2"), 1);
  }
  for (int effects : {0, 1}) {
    // A honk by itself, on a car that does not drive.
    Scenery s;
    s.roam->arac1 = nullptr;
    s.roam->arac2 = nullptr;
    s.store.set(keys::effectToggleStatus, effects);
    s.audio.takePlayed();
    s.roam->playHornRandom();
    float time = 0, on = -1, off = -1;
    s.run(4, [&] {
      time += kFrame;
      const bool lit = s.lights[0]->activeSelf();
      if (lit && on < 0) on = time;
      if (!lit && on >= 0 && off < 0) off = time;
    });
    const std::vector<std::string> played = s.audio.takePlayed();
    EXPECT_FALSE(s.lights[1]->activeSelf());
    if (effects == 0) {
      EXPECT_EQ(played, (std::vector<std::string>{"engine1", "horn"}));
      EXPECT_GE(on, 1.5f - 0.05f);
      EXPECT_LE(on, 2.5f + 0.05f);
      EXPECT_GE(off - on, 0.1f - 0.05f);
      EXPECT_LE(off - on, 0.4f + 0.05f);
    } else {
      EXPECT_TRUE(played.empty());
      EXPECT_LT(on, 0);
    }
  }
}

}  // namespace
}  // namespace game
