// The exit bus: the first live player to touch it after GO wins and rides away on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/street/street_exit_bus.h"
#include "match/game_controller.h"
#include "ragdoll/player_out_of_bounds.h"

namespace game {
namespace {

using testing::RokavFloor;

/// Blue and Red a few steps from a bus on a floor, with a match.
struct BusStop : RokavFloor {
  BusStop() : RokavFloor(18, "_234Players_Map_9_Street") {
    store.set(keys::gameType, std::string("_234Players_Map_9_Street"));
    store.set(keys::playerCount, 2);
    eng::Object& host = scene->create(std::string(GameController::kObjectName));
    match = &host.add<GameController>();
    for (Slot slot : {Slot::Blue, Slot::Red}) {
      RokavController& p = add(slot, {0, 0, slot == Slot::Blue ? 2.0f : -2.0f});
      match->players[index(slot)] = p.object().getRef<RokavController>();
    }
    // The volume that freezes and moves whole players, made after them since it finds them by name.
    eng::Object& bounds = scene->create(std::string(PlayerOutOfBounds::kObjectName));
    bounds.setPosition({0, -8, 0});
    bounds.add<eng::BoxCollider>(glm::vec3(400, 10, 400)).setTrigger(true);
    bounds.add<PlayerOutOfBounds>();
    for (Slot slot : {Slot::Blue, Slot::Red})
      player(slot).death._outOffBounds = bounds.getRef<PlayerOutOfBounds>();
    eng::Object& stop = scene->create("ExitBus");
    stop.setPosition({5, 0, 0});
    auto& body = stop.add<eng::RigidBody>();
    body.setKinematic(true);
    stop.add<eng::BoxCollider>(glm::vec3(2, 4, 12)).setCentre({0, 2, 0});
    bus = &stop.add<streetExitBus>();
    bus->GC = host.getRef<GameController>();
    bus->driveOff.path = {{5, 0, -40}};
    bus->driveOff.duration = 4;
  }
  RokavController& player(Slot slot) { return *match->players[index(slot)]; }
  /// The colour walks toward the bus (+x is the stick's left) for a while.
  void walkToBus(Slot slot, float seconds) {
    stick(slot, -1, 0);
    run(seconds);
    stick(slot, 0, 0);
  }
  GameController* match = nullptr;
  streetExitBus* bus = nullptr;
};

TEST(ExitBus, ContactsBeforeGoOrByTheDeadAreIgnored) {
  struct Case {
    const char* what;
    bool started;
    bool alive;
  };
  const Case cases[] = {{"before GO", false, true}, {"dead", true, false}};
  for (const Case& c : cases) {
    BusStop s;
    s.match->flags.GAMESTARTED_ = c.started;
    s.player(Slot::Blue).isPlayerAlive = c.alive;
    s.walkToBus(Slot::Blue, 2);
    EXPECT_TRUE(s.match->outcome.winner.empty()) << c.what;
    EXPECT_FALSE(s.bus->driveOff.enabled) << c.what;
    EXPECT_NEAR(s.bus->object().position().x, 5, 1e-4f) << c.what;
  }
}

TEST(ExitBus, TheFirstLivePlayerWinsAndRidesAway) {
  BusStop s;
  s.match->flags.GAMESTARTED_ = true;
  s.walkToBus(Slot::Blue, 2);
  EXPECT_EQ(s.match->outcome.winner, "Blue");
  EXPECT_TRUE(s.match->flags.gameController_GameOver);
  EXPECT_TRUE(s.bus->driveOff.enabled);

  // Blue is no longer drawn, frozen, and its skeleton is aboard.
  eng::Object& blue = s.player(Slot::Blue).object();
  for (eng::MeshRenderer* r : blue.getAllInChildren<eng::MeshRenderer>(true)) EXPECT_FALSE(r->enabled());
  eng::Object& root = s.player(Slot::Blue).part(Root);
  EXPECT_EQ(root.parent(), &s.bus->object());
  EXPECT_TRUE(root.get<eng::RigidBody>()->isKinematic());

  // Red's touch comes after the end and changes nothing; the bus drives off with Blue.
  const glm::vec3 rootBefore = root.position();
  s.walkToBus(Slot::Red, 2);
  s.run(3);
  EXPECT_EQ(s.match->outcome.winner, "Blue");
  EXPECT_EQ(s.match->outcome.endCalls, 1);
  EXPECT_LT(s.bus->object().position().z, -20);
  EXPECT_LT(root.position().z, rootBefore.z - 20);
}

}  // namespace
}  // namespace game
