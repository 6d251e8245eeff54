// The gift pack, the street and the wrecked ship, tried in their own scenes: the gift that scores
// its holder and drops where a car hits, the bus that the first player in boards, and the
// castaways that the helicopters fly from the wreck to the boats, and their crashes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/keys.h"
#include "customization/jersey_panel.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "games/carry/rescue_guy_controller.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"
#include "scenes/older/steal_play.h"

namespace scenes {
namespace {

using game::Slot;
using game::StealController;
using test::MapPlay;

using test::named;
using test::placeAt;
using test::player;
using test::scores;

bool giftShown(MapPlay& play) {
  return named(play, "Bag").findChild("Pack")->get<eng::MeshRenderer>()->enabled();
}

/// A car that appears where a player stands, as one that drives into it would.
void carAt(MapPlay& play, glm::vec3 at) {
  eng::Object& car = play.scene().create("car_Body");
  car.setPosition(at);
  car.add<eng::RigidBody>().setKinematic(true);
  car.add<eng::BoxCollider>(glm::vec3(3, 3, 3)).setTrigger(true);
  play.run(0.1);
  play.scene().destroy(car);
}

// The gift scores at once and then every 3 s while it is held; whoever touches it where it was
// taken (it lies there unseen) takes it over, and the former holder scores no more.
TEST(CarryRescue, TheGiftScoresItsHolderAndGoesToWhoeverTouchesIt) {
  MapPlay play("GiftPack", 2, 3);
  play.run(4);
  const glm::vec3 gift = named(play, "Bag").position();
  StealController &blue = player(play, Slot::Blue), &red = player(play, Slot::Red);
  placeAt(play, Slot::Blue, {gift.x, 4, gift.z});
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_TRUE(blue.thisMoneyBag->activeSelf());
  EXPECT_FALSE(giftShown(play));
  EXPECT_EQ(blue.mainGiftPackSticky, "Blue");
  EXPECT_EQ(scores(play)[0], 1);
  placeAt(play, Slot::Blue, {gift.x - 4, 4, gift.z - 4});
  // Its points while it holds it, 3 s of game time apart.
  std::vector<double> pointsAt;
  double time = 0;
  int last = scores(play)[0];
  for (int step = 0; step < 200; ++step) {
    play.run(0.05);
    time += 0.05 * 1.4;
    if (scores(play)[0] != last) pointsAt.push_back(time);
    last = scores(play)[0];
  }
  ASSERT_GE(pointsAt.size(), 3u);
  for (std::size_t i = 1; i < pointsAt.size(); ++i) EXPECT_NEAR(pointsAt[i] - pointsAt[i - 1], 3, 0.1);

  placeAt(play, Slot::Red, {gift.x, 4, gift.z});
  EXPECT_TRUE(red.isStealGotMoney);
  EXPECT_FALSE(blue.isStealGotMoney);
  EXPECT_FALSE(blue.thisMoneyBag->activeSelf());
  EXPECT_EQ(blue.mainGiftPackSticky, "Red");  // slot 1 keeps the holder's colour for all
  const int blueHad = scores(play)[0];
  play.run(3.1 / 1.4);
  EXPECT_EQ(scores(play)[0], blueHad);
  EXPECT_EQ(scores(play)[1], 2);
}

// A car that hits the holder leaves the gift where it fell, at the gift's height and in sight
// again; the holder comes back 3 s later where it fell, empty-handed. A car hit of a player who
// holds nothing moves no gift.
TEST(CarryRescue, ACarHitDropsTheGiftWhereItsHolderFell) {
  MapPlay play("GiftPack", 2, 3);
  play.run(4);
  const glm::vec3 start = named(play, "Bag").position();
  StealController& blue = player(play, Slot::Blue);
  placeAt(play, Slot::Blue, {start.x, 4, start.z});
  const glm::vec3 fell{start.x - 8, 4, start.z + 3};
  placeAt(play, Slot::Blue, fell);
  carAt(play, fell);
  EXPECT_FALSE(blue.sumoActive);
  EXPECT_FALSE(blue.isStealGotMoney);
  const glm::vec3 dropped = named(play, "Bag").position();
  EXPECT_NEAR(dropped.x, fell.x, 0.3f);
  EXPECT_NEAR(dropped.z, fell.z, 0.3f);
  EXPECT_FLOAT_EQ(dropped.y, 4.4079f);
  EXPECT_TRUE(giftShown(play));
  EXPECT_EQ(blue.mainGiftPackSticky, "");
  play.run(3.2 / 1.4);
  EXPECT_TRUE(blue.alive());
  EXPECT_LT(glm::distance(blue.object().position(), fell), 1.0f);

  const glm::vec3 redAt{start.x + 8, 4, start.z};
  placeAt(play, Slot::Red, redAt);
  carAt(play, redAt);
  EXPECT_FALSE(player(play, Slot::Red).sumoActive);
  EXPECT_EQ(named(play, "Bag").position(), dropped);
}

// The first live player into the bus wins the street at once and is carried off out of the play;
// the bus drives away, and a later player in scores nothing. The street has no arena volume.
TEST(CarryRescue, TheFirstPlayerIntoTheBusWinsTheStreet) {
  MapPlay play("Street", 2, 3);
  EXPECT_EQ(play.scene().find("ColSphere"), nullptr);
  play.run(4);
  eng::Object& bus = named(play, "exitBus");
  const glm::vec3 busAt = bus.position();
  const glm::vec3 door = named(play, "busBody").position() + glm::vec3(0, 0.2f, 0);
  placeAt(play, Slot::Red, door);
  EXPECT_EQ(play.match().outcome.winner, "Red");
  EXPECT_EQ(scores(play)[1], 1);
  const glm::vec3 away = player(play, Slot::Red).object().position();
  EXPECT_GT(away.x, 4000);
  EXPECT_GT(away.y, 4000);
  EXPECT_GT(away.z, 4000);
  placeAt(play, Slot::Blue, door);
  EXPECT_EQ(scores(play)[0], 0);
  EXPECT_EQ(play.goldPaid(), 25);
  EXPECT_GT(glm::distance(bus.position(), busAt), 10) << "the bus drives off";
  EXPECT_LT(glm::distance(player(play, Slot::Red).object().position(), away), 1) << "and Red stays away";
  EXPECT_EQ(play.store().getInt("streetPlayedCount"), 1);
  EXPECT_EQ(play.match().outcome.endCalls, 1);
}

// A helicopter that bumps the wreck winches up the first castaway on the list, in the castaway's
// jersey; at any boat it scores its own colour, and the castaway jumps ashore at the release line
// level with the helicopter and runs up the beach.
TEST(CarryRescue, ACastawayFliesFromTheWreckToABoatAndRunsAshore) {
  MapPlay play("WreckedShip", 2, 3);
  play.run(4);
  StealController &blue = player(play, Slot::Blue), &first = player(play, Slot::Blue);
  ASSERT_EQ(first.RescueGuys_.size(), 8u);
  EXPECT_EQ(first.totalRescueGuyCount, 8);
  eng::Object& castaway = *first.RescueGuys_[0];
  const glm::vec3 wreck = named(play, "Bag").position();
  placeAt(play, Slot::Blue, {wreck.x - 6, 24.2f, wreck.z}, {14, 0, 0}, 0.6);
  ASSERT_TRUE(blue.isStealGotMoney);
  EXPECT_EQ(first.totalRescueGuyCount, 7);
  EXPECT_EQ(first.nextRescuedGuyCount, 1);
  EXPECT_EQ(blue.currentCarryingRescue.get(), &castaway);
  EXPECT_TRUE(blue.thisMoneyBag->activeSelf());
  const auto* worn = game::customization::jerseyWearer(castaway.findChild("SC_Character_WeightLifter"));
  const auto* carried = game::customization::jerseyWearer(blue.thisMoneyBagRescue.get());
  ASSERT_TRUE(worn && carried);
  EXPECT_EQ(carried->get<eng::MeshRenderer>()->material.texture,
            worn->get<eng::MeshRenderer>()->material.texture);
  EXPECT_FALSE(castaway.get<eng::BoxCollider>()->enabled());

  const glm::vec3 boat = named(play, "boatTrigger_Red").position();
  placeAt(play, Slot::Blue, {boat.x, 24.2f, boat.z});
  EXPECT_EQ(scores(play), (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_FALSE(blue.isStealGotMoney);
  const glm::vec3 ashore = castaway.position();
  EXPECT_NEAR(ashore.x, game::rescueGuyController::kReleaseX, 0.3f);  // a few frames up the beach
  EXPECT_NEAR(ashore.y, game::rescueGuyController::kReleaseY, 1e-3f);
  EXPECT_NEAR(ashore.z, blue.object().position().z, 0.3f);
  play.run(2);
  EXPECT_LT(castaway.position().x, ashore.x - 1) << "it runs up the beach, away from the sea";
}

// Two helicopters that touch both crash, the one with a castaway too: each leaves a wreck that
// goes within 3 s, and both are back at their starts, whole, 3 s after the crash. The castaway
// carried in the crash is not handed out again.
TEST(CarryRescue, HelicoptersThatTouchBothCrashAndComeBackAtTheirStarts) {
  MapPlay play("WreckedShip", 2, 3);
  play.run(4);
  StealController &blue = player(play, Slot::Blue), &red = player(play, Slot::Red);
  const glm::vec3 blueStart = blue.SumoStartPosition, redStart = red.SumoStartPosition;
  const glm::vec3 wreck = named(play, "Bag").position();
  placeAt(play, Slot::Blue, {wreck.x - 6, 24.2f, wreck.z}, {14, 0, 0}, 0.6);
  ASSERT_TRUE(blue.isStealGotMoney);
  const glm::vec3 meet{-96, 24.2f, -2};
  placeAt(play, Slot::Blue, meet, glm::vec3(0), 0);
  placeAt(play, Slot::Red, meet + glm::vec3(3, 0, 0), {-12, 0, 0}, 0.5);
  EXPECT_TRUE(blue.isStealDead);
  EXPECT_TRUE(red.isStealDead);
  EXPECT_FALSE(blue.isStealGotMoney);
  EXPECT_EQ(play.scene().findAll("small_heli_Model(Clone)").size(), 2u);
  EXPECT_GT(blue.object().findChild("small_heli_Model")->localPosition().y, 4000);
  play.run(3.2 / 1.4);
  EXPECT_TRUE(play.scene().findAll("small_heli_Model(Clone)").empty());
  for (StealController* p : {&blue, &red}) {
    EXPECT_TRUE(p->alive());
    EXPECT_EQ(p->object().findChild("small_heli_Model")->localPosition(), glm::vec3(0, 10, 0));
  }
  EXPECT_LT(glm::distance(blue.object().position(), blueStart), 1.0f);
  EXPECT_LT(glm::distance(red.object().position(), redStart), 1.0f);
  EXPECT_EQ(blue.nextRescuedGuyCount, 1);
  EXPECT_EQ(blue.totalRescueGuyCount, 7);
}

}  // namespace
}  // namespace scenes
