// The steal family's rules, tried in its own scenes: what a player picks up, where it scores and
// for whom, what the end refuses, a van's knock-out and the respawn where the player fell, and
// how people and bots walk.
#include <gtest/gtest.h>

#include <string>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using game::Slot;
using game::StealController;
using test::MapPlay;

StealController& player(MapPlay& play, Slot slot) { return *play.match().steal.Steal_C[game::index(slot)]; }

/// Puts a player's body at a point and lets the physics notice where it now is.
void placeAt(MapPlay& play, Slot slot, glm::vec3 at, double settle = 0.1) {
  StealController& p = player(play, slot);
  p.m_Rigidbody->setPosition(at);
  p.m_Rigidbody->setVelocity(glm::vec3(0));
  play.run(settle);
}

glm::vec3 positionOf(MapPlay& play, const std::string& name) {
  eng::Object* o = play.scene().find(name);
  if (!o) throw std::runtime_error("no " + name);
  return o->position();
}

const std::array<int, 4>& scores(MapPlay& play) { return play.match().older.steal_Score; }

// A sack goes to whichever boat it is brought to: that boat's colour scores, the carrier's hands
// are empty again, and an empty-handed visit or a delivery after the final whistle scores nothing.
TEST(CarrySteal, ASackScoresForTheBoatItIsBroughtToUntilTheEnd) {
  MapPlay play("Steal", 2, 3);
  play.run(4);
  StealController& red = player(play, Slot::Red);
  const glm::vec3 blueBoat = positionOf(play, "boatTrigger_Blue");
  const glm::vec3 away = blueBoat - glm::vec3(0, 1.5f, 5);

  placeAt(play, Slot::Red, away);
  red.carry();
  ASSERT_TRUE(red.thisMoneyBag->activeSelf());
  placeAt(play, Slot::Red, {blueBoat.x, 0.2f, blueBoat.z});
  EXPECT_EQ(scores(play), (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_FALSE(red.isStealGotMoney);
  EXPECT_FALSE(red.thisMoneyBag->activeSelf());

  placeAt(play, Slot::Red, away);
  placeAt(play, Slot::Red, {blueBoat.x, 0.2f, blueBoat.z});  // empty-handed
  EXPECT_EQ(scores(play)[0], 1);

  play.match().gameOver.stealGameOver = true;
  placeAt(play, Slot::Red, away);
  red.carry();
  placeAt(play, Slot::Red, {blueBoat.x, 0.2f, blueBoat.z});
  EXPECT_EQ(scores(play)[0], 1) << "a report after the end";
}

// Bumping into a pile hands out one sack; a player who carries one takes no second.
TEST(CarrySteal, ABumpIntoAPileHandsOutASack) {
  MapPlay play("Steal", 2, 3);
  play.run(4);
  StealController& blue = player(play, Slot::Blue);
  const glm::vec3 pile = positionOf(play, "Bag");
  placeAt(play, Slot::Blue, pile + glm::vec3(0, 0.2f, -3));
  blue.m_Rigidbody->setVelocity({0, 0, 8});
  play.run(1);
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_TRUE(blue.thisMoneyBag->activeSelf());
}

// A van knocks a player out where it stands, sack and all; three seconds later it stands again
// on that spot, empty-handed, and its bot goes back to fetching.
TEST(CarrySteal, AVanKnocksAPlayerOutAndItRisesWhereItFellThreeSecondsLater) {
  MapPlay play("Steal", 1, 3);
  play.run(4);
  StealController& red = player(play, Slot::Red);
  red.carry();
  eng::Object& van = *play.scene().find("car_Right");
  const glm::vec3 hit = van.position() + glm::vec3(0, 0.2f, 0);
  red.m_Rigidbody->setPosition(hit);
  play.run(0.1);
  ASSERT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.isStealDead);
  EXPECT_FALSE(red.isStealGotMoney);
  const glm::vec3 fell = red.SumoLastPosition;
  EXPECT_LT(glm::distance(fell, hit), 1.5f);
  red.deadSteal();  // a second hit while down starts no second sequence
  play.run(1.5);
  EXPECT_FALSE(red.sumoActive);

  double waited = 1.5;
  while (!red.sumoActive && waited < 4) {
    play.run(0.05);
    waited += 0.05;
  }
  EXPECT_NEAR(waited * 1.4, 3, 0.2) << "game seconds from the hit to the respawn";
  EXPECT_TRUE(red.sumoActive);
  EXPECT_FALSE(red.isStealDead);
  EXPECT_LT(glm::distance(red.object().position(), fell), 1.0f);
  red.m_Rigidbody->setPosition(red.SumoStartPosition);
  red.lastDirectionsFor_AI_Player_2 = glm::vec2(0);
  play.run(4);
  EXPECT_GT(glm::length(red.lastDirectionsFor_AI_Player_2), 0.5f) << "its bot aims again";
}

// A person knocked out by a van steers again with its stick once it is back on its feet.
TEST(CarrySteal, APersonSteersAgainAfterAVan) {
  MapPlay play("Steal", 2, 3);
  play.run(4);
  StealController& blue = player(play, Slot::Blue);
  blue.m_Rigidbody->setPosition(play.scene().find("car_Left")->position() + glm::vec3(0, 0.2f, 0));
  play.run(0.1);
  ASSERT_FALSE(blue.sumoActive);
  blue.SumoLastPosition = blue.SumoStartPosition;  // off the road, where the next van would not come
  play.run(2.5);
  ASSERT_TRUE(blue.sumoActive);
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}});
  play.run(0.5);
  EXPECT_GT(blue.m_Rigidbody->velocity().x, 1);
}

// A person walks by the stick while it is held and stands when it is let go; a bot walks along its
// last direction whatever its idle stick says; at the end everybody stands.
TEST(CarrySteal, PeopleWalkByTheirSticksAndBotsByTheirDirections) {
  MapPlay play("Steal", 1, 3);
  play.run(4);
  StealController& blue = player(play, Slot::Blue);
  StealController& yellow = player(play, Slot::Yellow);
  yellow.stopSequence("AI_");
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}});
  play.run(0.5);
  EXPECT_GT(blue.m_Rigidbody->velocity().x, 1);
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});
  play.run(1);
  EXPECT_LT(glm::length(blue.m_Rigidbody->velocity()), 1) << "let go";

  const glm::vec3 from = yellow.object().position();
  yellow.lastDirectionsFor_AI_Player_4 = {-1, 0};
  play.store().set(game::keys::of(Slot::Yellow).stickX(), 1.0f);
  play.run(0.5);
  EXPECT_LT(yellow.object().position().x, from.x - 0.5f);

  play.match().gameOver.stealGameOver = true;
  play.run(1);
  EXPECT_LT(glm::length(yellow.m_Rigidbody->velocity()), 1);
}

}  // namespace
}  // namespace scenes
