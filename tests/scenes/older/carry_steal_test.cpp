// The steal family's rules, tried in its own scenes: what a player picks up, where it scores and
// for whom, what the end refuses, a van's knock-out and the respawn where the player fell, and
// how people and bots walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// What is carried goes to whichever boat (or campfire) it is brought to: that colour scores, the
// carrier's hands are empty again, and an empty-handed visit or a delivery after the final
// whistle scores nothing.
TEST(CarrySteal, ADeliveryScoresForWhereItIsBroughtUntilTheEnd) {
  for (const char* scene : {"Steal", "Camping"}) {
    MapPlay play(scene, 2, 3);
    play.run(4);
    StealController& red = player(play, Slot::Red);
    const glm::vec3 blue = positionOf(play, "boatTrigger_Blue");
    const glm::vec3 away = player(play, Slot::Red).SumoStartPosition;
    const glm::vec3 in{blue.x + 1.2f, away.y + 0.2f, blue.z - 1.2f};

    red.carry();
    ASSERT_TRUE(red.thisMoneyBag->activeSelf());
    placeAt(play, Slot::Red, in);
    EXPECT_EQ(scores(play), (std::array<int, 4>{1, 0, 0, 0})) << scene;
    EXPECT_FALSE(red.isStealGotMoney);
    EXPECT_FALSE(red.thisMoneyBag->activeSelf());

    placeAt(play, Slot::Red, away);
    placeAt(play, Slot::Red, in);  // empty-handed
    EXPECT_EQ(scores(play)[0], 1) << scene;

    play.match().gameOver.stealGameOver = true;
    placeAt(play, Slot::Red, away);
    red.carry();
    placeAt(play, Slot::Red, in);
    EXPECT_EQ(scores(play)[0], 1) << scene << ": a report after the end";
  }
}

// A campfire fed by a player flares to six times its size and settles at the player's growth:
// 1.15 times its base after that player's first log, 1.3 after the second, whoever's fire it is.
TEST(CarrySteal, ACampfireFlaresAndSettlesAtTheFeedersGrowth) {
  MapPlay play("Camping", 2, 3);
  play.run(4);
  StealController& red = player(play, Slot::Red);
  const eng::Object& fire = *play.scene().find("woodFireParticle_Blue");
  const glm::vec3 blue = positionOf(play, "boatTrigger_Blue");
  const glm::vec3 away = red.SumoStartPosition;
  constexpr float kBase = 0.2943328f;
  for (float settled : {1.15f, 1.3f}) {
    placeAt(play, Slot::Red, away);
    red.carry();
    placeAt(play, Slot::Red, {blue.x + 1.2f, 0.2f, blue.z - 1.2f}, 0.75 / 1.4);
    EXPECT_NEAR(fire.localScale().x, kBase * 6, 0.05f);
    play.run(2.5 / 1.4);
    EXPECT_NEAR(fire.localScale().x, kBase * settled, 0.01f);
  }
  EXPECT_NEAR(play.scene().find("woodFireParticle_Red")->localScale().x, kBase, 1e-4f) << "Red's own";
}

// A log bumped into is picked up and gone from the logs that the bots search; a bot whose log
// someone else took looks for the next one.
TEST(CarrySteal, ALogTakenIsGoneAndTheBotsLookAgain) {
  MapPlay play("Camping", 1, 3);
  play.run(4);
  StealController& blue = player(play, Slot::Blue);
  StealController& green = player(play, Slot::Green);
  ASSERT_TRUE(green.thisPlayer_TargetWood);
  const eng::Ref<eng::Object> log = green.thisPlayer_TargetWood;
  // On the path below the logs, in front of Blue.
  placeAt(play, Slot::Blue, {0, 0.1f, -9.5f});
  blue.endCarry();
  log->get<eng::RigidBody>()->setPosition({0, 0.3f, -7.5f});
  blue.m_Rigidbody->setVelocity({0, 0, 4});
  play.run(0.5);
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_FALSE(log) << "taken and gone";
  EXPECT_TRUE(std::ranges::find(blue.Woods_, log) == blue.Woods_.end());
  play.run(3);
  EXPECT_TRUE(green.thisPlayer_TargetWood || green.isStealGotMoney) << "a new log, or on its way with one";
}

// Balloons rise from the field's ground, the first 2.5 to 3.5 s after the start and then one every
// 1 to 3.75 s, until the game is over.
TEST(CarrySteal, BalloonsRiseUntilTheEnd) {
  MapPlay play("PopABalloon", 2, 3);  // no bots, so nothing pops them
  StealController& spawner = player(play, Slot::Blue);
  double t = 0;
  while (spawner.Woods_.empty() && t < 5) {
    play.run(0.05);
    t += 0.05;
  }
  EXPECT_GE(t * 1.4, 2.4);
  EXPECT_LE(t * 1.4, 3.6);
  play.run(20 / 1.4);
  const std::size_t risen = spawner.Woods_.size();
  EXPECT_GE(risen, 1 + std::size_t(20 / 3.75));
  EXPECT_LE(risen, 1 + std::size_t(20 / 1.0));
  for (const eng::Ref<eng::Object>& b : spawner.Woods_) {
    const glm::vec3 at = b->position();
    EXPECT_TRUE(at.x >= -116 && at.x <= 0 && at.z >= -120 && at.z <= -65 && std::fabs(at.y - 0.1f) < 1e-4f);
  }
  play.match().gameOver.stealGameOver = true;
  play.run(4);
  const std::size_t atTheEnd = spawner.Woods_.size();
  play.run(6);
  EXPECT_EQ(spawner.Woods_.size(), atTheEnd);
}

// A balloon entered is a point for the colour of the one who ran into it, and is gone half a
// second later; two players who reach it in one step get one point between them.
TEST(CarrySteal, ABalloonPopsForTheFirstOneIn) {
  MapPlay play("PopABalloon", 2, 3);
  StealController& spawner = player(play, Slot::Blue);
  while (spawner.Woods_.empty()) play.run(0.1);
  const eng::Ref<eng::Object> balloon = spawner.Woods_.front();
  const glm::vec3 at = balloon->position();
  player(play, Slot::Blue).m_Rigidbody->setPosition(at + glm::vec3(0, 0.3f, 0));
  player(play, Slot::Red).m_Rigidbody->setPosition(at + glm::vec3(0.5f, 0.3f, 0));
  play.run(0.1);
  EXPECT_EQ(scores(play)[0] + scores(play)[1], 1);
  EXPECT_TRUE(std::ranges::find(spawner.Woods_, balloon) == spawner.Woods_.end());
  play.run(0.5);
  EXPECT_FALSE(balloon) << "gone half a second later";
  EXPECT_EQ(scores(play)[0] + scores(play)[1], 1);
}

// A seed spot reached is the reacher's point, once: the spot goes and a plant rises from under
// the soil to the garden's height in half a second; the bots turn to the next spot.
TEST(CarrySteal, ASeedSpotGrowsAPlantForTheFirstOneThere) {
  MapPlay play("Seed", 1, 3);
  play.run(0.2);
  StealController& blue = player(play, Slot::Blue);
  EXPECT_EQ(play.match().older.seedCount, 42);
  EXPECT_EQ(blue.Seeds_.size(), 42u);
  eng::Object& spot = *blue.Seeds_.back().get();
  const glm::vec3 at = spot.position();
  blue.m_Rigidbody->setPosition(at + glm::vec3(0, 0.3f, 0));
  play.run(0.1);
  EXPECT_EQ(scores(play)[0], 1);
  EXPECT_EQ(blue.Seeds_.size(), 41u);
  play.run(0.5 / 1.4);
  bool grown = false;
  for (eng::Object* plant : play.scene().findAll("Sunflower(Clone)"))
    grown = grown ||
            (std::fabs(plant->position().y + 3) < 1e-3f && std::fabs(plant->position().x - at.x) < 1e-3f);
  EXPECT_TRUE(grown);
  play.run(0.5);
  EXPECT_EQ(scores(play)[0], 1) << "nothing more where the spot was";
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
