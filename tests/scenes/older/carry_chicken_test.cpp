// The rules of the older top-down carry games, tried in their own scenes: the chicken boats and the
// basketball court share the take, the delivery in a colour's zone, its lock, the death with a
// respawn and the bots; each has its own supply (hens that go back to the run, balls that are gone).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "games/carry/basketball_controller.h"
#include "games/carry/chicken_controller.h"
#include "games/carry/chicken_player.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;

struct CarryGame {
  const char* scene;
  const char* launched;  // what a delivery at Blue's zone sends off
};
constexpr CarryGame kGames[] = {{"Chicken", "ChickenPrefab_Blue(Clone)"},
                                {"Basketball", "ShotBall_Blue(Clone)"}};

game::ZoneCarrier& carrier(MapPlay& play, int i) {
  return dynamic_cast<game::ZoneCarrier&>(*play.match().older.slots[std::size_t(i)]);
}

const std::array<int, 4>& scores(MapPlay& play) {
  game::GameController& m = play.match();
  return m.handOver.gameType == "Chicken" ? m.older.chicken_Score : m.older.basketball_Score;
}

/// The things there are to take: the run's hens, or the court's balls.
std::vector<eng::Object*> supply(MapPlay& play) {
  if (auto* catcher = dynamic_cast<game::ChickenPlayer*>(&carrier(play, 0))) {
    std::vector<eng::Object*> hens;
    for (const eng::Ref<eng::Object>& hen : catcher->Chickens_) hens.push_back(hen.get());
    return hens;
  }
  return play.scene().findAllWithTag(game::BasketballController::kBall);
}

/// A colour's stick held, barely pushed: the player takes and delivers, and hardly moves.
void holdStick(MapPlay& play, game::Slot slot) {
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", game::colourWord(slot)}, {"x", 0.01}, {"y", 0}});
}

/// The player runs into `thing`, as the physics reports it.
void touch(game::ZoneCarrier& player, eng::Object& thing) {
  eng::Collision contact;
  contact.object = &thing;
  player.onCollisionEnter(contact);
}

void putAt(game::ZoneCarrier& player, glm::vec3 at) {
  player.m_Rigidbody->setPosition(at);
  player.m_Rigidbody->setVelocity(glm::vec3(0));
}

glm::vec3 zoneOf(MapPlay& play, game::Slot slot) {
  return play.scene().find(game::ZoneCarrier::kZones[std::size_t(game::index(slot))])->position() -
         glm::vec3(0, 1.5f, 0);
}

bool carried(game::ZoneCarrier& player) {
  const eng::Object* bag = player.thisMoneyBag.get();
  return player.isStealGotMoney && bag && bag->activeSelf();
}

class CarryRules : public ::testing::TestWithParam<CarryGame> {};

// Red takes one and delivers it in Blue's zone: Blue scores, Blue's send-off flies, and for a
// second Red can take nothing more.
TEST_P(CarryRules, TheZonesColourScoresAndTheNextTakeWaitsASecond) {
  const CarryGame game = GetParam();
  MapPlay play(game.scene, 4, 1);
  play.run(5);
  holdStick(play, game::Slot::Red);
  play.run(0.1);
  game::ZoneCarrier& red = carrier(play, 1);
  std::vector<eng::Object*> things = supply(play);
  touch(red, *things[0]);
  ASSERT_TRUE(carried(red));

  putAt(red, zoneOf(play, game::Slot::Blue));
  play.run(0.3);
  EXPECT_EQ(scores(play), (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_FALSE(carried(red));
  EXPECT_NE(play.scene().find(game.launched), nullptr);

  touch(red, *things[1]);
  EXPECT_FALSE(red.isStealGotMoney);
  play.run(1.2);
  touch(red, *things[1]);
  EXPECT_TRUE(carried(red));
}

// Two players touching one thing in one step: the first takes it, the second finds it taken.
TEST_P(CarryRules, OneThingTouchedByTwoInOneStepGoesToOne) {
  MapPlay play(GetParam().scene, 4, 1);
  play.run(5);
  holdStick(play, game::Slot::Blue);
  holdStick(play, game::Slot::Red);
  play.run(0.1);
  eng::Object& thing = *supply(play)[0];
  touch(carrier(play, 0), thing);
  touch(carrier(play, 1), thing);
  EXPECT_TRUE(carrier(play, 0).isStealGotMoney);
  EXPECT_FALSE(carrier(play, 1).isStealGotMoney);
}

// A death with its respawn: what was carried is lost, and 3 s later the player is back where it
// fell; the catcher faces the way it started, the basketballer keeps its heading.
TEST_P(CarryRules, DeadStealLosesTheCarryAndRespawnsWhereItFell) {
  const CarryGame game = GetParam();
  const bool chicken = std::string(game.scene) == "Chicken";
  MapPlay play(game.scene, 2, 1);
  play.run(5);
  holdStick(play, game::Slot::Blue);
  play.run(0.1);
  game::ZoneCarrier& blue = carrier(play, 0);
  eng::Object& thing = *supply(play)[0];
  touch(blue, thing);
  ASSERT_TRUE(carried(blue));
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});  // let go
  const glm::vec3 fell{3, 0, -4};
  const glm::quat heading = glm::angleAxis(glm::radians(37.0f), glm::vec3(0, 1, 0));
  putAt(blue, fell);
  blue.m_Rigidbody->setRotation(heading);
  play.run(0.1);

  blue.deadSteal();
  EXPECT_FALSE(blue.sumoActive);
  EXPECT_FALSE(carried(blue));
  if (chicken) {
    // The hen is back in the run, free for anybody.
    EXPECT_TRUE(thing.activeSelf());
    EXPECT_FALSE(thing.get<game::ChickenController>()->isThisChickenGrabbed);
  }
  play.run(3.3);
  EXPECT_TRUE(blue.sumoActive);
  EXPECT_FALSE(blue.isStealDead);
  EXPECT_LT(
      glm::distance(glm::vec2(blue.object().position().x, blue.object().position().z), glm::vec2(3, -4)),
      0.5f);
  const glm::quat expected = chicken ? blue.SumoStartRotation : heading;
  EXPECT_GT(std::abs(glm::dot(blue.object().rotation(), expected)), 0.999f);
}

// Alone against the bots: they fetch and deliver by themselves, and once the match is over no
// report scores any more.
TEST_P(CarryRules, BotsFetchAndDeliverAndNothingScoresAfterTheEnd) {
  MapPlay play(GetParam().scene, 1, 3);
  play.run(35);
  const std::array<int, 4> midway = scores(play);
  EXPECT_GE(midway[1] + midway[2] + midway[3] + midway[0], 3);
  ASSERT_TRUE(play.runUntilOver(120));
  const std::array<int, 4> final = scores(play);
  if (std::string(GetParam().scene) == "Chicken")
    play.match().chickenGameRound("Red");
  else
    play.match().basketballGameRound("Red");
  play.run(0.5);
  EXPECT_EQ(scores(play), final);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CarryRules, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// The catchers' pick-up: a hen taken is hidden and marked, and every bot heading for it looks for
// another; the one it carries goes back to the run at the delivery.
TEST(ChickenBoats, ATakenHenLeavesTheRunAndTheBotsLookElsewhere) {
  MapPlay play("Chicken", 1, 1);
  play.run(5);
  holdStick(play, game::Slot::Blue);
  play.run(0.1);
  // One the bots have not taken yet.
  const std::vector<eng::Object*> hens = supply(play);
  eng::Object& hen = **std::ranges::find_if(
      hens, [](eng::Object* h) { return !h->get<game::ChickenController>()->isThisChickenGrabbed; });
  for (int i = 1; i < 4; ++i) carrier(play, i).thisPlayer_TargetChicken = hen.ref();
  game::ZoneCarrier& blue = carrier(play, 0);
  touch(blue, hen);
  ASSERT_TRUE(carried(blue));
  EXPECT_FALSE(hen.activeSelf());
  EXPECT_TRUE(hen.get<game::ChickenController>()->isThisChickenGrabbed);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(carrier(play, i).thisPlayer_TargetChicken.get(), nullptr) << i;

  putAt(blue, zoneOf(play, game::Slot::Blue));
  play.run(0.3);
  EXPECT_EQ(play.match().older.chicken_Score[0], 1);
  EXPECT_TRUE(hen.activeSelf());
  EXPECT_FALSE(hen.get<game::ChickenController>()->isThisChickenGrabbed);
}

// A basketballer that dies by leaving the court stops dribbling (the dribble would otherwise go
// on every 1.25 s until a shot that can never come).
TEST(BasketballCourt, ADeathOffTheCourtStopsTheDribble) {
  MapPlay play("Basketball", 2, 1);
  play.run(5);
  holdStick(play, game::Slot::Blue);
  play.run(0.1);
  game::ZoneCarrier& blue = carrier(play, 0);
  touch(blue, *supply(play)[0]);
  ASSERT_TRUE(carried(blue));
  test::ok(*play.play, {{"cmd", "events"}});
  auto heard = [&](double seconds) {
    play.run(seconds);
    const auto sounds = test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
    return std::ranges::count(sounds, std::string("ballKickSoft"));
  };
  EXPECT_GE(heard(2), 1);
  putAt(blue, {0, 0, 60});
  play.run(0.2);
  ASSERT_FALSE(blue.sumoActive);
  heard(0.1);
  EXPECT_EQ(heard(3), 0);
}

}  // namespace
}  // namespace scenes
