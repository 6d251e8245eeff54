#pragma once
// What the older vehicles' rule tests share: a race's gates taken in order by a vehicle of the
// template frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/vehicles/template_vehicle.h"
#include "scenes/maps/map_play.h"

namespace scenes::test {

/// The vehicle's gate `name` entered, as its trigger would report it.
inline void enterGate(MapPlay& play, game::TemplateVehicle& vehicle, const std::string& name) {
  vehicle.onTriggerEnter(*play.scene().find(name)->get<eng::Collider>());
}

/// A gate out of order sets nothing; the first three in order set theirs and aim at the fourth;
/// the first again keeps the others and turns a bot back to the second.
inline void expectGatesCountInOrder(MapPlay& play, game::TemplateVehicle& vehicle) {
  auto target = [&](std::size_t k) { return vehicle.checkpointObjList[k].get(); };
  EXPECT_EQ(vehicle.nextCheckpointObj.get(), target(0));
  enterGate(play, vehicle, "CheckPoint_3");
  EXPECT_TRUE(std::ranges::none_of(vehicle.checkPoints, [](bool b) { return b; }));
  for (const char* gate : {"CheckPoint_1", "CheckPoint_2", "CheckPoint_3"}) enterGate(play, vehicle, gate);
  EXPECT_EQ(vehicle.nextCheckpointObj.get(), target(3));
  enterGate(play, vehicle, "CheckPoint_1");
  EXPECT_TRUE(vehicle.checkPoints[2]);
  EXPECT_EQ(vehicle.nextCheckpointObj.get(), target(1));
}

}  // namespace scenes::test
