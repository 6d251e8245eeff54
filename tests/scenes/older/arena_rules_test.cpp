// The rules of the older arena players, tried in their own scenes: the press, the release,
// leaving the ring, the sumo rounds, the knock-out and run-away rocks, the reflex pool, and the
// tanks' and ships' shots, wrecks and end, and the shooting range's lanes and end.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "games/arena/knock_out_controller.h"
#include "games/arena/mini_game_player.h"
#include "games/arena/reflex_controller.h"
#include "games/arena/run_away_controller.h"
#include "games/arena/run_controller.h"
#include "games/arena/tank_controller.h"
#include "games/guns/combat_controller.h"
#include "games/guns/shooting_range_targets.h"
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

/// A boulder of the yard's cannon, flying along +x from just short of `at`.
eng::Object& throwRock(MapPlay& play, glm::vec3 at) {
  auto& thrower = dynamic_cast<game::RunAwayController&>(slot(play, 0));
  eng::Object& rock = play.scene().instantiate(*thrower.rockPrefabs[0], at + glm::vec3(-3, 0.9f, 0),
                                               thrower.rockPrefabs[0]->rotation());
  rock.setActive(true);
  rock.setName("Rock_");
  rock.get<eng::RigidBody>()->setVelocity({14, 0, 0});
  return rock;
}

// A boulder knocks a runner out and its stick steers it no more; once the game is over a boulder
// knocks nobody out; and the yard's side walls swallow the boulders that reach them.
TEST(OlderArenaRules, ARunAwayBoulderKnocksOutUntilTheGameIsOver) {
  MapPlay play("RunAway", 3, 1);
  slot(play, 0).stopSequence("spawnRocks");  // only the boulders thrown here
  play.run(4);
  auto& red = dynamic_cast<game::RunAwayController&>(slot(play, 1));
  throwRock(play, red.object().position());
  play.run(0.5);
  EXPECT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.isStealDead);
  EXPECT_TRUE(body(play, 1).isKinematic());
  const glm::vec3 fell = red.object().position();
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Red"}, {"x", 1}, {"y", 0}});
  play.run(0.5);
  EXPECT_LT(glm::distance(red.object().position(), fell), 0.01f);

  play.match().gameOver.runAwayGameOver = true;
  auto& green = slot(play, 2);
  ASSERT_TRUE(green.sumoActive);
  throwRock(play, green.object().position());
  play.run(0.5);
  EXPECT_TRUE(green.sumoActive);

  eng::Object& astray = throwRock(play, {0, 0, 0});
  astray.get<eng::RigidBody>()->setVelocity({0, 0, 16});
  const eng::Ref<eng::Object> caught = astray.ref();
  play.run(1.5);
  EXPECT_FALSE(caught.get());
}

// The cannon fires only once the countdown is over; it stops for good at the end.
TEST(OlderArenaRules, TheCannonFiresFromGoUntilTheEnd) {
  MapPlay play("RunAway", 2, 1);
  play.run(0.5);
  ASSERT_FALSE(play.match().flags.GAMESTARTED_);
  EXPECT_EQ(play.scene().find("Rock_"), nullptr);
  int thrown = 0;
  for (int k = 0; k < 60 && !thrown; ++k) {
    play.run(0.25);
    thrown = int(play.scene().findAll("Rock_").size());
  }
  EXPECT_GT(thrown, 0);
  EXPECT_TRUE(play.match().flags.GAMESTARTED_);
  play.match().gameOver.runAwayGameOver = true;
  play.run(8);  // the last boulders in flight reach a wall
  EXPECT_TRUE(play.scene().findAll("Rock_").empty());
}

// The bots wander once the match runs, and stand still at once when their gate fails.
TEST(OlderArenaRules, RunAwayBotsWanderAndStopWhenTheGameIsOver) {
  MapPlay play("RunAway", 1, 4);
  play.run(6);
  auto& yellow = dynamic_cast<game::RunAwayController&>(slot(play, 3));
  EXPECT_TRUE(yellow.isAIAllowedMove);
  EXPECT_NE(yellow.input, glm::vec3(0));
  play.match().gameOver.runAwayGameOver = true;
  play.run(1);
  for (int i = 1; i < 4; ++i) {
    const auto& bot = dynamic_cast<game::RunAwayController&>(slot(play, i));
    EXPECT_TRUE(!bot.sumoActive || !bot.isAIAllowedMove) << i;
  }
}

// The last present runner standing wins (absent colours, still "alive", do not count); at
// time-out with two standing it is a draw.
TEST(OlderArenaRules, TheLastRunnerStandingWinsOrTimeOutDraws) {
  MapPlay play("RunAway", 2, 1);
  slot(play, 0).stopSequence("spawnRocks");
  play.run(4);
  slot(play, 0).DestroyTank();
  play.run(0.5);
  EXPECT_EQ(play.match().outcome.winner, "Red");

  MapPlay late("RunAway", 2, 1);
  slot(late, 0).stopSequence("spawnRocks");
  late.run(4);
  late.match().timer.gameTime = 1;
  late.run(2);
  EXPECT_EQ(late.match().outcome.winner, "Draw");
}

game::ReflexController& reflex(MapPlay& play, int i) {
  return dynamic_cast<game::ReflexController&>(slot(play, i));
}

/// Puts one fish up as its rise would, the other down.
void fishUp(MapPlay& play, bool good, bool bad) {
  play.match().reflex.canFishCatchable = good;
  play.match().reflex.canFishCatchable2 = bad;
}

// The first strike at the good fish scores and puts both fish down, so a second strike in the
// same frame finds none; at the bad fish it costs two and shows the fail marker for a while;
// with no fish or both up a strike is spent and scores nothing.
TEST(OlderArenaRules, AReflexStrikeCountsOnlyAtOneFishUp) {
  MapPlay play("Reflex", 4, 1);
  play.run(4);
  game::GameController& gm = play.match();
  fishUp(play, true, false);
  reflex(play, 0).moveTank();
  reflex(play, 1).moveTank();
  EXPECT_EQ(gm.reflex.reflex_Score, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_FALSE(gm.reflex.canFishCatchable);

  fishUp(play, false, true);
  reflex(play, 2).moveTank();
  EXPECT_EQ(gm.reflex.reflex_Score[2], -2);
  const eng::Sprite& marker = *gm.hud.failIndicators[2]->get<eng::Sprite>();
  EXPECT_TRUE(marker.enabled());
  play.run(2);
  EXPECT_FALSE(marker.enabled());

  for (const auto& [good, bad] : {std::pair{false, false}, std::pair{true, true}}) {
    game::ReflexController& yellow = reflex(play, 3);
    play.run(0.3);  // past the last strike's swing
    fishUp(play, good, bad);
    const int before = yellow.currentAmmoCount;
    yellow.moveTank();
    EXPECT_EQ(yellow.currentAmmoCount, before - 1);
    EXPECT_EQ(gm.reflex.reflex_Score[3], 0);
  }
}

// Five quick strikes spend the store; one comes back half a second after the last strike.
TEST(OlderArenaRules, FiveReflexStrikesEmptyTheStore) {
  MapPlay play("Reflex", 2, 1);
  play.run(4);
  game::ReflexController& blue = reflex(play, 0);
  // A strike every 0.3 s of game time: past each swing, and each restarts the refill's wait.
  for (int k = 0; k < 5; ++k) {
    if (k > 0) play.run(0.22);
    blue.moveTank();
  }
  EXPECT_EQ(blue.currentAmmoCount, 0);
  play.run(0.3);
  blue.moveTank();  // nothing left to strike with
  EXPECT_EQ(blue.currentAmmoCount, 0);
  play.run(0.1);  // half a second of game time after the fifth strike
  EXPECT_EQ(blue.currentAmmoCount, 1);
}

// The fish rise from GO, one at a time, and the top score at time-out takes the pool.
TEST(OlderArenaRules, TheFishRiseAndTheTopReflexScoreWins) {
  struct Case {
    std::array<int, 4> scores;
    const char* winner;
  };
  for (const Case c : {Case{{3, 1, 0, 0}, "Blue"}, Case{{2, 2, 0, 0}, "Draw"}, Case{{-2, 0, 0, 0}, "Red"}}) {
    MapPlay play("Reflex", 2, 1);
    play.run(4);
    game::GameController& gm = play.match();
    float highest = -100;
    for (int k = 0; k < 60; ++k) {
      play.run(0.1);
      highest = std::max(highest, gm.reflex.goodFish_->position().y);
      highest = std::max(highest, gm.reflex.badFish_->position().y);
      EXPECT_FALSE(gm.reflex.canFishCatchable && gm.reflex.canFishCatchable2);
    }
    EXPECT_GT(highest, 20);
    gm.reflex.reflex_Score = c.scores;
    gm.timer.gameTime = 1;
    play.run(2);
    EXPECT_EQ(gm.outcome.winner, c.winner);
  }
}

game::TankController& tank(MapPlay& play, int i) {
  return dynamic_cast<game::TankController&>(slot(play, i));
}

/// The shells in flight: fired ones are let go of their barrel.
int shellsInFlight(MapPlay& play) {
  int n = 0;
  for (const eng::Object* o : play.scene().findAll("TankBullet")) n += o->parent() == nullptr;
  return n;
}

std::vector<std::string> heard(MapPlay& play, double seconds) {
  play.run(seconds);
  return test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
}

bool has(const std::vector<std::string>& clips, std::string_view clip) {
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

constexpr const char* kTankScenes[] = {"Tanks", "WarShips"};

// A press fires one round and drives the tank along its barrel while held, and the round comes
// back; with the magazine empty a press still turns the other way and drives, but fires nothing.
TEST(OlderArenaRules, ATankFiresFromItsMagazineAndDrivesAlongItsBarrel) {
  for (const char* scene : kTankScenes) {
    MapPlay play(scene, 2, 1);
    play.run(4);
    game::TankController& blue = tank(play, 0);
    const glm::vec3 barrel = -blue.object().forward();
    const glm::vec3 from = blue.object().position();
    blue.moveTank();
    EXPECT_EQ(blue.currentAmmoCount, 4) << scene;
    EXPECT_FALSE(blue.ammoUIs[4]->activeSelf()) << scene;
    EXPECT_EQ(shellsInFlight(play), 1) << scene;
    play.run(0.5);
    EXPECT_GT(glm::dot(blue.object().position() - from, barrel), 2.5f) << scene;
    EXPECT_NEAR(blue.object().position().y, 0, 1e-3f) << scene;
    blue.stopTank();
    play.run(1.5);
    EXPECT_EQ(blue.currentAmmoCount, 5) << scene;
    EXPECT_TRUE(blue.ammoUIs[4]->activeSelf()) << scene;

    blue.currentAmmoCount = 0;
    const bool turn = blue.rotateDirection;
    const glm::vec3 at = blue.object().position();
    blue.moveTank();
    EXPECT_NE(blue.rotateDirection, turn) << scene;
    EXPECT_EQ(shellsInFlight(play), 0) << scene;
    play.run(0.3);
    EXPECT_GT(glm::length(blue.object().position() - at), 1) << scene;
    EXPECT_EQ(blue.currentAmmoCount, 0) << scene;
  }
}

// One shell wrecks the tank it strikes, whatever its colour, once: its button dims and takes no
// touch, its rounds hide, its button does nothing more. A sunk ship stops blocking at once; a
// wreck does not. The last one left wins, and after the end a press fires nothing.
TEST(OlderArenaRules, OneShellWrecksATankAndTheLastOneLeftWins) {
  for (const char* scene : kTankScenes) {
    MapPlay play(scene, 2, 1);
    play.run(4);
    game::TankController& blue = tank(play, 0);
    game::TankController& red = tank(play, 1);
    // Red a few units down Blue's barrel, crosswise.
    body(play, 1).setPosition(blue.object().position() - blue.object().forward() * 5.0f);
    body(play, 1).setRotation(blue.object().rotation() *
                              glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    play.run(0.02);
    blue.moveTank();
    blue.stopTank();
    play.run(0.5);
    ASSERT_FALSE(red.sumoActive) << scene;
    const eng::Object& button = *red.tankControlButton;
    EXPECT_FALSE(button.get<eng::Button>()->clickArea) << scene;
    EXPECT_EQ(button.get<eng::Sprite>()->colour, glm::vec4(1, 1, 1, 0.07f)) << scene;
    for (const auto& pip : red.ammoUIs) EXPECT_FALSE(pip->activeSelf()) << scene;
    const bool turn = red.rotateDirection;
    red.moveTank();
    red.DestroyTank();
    EXPECT_EQ(red.rotateDirection, turn) << scene;
    EXPECT_EQ(red.object().get<eng::Collider>()->enabled(), std::string_view(scene) == "Tanks") << scene;

    play.run(2);
    EXPECT_EQ(play.match().outcome.winner, "Blue") << scene;
    EXPECT_TRUE(blue.gameOver()) << scene;
    const int rounds = blue.currentAmmoCount;
    blue.moveTank();
    EXPECT_EQ(blue.currentAmmoCount, rounds) << scene;
    EXPECT_EQ(shellsInFlight(play), 0) << scene;
  }
}

// A saw wrecks a tank it touches; to a ship it is only a thing to bump into.
TEST(OlderArenaRules, ASawWrecksATankButNotAShip) {
  for (const char* scene : kTankScenes) {
    MapPlay play(scene, 2, 1);
    play.run(4);
    game::TankController& blue = tank(play, 0);
    eng::Object& saw = play.scene().create("Chainsaw");
    saw.setPosition(blue.object().position() + blue.object().right() * 1.3f);
    saw.add<eng::BoxCollider>(glm::vec3(1.2f, 3, 1.2f)).setCentre({0, 1.5f, 0});
    play.run(0.3);
    EXPECT_EQ(blue.sumoActive, std::string_view(scene) == "WarShips") << scene;
  }
}

// The shell's blast sounds only while effects are on.
TEST(OlderArenaRules, AShellBlastsAloudOnlyWithEffectsOn) {
  for (const int effectsOff : {0, 1}) {
    MapPlay play("Tanks", 2, 1);
    play.store().set(game::keys::effectToggleStatus, effectsOff);
    play.run(4);
    heard(play, 0);
    tank(play, 0).moveTank();
    EXPECT_EQ(has(heard(play, 1.5), "shellBlast"), effectsOff == 0) << effectsOff;
  }
}

// Alone against three bot tanks: once the match is over no bot fires again.
TEST(OlderArenaRules, NoBotFiresAfterTheEnd) {
  MapPlay play("Tanks", 1, 3);
  ASSERT_TRUE(play.runUntilOver(240, 1));
  play.run(1.5);
  for (int k = 0; k < 40; ++k) {
    play.run(0.1);
    ASSERT_EQ(shellsInFlight(play), 0) << k;
  }
}

// The joystick layer shows 3 s after the reveal starts, only where the game's one-button key
// is 0 (every match start writes it 1).
TEST(OlderArenaRules, TheJoystickRevealWaitsForTheOneButtonKeyToBeOff) {
  for (const int oneButton : {0, 1}) {
    MapPlay play("Tanks", 2, 1);
    play.run(1);
    auto& layer = play.scene().create("VeskelJoystickCanvas").add<eng::Panel>();
    layer.alpha = 0;
    play.store().set("Tanks_JoystickController", oneButton);
    play.match().JoystickAlphaOpener();
    play.run(1.5);  // about 2 s of game time
    EXPECT_FLOAT_EQ(layer.alpha, 0) << oneButton;
    play.run(1.5);
    EXPECT_FLOAT_EQ(layer.alpha, oneButton == 0 ? 1 : 0) << oneButton;
  }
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
  heard(play, 0);
  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", 1}});
  const std::vector<std::string> sounds = heard(play, 3);
  const auto* gun = play.scene().find("Tank_1")->get<game::CombatController>();
  EXPECT_LT(gun->currentAmmoCount, game::CombatController::kMagazine) << "Blue fired";
  EXPECT_FALSE(has(sounds, "gunshot"));
  EXPECT_FALSE(has(sounds, "bulletHit"));
  EXPECT_TRUE(has(sounds, "tankShot"));

  test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}});
  game::GameController& gm = play.match();
  gm.shootingRange.shootingRange_Score = {};
  play.run(40);
  const std::array<int, 4>& score = gm.shootingRange.shootingRange_Score;
  EXPECT_GT(score[0] + score[1], 0);
  EXPECT_EQ(score[2] + score[3], 0);
}

}  // namespace
}  // namespace scenes
