/*
 * Lets bodies fall onto a ground or be pushed, and checks the collision messages that listeners on
 * both sides log. The listeners append to string logs owned by the test, and the tests count
 * entries such as "enter Ground" after stepping the world. Beyond the counts, the tests read the
 * last collision a listener kept, and one handler changes the body's velocity while the message is
 * being delivered.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

// Member order matters: each initialiser uses members above it, so the scene and logs come before
// the objects and their listeners.
struct Dropped {
  PhysicsScene s;
  std::vector<std::string> ballLog, groundLog;
  Object& ground = s.ground();
  Object& ball = s.ball("Ball", {0, 2, 0});
  Listener& ballEars = ball.add<Listener>(ballLog);
  Listener& groundEars = ground.add<Listener>(groundLog);
};

TEST(Contacts, BeginOncePerTouchOnBothSides) {
  Dropped d;
  d.s.seconds(2);  // falls and rests
  EXPECT_EQ(count(d.ballLog, "enter Ground"), 1);
  EXPECT_EQ(count(d.groundLog, "enter Ball"), 1);  // a static collider hears too
  // Two seconds are 100 steps of 0.02 s and the fall takes only some of them, so a resting ball
  // must go on reporting its touch.
  EXPECT_GT(count(d.ballLog, "stay Ground"), 50);
  EXPECT_EQ(count(d.ballLog, "exit Ground"), 0);

  d.ball.setPosition({0, 2, 0});  // lifted off: the touch ends, and the next fall is a new one
  d.s.steps(1);
  EXPECT_EQ(count(d.ballLog, "exit Ground"), 1);
  EXPECT_EQ(count(d.groundLog, "exit Ball"), 1);
  d.s.seconds(2);
  EXPECT_EQ(count(d.ballLog, "enter Ground"), 2);
}

TEST(Contacts, TellTheOtherSideThePointNormalAndSpeed) {
  Dropped d;
  d.s.seconds(1);
  // A reference, not a copy: the checks below see what the listener holds after the extra step.
  const Collision& c = d.ballEars.last;
  ASSERT_EQ(count(d.ballLog, "enter Ground"), 1);
  d.ballLog.clear();
  d.s.steps(1);
  EXPECT_EQ(c.object, &d.ground);
  EXPECT_EQ(c.collider, d.ground.get<Collider>());
  // The ground has a collider but no rigid body, so only the ground's listener is told of a body.
  EXPECT_EQ(c.body, nullptr);
  EXPECT_EQ(c.ownCollider, d.ball.get<Collider>());
  EXPECT_NEAR(c.point.y, 0, 0.05f);
  EXPECT_NEAR(c.normal.y, 1, 1e-3f);  // from the other toward us
  EXPECT_EQ(d.groundEars.last.body, d.ball.get<RigidBody>());
  EXPECT_NEAR(d.groundEars.last.normal.y, -1, 1e-3f);
}

/// Records the velocity it reads at the first touch, then writes its own.
class Kicker : public Cloneable<Kicker> {
 public:
  void onCollisionEnter(const Collision&) override {
    auto& body = *object().get<RigidBody>();
    seen = body.velocity();
    body.setVelocity({5, 0, 0});
  }
  glm::vec3 seen{0};
};

TEST(Contacts, HandlersReadTheBounceAndWhatTheyWriteSticks) {
  PhysicsScene s;
  s.ground();
  Object& ball = s.ball("Ball", {0, 3, 0});
  ball.get<Collider>()->setBounce(0.8f);
  std::vector<std::string> log;
  Listener& ears = ball.add<Listener>(log);
  Kicker& kicker = ball.add<Kicker>();
  // Stops right after the step that logs the first touch, so the checks see that step's values;
  // 100 steps bound the wait.
  for (int i = 0; i < 100 && log.empty(); ++i) s.steps(1);
  ASSERT_EQ(count(log, "enter Ground"), 1);
  // The handler reads the velocity after the bounce, while the collision's relative velocity is
  // still that of the approach.
  EXPECT_GT(kicker.seen.y, 5.0f);                  // already going up again
  EXPECT_LT(ears.last.relativeVelocity.y, -5.0f);  // it came down fast
  EXPECT_GT(ears.last.impulse, 0.0f);
  s.steps(1);
  EXPECT_NEAR(ball.get<RigidBody>()->velocity().x, 5, 0.5f);
}

TEST(Contacts, ReachTheChildColliderAndTheBodysObject) {
  PhysicsScene s;
  s.ground();
  Object& body = s.create("Body", {0, 2, 0});
  body.add<RigidBody>();
  Object& foot = s.create("Foot", {0, 1.5f, 0}, &body);
  auto& shape = foot.add<SphereCollider>(0.25f);
  std::vector<std::string> bodyLog, footLog;
  Listener& bodyEars = body.add<Listener>(bodyLog);
  foot.add<Listener>(footLog);
  s.seconds(2);
  EXPECT_EQ(count(bodyLog, "enter Ground"), 1);
  EXPECT_EQ(count(footLog, "enter Ground"), 1);
  EXPECT_EQ(bodyEars.last.ownCollider, &shape);
  EXPECT_EQ(shape.attachedBody(), body.get<RigidBody>());
  // The foot starts at 1.5 and rests at its radius, 0.25.
  EXPECT_NEAR(foot.position().y, 0.25f, 0.03f);  // the compound child carried the body down
}

TEST(Contacts, KinematicAndStaticCollidersMovedByTheirTransformPushAndTell) {
  struct Case {
    const char* name;
    bool kinematic;
  };
  for (const Case c : {Case{"kinematic", true}, Case{"static", false}}) {
    PhysicsScene s;
    s.ground();
    Object& ball = s.ball("Ball", {0, 0.5f, 0});
    Object& pusher = s.create("Pusher", {-2, 0.5f, 0});
    pusher.add<BoxCollider>(glm::vec3(1));
    if (c.kinematic) pusher.add<RigidBody>().setKinematic(true);
    std::vector<std::string> ballLog, pusherLog;
    ball.add<Listener>(ballLog);
    pusher.add<Listener>(pusherLog);
    s.seconds(0.5f);
    for (int i = 0; i < 50; ++i) {  // as a tween moves it, 5 units a second
      // 50 moves of 0.1 take the pusher from x = -2 to 3, so a ball beyond 3 is still ahead of its
      // centre.
      pusher.translate({0.1f, 0, 0});
      s.steps(1);
    }
    EXPECT_EQ(count(ballLog, "enter Pusher"), 1) << c.name;
    EXPECT_EQ(count(pusherLog, "enter Ball"), 1) << c.name;
    EXPECT_GT(ball.position().x, 3.0f) << c.name;  // pushed ahead, not passed through
  }
}

}  // namespace
}  // namespace eng::testing
