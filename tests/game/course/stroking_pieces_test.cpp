// The pieces that stroke: the piston's pauses, its reach and its give-up when blocked; the glove's
// punch and return; the lift's strokes down and up; and that none of them, the bobbing platform
// and the sliding bar included, leaves its track in ten minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/course/course_pieces_fixture.h"
#include "games/course/ascender_objects.h"
#include "games/course/boxer_object.h"
#include "games/course/piston_object.h"
#include "games/course/sliding_objective.h"

namespace game::testing {
namespace {

/// A piston turned to face +x, so that its head rams along world -x, `stroke` long.
struct PistonRig {
  explicit PistonRig(RokavFloor& t, float stroke = 4, float cooldown = 0.8f) {
    eng::Object& root = t.scene->create("Piston");
    root.setPosition({0, 2, 0});
    root.setEuler({0, 90, 0});
    head = &trackBox(*t.scene, "Head", &root, {0, 0, 0}, {1, 0, 0});
    piston = &root.add<PistonObject>();
    piston->pistonHead = head->object().ref();
    piston->pistonDistance = stroke;
    piston->minCooldown = piston->maxCooldown = cooldown;
  }
  float x() const { return head->object().position().x; }
  eng::RigidBody* head;
  PistonObject* piston;
};

TEST(PistonObject, RamsOutAlongMinusZOfItsFrameAndBackAfterAnEqualPauseEachTime) {
  RokavFloor t;
  PistonRig p(t);
  // The starts of each stroke: when the head sets off from rest.
  std::vector<double> setOff;
  const double t0 = t.scene->clock().gameTime;
  float out = 0, back = -10;
  bool moving = false;
  t.run(12, [&] {
    const bool now = glm::length(p.head->velocity()) > 0.01f;
    if (now && !moving) setOff.push_back(t.scene->clock().gameTime - t0);
    moving = now;
    out = std::min(out, p.x());
    back = std::max(back, p.x());
  });
  EXPECT_NEAR(out, -4, 0.4f) << "out by the stroke, toward -x at yaw 90";
  EXPECT_NEAR(back, 0, 0.4f);
  ASSERT_GE(setOff.size(), 4u);
  // Each gap is a stroke and a pause of exactly the cooldown; the strokes take alike.
  for (std::size_t i = 2; i < setOff.size(); ++i)
    EXPECT_NEAR(setOff[i] - setOff[i - 1], setOff[1] - setOff[0], 0.1) << i;
  EXPECT_NEAR(setOff[0], 0.8, 0.1) << "the first pause is drawn at start";
}

TEST(PistonObject, ABlockedHeadGivesUpAfterTwoSecondsAndGoesBackTheOtherWay) {
  RokavFloor t;
  PistonRig p(t, 4, 0.5f);
  eng::Object& wall = t.scene->create("Wall");
  wall.setPosition({-2, 2, 0});
  wall.add<eng::BoxCollider>(glm::vec3(1, 4, 4));
  double strokeStart = 0;
  t.run(0.6f);
  ASSERT_TRUE(p.piston->isRunning("pushPiston"));
  strokeStart = t.scene->clock().gameTime;
  while (p.piston->isRunning("pushPiston")) t.frame();
  EXPECT_NEAR(t.scene->clock().gameTime - strokeStart, 2, 0.1) << "given up after two seconds";
  EXPECT_GT(p.x(), -1.6f) << "held by the wall";
  EXPECT_FALSE(p.piston->isExtracting) << "the next stroke goes back in";
  EXPECT_LT(glm::length(p.head->velocity()), 0.01f);
  while (!p.piston->isRunning("pushPiston")) t.frame();
  while (p.piston->isRunning("pushPiston")) t.frame();
  EXPECT_NEAR(p.x(), 0, 0.2f) << "back in from where it gave up";
}

TEST(PistonObject, WithoutAHeadItLogsAndTakesItsFirstChild) {
  RokavFloor t;
  eng::Object& root = t.scene->create("Piston");
  eng::RigidBody& head = trackBox(*t.scene, "Head", &root, {0, 2, 0}, {0, 0, 1});
  auto& piston = root.add<PistonObject>();
  piston.pistonDistance = 3;
  float reach = 0;
  t.run(5, [&] { reach = std::min(reach, head.object().position().z); });
  EXPECT_EQ(piston.pistonHead.get(), &head.object());
  EXPECT_LT(reach, -2.5f) << "it strokes all the same";
}

TEST(BoxerObject, PunchesAlongItsRightAxisAndComesBackExactlyAfterOneToThreeSeconds) {
  RokavFloor t;
  eng::Object& root = t.scene->create("Boxer");
  root.setEuler({0, -90, 0});  // its right is world +z
  eng::RigidBody& glove = trackBox(*t.scene, "Glove", &root, {0, 2, 0}, {0, 0, 1}, 4);
  auto& boxer = root.add<BoxerObject>();
  boxer._boxerRb = glove.object().getRef<eng::RigidBody>();
  std::vector<double> punches;
  float reach = 0;
  bool out = false;
  t.run(40, [&] {
    const float z = glove.object().position().z;
    reach = std::max(reach, z);
    if (z > 0.5f && !out) punches.push_back(t.scene->clock().gameTime);
    out = z > 0.5f;
  });
  EXPECT_GE(reach, boxer.hitDistance);
  EXPECT_LT(reach, boxer.hitDistance + BoxerObject::kPunchSpeed * 0.03f);
  ASSERT_GE(punches.size(), 10u);
  // The constructor's minimum 3 lies above its maximum 1; each wait is drawn between them.
  for (std::size_t i = 1; i < punches.size(); ++i) {
    EXPECT_GE(punches[i] - punches[i - 1], 1.0) << i;
    EXPECT_LE(punches[i] - punches[i - 1], 3.6) << i;  // the wait and the punch and return
  }
  t.run(0.1f, [] {});
  while (!boxer.isRunning("waitForCooldown")) t.frame();
  EXPECT_EQ(glove.object().localPosition(), boxer.defaultPosition) << "put back exactly";
}

TEST(AscenderObject, SinksByItsHeightFirstThenRisesBackExactlyAndPausesHeldBetween) {
  RokavFloor t;
  eng::RigidBody& lift = trackBox(*t.scene, "Lift", nullptr, {0, 4, 0}, {0, 1, 0}, 30);
  auto& a = lift.object().add<AscenderObject>();
  a.ascendHeight = 2.5f;
  float lowest = 4;
  int downs = 0;
  bool wasMoving = false;
  t.run(20, [&] {
    lowest = std::min(lowest, lift.object().position().y);
    if (a.isMoving && !wasMoving && a.direction == 1) ++downs;  // a stroke down began
    wasMoving = a.isMoving;
    if (!a.isMoving) {
      EXPECT_LT(glm::length(lift.velocity()), 0.01f);
    }
  });
  EXPECT_NEAR(lowest, 1.5f, 0.01f) << "placed exactly on the lower stop";
  EXPECT_GE(downs, 2);
  while (a.isMoving || a.direction != -1) t.frame();
  EXPECT_FLOAT_EQ(lift.object().position().y, 4) << "and exactly back on the upper one";
}

// Ten minutes of every stroking piece: each keeps to its stops, and the bobbing platform does not
// creep away as its velocity-only strokes fall unevenly across physics steps.
TEST(StrokingPieces, StayOnTheirTracksForTenMinutes) {
  RokavFloor t;
  PistonRig piston(t, 4, 0.5f);
  eng::Object& boxerRoot = t.scene->create("Boxer");
  boxerRoot.setPosition({10, 0, 0});
  eng::RigidBody& glove = trackBox(*t.scene, "Glove", &boxerRoot, {0, 2, 0}, {1, 0, 0}, 4);
  boxerRoot.add<BoxerObject>()._boxerRb = glove.object().getRef<eng::RigidBody>();
  eng::RigidBody& lift = trackBox(*t.scene, "Lift", nullptr, {20, 4, 0}, {0, 1, 0}, 30);
  lift.object().add<AscenderObject>().ascendHeight = 2;
  eng::RigidBody& bob = trackBox(*t.scene, "Bobber", nullptr, {30, 6, 0}, {0, 1, 0}, 30);
  auto& bobber = bob.object().add<AscenderObject2>();
  bobber.velocityFactor = 1.2f;
  eng::Object& track = t.scene->create("Track");
  track.setPosition({40, 2, 0});
  eng::RigidBody& bar = trackBox(*t.scene, "Bar", &track, {0, 0, 0}, {1, 0, 0}, 30);
  auto& sliding = track.add<SlidingObjective>();
  sliding._rb = bar.object().getRef<eng::RigidBody>();
  sliding.slideDistance = 2;

  struct Span {
    float lo = 1e9f, hi = -1e9f;
    void see(float v) { lo = std::min(lo, v), hi = std::max(hi, v); }
  };
  Span pistonX, gloveX, liftY, bobY, barX;
  float offTrack = 0;
  t.run(600, [&] {
    pistonX.see(piston.x());
    gloveX.see(glove.object().position().x);
    liftY.see(lift.object().position().y);
    bobY.see(bob.object().position().y);
    barX.see(bar.object().position().x);
    for (eng::RigidBody* b : {piston.head, &glove, &lift, &bob, &bar})
      offTrack = std::max(offTrack, std::abs(b->object().position().z));
  });
  EXPECT_GT(pistonX.lo, -4.5f);
  EXPECT_LT(pistonX.hi, 0.5f);
  EXPECT_GT(gloveX.lo, 9.9f);
  EXPECT_LT(gloveX.hi, 12.7f);
  EXPECT_GT(liftY.lo, 1.99f);
  EXPECT_LT(liftY.hi, 4.01f);
  EXPECT_GT(bobY.lo, 6 - 1.2f - 0.15f);
  EXPECT_LT(bobY.hi, 6 + 0.15f);
  EXPECT_GT(barX.lo, 40 - 3 - 0.3f);
  EXPECT_LT(barX.hi, 40 + 3 + 0.3f);
  EXPECT_LT(offTrack, 0.01f);
}

// Knocked hard the wrong way mid-stroke, the lift, the bar and the glove each come back to their
// stops and go on: none sails off along its track or pushes into its post for ever.
TEST(StrokingPieces, KnockedTheWrongWayTheyComeBackAndGoOn) {
  RokavFloor t;
  eng::RigidBody& lift = trackBox(*t.scene, "Lift", nullptr, {0, 4, 0}, {0, 1, 0}, 30);
  auto& ascender = lift.object().add<AscenderObject>();
  ascender.ascendHeight = 2;
  ascender.minCooldown = ascender.maxCooldown = 0.5f;
  eng::Object& track = t.scene->create("Track");
  track.setPosition({10, 2, 0});
  eng::RigidBody& bar = trackBox(*t.scene, "Bar", &track, {0, 0, 0}, {1, 0, 0}, 30);
  auto& sliding = track.add<SlidingObjective>();
  sliding._rb = bar.object().getRef<eng::RigidBody>();
  sliding.slideDistance = 2;
  eng::Object& boxerRoot = t.scene->create("Boxer");
  boxerRoot.setPosition({20, 0, 0});
  eng::Object& post = t.scene->create("Post", &boxerRoot);
  post.setLocalPosition({-1.5f, 2, 0});
  post.add<eng::BoxCollider>(glm::vec3(1));
  eng::RigidBody& glove = trackBox(*t.scene, "Glove", &boxerRoot, {0, 2, 0}, {1, 0, 0}, 4);
  auto& boxer = boxerRoot.add<BoxerObject>();
  boxer._boxerRb = glove.object().getRef<eng::RigidBody>();

  while (!ascender.isMoving) t.frame();
  lift.setVelocity({0, 12, 0});  // the first stroke goes down: this is away, faster than its limit
  while (!sliding.isRunning("slideRight")) t.frame();
  t.run(0.2f);
  bar.setVelocity({-9, 0, 0});
  while (!boxer.isRunning("retract")) t.frame();
  glove.setVelocity({-15, 0, 0});  // past its rest and into its post

  float liftHigh = 0, barLow = 10;
  int punches = 0;
  bool out = false;
  t.run(20, [&] {
    liftHigh = std::max(liftHigh, lift.object().position().y);
    barLow = std::min(barLow, bar.object().position().x);
    const bool now = glove.object().position().x > 21;
    punches += now && !out;
    out = now;
  });
  EXPECT_LT(liftHigh, 6) << "the lift came back";
  EXPECT_GT(lift.object().position().y, 1.99f);
  EXPECT_LT(lift.object().position().y, 4.01f);
  EXPECT_GT(barLow, 10 - 3 - 12) << "its push turns it round within about twelve";
  EXPECT_GT(bar.object().position().x, 10 - 3 - 0.3f) << "the bar came back to its track";
  EXPECT_LT(bar.object().position().x, 10 + 3 + 0.3f);
  EXPECT_GE(punches, 4) << "the glove got off its post";
}

TEST(SlidingObjective, SlidesOneAndAHalfDistancesEachWayAndStretchesItsIndicatorOverTheMiddle) {
  RokavFloor t;
  eng::Object& track = t.scene->create("Track");
  track.setEuler({0, 90, 0});  // its x is world -z
  eng::RigidBody& bar = trackBox(*t.scene, "Bar", &track, {0, 1, 0}, {0, 0, 1}, 30);
  eng::Object& indicator = t.scene->create("Indicator", &track);
  indicator.setLocalPosition({0, 0.05f, 0.5f});
  auto& sliding = track.add<SlidingObjective>();
  sliding._rb = bar.object().getRef<eng::RigidBody>();
  sliding.indicator = indicator.ref();
  t.frame();
  EXPECT_FLOAT_EQ(indicator.localScale().x, 10);
  EXPECT_EQ(indicator.localPosition(), glm::vec3(-5, 0.05f, 0.5f));
  t.run(0.9f);
  EXPECT_LT(glm::length(bar.velocity()), 0.01f) << "it waits a second first";
  float lo = 0, hi = 0;
  t.run(20, [&] {
    lo = std::min(lo, bar.object().localPosition().x);
    hi = std::max(hi, bar.object().localPosition().x);
  });
  EXPECT_NEAR(hi, 7.5f, 0.3f);
  EXPECT_NEAR(lo, -7.5f, 0.3f);
  EXPECT_NEAR(bar.object().position().x, 0, 0.01f) << "along its parent's x, which is world z";
}

}  // namespace
}  // namespace game::testing
