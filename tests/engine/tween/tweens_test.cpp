// The tween core and the library tweens, on a scene whose destruction kills a target's tweens.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace {

constexpr float kStep = Clock::kFrameTime;

class TweenTest : public ::testing::Test {
 protected:
  // The scene's one entry has no builder and is never loaded; the target is created directly, and
  // tests advance the tweens themselves.
  TweenTest() : scene(Services{.tweens = &tweens}, {{"main", {}}}, 1), object(scene.create("Target")) {}
  /// Advances the game-time tweens by `seconds` in frame steps.
  void play(float seconds, TimeBase time = TimeBase::Game) {
    // The margin absorbs the rounding that builds up in t. Without it play(0.5f), which should
    // take 30 steps, could take a 31st.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) tweens.advance(time, kStep);
  }
  TweenHandle slide(float to, float duration, TweenOptions options = {}) {
    // The getter supplies the value to start from and the setter receives the eased ones, while
    // the object reference ties the tween's life to its target.
    return tweens.value(
        object.ref(), [this] { return value; }, [this](float v) { value = v; }, to, duration,
        std::move(options));
  }
  // Declared before scene, so that it is built first and destroyed last: the scene holds a pointer
  // to it and ends the tweens of objects that are destroyed.
  Tweens tweens;
  Scene scene;
  Object& object;
  float value = 0;
};

TEST_F(TweenTest, RunsThroughItsEaseToTheEndAndCompletesOnce) {
  int completions = 0;
  const TweenHandle handle = slide(10, 1, {.ease = Ease::Linear, .onComplete = [&] { ++completions; }});
  play(0.5f);
  EXPECT_NEAR(value, 5, 1e-3f);
  EXPECT_TRUE(tweens.isRunning(handle));
  play(0.5f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.isRunning(handle));
  // More time after the end must neither write the value nor call the callback a second time.
  play(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, AKindReplacesTheRunningOneAndStartsFromTheCurrentValue) {
  bool firstCompleted = false;
  const TweenHandle first =
      slide(10, 1, {.ease = Ease::Linear, .kind = "slide", .onComplete = [&] { firstCompleted = true; }});
  play(0.5f);
  const float halfway = value;
  const TweenHandle second = slide(0, 1, {.ease = Ease::Linear, .kind = "slide"});
  // Its delay of 10 s is longer than this test plays, so it never writes the value the other two
  // share.
  slide(100, 1, {.ease = Ease::Linear, .delay = 10, .kind = "other"});  // another kind stays
  EXPECT_FALSE(tweens.isRunning(first));
  EXPECT_TRUE(tweens.isRunning(second));
  EXPECT_EQ(tweens.count(), 2u);
  tweens.advance(TimeBase::Game, 0.1f);
  // A tenth of the way from 5 to 0 is 4.5. Starting from the first tween's 0 would have given 0
  // throughout.
  EXPECT_NEAR(value, halfway * 0.9f, 1e-3f) << "from the value it found, not from the first tween's start";
  play(1);
  EXPECT_FLOAT_EQ(value, 0);
  // Being replaced counts as being killed, not as completing.
  EXPECT_FALSE(firstCompleted);
}

TEST_F(TweenTest, KillingEndsWithoutCompletingUnlessAsked) {
  int completions = 0;
  const TweenHandle quiet = slide(10, 1, {.ease = Ease::Linear, .onComplete = [&] { ++completions; }});
  play(0.25f);
  tweens.kill(quiet);
  // A kill leaves the value where the last step put it, here 2.5 after a quarter of the way to 10.
  const float stopped = value;
  play(1);
  EXPECT_EQ(value, stopped);
  EXPECT_EQ(completions, 0);

  slide(20, 1, {.onComplete = [&] { ++completions; }});
  // No kind is given, so this tween runs beside the one to 20 instead of replacing it.
  const TweenHandle loud = slide(-5, 1, {.onComplete = [&] { ++completions; }});
  play(0.1f);
  // Completing writes the end value and calls the callback of this tween alone; the one to 20 has
  // 0.9 s left and adds nothing to the count.
  tweens.kill(loud, /*complete=*/true);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(completions, 1);
  tweens.kill(loud, true);  // an ended one: nothing
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesWithItsTargetWhenTheObjectIsDestroyed) {
  Object& other = scene.create("Other");
  int completions = 0;
  tweens.move(other, {5, 0, 0}, 1, {.onComplete = [&] { ++completions; }});
  tweens.scale(other, glm::vec3(3), 1);
  slide(1, 1);
  play(0.2f);
  scene.destroy(other);
  // The destruction is carried out here, and takes the move and the scale with it. The one tween
  // left is the slide on the fixture's own object.
  scene.endOfFrame();
  EXPECT_EQ(tweens.count(), 1u);
  play(2);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, DelaysLoopsAndYoyosAndTimeBasesRunApart) {
  int completions = 0;
  // The two loops come on top of the first pass. After the delay the value rises from 0.5 to 1.5
  // s, falls until 2.5 s and rises again until 3.5 s, and the callback comes once, after the last
  // pass.
  slide(10, 1, {.ease = Ease::Linear, .delay = 0.5f, .loops = 2, .yoyo = true, .onComplete = [&] {
                  ++completions;
                }});
  play(0.25f);
  EXPECT_EQ(value, 0) << "still waiting";
  play(1.75f);
  EXPECT_NEAR(value, 5, 1e-3f) << "half way back";
  play(1.5f);
  EXPECT_FLOAT_EQ(value, 10) << "there, back, and there again";
  EXPECT_EQ(completions, 1);

  float real = 0;
  tweens.value(
      object.ref(), [&] { return real; }, [&](float v) { real = v; }, 1, 0.5f, {.time = TimeBase::Real});
  // Advancing one time base must not move a tween that runs on the other.
  play(1, TimeBase::Game);
  EXPECT_EQ(real, 0);
  play(1, TimeBase::Real);
  EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, PausedTweensKeepTheirPlace) {
  const TweenHandle handle = slide(10, 1, {.ease = Ease::Linear});
  play(0.25f);
  tweens.setPaused(handle, true);
  // The 5 s spent paused are not made up later: 0.25 s were played before, so another 0.75 s bring
  // the tween exactly to its end.
  play(5);
  EXPECT_NEAR(value, 2.5f, 1e-3f);
  tweens.setPaused(handle, false);
  play(0.75f);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, PunchSpringsBackAndShakeLeavesNoOffset) {
  object.setLocalScale(glm::vec3(1));
  tweens.punchScale(object, glm::vec3(0.5f), 0.5f);
  float widest = 1;
  // Thirty steps of 1/60 s cover the punch's 0.5 s exactly.
  for (int i = 0; i < 30; ++i) {
    tweens.advance(TimeBase::Game, kStep);
    widest = std::max(widest, object.localScale().x);
  }
  EXPECT_GT(widest, 1.2f);
  // An exact comparison: the last step has to put the starting scale back, not merely come close
  // to it.
  EXPECT_EQ(object.localScale(), glm::vec3(1));

  object.setLocalPosition({1, 2, 3});
  const TweenHandle shaking = tweens.shake(object, 0.3f, 1);
  play(0.3f);
  EXPECT_GT(glm::length(object.displayOffset()), 0);
  // The strength is a bound on the length of the whole offset, not on its single components.
  EXPECT_LE(glm::length(object.displayOffset()), 0.3f);
  EXPECT_EQ(object.localPosition(), glm::vec3(1, 2, 3)) << "a shake moves only what is drawn";
  // No kind is passed here, yet a second shake still takes the place of the first, so the two
  // offsets do not add up.
  tweens.shake(object, 0.3f, 1);  // replaces the running shake
  EXPECT_FALSE(tweens.isRunning(shaking));
  play(0.3f);
  tweens.killAll(object);
  // The object lives on after the kill, so an offset left behind would keep it drawn out of place.
  EXPECT_EQ(object.displayOffset(), glm::vec3(0)) << "killed, it still takes its offset away";
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
  object.setRotation(eulerToQuat({0, 350, 0}));
  tweens.rotate(object, eulerToQuat({0, 10, 0}), 1, {.ease = Ease::Linear});
  play(0.5f);
  // From 350 to 10 the short way is 20 degrees through 0, so half way is 0; the long way would be
  // at 180. The remainder accepts a reading just below 360 as well.
  EXPECT_NEAR(std::remainder(object.euler().y, 360.0f), 0, 0.1f);
}

TEST_F(TweenTest, APathStartsWhereTheObjectIsPassesItsPointsAndTurnsAlong) {
  object.setLocalPosition({0, 0, 0});
  const std::vector<glm::vec3> points{{0, 0, 10}, {10, 0, 10}};
  // The object's own position is the start and is not among the points, so these two points make
  // two legs of 10 units with a right angle between them.
  tweens.path(object, points, 1, /*turnAlong=*/true, {.ease = Ease::Linear});
  tweens.advance(TimeBase::Game, 0.01f);
  EXPECT_LT(glm::length(object.localPosition()), 0.5f);
  EXPECT_GT(object.forward().z, 0.9f) << "heading for the first point";
  float nearest = 1e9f;
  for (int i = 0; i < 99; ++i) {
    tweens.advance(TimeBase::Game, 0.01f);
    // Keeps the closest approach to the corner, which shows that the path goes through its middle
    // point and does not cut across.
    nearest = std::min(nearest, glm::distance(object.localPosition(), points[0]));
  }
  EXPECT_LT(nearest, 0.2f);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(object.localPosition(), points[1], 1e-3f)));
  EXPECT_GT(object.forward().x, 0.9f) << "turned along the last leg";
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndTheBacksOvershoot) {
  const Curve curve{{{0, 0}, {0.5f, 0.8f}, {1, 1}}};
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                    Ease::InOutSine, Ease::InOutBack, Ease::OutBack, Ease::OutElastic, Ease::Curve}) {
    // The curve is passed for every ease but has a say in Ease::Curve, whose keys must also start
    // at 0 and end at 1.
    EXPECT_NEAR(applyEase(ease, 0, &curve), 0, 1e-5f) << int(ease);
    EXPECT_NEAR(applyEase(ease, 1, &curve), 1, 1e-5f) << int(ease);
    EXPECT_NEAR(applyEase(ease, 2, &curve), 1, 1e-5f) << "clamped: " << int(ease);
  }
  // Counting back from the end, 1 - (1 - 0.5)^2 is 0.75.
  EXPECT_NEAR(applyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_GT(applyEase(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(applyEase(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(applyEase(Ease::OutElastic, 0.1f), 1.0f);
  EXPECT_NEAR(applyEase(Ease::Curve, 0.5f, &curve), 0.8f, 1e-6f) << "a curve passes through its keys";
  EXPECT_NEAR(applyEase(Ease::Curve, 0.3f), 0.3f, 1e-6f) << "no curve: linear";
}

TEST(SmoothDamp, ClosesInWithoutOvershootKeepingItsVelocity) {
  float x = 0, velocity = 0;
  float previous = 0;
  for (int i = 0; i < 120; ++i) {
    // The velocity is both input and output, so the caller has to keep one variable per damped
    // value and pass the same one in every step.
    x = smoothDamp(x, 10, velocity, 0.3f, kStep);
    ASSERT_GE(x, previous);
    ASSERT_LE(x, 10);
    previous = x;
  }
  EXPECT_NEAR(x, 10, 1e-2f);

  // A moving start: the kept velocity carries it on before it turns back.
  float y = 0, pushed = 20;
  // The value already sits on its target, so only the velocity of 20 can move it away.
  y = smoothDamp(y, 0, pushed, 0.5f, kStep);
  EXPECT_GT(y, 0);

  glm::vec3 p(0), v(0);
  // The limit holds for the length of the velocity, though the target is 10 units away and would
  // otherwise ask for more speed.
  for (int i = 0; i < 5; ++i) p = smoothDamp(p, glm::vec3(10, 0, 0), v, 1, kStep, /*maxSpeed=*/1);
  EXPECT_LE(glm::length(v), 1.0f + 1e-4f);
  EXPECT_EQ(smoothDamp(3.0f, 5.0f, velocity, 1, 0), 3.0f) << "no time, no move";
}

}  // namespace
}  // namespace eng
