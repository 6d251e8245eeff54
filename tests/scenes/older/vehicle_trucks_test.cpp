// The rules of the older monster trucks and the derby, tried in their own scenes: who drives when,
// the gates in order, the chainsaw's wreck and the respawn, the engine, and the derby's parked
// cars and the bots' choice of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "games/vehicles/monster_truck_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"
#include "scenes/older/vehicle_gates.h"

namespace scenes {
namespace {

using game::MonsterTruckController;
using test::MapPlay;

MonsterTruckController& truck(MapPlay& play, int i) {
  return dynamic_cast<MonsterTruckController&>(*play.match().older.slots[std::size_t(i)]);
}

void stick(MapPlay& play, const char* colour, float x, float y) {
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", colour}, {"x", x}, {"y", y}});
}

std::vector<std::string> heard(MapPlay& play, double seconds = 0) {
  if (seconds > 0) play.run(seconds);
  return test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
}

bool has(const std::vector<std::string>& clips, std::string_view clip) {
  return std::ranges::any_of(clips, [&](const std::string& c) { return c.starts_with(clip); });
}

eng::Collision hitBy(eng::Object* other) { return eng::Collision{.object = other}; }

// Alone against bots nobody drives before GO; people drive through the countdown.
TEST(OlderTrucks, BotMatchesWaitForGoAndPeopleDriveAtOnce) {
  for (const int people : {1, 2}) {
    MapPlay play("MonsterTrucks", people, 1);
    const glm::vec3 from = truck(play, 0).object().position();
    stick(play, "Blue", 1, 0);
    play.run(1);
    ASSERT_FALSE(play.match().flags.GAMESTARTED_);
    const float moved = glm::distance(truck(play, 0).object().position(), from);
    if (people == 1)
      EXPECT_LT(moved, 0.05f);
    else
      EXPECT_GT(moved, 1);
  }
}

// A stick held in the middle pushes nowhere and keeps the truck's heading; a push turns it.
TEST(OlderTrucks, AStickAtRestKeepsTheHeading) {
  MapPlay play("MonsterTrucks", 2, 1);
  play.run(4);
  MonsterTruckController& blue = truck(play, 0);
  const glm::vec3 heading = blue.object().forward();
  stick(play, "Blue", 0, 0);
  play.run(0.5);
  const glm::vec3 still = blue.object().forward();
  ASSERT_TRUE(std::isfinite(still.x) && std::isfinite(still.z));
  EXPECT_GT(glm::dot(still, heading), 0.999f);
  stick(play, "Blue", 0, 1);
  play.run(0.5);
  EXPECT_GT(blue.object().forward().z, 0.99f);
}

// The gates count only in order; the first always counts and turns a bot back to the second;
// the finish plays the point and scores nothing; a death starts the lap again.
TEST(OlderTrucks, TheGatesCountInOrderAndTheFinishScoresNothing) {
  MapPlay play("MonsterTrucks", 2, 1);
  play.run(4);
  MonsterTruckController& blue = truck(play, 0);
  auto target = [&](std::size_t k) { return blue.checkpointObjList[k].get(); };
  ASSERT_EQ(blue.checkpointObjList.size(), 9u);
  ASSERT_EQ(blue.checkPoints.size(), 8u);
  test::expectGatesCountInOrder(play, blue);

  heard(play);
  test::enterGate(play, blue, "FinishLine");
  EXPECT_TRUE(has(heard(play, 0.1), "scoreSumoSound"));
  EXPECT_EQ(play.match().scores.player, (std::array<int, 4>{}));
  EXPECT_TRUE(play.match().outcome.winner.empty());

  blue.DestroyTank();
  EXPECT_TRUE(std::ranges::none_of(blue.checkPoints, [](bool b) { return b; }));
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(0));
}

// A chainsaw wrecks a truck once: a copy of its model flies apart, the truck's own model, shadow
// and driver go out of sight, and 3 s later it is back at its start with all three and its stick.
TEST(OlderTrucks, AChainsawWrecksATruckOnceAndItComesBackAtItsStart) {
  MapPlay play("MonsterTrucks", 2, 1);
  play.run(4);
  MonsterTruckController& red = truck(play, 1);
  eng::Object& o = red.object();
  const eng::Collision saw = hitBy(play.scene().find("Chainsaw"));
  red.onCollisionEnter(saw);
  red.onCollisionEnter(saw);
  play.run(0.05);
  EXPECT_EQ(play.scene().findAll("SR_Veh_MonsterTruck(Clone)").size(), 1u);
  EXPECT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.isStealDead);
  EXPECT_GT(o.findChild("SR_Veh_MonsterTruck")->localPosition().y, 4000);
  EXPECT_GT(o.findChild("shadow_")->localPosition().y, 4000);
  EXPECT_FALSE(o.findChild("SumoGuy")->activeInHierarchy());
  EXPECT_FLOAT_EQ(red.tankControlButton->get<eng::Widget>()->alpha, 0.35f);

  play.run(2.3);  // 3 s of game time
  EXPECT_TRUE(red.sumoActive);
  EXPECT_FALSE(red.isStealDead);
  EXPECT_LT(glm::distance(o.position(), red.SumoStartPosition), 0.5f);
  EXPECT_EQ(o.findChild("SR_Veh_MonsterTruck")->localPosition(), glm::vec3(0));
  EXPECT_EQ(o.findChild("shadow_")->localPosition(), glm::vec3(0, 0.55f, 0));
  EXPECT_TRUE(o.findChild("SumoGuy")->activeInHierarchy());
  EXPECT_FLOAT_EQ(red.tankControlButton->get<eng::Widget>()->alpha, 1);
  play.run(1);
  EXPECT_TRUE(play.scene().findAll("SR_Veh_MonsterTruck(Clone)").empty());
}

// A truck that leaves the arena's volume is out for good: no respawn, and its bot decides no more.
TEST(OlderTrucks, OutOfTheArenaATruckStaysOut) {
  MapPlay play("MonsterTrucks", 1, 1);
  play.run(4.5);
  MonsterTruckController& red = truck(play, 1);
  const glm::vec2 chosen = red.lastDirectionsFor_AI_Player[1];
  ASSERT_GT(glm::length(chosen), 0.9f);
  red.onTriggerExit(*play.scene().find("ColSphere")->get<eng::Collider>());
  EXPECT_FALSE(red.sumoActive);
  play.run(4);
  EXPECT_FALSE(red.sumoActive);
  EXPECT_EQ(red.lastDirectionsFor_AI_Player[1], chosen);
}

// The engine rises while the stick is held and falls when it is let go; muted effects mute it.
TEST(OlderTrucks, TheEngineFollowsTheStickAndIsSilentWhileMuted) {
  for (const int muted : {0, 1}) {
    MapPlay play("MonsterTrucks", 2, 1);
    play.store().set(game::keys::effectToggleStatus, muted);
    play.run(4);
    MonsterTruckController& blue = truck(play, 0);
    const eng::AudioSource& engine = *blue.st;
    stick(play, "Blue", 1, 0);
    play.run(0.5);
    const float level = blue.engineLevel;
    EXPECT_GT(level, 0.2f) << muted;
    EXPECT_NEAR(engine.pitch, 0.5f + level, 1e-3f) << muted;
    EXPECT_NEAR(engine.volume, muted ? 0 : 0.1f + level / 10, 1e-3f) << muted;
    test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});
    play.run(0.3);
    EXPECT_LT(blue.engineLevel, level) << muted;
  }
}

/// The first parked car of the derby, and its rules.
game::derbyCrashedCars& parked(MapPlay& play, int k = 0) {
  return *play.scene().findAll("crashedCars")[std::size_t(k)]->get<game::derbyCrashedCars>();
}

// A fence throws a parked car back at most once a second, and a truck shoves it at most every
// half second; a car of no colour makes no sound.
TEST(OlderTrucks, FencesAndTrucksPushAParkedCarAtMostSoOften) {
  MapPlay play("Derby", 2, 1);
  play.run(4);
  game::derbyCrashedCars& car = parked(play);
  eng::RigidBody& body = *car.object().get<eng::RigidBody>();
  eng::Scene& scene = play.scene();
  body.setVelocity(glm::vec3(0));
  heard(play);
  for (const char* fence : {"collider_Left", "collider_Up"}) car.onCollisionEnter(hitBy(scene.find(fence)));
  play.run(0.02);
  EXPECT_GT(body.velocity().x, 3);
  EXPECT_LT(std::abs(body.velocity().z), 0.5f);
  EXPECT_TRUE(has(heard(play), "carCrash_"));

  // Two trucks facing opposite ways hit it in one step: only the first shoves.
  play.run(1);
  body.setVelocity(glm::vec3(0));
  MonsterTruckController& blue = truck(play, 0);
  MonsterTruckController& red = truck(play, 1);
  blue.m_Rigidbody->setRotation(glm::quat(1, 0, 0, 0));
  red.m_Rigidbody->setRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  blue.object().setRotation(glm::quat(1, 0, 0, 0));
  red.object().setRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  car.onCollisionEnter(hitBy(&blue.object()));
  car.onCollisionEnter(hitBy(&red.object()));
  play.run(0.02);
  EXPECT_GT(body.velocity().z, 0.5f);

  game::derbyCrashedCars& stray = parked(play, 1);
  stray.thisColorCar = "Purple";
  heard(play, 1.5);
  stray.onCollisionEnter(hitBy(scene.find("collider_Right")));
  EXPECT_FALSE(has(heard(play, 0.1), "carCrash_"));
}

// A chainsaw cuts up a car of a colour once, with its blast (silent while muted) and its owner's
// report, which scores nothing; a car of no colour survives it.
TEST(OlderTrucks, AChainsawCutsUpOnlyACarOfAColour) {
  for (const int muted : {0, 1}) {
    MapPlay play("Derby", 2, 1);
    play.store().set(game::keys::effectToggleStatus, muted);
    play.run(4);
    eng::Object* saw = play.scene().find("Chainsaw");
    game::derbyCrashedCars& car = parked(play, 0);
    game::derbyCrashedCars& stray = parked(play, 1);
    stray.thisColorCar.clear();
    heard(play);
    car.onCollisionEnter(hitBy(saw));
    stray.onCollisionEnter(hitBy(saw));
    const std::vector<std::string> sounds = heard(play, 0.1);
    EXPECT_EQ(has(sounds, "derbyCarBlow"), muted == 0) << muted;
    EXPECT_EQ(play.scene().findAll("crashedCars").size(), 7u) << muted;
    EXPECT_TRUE(stray.object().activeInHierarchy());
    EXPECT_FALSE(play.scene().findAll("CarBlowFX(Clone)").empty()) << muted;
    EXPECT_EQ(play.match().scores.player, (std::array<int, 4>{}));
  }
}

// Alone in the derby, a bot whose car is gone takes the last car of its set that is left; with
// none left it drives on the way it last chose.
TEST(OlderTrucks, ADerbyBotTakesTheLastCarLeftOfItsSet) {
  MapPlay play("Derby", 1, 1);
  play.run(4.5);
  MonsterTruckController& red = truck(play, 1);
  ASSERT_EQ(red.thisCarSet.size(), 6u);
  EXPECT_EQ(red.nextCheckpointObj.get(), red.thisCarSet.front().get());
  play.scene().destroy(*red.thisCarSet.front());
  play.run(0.1);
  EXPECT_EQ(red.nextCheckpointObj.get(), red.thisCarSet.back().get());

  for (const eng::Ref<eng::Object>& car : red.thisCarSet)
    if (eng::Object* o = car.get()) play.scene().destroy(*o);
  play.run(0.1);
  const glm::vec2 last = red.lastDirectionsFor_AI_Player[1];
  play.run(1);
  EXPECT_FALSE(red.nextCheckpointObj);
  EXPECT_EQ(red.lastDirectionsFor_AI_Player[1], last);
  EXPECT_GT(glm::length(last), 0.9f);
}

}  // namespace
}  // namespace scenes
