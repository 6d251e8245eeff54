// The driven joint and the softened solver, on the test ragdoll.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/ragdoll_rig.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

constexpr float kStandingHead = 3.3f;  // the head's centre stands at 3.4

// The members are built in order: the scene first, then the ground and the rig in it, then
// references into the rig's parts. No step has run yet when a test begins.
struct Standing {
  PhysicsScene s;
  Object& ground = s.ground();
  RagdollRig rig{s};
  Object& pelvis = rig.part("Pelvis");
  Object& head = rig.part("Head");

  struct Run {
    float lowestHead = 1e9f;
    float worstGap = 0;
  };
  // Samples after each step of 0.02 seconds, so a brief dip or gap counts too. Each call starts
  // with fresh extremes, which lets a test leave out a settling phase by running it separately.
  Run run(float seconds) {
    Run r;
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      s.steps(1);
      r.lowestHead = std::min(r.lowestHead, head.position().y);
      r.worstGap = std::max(r.worstGap, s.world.largestJointGapLastStep());
    }
    return r;
  }
};

float horizontal(glm::vec3 v) { return glm::length(glm::vec2(v.x, v.z)); }

TEST(Ragdoll, StandsForAMinuteWithoutDrifting) {
  Standing t;
  const glm::vec3 start = t.pelvis.position();
  t.run(1);  // settles onto its feet
  const Standing::Run run = t.run(59);
  EXPECT_LT(horizontal(t.pelvis.position() - start), 0.05f);
  EXPECT_NEAR(t.pelvis.position().y, start.y, 0.05f);
  EXPECT_GT(run.lowestHead, kStandingHead);
  EXPECT_LT(run.worstGap, 0.05f);
  EXPECT_TRUE(t.s.world.takeNonFiniteReports().empty());
}

TEST(Ragdoll, RecoversFromAOneStepPush) {
  Standing t;
  t.run(2);
  const glm::vec3 before = t.pelvis.position();
  // Acts for one step: 10000 x 0.02 is an impulse of 200, or about 16 units of speed if spread
  // over the whole mass of 12.4.
  t.rig.body("Pelvis").addForce({0, 0, 10000});
  // The joint gap is judged over these first two seconds and the head's height over the eight
  // after them, so the head may dip while the push is being absorbed.
  const Standing::Run pushed = t.run(2);
  const Standing::Run after = t.run(8);
  EXPECT_GT(t.pelvis.position().z - before.z, 2.0f);  // carried along, not knocked over
  EXPECT_LT(pushed.worstGap, 0.3f);
  EXPECT_GT(after.lowestHead, kStandingHead);
  EXPECT_NEAR(t.pelvis.position().y, before.y, 0.05f);
  EXPECT_LT(glm::length(t.rig.body("Pelvis").velocity()), 0.05f);
}

TEST(Ragdoll, LimpCollapsesWithoutExploding) {
  Standing t;
  t.run(1);
  t.rig.setLimp(true);
  const Standing::Run limp = t.run(3);
  EXPECT_LT(t.head.position().y, 1.5f);
  EXPECT_LT(limp.worstGap, 0.3f);
  EXPECT_TRUE(t.s.world.takeNonFiniteReports().empty());
}

TEST(Ragdoll, RerunsMatchBitForBit) {
  const auto runOnce = [] {
    // A new scene and rig for each run, so nothing carries over, such as cached contacts.
    Standing t;
    t.run(2);
    t.rig.body("Pelvis").addForce({3000, 0, 8000});
    t.run(3);
    return t.pelvis.position();
  };
  const glm::vec3 first = runOnce(), second = runOnce();
  // Bit for bit, on purpose: the same inputs must give the very same floats.
  EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0)  // NOLINT(bugprone-suspicious-memory-comparison)
      << first.x << " " << first.y << " " << first.z << " vs " << second.x << " " << second.y << " "
      << second.z;
}

}  // namespace
}  // namespace eng::testing
