// The ragdoll character on a flat floor: standing, running by stick, stopping, limp and back, the
// developer keys, camera-relative running, bot steering, and reruns.
#include <gtest/gtest.h>

#include "game/ragdoll/rokav_fixture.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/player_out_of_bounds.h"

namespace game::testing {
namespace {

constexpr float kHeadUp = 3.2f;  // the head's centre stands at 3.4

float headY(const RokavController& c) { return c.part(Head).position().y; }
glm::vec3 rootAt(const RokavController& c) { return c.part(Root).position(); }

TEST(RokavFacing, FollowsTheKeysFormulaNotTheStickAngle) {
  struct Case {
    float x, y, degrees;
  };
  // Stick down faces 0, right 90, up 180, left 270; a full diagonal is off the stick's 45.
  const Case cases[] = {{0, -1, 0}, {1, 0, 90}, {0, 1, 180}, {-1, 0, 270}, {0.7071f, -0.7071f, 70.53f}};
  for (const Case& c : cases) {
    const glm::quat q = glm::normalize(facingFromKeys(c.x, c.y));
    float degrees = glm::degrees(2 * std::atan2(q.y, q.w));
    if (degrees < 0) degrees += 360;
    EXPECT_NEAR(degrees, c.degrees, 0.1f) << c.x << ", " << c.y;
    EXPECT_NEAR(q.x, 0, 1e-6f);
    EXPECT_NEAR(q.z, 0, 1e-6f);
  }
}

TEST(Rokav, BuildsTheRigUnderThePlayerObject) {
  RokavFloor t;
  RokavController& c = t.add(Slot::Green);
  eng::Object& player = c.object();
  EXPECT_EQ(player.name(), "Rokav_Player_Green");
  EXPECT_EQ(player.parent(), nullptr);
  EXPECT_EQ(player.findChild("Onesie/Armature/Rokav_Root"), &c.part(Root));
  EXPECT_TRUE(player.findChild("Onesie/Armature/Rokav_Root/Steal_3/SI_ArrowIcon"));
  float mass = 0;
  for (int i = 0; i < kPartCount; ++i) {
    ASSERT_TRUE(c.Rokav_Parts[i]) << i;
    EXPECT_TRUE(c.part(i).isDescendantOf(player));
    EXPECT_EQ(c.part(i).layer(), layers::player(Slot::Green));
    EXPECT_EQ(rokavOf(c.part(i)), &c);
    mass += c.body(i).mass();
  }
  mass += c.RightHand->mass() + c.LeftHand->mass();
  EXPECT_NEAR(mass, 12.4f, 1e-4f);
  EXPECT_EQ(c.joint(Root).spring, 5000);
  EXPECT_EQ(c.joint(UpperLeftLeg).spring, 500);
  EXPECT_EQ(c.joint(Body).spring, 500);
  EXPECT_FALSE(c.joint(Root).connectedBody);
}

TEST(Rokav, StandsForAMinuteWithoutDrifting) {
  RokavFloor t;
  RokavController& c = t.add(Slot::Blue);
  t.run(1);
  const glm::vec3 start = rootAt(c);
  float lowestHead = 1e9f;
  t.run(60, [&] { lowestHead = std::min(lowestHead, headY(c)); });
  EXPECT_LT(glm::length(flat(rootAt(c) - start)), 0.1f);
  EXPECT_GT(lowestHead, kHeadUp);
  EXPECT_TRUE(c.isGrounded);
  EXPECT_TRUE(c.ragdoll.balanced);
  EXPECT_FALSE(c.walk.WalkForward);
  EXPECT_TRUE(t.world.takeNonFiniteReports().empty());
}

struct Heading {
  float x, y;
  glm::vec2 way;  // where the body runs, in world x, z
};

class RokavRun : public ::testing::TestWithParam<Heading> {};

// Stick down runs to +z, up to -z, right to -x: the camera looks along -z.
INSTANTIATE_TEST_SUITE_P(Headings, RokavRun,
                         ::testing::Values(Heading{0, -1, {0, 1}}, Heading{1, 0, {-1, 0}},
                                           Heading{0, 1, {0, -1}}, Heading{-0.3f, 0.2f, {0.6f, -0.8f}}));

TEST_P(RokavRun, RunsWithSteppingLegsThenStopsShort) {
  const Heading h = GetParam();
  RokavFloor t;
  RokavController& c = t.add(Slot::Blue);
  t.run(1);
  t.stick(Slot::Blue, h.x, h.y);
  t.run(1);  // up to speed and turned
  const glm::vec3 from = rootAt(c);
  // The feet swap places along the way, and each leg takes its steps.
  int swaps = 0, rightSteps = 0, leftSteps = 0;
  float lastLead = 0, lowestHead = 1e9f;
  bool wasRight = false, wasLeft = false;
  const glm::vec2 way = glm::normalize(h.way);
  t.run(2, [&] {
    const float lead = glm::dot(flat(c.part(RightFoot).position() - c.part(LeftFoot).position()), way);
    if (lead * lastLead < 0) ++swaps;
    if (std::abs(lead) > 0.05f) lastLead = lead;
    rightSteps += c.walk.StepRight && !wasRight;
    leftSteps += c.walk.StepLeft && !wasLeft;
    wasRight = c.walk.StepRight;
    wasLeft = c.walk.StepLeft;
    lowestHead = std::min(lowestHead, headY(c));
  });
  const glm::vec2 moved = flat(rootAt(c) - from);
  EXPECT_GE(glm::length(moved) / 2, 8.5f);
  EXPECT_GT(glm::dot(glm::normalize(moved), way), 0.97f);
  EXPECT_GE(swaps, 8);
  EXPECT_GE(rightSteps, 4);
  EXPECT_GE(leftSteps, 4);
  EXPECT_GT(lowestHead, kHeadUp - 0.3f);

  t.stick(Slot::Blue, 0, 0);
  const glm::vec3 released = rootAt(c);
  t.run(8, [&] { lowestHead = std::min(lowestHead, headY(c)); });
  EXPECT_LT(glm::length(flat(rootAt(c) - released)), 3.0f);
  EXPECT_LT(glm::length(c.body(Root).velocity()), 0.1f);
  EXPECT_FALSE(c.walk.WalkForward);
  EXPECT_GT(headY(c), kHeadUp);
}

TEST(Rokav, GoesLimpAndStandsBackUp) {
  RokavFloor t;
  RokavController& c = t.add(Slot::Red);
  t.run(1);
  c.ActivateRagdoll();
  EXPECT_EQ(c.joint(Root).spring, 25);
  EXPECT_EQ(c.joint(Body).spring, 500);  // the torso keeps its drive
  t.run(2);
  EXPECT_LT(headY(c), 1.5f);
  EXPECT_FALSE(c.ragdoll.balanced);
  c.DeactivateRagdoll();
  t.run(3);
  EXPECT_GT(headY(c), kHeadUp);
  EXPECT_FALSE(c.ragdoll.ResetPose);  // the pose reset ran
  EXPECT_TRUE(t.world.takeNonFiniteReports().empty());
}

TEST(Rokav, ArenaBotRunsToItsTarget) {
  RokavFloor t;
  RokavController& bot = t.add(Slot::Yellow);
  eng::Object& target = t.scene->create("Target");
  target.setPosition({-14, 0, 14});  // 20 away, off every axis
  bot.thisPlayer_nextTarget = target.ref();
  bot.botMode_234Players = true;
  float nearest = 1e9f;
  t.run(5, [&] { nearest = std::min(nearest, glm::length(flat(rootAt(bot) - target.position()))); });
  EXPECT_LT(nearest, 1.0f);
  // It writes its colour's stick keys as a person's joystick would.
  const keys::SlotKeys& k = keys::of(Slot::Yellow);
  EXPECT_NE(t.store.get(k.stickX()), 0.0f);
  EXPECT_EQ(t.store.get(k.pressed()), 0);
}

TEST(RokavDevKeys, TSendsBlueFarOffAndGHoldsRedLimpOnlyUnderDevKeys) {
  for (const bool devKeys : {false, true}) {
    SCOPED_TRACE(devKeys ? "--dev-keys" : "plain");
    RokavFloor t;
    t.input.devKeys = devKeys;
    RokavController& blue = t.add(Slot::Blue);
    RokavController& red = t.add(Slot::Red, {5, 0, 0});
    eng::Object& volume = t.scene->create(std::string(PlayerOutOfBounds::kObjectName));
    volume.add<PlayerOutOfBounds>();
    for (RokavController* c : {&blue, &red}) c->death._outOffBounds = volume.getRef<PlayerOutOfBounds>();
    t.run(1);
    const glm::vec3 redAt = red.object().position();
    t.input.keyEvent("T", true);
    t.frame();
    EXPECT_EQ(blue.object().position() == glm::vec3(200, 25, 50), devKeys);
    EXPECT_EQ(red.object().position(), redAt) << "T moves Blue alone";

    t.input.keyEvent("G", true);
    t.run(2);  // held: Red lies down and loses the ground below its pelvis
    EXPECT_EQ(red.ragdoll.isRagdoll, devKeys);
    EXPECT_EQ(headY(red) < 1.5f, devKeys);
    t.input.keyEvent("G", false);
    t.run(3);
    EXPECT_FALSE(red.ragdoll.isRagdoll);
    EXPECT_GT(headY(red), kHeadUp) << "up again once G is let go";
  }
}

TEST(RokavCameraMode, TheSideAxisAndBluesKeyMoveEveryColourAlongItsOwnAxes) {
  struct Case {
    const char* key;  // a developer key held, or none
    int bluePressed;
    glm::vec2 way;  // in world x, z, for a body facing +z
  };
  const Case cases[] = {{"Right", 0, {1, 0}}, {"A", 0, {-1, 0}}, {nullptr, 1, {0, 1}}, {nullptr, 0, {0, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key ? k.key : "no key") + " pressed " + std::to_string(k.bluePressed));
    RokavFloor t;
    t.input.devKeys = true;
    RokavController& green = t.add(Slot::Green);
    green.forwardIsCameraDirection = true;  // with no camera, it keeps facing +z
    t.run(0.5f);
    const glm::vec2 from = flat(rootAt(green));
    if (k.key) t.input.keyEvent(k.key, true);
    t.store.set(keys::of(Slot::Blue).pressed(), k.bluePressed);
    t.run(1);  // the feet drag: no walk cycle runs in this mode
    const glm::vec2 moved = flat(rootAt(green)) - from;
    if (k.way == glm::vec2(0)) {
      EXPECT_LT(glm::length(moved), 0.3f);
    } else {
      EXPECT_GT(glm::dot(moved, k.way), 2);
      EXPECT_LT(std::abs(moved.x * k.way.y - moved.y * k.way.x), 1) << "straight along the axis";
    }
  }
}

TEST(Rokav, ReRunsMatchBitForBit) {
  const auto runOnce = [] {
    RokavFloor t;
    RokavController& blue = t.add(Slot::Blue);
    RokavController& red = t.add(Slot::Red, {3, 0, 3});
    eng::Object& target = t.scene->create("Target");
    target.setPosition({-10, 0, 0});
    red.thisPlayer_nextTarget = target.ref();
    red.botMode_234Players = true;
    t.run(1);
    t.stick(Slot::Blue, 0.5f, -1);
    t.run(2);
    t.stick(Slot::Blue, 0, 0);
    t.run(2);
    return std::array<glm::vec3, 2>{rootAt(blue), rootAt(red)};
  };
  const auto first = runOnce(), second = runOnce();
  // Root by root, coordinate by coordinate, the very same floats.
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A bot next to another player chases it once the chase window opens (10 to 15 s after creation),
// for 2.5 s, then runs to its own target again.
TEST(Rokav, ArenaBotChasesANearbyPlayerForAWhile) {
  RokavFloor t;
  RokavController& blue = t.add(Slot::Blue);
  RokavController& bot = t.add(Slot::Red, {2.5f, 0, 0});
  for (RokavController* c : {&blue, &bot}) {
    c->players[index(Slot::Blue)] = blue.object().getRef<RokavController>();
    c->players[index(Slot::Red)] = bot.object().getRef<RokavController>();
  }
  // Its own target sits on Blue, so that it stays about.
  bot.thisPlayer_nextTarget = blue.Rokav_Parts[Root];
  eng::Object& chaser = t.scene->create("Chaser");
  bot.thisPlayer_nextTargetChaser = chaser.ref();
  bot.botMode_234Players = true;
  // A bot that grabs Blue flings it; a stunned Blue then flies faster than the chaser follows
  // within a frame. The chase is measured here, not the throw.
  for (eng::RigidBody* hand : {bot.RightHand.get(), bot.LeftHand.get()})
    hand->object().get<HandContact>()->calls.stunPlayer = {};
  float chaseBegan = -1, chaseEnded = -1, time = 0, chaserOff = 0;
  const float frameTime = eng::Clock::kFrameTime * RokavFloor::kTimeScale;
  t.run(20, [&] {
    time += frameTime;
    const bool chasing = bot.bot.ai_Statement == "Chase";
    if (chasing && chaseBegan < 0) {
      chaseBegan = time;
      EXPECT_EQ(bot.bot.isAroundPlayer_ThisPlayer.get(), &blue.part(Root));
    }
    if (chasing && time > chaseBegan)  // the chaser sits on the prey
      chaserOff = std::max(chaserOff, glm::length(flat(chaser.position() - blue.part(Root).position())));
    if (!chasing && chaseBegan >= 0 && chaseEnded < 0) {
      chaseEnded = time;
      EXPECT_FALSE(bot.bot.isAroundPlayer_CheckFlag);  // no new chase for a while
    }
  });
  ASSERT_GE(chaseBegan, 10.0f);
  EXPECT_NEAR(chaseEnded - chaseBegan, 2.5f, 0.05f);
  EXPECT_LT(chaserOff, 0.5f);
}

}  // namespace
}  // namespace game::testing
