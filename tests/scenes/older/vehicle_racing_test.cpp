// The rules of the older car games, tried in their own scenes: the circuit's gates in order, the
// car park's sign and its lock, the shoves, the bots' forces by game, and the town's passengers,
// drop points and its one bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "games/carry/rescue_guy_controller.h"
#include "games/vehicles/racing_controller2.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"
#include "scenes/older/vehicle_gates.h"

namespace scenes {
namespace {

using game::RacingController2;
using test::MapPlay;

RacingController2& car(MapPlay& play, int i) {
  return dynamic_cast<RacingController2&>(*play.match().older.slots[std::size_t(i)]);
}

std::vector<std::string> heard(MapPlay& play, double seconds = 0) {
  if (seconds > 0) play.run(seconds);
  return test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
}

bool has(const std::vector<std::string>& clips, std::string_view clip) {
  return std::ranges::any_of(clips, [&](const std::string& c) { return c.starts_with(clip); });
}

/// The car put at rest at `at`, turned to face `yaw` degrees.
void putAt(RacingController2& c, glm::vec3 at, float yaw = 0) {
  eng::RigidBody& body = *c.m_Rigidbody;
  const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  body.setPosition(at);
  body.setRotation(turn);
  body.setVelocity(glm::vec3(0));
  c.object().setPosition(at);
  c.object().setRotation(turn);
}

int shownBlinkMeshes(RacingController2& c) {
  int shown = 0;
  for (eng::MeshRenderer* mesh : c.object().findChild("Car_")->getAllInChildren<eng::MeshRenderer>(true))
    shown += mesh->enabled() ? 1 : 0;
  return shown;
}

// The gates count only in order; the first always counts and turns a bot back to the second;
// the finish wants all six, plays the point, blinks the kart, clears every flag and scores
// nothing.
TEST(OlderCars, TheGatesCountInOrderAndTheFinishWantsAllSix) {
  MapPlay play("Racing", 2, 1);
  play.run(4);
  RacingController2& blue = car(play, 0);
  auto enter = [&](const char* gate) { test::enterGate(play, blue, gate); };
  auto target = [&](std::size_t k) { return blue.checkpointObjList[k].get(); };
  ASSERT_EQ(blue.checkpointObjList.size(), 7u);
  EXPECT_EQ(target(6)->name(), "FinishLine");
  test::expectGatesCountInOrder(play, blue);

  // Five of six: the finish does nothing.
  for (const char* gate : {"CheckPoint_4", "CheckPoint_5"}) enter(gate);
  heard(play);
  enter("FinishLine");
  EXPECT_FALSE(has(heard(play, 0.05), "scoreSumoSound"));
  EXPECT_TRUE(blue.checkPoints[4]);

  // A flag beyond the lap's six is cleared with them.
  blue.checkPoints.push_back(true);
  enter("CheckPoint_6");
  const int meshes = shownBlinkMeshes(blue);
  enter("FinishLine");
  EXPECT_LT(shownBlinkMeshes(blue), meshes) << "the blink hides the kart";
  EXPECT_TRUE(has(heard(play, 0.05), "scoreSumoSound"));
  EXPECT_TRUE(std::ranges::none_of(blue.checkPoints, [](bool b) { return b; }));
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(0));
  play.run(1);
  EXPECT_EQ(shownBlinkMeshes(blue), meshes) << "and ends shown";
  EXPECT_EQ(play.match().scores.player, (std::array<int, 4>{}));
  EXPECT_TRUE(play.match().outcome.winner.empty());
}

// On the circuit a kart that hits another only crashes; in the car park and the town it shoves
// the other along its own nose, at most once a second, the crash sounding every time.
TEST(OlderCars, KartsShoveOnlyOffTheCircuitAndAtMostOnceASecond) {
  for (const char* scene : {"Racing", "Parking", "Taxi"}) {
    MapPlay play(scene, 2, 1);
    play.run(4);
    RacingController2 &blue = car(play, 0), &red = car(play, 1);
    putAt(blue, {0, 0.1f, -3}, 90);
    putAt(red, {0, 0.1f, 3}, 0);
    const bool shoves = std::string(scene) != "Racing";
    heard(play);
    blue.onCollisionEnter(eng::Collision{.object = &red.object()});
    play.run(0.02);
    EXPECT_EQ(red.m_Rigidbody->velocity().x > 1, shoves) << scene;
    EXPECT_TRUE(has(heard(play), "carCrash_")) << scene;

    red.m_Rigidbody->setVelocity(glm::vec3(0));
    play.run(0.2);
    blue.onCollisionEnter(eng::Collision{.object = &red.object()});
    play.run(0.02);
    EXPECT_LT(red.m_Rigidbody->velocity().x, 0.5f) << scene << ": locked";
    EXPECT_TRUE(has(heard(play), "carCrash_")) << scene;
  }
}

// Alone against bots, each game's bot pushes with its own force for the stored strength; in the
// town only Red's bot decides, and the others never choose a way.
TEST(OlderCars, EachGamesBotsPushWithItsForcesAndOnlyRedDrivesATaxi) {
  struct Case {
    const char* scene;
    std::array<float, 3> forces;
  };
  for (const Case& c :
       {Case{"Racing", {42, 44, 46}}, Case{"Parking", {25, 27.5f, 29}}, Case{"Taxi", {18, 19, 20}}})
    for (int strength = 0; strength < 3; ++strength) {
      MapPlay play(c.scene, 1, 2, strength);
      play.run(6);
      EXPECT_FLOAT_EQ(car(play, 1).soccerPlayerForceFactor, c.forces[std::size_t(strength)]) << c.scene;
      const bool taxi = std::string(c.scene) == "Taxi";
      for (int i : {2, 3})
        EXPECT_EQ(glm::length(car(play, i).lastDirectionsFor_AI_Player[std::size_t(i)]) == 0, taxi)
            << c.scene << " " << i << " " << strength;
      if (taxi) {
        EXPECT_FLOAT_EQ(car(play, 0).soccerPlayerForceFactor, 19);
      }
    }
}

// A kart that stands in all four of the sign's triggers parks: the sign goes white and takes no
// park for 1.5 s, then turns green and moves to one of its places; three of the four are no park.
TEST(OlderCars, AKartInsideTheWholeSignParksAndTheSignLocksThenMoves) {
  MapPlay play("Parking", 2, 1);
  play.run(4);
  RacingController2 &blue = car(play, 0), &red = car(play, 1);
  ASSERT_GE(blue.possibleParkDestinations.size(), 13u);
  ASSERT_EQ(blue.parkedTrigger.size(), 4u);
  eng::Object& sign = *blue.parkHereObj;
  // At GO the sign took the third or the thirteenth place.
  const glm::vec3 first = sign.position();
  EXPECT_TRUE(first == blue.possibleParkDestinations[2]->position() ||
              first == blue.possibleParkDestinations[12]->position());
  EXPECT_EQ(red.nextCheckpointObj.get(), &sign);

  // Red straddles the bay's edge: it covers two triggers of four.
  putAt(red, first + glm::vec3(1.6f, 0.1f, 0));
  play.run(0.1);
  EXPECT_TRUE(blue.canParkTriggerGaveScore);

  putAt(blue, first + glm::vec3(0, 0.1f, 0));
  play.run(0.1);
  EXPECT_FALSE(blue.canParkTriggerGaveScore);
  EXPECT_TRUE(blue.ParkHereChildWhite->activeSelf());
  EXPECT_FALSE(blue.ParkHereChildGreen->activeSelf());
  EXPECT_EQ(sign.position(), first) << "the sign stays while it is locked";

  play.run(1.2);  // past 1.5 s of game time
  EXPECT_TRUE(blue.ParkHereChildGreen->activeSelf());
  EXPECT_FALSE(blue.ParkHereChildWhite->activeSelf());
  const glm::vec3 now = sign.position();
  EXPECT_TRUE(std::ranges::any_of(blue.possibleParkDestinations,
                                  [&](const eng::Ref<eng::Object>& p) { return p->position() == now; }));
}

// The town: a free kart takes a passenger that another has not taken in the same step, its
// colour's drop point lights up and an arrow flies to it for a second; a carrying kart leaves the
// next passenger waiting; any lit drop point takes the fare, leaving that one lit and putting out
// the kart's own; a dead kart keeps its passenger.
TEST(OlderCars, ATaxiTakesOnePassengerAndAnyLitDropPointTakesTheFare) {
  MapPlay play("Taxi", 2, 1);
  play.run(4);
  RacingController2 &blue = car(play, 0), &red = car(play, 1);
  ASSERT_EQ(blue.RescueGuys_.size(), 12u);
  EXPECT_EQ(blue.totalRescueGuyCount, 12);
  for (const auto& places : blue.DropPoints) {
    ASSERT_EQ(places.size(), 8u);
    EXPECT_TRUE(std::ranges::none_of(places, [](const eng::Ref<eng::Object>& p) { return p->activeSelf(); }));
  }
  eng::Object& guy = *blue.RescueGuys_[0];
  eng::Collider& pickUp = *guy.get<eng::Collider>();

  // Two karts into one passenger in one step: the first takes it.
  heard(play);
  blue.onTriggerEnter(pickUp);
  red.onTriggerEnter(pickUp);
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_FALSE(red.isStealGotMoney);
  EXPECT_EQ(blue.totalRescueGuyCount, 11);
  EXPECT_FALSE(guy.get<game::rescueGuyController>()->canPickable);
  EXPECT_TRUE(blue.loadedObj->activeSelf());
  EXPECT_FALSE(blue.emptyObj->activeSelf());
  eng::Object* lit = blue.lastDropPoint[0].get();
  ASSERT_TRUE(lit && lit->activeSelf());
  EXPECT_TRUE(std::ranges::any_of(blue.DropPoints[0],
                                  [&](const eng::Ref<eng::Object>& p) { return p.get() == lit; }));
  EXPECT_TRUE(has(heard(play, 0.05), "customerPickSound"));
  play.run(0.57);  // most of the second's flight
  eng::Object* arrow = play.scene().find("dropOffIndicator");
  ASSERT_TRUE(arrow);
  EXPECT_NEAR(arrow->position().y, 5, 0.05f);
  EXPECT_NEAR(arrow->position().x, lit->position().x, 0.2f);
  EXPECT_NEAR(arrow->position().z, lit->position().z, 0.2f);
  play.run(0.3);
  EXPECT_FALSE(play.scene().find("dropOffIndicator")) << "the arrow goes a second after the pick-up";

  // Carrying, Blue leaves the next passenger waiting.
  eng::Object& next = *blue.RescueGuys_[1];
  blue.onTriggerEnter(*next.get<eng::Collider>());
  EXPECT_TRUE(next.get<game::rescueGuyController>()->canPickable);
  EXPECT_EQ(blue.totalRescueGuyCount, 11);

  // Red takes that one and its own drop point lights up; Blue delivers at it.
  red.onTriggerEnter(*next.get<eng::Collider>());
  eng::Object* redLit = blue.lastDropPoint[1].get();
  ASSERT_TRUE(redLit && redLit->activeSelf());
  blue.onTriggerEnter(*redLit->findChild("boatTrigger_Red")->get<eng::Collider>());
  EXPECT_FALSE(blue.isStealGotMoney);
  EXPECT_FALSE(blue.loadedObj->activeSelf());
  EXPECT_TRUE(blue.emptyObj->activeSelf());
  EXPECT_FALSE(lit->activeSelf());
  EXPECT_TRUE(redLit->activeSelf());
  EXPECT_EQ(play.match().scores.player, (std::array<int, 4>{}));

  // Red dies on the way: at its own drop point it keeps its fare.
  red.DestroyTank();
  red.onTriggerEnter(*redLit->findChild("boatTrigger_Red")->get<eng::Collider>());
  EXPECT_TRUE(red.isStealGotMoney);
}

// With effects muted the pick-up is silent.
TEST(OlderCars, AMutedPickUpIsSilent) {
  MapPlay play("Taxi", 2, 1);
  play.store().set(game::keys::effectToggleStatus, 1);
  play.run(4);
  RacingController2& blue = car(play, 0);
  heard(play);
  blue.onTriggerEnter(*blue.RescueGuys_[0]->get<eng::Collider>());
  ASSERT_TRUE(blue.isStealGotMoney);
  EXPECT_FALSE(has(heard(play, 0.05), "customerPickSound"));
}

// Alone in the town, Red's bot makes for its first passenger, takes it and then drives to the
// drop point chosen for it.
TEST(OlderCars, ATaxiBotDrivesToItsPassengerThenToItsDropPoint) {
  MapPlay play("Taxi", 1, 4);
  play.run(3);
  RacingController2 &blue = car(play, 0), &red = car(play, 1);
  eng::Object* guy = red.firstRescueGuyForTaxiAI.get();
  ASSERT_TRUE(guy);
  EXPECT_EQ(red.nextCheckpointObj.get(), guy);
  for (int k = 0; k < 40 && !red.isStealGotMoney; ++k) play.run(0.25);
  ASSERT_TRUE(red.isStealGotMoney);
  EXPECT_EQ(red.nextCheckpointObj.get(), blue.lastDropPoint[1].get());
}

}  // namespace
}  // namespace scenes
