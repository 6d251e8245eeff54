// Hands: a grab by a running person holds the other player, a held stick flings it after a
// second, a bot throws by itself, a short hold lets go without a throw, a stun drops the hold, a
// wound-up arm keeps the hand open, a thrown item carries stun stars for a while, long holds and
// a grabbing crowd stay sound, and reruns match.
#include <gtest/gtest.h>

#include <vector>

#include "game/ragdoll/rokav_fixture.h"
#include "ragdoll/hand_contact.h"

namespace game::testing {
namespace {

HandContact& handOf(eng::RigidBody* hand) { return *hand->object().get<HandContact>(); }

/// Blue runs at Red, who stands ahead and to Blue's right, where Blue's right hand meets it.
struct GrabScene {
  GrabScene() : blue(t.add(Slot::Blue)), red(t.add(Slot::Red, {1.3f, 0, 3})) {
    for (HandContact* h : hands()) {
      // The stun is another feature's: a stand-in goes limp, as a stunned body does.
      h->calls.stunPlayer = [this](RokavController& c, float seconds) {
        stuns.push_back(seconds);
        c.isRagdollStunned = true;
        c.ActivateRagdoll();
      };
      h->calls.failIndicatorPlayer = [this](Slot s) { marked.push_back(s); };
    }
    t.run(0.5f);
  }
  std::array<HandContact*, 2> hands() {
    return {&handOf(blue.RightHand.get()), &handOf(blue.LeftHand.get())};
  }
  HandContact* holding() {
    for (HandContact* h : hands())
      if (h->hasJoint) return h;
    return nullptr;
  }
  /// Runs Blue at Red until a hand closes; false if none does within three seconds.
  bool runUntilHeld() {
    t.stick(Slot::Blue, 0, -1);
    for (int i = 0; i < 180 && !holding(); ++i) t.frame();
    return holding() != nullptr;
  }
  glm::vec3 redAt() const { return red.part(Root).position(); }

  RokavFloor t;
  RokavController& blue;
  RokavController& red;
  std::vector<float> stuns;
  std::vector<Slot> marked;
};

TEST(HandContact, AHeldStickFlingsTheHeldPlayerAfterASecond) {
  GrabScene s;
  ASSERT_TRUE(s.runUntilHeld());
  HandContact& h = *s.holding();
  EXPECT_EQ(h.lastGrabbedLayer, layers::player(Slot::Red));
  EXPECT_EQ(h.lastGrabbedRokavController.get(), &s.red);
  EXPECT_FALSE(h.Left ? h.gates.canLeftGrab : h.gates.canRightGrab);  // the hand's cooldown runs
  const double grabbed = h.lastGrabbedTime;
  // Held, Red goes where Blue's hand goes.
  s.t.run(0.5f);
  ASSERT_TRUE(h.holdJoint());
  EXPECT_LT(glm::distance(s.redAt(), s.blue.part(Root).position()), 3.5f);
  double thrownAt = 0;
  glm::vec3 release{};
  s.t.run(1, [&] {
    if (thrownAt > 0 || h.hasJoint) return;
    thrownAt = s.t.scene->clock().gameTime;
    release = s.redAt();
    s.t.stick(Slot::Blue, 0, 0);
  });
  ASSERT_GT(thrownAt, 0);
  EXPECT_NEAR(thrownAt - grabbed, 1, 0.05);
  s.t.run(3);
  EXPECT_GT(glm::length(flat(s.redAt() - release)), 3);
  ASSERT_EQ(s.stuns.size(), 1u);
  EXPECT_GE(s.stuns[0], 1.5f);
  EXPECT_LE(s.stuns[0], 2.75f);
  EXPECT_LE(s.marked.size(), 1u);
  EXPECT_EQ(h.lastGrabbedLayer, 0);
  EXPECT_FALSE(h.holdJoint());
  EXPECT_TRUE(s.t.world.takeNonFiniteReports().empty());
}

TEST(HandContact, LettingGoSoonOrAStunOpensTheHandWithoutAThrow) {
  struct Case {
    const char* what;
    bool stunBlue;  // else Blue lets go of the stick
  };
  for (const Case k : {Case{"let go at 0.3 s", false}, Case{"stunned while holding", true}}) {
    GrabScene s;
    ASSERT_TRUE(s.runUntilHeld()) << k.what;
    HandContact& h = *s.holding();
    s.t.run(0.3f);
    if (k.stunBlue)
      s.blue.isRagdollStunned = true;
    else
      s.t.stick(Slot::Blue, 0, 0);
    s.t.run(0.1f);
    EXPECT_FALSE(h.hasJoint) << k.what;
    EXPECT_FALSE(h.holdJoint()) << k.what;
    s.t.run(1);
    EXPECT_TRUE(s.stuns.empty()) << k.what;
    EXPECT_TRUE(s.marked.empty()) << k.what;
    // No throw clears the memory of what the hand took.
    EXPECT_EQ(h.lastGrabbedLayer, layers::player(Slot::Red)) << k.what;
  }
}

TEST(HandContact, AWoundUpArmStartsTheCooldownButKeepsTheHandOpen) {
  GrabScene s;
  s.blue.punch.punchingRight = s.blue.punch.punchingLeft = true;  // as if both were wound up
  EXPECT_FALSE(s.runUntilHeld());
  const bool tried = !s.hands()[0]->gates.canRightGrab || !s.hands()[1]->gates.canLeftGrab;
  EXPECT_TRUE(tried);
  for (HandContact* h : s.hands()) EXPECT_FALSE(h->holdJoint());
}

TEST(HandContact, AStunnedPlayerIsNotTaken) {
  GrabScene s;
  s.red.isRagdollStunned = true;
  EXPECT_FALSE(s.runUntilHeld());
  for (HandContact* h : s.hands()) {
    EXPECT_EQ(h->lastGrabbedLayer, 0);
    EXPECT_TRUE(h->Left ? h->gates.canLeftGrab : h->gates.canRightGrab);
  }
}

TEST(HandContact, ABotThrowsAfterASecondThenPausesItsAutoThrow) {
  RokavFloor t;
  t.add(Slot::Blue, {0, 0, 3});
  RokavController& red = t.add(Slot::Red, {-1.3f, 0, 0});  // its right hand runs into Blue
  red.botMode_234Players = true;                           // no target: it runs straight on
  int stuns = 0;
  std::array<HandContact*, 2> hands{&handOf(red.RightHand.get()), &handOf(red.LeftHand.get())};
  for (HandContact* h : hands) h->calls.stunPlayer = [&](RokavController&, float) { ++stuns; };
  HandContact* held = nullptr;
  double grabbed = 0, thrown = 0;
  t.run(3, [&] {
    for (HandContact* h : hands)
      if (!held && h->hasJoint) held = h, grabbed = t.scene->clock().gameTime;
    if (held && thrown == 0 && !held->hasJoint) thrown = t.scene->clock().gameTime;
  });
  ASSERT_TRUE(held);
  EXPECT_EQ(held->lastGrabbedLayer, 0);  // a throw forgets what the hand took
  EXPECT_NEAR(thrown - grabbed, 1, 0.05);
  EXPECT_EQ(stuns, 1);
  EXPECT_FALSE(held->gates.canThisHandGrab4);
  EXPECT_FALSE(held->holdJoint());
}

/// A loose prop of mass 1 standing where Blue's right hand passes.
eng::RigidBody& addProp(RokavFloor& t, glm::vec3 at) {
  eng::Object& prop = t.scene->create("Crate");
  prop.setPosition(at);
  prop.setLayer(layers::kGrabbableItem);
  prop.setTag("CanBeGrabbed");
  prop.add<eng::BoxCollider>(glm::vec3(0.5f, 1.8f, 0.5f));
  auto& body = prop.add<eng::RigidBody>();
  body.setMass(1);
  return body;
}

TEST(HandContact, AnItemHeldForTenSecondsOfRunningStaysInHand) {
  RokavFloor t;
  RokavController& blue = t.add(Slot::Blue);
  eng::RigidBody& prop = addProp(t, {1.2f, 0.9f, 2.5f});
  t.run(0.5f);
  t.stick(Slot::Blue, 0, -1);
  HandContact& right = handOf(blue.RightHand.get());
  t.run(1);
  ASSERT_TRUE(right.hasJoint);
  // Round and round: the stick turns a quarter every second.
  const glm::vec2 sticks[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  float worstGap = 0;
  for (int i = 0; i < 10; ++i) {
    t.stick(Slot::Blue, sticks[i % 4].x, sticks[i % 4].y);
    t.run(1,
          [&] { worstGap = std::max(worstGap, glm::distance(prop.position(), blue.RightHand->position())); });
  }
  EXPECT_TRUE(right.holdJoint());
  EXPECT_LT(worstGap, 2);  // the crate's centre lies within its half height of the hand
  EXPECT_TRUE(t.world.takeNonFiniteReports().empty());
  // Letting go throws it forward and up.
  t.stick(Slot::Blue, 0, 0);
  const glm::vec3 before = prop.position();
  t.run(1);
  EXPECT_FALSE(right.holdJoint());
  EXPECT_GT(glm::length(flat(prop.position() - before)), 2);
}

TEST(HandContact, AThrownItemCarriesHalfSizeStunStarsThatGoByThemselves) {
  RokavFloor t;
  RokavController& blue = t.add(Slot::Blue);
  eng::RigidBody& prop = addProp(t, {1.2f, 0.9f, 2.5f});
  eng::Object& stars = *blue.stun.thisSunnedParticle;
  stars.setLocalScale(glm::vec3(0.8f));
  t.run(0.5f);
  t.stick(Slot::Blue, 0, -1);
  t.run(1);
  ASSERT_TRUE(handOf(blue.RightHand.get()).hasJoint);
  EXPECT_EQ(prop.object().childCount(), 0u) << "a held item carries no stars";
  t.stick(Slot::Blue, 0, 0);
  t.frame();
  ASSERT_EQ(prop.object().childCount(), 1u);
  const eng::Object& copy = *prop.object().child(0);
  EXPECT_EQ(copy.name(), stars.name() + "(Clone)");
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.localPosition(), stars.localPosition());
  EXPECT_EQ(copy.localScale(), glm::vec3(0.4f));
  EXPECT_FALSE(stars.activeSelf()) << "the template stays hidden";
  t.run(2.5f);
  EXPECT_EQ(prop.object().childCount(), 0u) << "gone after the longest stun";
}

TEST(HandContact, TenSecondsOfGrabbingInACrowdKeepsEveryBodySound) {
  RokavFloor t;
  std::array<RokavController*, 4> all{&t.add(Slot::Blue), &t.add(Slot::Red, {-1.3f, 0, -3}),
                                      &t.add(Slot::Green, {1.3f, 0, -5}), &t.add(Slot::Yellow, {0, 0, -8})};
  for (RokavController* bot : {all[1], all[2], all[3]}) bot->botMode_234Players = true;
  int holds = 0;
  float worstGap = 0, lowest = 1e9f, fastest = 0;
  // Blue runs round the bots, which run straight on through one another.
  const glm::vec2 sticks[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int i = 0; i < 10; ++i) {
    t.stick(Slot::Blue, sticks[i % 4].x, sticks[i % 4].y);
    t.run(1, [&] {
      for (RokavController* c : all) {
        for (eng::RigidBody* hand : {c->RightHand.get(), c->LeftHand.get()})
          if (handOf(hand).holdJoint()) ++holds;
        for (int p = 1; p < kPartCount; ++p) worstGap = std::max(worstGap, c->joint(p).gap());
        for (int p = 0; p < kPartCount; ++p) {
          lowest = std::min(lowest, c->part(p).position().y);
          fastest = std::max(fastest, glm::length(c->body(p).velocity()));
        }
      }
    });
  }
  EXPECT_GT(holds, 0);  // the crowd did grab
  EXPECT_LT(worstGap, 1.5f);
  EXPECT_GT(lowest, -0.5f);  // nothing passed through the floor
  EXPECT_LT(fastest, 60);    // a flung body flies; an exploding one goes far faster
  EXPECT_TRUE(t.world.takeNonFiniteReports().empty());
}

TEST(HandContact, AGrabAndThrowRerunsExactly) {
  const auto once = [] {
    GrabScene s;
    s.runUntilHeld();
    s.t.run(2);
    s.t.stick(Slot::Blue, 0, 0);
    s.t.run(2);
    std::vector<float> out{s.stuns.begin(), s.stuns.end()};
    for (int i = 0; i < kPartCount; ++i)
      for (const RokavController* c : {&s.blue, &s.red}) {
        const glm::vec3 p = c->part(i).position();
        out.insert(out.end(), {p.x, p.y, p.z});
      }
    return out;
  };
  EXPECT_EQ(once(), once());
}

}  // namespace
}  // namespace game::testing
