// The push race's cars: each stays in its lane with its pusher, and the first over the line wins.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/physics/rigid_body.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/vehicles/push_race_car.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

/// Blue's and Red's cars in two lanes along x, a finish trigger down the track, and a match.
struct Race : RokavFloor {
  static constexpr std::array<float, 2> kLaneZ{3, -3};
  Race() : RokavFloor(14, "_234Players_Map_5_PushCars") {
    store.set(keys::gameType, std::string("_234Players_Map_5_PushCars"));
    eng::Object& host = scene->create(std::string(GameController::kObjectName));
    match = &host.add<GameController>();
    eng::Object& finish = scene->create(std::string(PushCarsController2::kFinish));
    finish.setPosition({-12, 1, 0});
    finish.add<eng::BoxCollider>(glm::vec3(1, 2, 12)).setTrigger(true);
    for (Slot slot : {Slot::Blue, Slot::Red}) {
      const float z = kLaneZ[index(slot)];
      RokavController& p = add(slot, {3, 0, z + 0.5f});  // its pelvis a little off the car's line
      match->players[index(slot)] = p.object().getRef<RokavController>();
      // Set up inactive: the component takes its start positions when it is created.
      eng::Object& car = scene->create("Car_" + p.thisPlayerColor);
      car.setActive(false);
      car.setPosition({0, 0.6f, z});
      car.add<eng::BoxCollider>(glm::vec3(3, 1.2f, 2));
      auto& body = car.add<eng::RigidBody>();
      body.setFreeze(eng::kFreezeRotation);
      auto& c = car.add<PushCarsController2>();
      c.GM = host.getRef<GameController>();
      c.thisPlayerColor = p.thisPlayerColor;
      c.thisPlayer = p.object().ref();
      cars[index(slot)] = &c;
      car.setActive(true);
    }
  }
  eng::RigidBody& body(Slot slot) { return *cars[index(slot)]->object().get<eng::RigidBody>(); }
  GameController* match = nullptr;
  std::array<PushCarsController2*, 2> cars{};
};

TEST(PushRaceCar, CarAndPusherStayOnTheirOwnStartingZ) {
  Race r;
  r.run(0.1f);
  r.body(Slot::Blue).setVelocity({-2, 0, 6});  // shoved sideways as it rolls
  eng::Object& root = r.match->players[0]->part(Root);
  root.get<eng::RigidBody>()->setVelocity({0, 0, -8});
  r.run(0.5f);
  const glm::vec3 car = r.cars[0]->object().position();
  EXPECT_FLOAT_EQ(car.z, Race::kLaneZ[0]);
  EXPECT_LT(car.x, -0.2f);  // x as the physics left it
  EXPECT_FLOAT_EQ(root.position().z, r.cars[0]->startPosRoot.z);
  EXPECT_NEAR(r.cars[0]->startPosRoot.z, Race::kLaneZ[0] + 0.5f, 0.05f);
}

TEST(PushRaceCar, TheFirstCarOverTheLineWinsEvenBeforeGo) {
  // No GO and no timer: the finish has no banner to make and still ends the match.
  Race r;
  r.match->flags.isTutorialOpen = true;
  r.run(1.5f, [&] { r.body(Slot::Red).setVelocity({-12, 0, 0}); });
  EXPECT_EQ(r.match->outcome.winner, "Red");
  EXPECT_TRUE(r.match->flags.gameController_GameOver);
  EXPECT_EQ(r.scene->find("gameTimer(Clone)"), nullptr);

  r.run(1.5f, [&] { r.body(Slot::Blue).setVelocity({-12, 0, 0}); });
  EXPECT_EQ(r.match->outcome.winner, "Red");
  EXPECT_EQ(r.match->outcome.endCalls, 1);
}

}  // namespace
}  // namespace game
