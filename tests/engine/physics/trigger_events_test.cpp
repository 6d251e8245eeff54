#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// A ball resting on the ground inside a static trigger volume; both sides listen.
struct InVolume {
  PhysicsScene s;
  std::vector<std::string> ballLog, zoneLog;
  Object& ground = s.ground();
  Object& zone = s.create("Zone", {0, 1, 0});
  Object& ball = s.ball("Ball", {0, 0.5f, 0});
  InVolume() {
    zone.add<BoxCollider>(glm::vec3(4, 2, 4)).setTrigger(true);
    zone.add<Listener>(zoneLog);
    ball.add<Listener>(ballLog);
    s.steps(5);
  }
  void clear() { ballLog.clear(), zoneLog.clear(); }
};

TEST(Triggers, EnterOnceStayEveryStepAtRestAndBothSidesHear) {
  InVolume v;
  EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 1);
  EXPECT_EQ(count(v.zoneLog, "trigger-enter Ball"), 1);
  v.clear();
  v.s.steps(50);
  EXPECT_EQ(count(v.ballLog, "trigger-stay Zone"), 50);
  EXPECT_EQ(count(v.zoneLog, "trigger-stay Ball"), 50);
  EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 0);
  // A trigger does not push; the ball still rests on the ground below it.
  EXPECT_NEAR(v.ball.position().y, 0.5f, 0.02f);
  EXPECT_EQ(count(v.ballLog, "trigger-exit Zone"), 0);
}

TEST(Triggers, ExitOnceWhenLeaving) {
  InVolume v;
  v.ball.get<RigidBody>()->setVelocity({20, 0, 0});
  v.s.seconds(1);
  EXPECT_EQ(count(v.ballLog, "trigger-exit Zone"), 1);
  EXPECT_EQ(count(v.zoneLog, "trigger-exit Ball"), 1);
  EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 1);
}

// Leaving quietly: neither deactivating, nor a layer change, nor a kinematic switch ends a stay
// with an exit. Only coming back (activating inside) begins again.
TEST(Triggers, DeactivatingGivesNoExitAndActivatingInsideGivesAnEnter) {
  InVolume v;
  v.clear();
  v.ball.setActive(false);
  v.s.steps(3);
  v.ball.setActive(true);
  v.s.steps(3);
  EXPECT_EQ(count(v.ballLog, "trigger-exit Zone"), 0);
  EXPECT_EQ(count(v.zoneLog, "trigger-exit Ball"), 0);
  EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 1);
  EXPECT_EQ(count(v.zoneLog, "trigger-enter Ball"), 1);
}

TEST(Triggers, ALayerChangeGivesNoExitAndNoSecondEnter) {
  struct Case {
    const char* name;
    bool meets;  // whether the new layer still meets the zone's
  };
  for (const Case c : {Case{"still meets", true}, Case{"no longer meets", false}}) {
    InVolume v;
    if (!c.meets) v.s.world.setLayersCollide(0, 5, false);
    v.s.steps(2);
    v.clear();
    v.ball.setLayer(5);
    v.s.steps(3);
    EXPECT_EQ(count(v.ballLog, "trigger-exit Zone"), 0) << c.name;
    EXPECT_EQ(count(v.zoneLog, "trigger-exit Ball"), 0) << c.name;
    EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 0) << c.name;
    EXPECT_EQ(count(v.ballLog, "trigger-stay Zone"), c.meets ? 3 : 0) << c.name;
  }
}

TEST(Triggers, AKinematicSwitchGivesNoExitAndNoSecondEnter) {
  InVolume v;
  v.clear();
  RigidBody& body = *v.ball.get<RigidBody>();
  body.setKinematic(true);
  v.s.steps(3);
  body.setKinematic(false);
  v.s.steps(3);
  EXPECT_EQ(count(v.ballLog, "trigger-exit Zone"), 0);
  EXPECT_EQ(count(v.ballLog, "trigger-enter Zone"), 0);
  EXPECT_EQ(count(v.ballLog, "trigger-stay Zone"), 6);
}

// A trigger on a child of a body moves with the body and tells the child and the body's object.
TEST(Triggers, ATriggerOnABodyFollowsItAndTellsBothObjects) {
  PhysicsScene s;
  s.ground();
  Object& post = s.create("Post", {0, 0.5f, 5});
  post.add<BoxCollider>(glm::vec3(1));
  Object& body = s.ball("Body", {0, 0.5f, 0});
  Object& sensor = s.create("Sensor", {0, 0.5f, 0.5f}, &body);
  sensor.add<SphereCollider>(0.3f).setTrigger(true);
  std::vector<std::string> bodyLog, sensorLog;
  body.add<Listener>(bodyLog);
  sensor.add<Listener>(sensorLog);
  body.get<RigidBody>()->setFreeze(kFreezeRotation);
  for (int i = 0; i < 100 && count(sensorLog, "trigger-enter Post") == 0; ++i) {
    body.get<RigidBody>()->setVelocity({0, 0, 3});
    s.steps(1);
  }
  EXPECT_EQ(count(sensorLog, "trigger-enter Post"), 1);
  EXPECT_EQ(count(bodyLog, "trigger-enter Post"), 1);
  EXPECT_LT(body.position().z, 4.0f);  // the sensor, ahead of the body, met the post first
  EXPECT_EQ(count(bodyLog, "enter Post"), 0);
}

// A trigger asks only whether two shapes touch: within a hundredth, or anywhere inside, and for a
// body made of several colliders, the one that reaches in (those go Bullet's own way).
TEST(Triggers, TouchWithinAHundredthForEachShapeAndInsideAtAnyDepth) {
  struct Case {
    const char* what;
    float gap;  // from the body's nearest side to the trigger's face; below zero it is inside
    bool touches;
  };
  const Case cases[] = {{"sphere", 0.004f, true},  {"sphere", 0.03f, false},  {"capsule", 0.004f, true},
                        {"capsule", 0.03f, false}, {"box", 0.004f, true},     {"box", 0.03f, false},
                        {"sphere", -1.5f, true},   {"capsule", -2.2f, true},  {"box", -1.2f, true},
                        {"compound", -0.2f, true}, {"compound", 0.03f, false}};
  for (const Case& c : cases) {
    PhysicsScene s;
    Object& zone = s.create("Zone", {0, 0, 0});
    zone.add<BoxCollider>(glm::vec3(6, 6, 6)).setTrigger(true);  // its face at x = 3
    std::vector<std::string> log;
    zone.add<Listener>(log);
    // Each body's nearest side is half a unit from its position, toward the face.
    Object& body = s.create("Body", {3.5f + c.gap, 0, 0});
    const std::string what = c.what;
    if (what == "sphere") body.add<SphereCollider>(0.5f);
    if (what == "capsule") body.add<CapsuleCollider>(0.5f, 2, 1);
    if (what == "box") body.add<BoxCollider>(glm::vec3(1));
    if (what == "compound") {
      // Two balls on one body: the near one reaches the face, the far one is out of reach.
      s.create("Near", {3.5f + c.gap, 0, 0}, &body).add<SphereCollider>(0.5f);
      s.create("Far", {6.5f + c.gap, 0, 0}, &body).add<SphereCollider>(0.5f);
    }
    body.add<RigidBody>().setUseGravity(false);
    s.steps(1);
    const std::string heard = what == "compound" ? "trigger-enter Near" : "trigger-enter Body";
    EXPECT_EQ(count(log, heard), c.touches ? 1 : 0) << c.what << " at " << c.gap;
    EXPECT_EQ(count(log, "trigger-enter Far"), 0) << c.what << " at " << c.gap;
  }
}

}  // namespace
}  // namespace eng::testing
