#pragma once
// A traffic spawner on a test floor: spawn points 10 apart along x, one inactive car template, and
// an engine and a horn that sound of nothing.
#include "engine/audio/audio.h"
#include "game/ragdoll/rokav_fixture.h"

namespace game::testing {

inline constexpr float kLaneSpacing = 10;

template <class Spawner>
Spawner& addTraffic(RokavFloor& floor, int points) {
  eng::Scene& scene = *floor.scene;
  eng::Object& car = scene.create("CarTemplate");
  car.setActive(false);
  eng::Object& host = scene.create("Traffic");
  auto& t = host.add<Spawner>();
  for (int k = 0; k < points; ++k) {
    eng::Object& point = scene.create("Spawn");
    point.setPosition({kLaneSpacing * float(k), 0, 0});
    t.carSpawnPoints.push_back(point.ref());
  }
  t.cars_Lane = {car.ref()};
  t.engineSound1 = "engine";
  t.hornSounds = {"horn"};
  floor.audio.setRecipes({{"engine", eng::Recipe{}}, {"horn", eng::Recipe{}}});
  host.add<eng::AudioSource>();
  t.s1 = host.getRef<eng::AudioSource>();
  return t;
}

}  // namespace game::testing
