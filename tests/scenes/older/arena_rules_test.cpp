// The rules of the older one-button arena players, tried in their own scenes: the press, the
// release, leaving the ring, the sumo rounds and the knock-out rocks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "games/arena/knock_out_controller.h"
#include "games/arena/mini_game_player.h"
#include "games/arena/run_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using test::MapPlay;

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

game::RunController& runner(MapPlay& play, int i) {
  return dynamic_cast<game::RunController&>(slot(play, i));
}

/// The first object of a name whose collider is (or is not) a trigger.
eng::Collider& colliderNamed(MapPlay& play, std::string_view name, bool trigger) {
  for (eng::Object* o : play.scene().findAll(name))
    if (auto* c = o->get<eng::Collider>(); c && c->isTrigger() == trigger) return *c;
  ADD_FAILURE() << "no " << name;
  throw std::runtime_error("missing object");
}

// A press flips the force and the figure, even before the run, when the body stays put; once it
// runs the body crosses to the roof. Two quick presses end in the second one's pose.
TEST(OlderArenaRules, APressFlipsARunnerBetweenFloorAndRoof) {
  MapPlay play("Run", 2, 1);
  play.run(1);  // in the countdown
  game::RunController& blue = runner(play, 0);
  blue.moveTank_2();
  EXPECT_FALSE(blue.heldToFloor());
  EXPECT_GT(blue.constantForce.y, 0);
  play.run(0.5);
  EXPECT_NEAR(blue.object().position().y, 0, 0.05f);  // the force waits for the run
  const eng::Object& model = *blue.lastCreatedDummySumo;
  EXPECT_NEAR(model.localPosition().y, blue.ceilingHeight, 1e-3f);
  EXPECT_NEAR(std::abs(model.localRotation().z), 1, 1e-3f);  // upside down

  play.run(3);  // GO: the run is on, and the body goes up to the roof
  ASSERT_TRUE(blue.startRunGame);
  EXPECT_GT(blue.object().position().y, 3.5f);
  EXPECT_NEAR(blue.m_Rigidbody->velocity().x, -blue.runSpeedFactor, 0.5f);

  blue.moveTank_2();
  play.run(0.02);
  blue.moveTank_2();  // back up before the first flip is done
  play.run(0.3);
  EXPECT_FALSE(blue.heldToFloor());
  EXPECT_NEAR(model.localPosition().y, blue.ceilingHeight, 1e-3f);
  EXPECT_NEAR(std::abs(model.localRotation().z), 1, 1e-3f);
}

// A runner held back falls into the dead zone at the edge of the picture and is out, its button
// all but gone; the last one running wins, stops there and cheers, and the camera halts.
TEST(OlderArenaRules, TheLastRunnerRunningWinsAndTheCameraHalts) {
  MapPlay play("Run", 2, 1);
  play.run(4.5);
  game::RunController& blue = runner(play, 0);
  game::RunController& red = runner(play, 1);
  ASSERT_TRUE(red.startRunGame);
  red.runSpeedFactor = 0;  // Red stands still and the camera leaves it behind
  EXPECT_TRUE(play.runUntilOver(6, 0.1));
  EXPECT_FALSE(red.runActive());
  const eng::Object& button = *red.tankControlButton;
  EXPECT_FALSE(button.get<eng::Button>()->clickArea);
  EXPECT_FLOAT_EQ(button.get<eng::Sprite>()->colour.w, 0.07f);
  EXPECT_EQ(play.match().outcome.winner, "Blue");
  EXPECT_TRUE(play.match().gameOver.runGameOver);
  EXPECT_FALSE(blue.startRunGame);
  EXPECT_TRUE(blue.a->getBool("Jump_b"));
  const float cameraX = play.match().run.runCamera->position().x;
  play.run(1);
  EXPECT_FLOAT_EQ(play.match().run.runCamera->position().x, cameraX);
  EXPECT_NEAR(glm::length(blue.m_Rigidbody->velocity()), 0, 0.5f);
}

// Only the first runner into the win zone is recorded, and that colour wins though others still
// run; the last ones out together make a draw.
TEST(OlderArenaRules, TheFirstRunnerThroughTheFinishWinsAndTheLastOutTogetherDraw) {
  MapPlay play("Run", 3, 1);
  play.run(4.5);
  const glm::vec3 finish = play.scene().find(game::RunController::kWinZone)->position();
  for (int i : {2, 0}) {
    eng::RigidBody& b = body(play, i);
    b.setPosition({finish.x + 2.2f, b.position().y, b.position().z});
    play.run(0.2);
  }
  EXPECT_EQ(play.match().run.runGameInstaWinName, "Green");
  EXPECT_EQ(play.match().outcome.winner, "Green");
  EXPECT_TRUE(runner(play, 1).runActive());

  MapPlay draw("Run", 3, 1);
  draw.run(4.5);
  for (int i = 0; i < 3; ++i) runner(draw, i).stopTank();
  draw.run(0.1);
  EXPECT_EQ(draw.match().outcome.winner, "Draw");
}

// The winner by the runners still running, for each number of people (absent slots keep running
// in name; two people read Blue and Red only).
TEST(OlderArenaRules, TheRunnersStillRunningDecideTheRace) {
  struct Case {
    int people;
    std::array<bool, 4> running;
    const char* winner;  // "" for none yet
  };
  constexpr Case kCases[] = {
      {2, {false, true, true, true}, "Red"}, {2, {true, false, true, true}, "Blue"},
      {2, {true, true, false, false}, ""},   {3, {false, false, true, true}, "Green"},
      {3, {true, true, false, true}, ""},    {4, {false, false, false, true}, "Yellow"},
      {1, {false, true, false, true}, ""},
  };
  for (const Case& c : kCases) {
    MapPlay play("Run", c.people, 1);
    play.run(0.5);
    for (int i = 0; i < 4; ++i) slot(play, i).sumoActive = c.running[std::size_t(i)];
    play.match().runGameRoundEnd();
    EXPECT_EQ(play.match().outcome.winner, c.winner) << c.people << " people";
  }
}

// A boost doubles the speed at once and eases back to the speed before it; a second one within
// two seconds is ignored.
TEST(OlderArenaRules, ABoostDoublesARunnersSpeedAndEasesBack) {
  MapPlay play("Run", 2, 1);
  play.run(4.5);
  // The camera held, so that nobody drops out at the first crates while the boost eases off.
  play.scene().services().tweens->kill(play.match().run.runCamTween);
  game::RunController& blue = runner(play, 0);
  eng::Collider& pad = colliderNamed(play, game::RunController::kBoost, true);
  blue.onTriggerEnter(pad);
  EXPECT_FLOAT_EQ(blue.runSpeedFactor, 40);
  EXPECT_FALSE(blue.canTakeFaster);
  play.run(0.3);
  const float easing = blue.runSpeedFactor;
  EXPECT_LT(easing, 40);
  EXPECT_GT(easing, 20);
  blue.onTriggerEnter(pad);  // locked: nothing doubles
  EXPECT_FLOAT_EQ(blue.runSpeedFactor, easing);
  play.run(2.5);
  EXPECT_NEAR(blue.runSpeedFactor, 20, 1e-3f);
  EXPECT_TRUE(blue.canTakeFaster);
}

// A bot reacts to a block once while its reaction runs; a block seen in the countdown, when its
// reaction may not act, leaves it armed for the next one.
TEST(OlderArenaRules, ARunnerBotReactsToBlocksAndStaysArmedAfterTheCountdown) {
  MapPlay play("Run", 1, 1);
  play.run(1);  // the countdown
  ASSERT_TRUE(play.match().flags.isAI);
  ASSERT_FALSE(play.match().flags.GAMESTARTED_);
  game::RunController& red = runner(play, 1);
  eng::Collider& warning = colliderNamed(play, game::RunController::kBlock, true);
  red.onTriggerEnter(warning);
  play.run(0.5);
  EXPECT_TRUE(red.stateAIEscape);
  EXPECT_TRUE(red.heldToFloor());  // nothing flipped before GO

  play.run(1.6);  // just after GO, well before the first crates
  ASSERT_TRUE(play.match().flags.GAMESTARTED_);
  ASSERT_TRUE(red.stateAIEscape);
  red.lastAIStatement = float(play.scene().clock().gameTime);  // no flip of its own meanwhile
  const bool side = red.heldToFloor();
  red.onTriggerEnter(warning);
  EXPECT_FALSE(red.stateAIEscape);  // a second block now finds it disarmed
  play.run(0.25);
  EXPECT_NE(red.heldToFloor(), side);
  EXPECT_EQ(red.runSpeedFactor, 20);  // the normal bot's speed
}

}  // namespace
}  // namespace scenes
