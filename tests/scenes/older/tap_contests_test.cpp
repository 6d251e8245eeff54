// The rules of the four tap contests, tried in their own scenes: a press is one shove that stops
// dead 0.4 s after the last, the speed cap toward -x, the tug of war's end at the line, the
// balloon's growth and pop, what a held key and a finished contest do, and what the ends do to
// the tap figures.
#include <gtest/gtest.h>

#include <string>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "games/vehicles/push_cars_controller.h"
#include "games/vehicles/tap_contest_tally.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using game::PushCarsController;
using test::MapPlay;

PushCarsController& tap(MapPlay& play, int i) {
  return dynamic_cast<PushCarsController&>(*play.match().older.slots[std::size_t(i)]);
}
eng::RigidBody& body(MapPlay& play, int i) { return *tap(play, i).m_Rigidbody; }
game::TapContestTally& tally(MapPlay& play) { return *play.match().object().get<game::TapContestTally>(); }
bool lying(MapPlay& play, int i) { return tap(play, i).a->getBool("Death_b"); }

/// Puts what the tally measures `by` units along x from where it is, at rest.
void shift(eng::Object& o, float by) {
  const glm::vec3 at = o.position() + glm::vec3(by, 0, 0);
  if (auto* b = o.get<eng::RigidBody>()) {
    b->setPosition(at);
    b->setVelocity(glm::vec3(0));
  }
  o.setPosition(at);
}

/// Runs until GO, and a moment on.
void toGo(MapPlay& play) {
  for (int k = 0; k < 40 && !play.match().flags.GAMESTARTED_; ++k) play.run(0.25);
  ASSERT_TRUE(play.match().flags.GAMESTARTED_);
  play.run(0.5);
}

std::vector<std::string> sounds(MapPlay& play) {
  return test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
}

// Taps 0.3 s apart keep a figure going; after a gap of more than 0.4 s it stands dead still.
TEST(TapContests, TapsKeepAFigureGoingAndAPauseStopsItDead) {
  MapPlay play("TapReflex", 2, 1);
  toGo(play);
  PushCarsController& blue = tap(play, 0);
  for (int k = 0; k < 6; ++k) {
    blue.moveTank();
    blue.stopTank();
    play.run(0.3 / 1.4);  // 0.3 s of game time
    EXPECT_LT(body(play, 0).velocity().x, -0.5f) << k;
  }
  play.run(0.45 / 1.4);
  EXPECT_LT(glm::length(body(play, 0).velocity()), 1e-3f);
  EXPECT_LT(blue.object().position().x, 3);
  EXPECT_EQ(tap(play, 1).object().position().x, blue.SumoStartPosition.x) << "Red never pressed";
}

// Toward -x a figure goes no faster than 28 until it passes x = -125; beyond, nothing holds it.
TEST(TapContests, TheSpeedCapHoldsOnlyBeforeTheLine) {
  struct Case {
    float x;
    bool capped;
  };
  for (const Case c : {Case{-60, true}, Case{-124, true}, Case{-140, false}}) {
    MapPlay play("TapReflex", 2, 1);
    toGo(play);
    body(play, 0).setPosition({c.x, 0.01f, 0});
    tap(play, 0).object().setPosition({c.x, 0.01f, 0});
    body(play, 0).setVelocity({-60, 0, 0});
    play.run(1.0 / 60);
    const float vx = body(play, 0).velocity().x;
    if (c.capped) {
      EXPECT_GE(vx, -28.001f) << c.x;
      EXPECT_LT(vx, -26) << c.x;  // the body's drag, after the cap
    } else {
      EXPECT_LT(vx, -40) << c.x;
    }
  }
}

// A key held down is one press however long it is held (its repeats are no presses), and a
// tap of the key is one more: each swells the balloon by 1.15 a side, as the button does.
TEST(TapContests, AHeldKeyIsOnePressAndEachPressPumpsTheBalloonOnce) {
  MapPlay play("PumpUp", 2, 1);
  toGo(play);
  PushCarsController& blue = tap(play, 0);
  const float start = blue.thisBalloonScale.x;
  test::ok(*play.play, {{"cmd", "key"}, {"name", "Space"}, {"seconds", 1.5}});
  play.run(0.3);
  EXPECT_NEAR(blue.thisBalloonScale.x, start + 1.15f, 1e-4f);
  for (int k = 0; k < 3; ++k) test::ok(*play.play, {{"cmd", "key"}, {"name", "Space"}});
  play.run(0.3);
  EXPECT_NEAR(blue.thisBalloonScale.x, start + 4 * 1.15f, 1e-4f);
  EXPECT_NEAR(blue.thisBalloon->localScale().y, blue.thisBalloonScale.y, 1e-4f);
  EXPECT_EQ(tap(play, 1).thisBalloonScale.x, start) << "Red's balloon";

  // The developer keys press for Blue (B) and Red (C) the same way: the key's repeats, down
  // again while it is held, are no presses.
  eng::Input& input = play.play->engine().input();
  input.devKeys = true;
  for (int frame = 0; frame < 30; ++frame) {
    input.keyEvent("C", true);
    play.run(1.0 / 60);
  }
  input.keyEvent("C", false);
  play.run(0.3);
  EXPECT_NEAR(tap(play, 1).thisBalloonScale.x, start + 1.15f, 1e-4f);
  EXPECT_TRUE(tap(play, 1).rotateAvailable) << "released with the key";
}

// Pumped to the stand's size, the balloon pops, scores and is back a moment later; with sound
// effects off the pop still happens, silently.
TEST(TapContests, ABalloonPopsAtItsSizeWithOrWithoutSound) {
  for (const int effects : {0, 1}) {
    MapPlay play("PumpUp", 2, 1);
    play.store().set(game::keys::effectToggleStatus, effects);
    toGo(play);
    PushCarsController& red = tap(play, 1);
    sounds(play);
    auto visible = [&] { return red.thisBalloon->get<eng::MeshRenderer>()->enabled(); };
    int presses = 0;
    while (tally(play).scores[1] == 0 && presses < 20) {
      red.moveTank();
      red.stopTank();
      play.run(0.25);
      ++presses;
    }
    EXPECT_EQ(presses, 5) << "1 + 5 x 1.15 passes 6.5";
    EXPECT_EQ(tally(play).scores[1], 1);
    EXPECT_FALSE(visible());
    const std::vector<std::string> heard = sounds(play);
    EXPECT_EQ(std::ranges::count(heard, "boomBalloonSound"), effects == 0 ? 2 : 0) << effects;
    EXPECT_EQ(std::ranges::count(heard, "swooshSound"), effects == 0 ? 5 : 0) << effects;
    play.run(1);
    EXPECT_TRUE(visible());
    EXPECT_FLOAT_EQ(red.thisBalloonScale.x, 1);
  }
}

// Blue tapping against an idle Red drags Red onto the line: Blue's side wins by the push cars'
// end, once; Red lets go where it stands and lies down, Blue dances, and a second touch of the
// line or a press after it changes nothing.
TEST(TapContests, BlueWinsTheTugOfWarAtTheLineOnce) {
  MapPlay play("PullTheRope", 2, 1);
  toGo(play);
  PushCarsController& blue = tap(play, 0);
  for (int k = 0; k < 200 && play.match().outcome.winner.empty(); ++k) {
    blue.moveTank();
    play.run(0.05);
    blue.stopTank();
    play.run(0.05);
  }
  game::GameController& match = play.match();
  ASSERT_EQ(match.outcome.winner, "Blue");
  EXPECT_TRUE(match.gameOver.pushCarsGameOver);
  EXPECT_FALSE(blue.Rope_2->activeInHierarchy());
  EXPECT_FALSE(tap(play, 1).object().get<eng::Collider>()->enabled());
  EXPECT_TRUE(body(play, 1).isKinematic());
  play.run(1);
  EXPECT_TRUE(lying(play, 1));
  EXPECT_FALSE(lying(play, 0));

  blue.moveTank();
  EXPECT_TRUE(blue.rotateAvailable) << "a press after the end is not even held";
  body(play, 1).setKinematic(false);
  tap(play, 1).object().get<eng::Collider>()->setEnabled(true);
  play.run(1);
  EXPECT_EQ(play.goldPaid(), 15);
  EXPECT_EQ(match.outcome.endCalls, 1);
  EXPECT_EQ(play.store().getInt("pushCarsPlayedCount"), 1);
  EXPECT_EQ(play.store().getInt("pullTheRopePlayedCount"), 0);
}

// At time-out each contest ends by its own end with the strict top score, and the losers lie
// down: the push cars' losing side, or all but the winner of the pump-up and the rope.
TEST(TapContests, TimeOutEndsByTheTopScoreAndTheLosersLieDown) {
  struct Case {
    const char* scene;
    std::array<int, 4> scores;
    const char* winner;
    const char* playedKey;
    std::array<bool, 4> lying;
  };
  const Case cases[] = {
      {"PushCars", {3, 9, 5, 1}, "Red", "pushCarsPlayedCount", {true, false, true, false}},
      {"TapReflex", {7, 2, 7, 1}, "Draw", "pushCarsPlayedCount", {false, false, false, false}},
      {"PumpUp", {1, 2, 6, 3}, "Green", "pumpUpPlayedCount", {true, true, false, true}},
      {"PullTheRope", {0, 4, 0, 0}, "Red", "pullTheRopePlayedCount", {true, false, true, true}},
  };
  for (const Case& c : cases) {
    MapPlay play(c.scene, 4, 1);
    toGo(play);
    // As if played so: the cars (or figures) so far down the lanes, the rope so far over, or
    // the balloons popped.
    game::TapContestTally& t = tally(play);
    for (std::size_t i = 0; i < 4; ++i)
      if (eng::Object* car = t.cars[i].get()) shift(*car, -float(c.scores[i]) - 0.5f);
    if (eng::Object* rope = t.rope.get()) shift(*rope, -t.blueSide * float(c.scores[1]) / 10);
    if (std::string_view(c.scene) == "PumpUp") t.scores = c.scores;
    play.match().timer.gameTime = 1;
    play.run(3);
    // The rope springs part of the way back toward its figures; it still stands toward Red.
    if (!t.rope) {
      EXPECT_EQ(t.scores, c.scores) << c.scene;
    }
    EXPECT_EQ(play.match().outcome.winner, c.winner) << c.scene;
    play.run(1);
    EXPECT_EQ(play.store().getInt(c.playedKey), 1) << c.scene;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lying(play, i), c.lying[std::size_t(i)]) << c.scene << " " << i;
  }
}

}  // namespace
}  // namespace scenes
