// Punches: the alternation of strikes while the stick is held, the reach of a strike, a shove by
// contact, the gates, and the reach and bend clamps.
#include <gtest/gtest.h>

#include <vector>

#include "game/ragdoll/rokav_fixture.h"
#include "ragdoll/hand_contact.h"

namespace game::testing {
namespace {

/// How far a point lies ahead of the pelvis, along the pelvis's facing.
float ahead(const RokavController& c, glm::vec3 p) {
  return glm::dot(p - c.part(Root).position(), c.part(Root).forward());
}

/// Strikes as they happen: the side and the game time.
struct Strike {
  bool left;
  double at;
};

/// Watches the wound-up flags fall, which is the moment of a strike.
class StrikeLog {
 public:
  explicit StrikeLog(const RokavController& c) : c_(c) {}
  void frame(double now) {
    if (right_ && !c_.punch.punchingRight) strikes.push_back({false, now});
    if (left_ && !c_.punch.punchingLeft) strikes.push_back({true, now});
    right_ = c_.punch.punchingRight;
    left_ = c_.punch.punchingLeft;
  }
  std::vector<Strike> strikes;

 private:
  const RokavController& c_;
  bool right_ = false, left_ = false;
};

/// A puncher that stays put: no run, and its hands do not close on what they hit.
RokavController& standingPuncher(RokavFloor& t) {
  RokavController& c = t.add(Slot::Blue);
  c.canPunch2 = true;
  c.moveSpeed = 0;
  for (eng::RigidBody* hand : {c.RightHand.get(), c.LeftHand.get()}) {
    HandContact& h = *hand->object().get<HandContact>();
    h.gates.canLeftGrab = h.gates.canRightGrab = false;
  }
  return c;
}

TEST(RokavPunch, HeldStickStrikesEachSecondInTurnAndReachesFarQuickly) {
  RokavFloor t;
  RokavController& c = standingPuncher(t);
  t.run(0.5f);
  t.stick(Slot::Blue, 0, -1);
  StrikeLog log(c);
  float bestAhead = -1e9f;  // the right hand's lead within 0.16 s of its first strike
  bool backAtRest = false;  // the right arm's targets 0.35 s after that strike
  t.run(3.6f, [&] {
    const double now = t.scene->clock().gameTime;
    log.frame(now);
    if (log.strikes.empty() || log.strikes[0].left) return;
    const double since = now - log.strikes[0].at;
    if (since <= 0.16) bestAhead = std::max(bestAhead, ahead(c, c.RightHand->position()));
    if (since > 0.35 && since < 0.4)
      backAtRest = c.joint(UpperRightArm).targetRotation == c.pose.UpperRightArmTarget &&
                   c.joint(LowerRightArm).targetRotation == c.pose.LowerRightArmTarget;
  });
  // The press falls in the first phase: the right arm winds up at once and strikes at the change.
  ASSERT_GE(log.strikes.size(), 3u);
  for (size_t i = 0; i < log.strikes.size(); ++i) {
    EXPECT_EQ(log.strikes[i].left, i % 2 == 1) << i;
    if (i > 0) {
      EXPECT_NEAR(log.strikes[i].at - log.strikes[i - 1].at, 1, 0.05) << i;
    }
  }
  EXPECT_GT(bestAhead, 1.5f);
  EXPECT_TRUE(backAtRest);
  EXPECT_TRUE(t.world.takeNonFiniteReports().empty());
}

TEST(RokavPunch, NoStrikeWhenAGateIsShut) {
  struct Case {
    const char* what;
    bool canPunch2, stunned, shortPress;
  };
  const Case cases[] = {
      {"punching off", false, false, false},
      {"stunned", true, true, false},
      // Let go before the phase changes: the wound-up arm waits for the next press.
      {"press shorter than a phase", true, false, true},
  };
  for (const Case& k : cases) {
    RokavFloor t;
    RokavController& c = standingPuncher(t);
    c.canPunch2 = k.canPunch2;
    c.isRagdollStunned = k.stunned;
    t.run(0.1f);
    t.stick(Slot::Blue, 0, -1);
    StrikeLog log(c);
    t.run(k.shortPress ? 0.5f : 2.5f, [&] { log.frame(t.scene->clock().gameTime); });
    t.stick(Slot::Blue, 0, 0);
    t.run(2, [&] { log.frame(t.scene->clock().gameTime); });
    EXPECT_TRUE(log.strikes.empty()) << k.what;
    EXPECT_EQ(c.punch.punchingRight, k.shortPress) << k.what;
  }
}

TEST(RokavPunch, AStrikeJoltsAPlayerInFront) {
  // The strike acts only through the swinging arm: the peak speed of the other's torso, against
  // the same stance without punching. The other's balance keeps it within a few tenths in place.
  constexpr float kRedZ = 2;
  float peak[2] = {};
  for (bool punching : {false, true}) {
    RokavFloor t;
    RokavController& blue = standingPuncher(t);
    blue.canPunch2 = punching;
    RokavController& red = t.add(Slot::Red, {0, 0, kRedZ});
    t.run(0.5f);
    t.stick(Slot::Blue, 0, -1);
    t.run(2.2f,
          [&] { peak[punching] = std::max(peak[punching], glm::length(flat(red.body(Body).velocity()))); });
  }
  EXPECT_GT(peak[1], 1.2f);
  EXPECT_GT(peak[1], 2.5f * peak[0]);
}

TEST(RokavReach, ClampsTheBendsAndRaisesArmsOnlyWithoutPunching) {
  RokavFloor t;
  RokavController& c = t.add(Slot::Blue);
  c.bending.canBodyBend = true;
  c.bending.bodyBendFactorFrontBack = 1.5f;
  c.bending.bodyBendFactorRightLeft = -0.3f;
  c.bending.bodyBendFactorRightLeftExtended = -4;
  c.bending.armBendFactorFrontBack = -2;
  c.ragdoll.reachLeftFlag = c.ragdoll.reachRightFlag = true;
  c.canPunch2 = true;
  c.PlayerReach();
  EXPECT_EQ(c.bending.bodyBendFactorFrontBack, 0.9f);
  EXPECT_EQ(c.bending.bodyBendFactorRightLeftExtended, -0.9f);
  EXPECT_EQ(c.joint(Body).targetRotation, glm::quat(1, 0.9f, -0.3f, -0.9f));
  EXPECT_EQ(c.joint(UpperLeftArm).targetRotation, c.pose.UpperLeftArmTarget);
  c.canPunch2 = false;
  c.PlayerReach();
  EXPECT_EQ(c.bending.armBendFactorFrontBack, -1.2f);
  // (x, y, z, w) = (-0.58 - a, -0.88 - a, -0.8, 1) and (0.58 + a, -0.88 - a, 0.8, 1), a = -1.2.
  EXPECT_EQ(c.joint(UpperLeftArm).targetRotation, glm::quat(1, -0.58f + 1.2f, -0.88f + 1.2f, -0.8f));
  EXPECT_EQ(c.joint(UpperRightArm).targetRotation, glm::quat(1, 0.58f - 1.2f, -0.88f + 1.2f, 0.8f));
  c.bending.canBodyBend = false;
  c.PlayerReach();
  EXPECT_EQ(c.joint(Body).targetRotation, glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace game::testing
