// The rules of the older arena players, tried in their own scenes: the press, the release, leaving
// the ring, the sumo rounds, the knock-out rocks and the shooting range's lanes and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "games/arena/knock_out_controller.h"
#include "games/arena/mini_game_player.h"
#include "games/guns/combat_controller.h"
#include "games/guns/shooting_range_targets.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;
using test::ok;

game::MiniGamePlayer& slot(MapPlay& play, int i) { return *play.match().older.slots[std::size_t(i)]; }
eng::RigidBody& body(MapPlay& play, int i) { return *slot(play, i).m_Rigidbody; }

/// Puts a player over the rope, as a shove would, and lets the ring notice.
void pushOut(MapPlay& play, int i) {
  const glm::vec3 at = slot(play, i).object().position();
  body(play, i).setPosition({at.x * 9, at.y, at.z * 9});
  play.run(0.2);
}

// What a release does to a charging body: the sumo wrestler stops dead, the knock-out one
// slides on.
TEST(OlderArenaRules, AReleaseStopsASumoWrestlerAndLetsAKnockOutOneSlide) {
  struct Case {
    const char* scene;
    bool stopsDead;
  };
  for (const Case c : {Case{"Sumo", true}, Case{"KnockOut", false}}) {
    MapPlay play(c.scene, 2, 1);
    play.run(4);
    game::MiniGamePlayer& blue = slot(play, 0);
    blue.moveTank();
    play.run(0.4);
    ASSERT_GT(glm::length(body(play, 0).velocity()), 1) << c.scene;
    blue.stopTank();
    EXPECT_EQ(glm::length(body(play, 0).velocity()) < 1e-3f, c.stopsDead) << c.scene;
  }
}

// Over the rope a wrestler is out once: its button turns see-through and takes no touch, a press
// then changes nothing, and the next round gives everything back.
TEST(OlderArenaRules, OutOfTheRingOnceAndBackNextRound) {
  MapPlay play("Sumo", 3, 1);
  play.run(4);
  game::MiniGamePlayer& red = slot(play, 1);
  const bool turn = red.rotateDirection;
  pushOut(play, 1);
  ASSERT_FALSE(red.sumoActive);
  const eng::Object& button = *red.tankControlButton;
  EXPECT_FALSE(button.get<eng::Button>()->clickArea);
  EXPECT_FLOAT_EQ(button.get<eng::Sprite>()->colour.w, 0.35f);
  red.moveTank();
  EXPECT_EQ(red.rotateDirection, turn);
  EXPECT_TRUE(red.rotateAvailable);

  // Green goes too: Blue, the last one in, takes the round, and all three are back.
  pushOut(play, 2);
  play.run(1.5);
  EXPECT_EQ(play.match().older.sumo_Score[0], 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(slot(play, i).sumoActive) << i;
  EXPECT_TRUE(button.get<eng::Button>()->clickArea);
  EXPECT_FLOAT_EQ(button.get<eng::Sprite>()->colour.w, 1);
}

// Three rounds win: the colour that has them, whoever happens to stand in the ring then; a report
// while a round's end runs is dropped, and a tie at three ends nothing.
TEST(OlderArenaRules, TheColourWithThreeRoundsWinsTheSumo) {
  MapPlay play("Sumo", 2, 1);
  play.run(4);
  game::GameController& gm = play.match();
  gm.older.sumo_Score = {2, 0, 0, 0};
  gm.sumoGameRoundEnd("Blue");
  gm.sumoGameRoundEnd("Red");  // dropped: Blue's round is still ending
  pushOut(play, 0);            // Blue is out by the time the round's end looks
  play.run(1);
  EXPECT_EQ(gm.older.sumo_Score[1], 0);
  EXPECT_EQ(gm.outcome.winner, "Blue");
  EXPECT_TRUE(gm.gameOver.sumoGameOver);

  MapPlay tie("Sumo", 2, 1);
  tie.run(4);
  tie.match().older.sumo_Score = {2, 3, 0, 0};
  tie.match().sumoGameRoundEnd("Blue");
  tie.run(1);
  EXPECT_TRUE(tie.match().outcome.winner.empty());
}

// A boulder throws a wrestler its own way, then charges it on a moment later.
TEST(OlderArenaRules, ABoulderThrowsAKnockOutWrestlerItsWay) {
  MapPlay play("KnockOut", 2, 1);
  play.run(4);
  auto& blue = dynamic_cast<game::KnockOutController&>(slot(play, 0));
  // Left of the middle and facing right, so that the throw and the charge keep it on the deck.
  body(play, 0).setPosition({-4, 0, 0});
  body(play, 0).setRotation(glm::quat(glm::vec3(0, glm::half_pi<float>(), 0)));
  play.run(0.3);
  eng::Object* rock = play.scene().find("Rock__");
  ASSERT_TRUE(rock);
  // A boulder rolling along +x, just short of Blue.
  eng::Object& copy = play.scene().instantiate(*rock, blue.object().position() + glm::vec3(-3.5f, 1.1f, 0),
                                               glm::quat(glm::vec3(0, glm::half_pi<float>(), 0)));
  copy.setName("Rock__");
  copy.setActive(true);
  play.run(0.2);
  EXPECT_FALSE(copy.activeInHierarchy());
  const glm::vec3 v = body(play, 0).velocity();
  EXPECT_GT(v.x, 1.5f) << v.x << " " << v.z;
  EXPECT_GT(v.x, 2 * std::abs(v.z)) << v.x << " " << v.z;
  EXPECT_TRUE(blue.rotateAvailable);
  EXPECT_FALSE(blue.canAiSetterWorks);
  play.run(2.5);
  EXPECT_TRUE(blue.canAiSetterWorks);
  EXPECT_FALSE(blue.rotateAvailable);  // charging again
}

constexpr const char* kRange = "_234Players_Map_5_ShootingRange";

// At time-out the strict top score among the colours present wins, and a tie at the top draws;
// an absent colour's points count for nothing.
TEST(ShootingRangeRules, AtTimeOutTheStrictTopScoreOfThosePresentWins) {
  struct Case {
    int people;
    std::array<int, 4> scores;  // Blue, Red, Green, Yellow
    const char* winner;
  };
  const Case cases[] = {{4, {5, 30, 25, 10}, "Red"},
                        {4, {15, 0, 15, 10}, "Draw"},
                        {2, {10, 5, 40, 40}, "Blue"},
                        {3, {0, 0, 5, 0}, "Green"},
                        {1, {0, 20, 20, 20}, "Blue"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.people << " people, winner " << c.winner);
    MapPlay play(kRange, c.people, 1);
    play.run(4);
    game::GameController& gm = play.match();
    ASSERT_TRUE(gm.flags.GAMESTARTED_);
    EXPECT_TRUE(gm.outcome.winner.empty());
    gm.shootingRange.shootingRange_Score = c.scores;
    gm.timer.gameTime = 0;
    play.run(0.2);
    EXPECT_EQ(gm.outcome.winner, c.winner);
    EXPECT_TRUE(gm.gameOver.combatGameOver);
  }
}

// A target scores for the colour of its lane, whoever knocked it down; once the range has ended,
// a struck target still falls but scores nothing.
TEST(ShootingRangeRules, TargetsScoreForTheirLaneUntilTheEnd) {
  MapPlay play(kRange, 4, 1);
  play.run(4);
  game::GameController& gm = play.match();
  std::vector<game::shootingRangeTargets*> greenLane;
  for (eng::Object* o : play.scene().findAll("SM_Prop_Targets_Red"))
    if (auto* t = o->get<game::shootingRangeTargets>(); t && t->targetSlot == 0) greenLane.push_back(t);
  ASSERT_EQ(greenLane.size(), 1u);
  game::shootingRangeTargets& target = *greenLane[0];
  const std::array<int, 4> before = gm.shootingRange.shootingRange_Score;
  target.startSequence("HittedNum", target.HittedNum());
  EXPECT_EQ(gm.shootingRange.shootingRange_Score[2], before[2] + 15);
  EXPECT_FALSE(target.canHitable);

  play.run(2.5);
  ASSERT_TRUE(target.canHitable);
  gm.olderGameEnd("shootingRange", "Blue");
  play.run(0.2);
  ASSERT_TRUE(gm.gameOver.combatGameOver);
  const std::array<int, 4> atTheEnd = gm.shootingRange.shootingRange_Score;
  target.startSequence("HittedNum", target.HittedNum());
  EXPECT_FALSE(target.canHitable2) << "it still falls";
  play.run(1);
  EXPECT_EQ(gm.shootingRange.shootingRange_Score, atTheEnd);
}

// On the range a person's shots and the impacts are silent, while the turret is heard; its shots
// knock down targets in the middle lanes, which score for Blue and Red.
TEST(ShootingRangeRules, APersonsShotsAreSilentTheTurretIsHeardAndScoresForTheMiddleLanes) {
  MapPlay play(kRange, 4, 1);
  play.run(4);
  ok(*play.play, {{"cmd", "events"}});
  ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", 1}});
  play.run(3);
  const auto sounds = ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
  const auto heard = [&](const char* clip) { return std::ranges::find(sounds, clip) != sounds.end(); };
  const auto* gun = play.scene().find("Tank_1")->get<game::CombatController>();
  EXPECT_LT(gun->currentAmmoCount, game::CombatController::kMagazine) << "Blue fired";
  EXPECT_FALSE(heard("gunshot"));
  EXPECT_FALSE(heard("bulletHit"));
  EXPECT_TRUE(heard("tankShot"));

  ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});
  game::GameController& gm = play.match();
  gm.shootingRange.shootingRange_Score = {};
  play.run(40);
  const std::array<int, 4>& score = gm.shootingRange.shootingRange_Score;
  EXPECT_GT(score[0] + score[1], 0);
  EXPECT_EQ(score[2] + score[3], 0);
}

}  // namespace
}  // namespace scenes
