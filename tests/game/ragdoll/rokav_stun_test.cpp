// Hits and stun: a hazard stuns (limp, stars shown) and the player stands again after the stun
// time; an ordinary bump does not stun; each named hazard guards itself and sets its stun chance;
// a thrown player is stunned; footsteps follow a running person; the player's sounds play by clip
// name and not with effects off; a bullet is guarded; a stun restarts; a final death stays down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/guns/combat_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/stun_effect.h"

namespace game::testing {
namespace {

// Looks for an exact clip name anywhere in the list and ignores order and repeats. It takes a list
// rather than the audio object because takePlayed() empties the record, so one drained list can
// answer several questions.
bool played(const std::vector<std::string>& names, const std::string& clip) {
  return std::find(names.begin(), names.end(), clip) != names.end();
}

/// Blue standing on the floor, with recipes for the clips the player names.
struct StunScene {
  // The player is built from t, so t has to stay declared above blue: members are initialised in
  // declaration order.
  StunScene() : blue(t.add(Slot::Blue)) {
    std::vector<std::pair<std::string, eng::Recipe>> recipes;
    // Only listed clips get recorded. The idle emotes' giggle and happy clips are left out, so
    // they cannot upset the checks that compare the whole list or expect it to be empty.
    for (const char* n :
         {"stun", "dizzy", "pain", "getUp", "hit", "punch", "boing", "footstep", "grab", "throw"})
      recipes.emplace_back(n, eng::Recipe{});
    t.audio.setRecipes(std::move(recipes));
    // One second to land and settle comes before the height is measured. Draining the clips
    // afterwards keeps the landing out of each test's record.
    t.run(1);
    standing = pelvisY();
    t.audio.takePlayed();
  }
  float pelvisY() const { return blue.part(Root).position().y; }
  /// A box thrown at Blue's pelvis from the side.
  eng::Object& throwAt(const char* name, int layer, float speed) {
    eng::Object& box = t.scene->create(name);
    box.setLayer(layer);
    box.setPosition(blue.part(Root).position() + glm::vec3(-2, 0, 0));
    box.add<eng::BoxCollider>(glm::vec3(0.6f));
    auto& body = box.add<eng::RigidBody>();
    body.setMass(5);
    // Without gravity the box flies level at the pelvis height read above. At speed 8 it covers
    // the gap of 2, less its half width of 0.3, in about 0.2 s.
    body.setUseGravity(false);
    body.setVelocity({speed, 0, 0});
    return box;
  }
  std::size_t starCopies() const {
    std::size_t n = 0;
    // Inactive children and those already marked for destruction are skipped, so the result is the
    // number of stars on show.
    for (const auto& o : blue.part(Head).children())
      if (o->get<StunEffect>() && o->activeSelf() && !o->destroying()) ++n;
    return n;
  }

  RokavFloor t;
  RokavController& blue;
  float standing = 0;
};

TEST(RokavStun, AHazardStunsLimpUnderStarsAndThePlayerStandsAgainAfterTheStunTime) {
  StunScene s;
  // The traffic car stuns with chance 1; its death is another feature's hook, left empty here.
  s.throwAt("car_Body", layers::kHazard, 8);
  double stunnedAt = 0;
  // Zero can stand for "not yet" because the constructor has already run the clock for a second.
  // The hit lands about 0.2 s in and a stun lasts at least 1 s, so the player is still limp when
  // this run ends.
  s.t.run(1, [&] {
    if (stunnedAt == 0 && s.blue.isRagdollStunned) stunnedAt = s.t.scene->clock().gameTime;
  });
  ASSERT_GT(stunnedAt, 0) << "the hit did not stun";
  EXPECT_TRUE(s.blue.ragdoll.isRagdoll);
  EXPECT_FALSE(s.blue.guards.playerDeadImpactFlag);
  EXPECT_EQ(s.starCopies(), 1u);
  const std::vector<std::string> atHit = s.t.audio.takePlayed();
  EXPECT_TRUE(played(atHit, "dizzy"));
  EXPECT_TRUE(played(atHit, "punch"));  // the contact sound
  EXPECT_TRUE(played(atHit, "pain"));
  EXPECT_LT(s.pelvisY(), s.standing - 0.3f) << "a stunned body should sag";

  // Limp for the time drawn by the sensor that was hit, then up again.
  double upAt = 0;
  s.t.run(3, [&] {
    if (upAt == 0 && !s.blue.isRagdollStunned) upAt = s.t.scene->clock().gameTime;
  });
  ASSERT_GT(upAt, 0) << "the stun did not end";
  const double lasted = upAt - stunnedAt;
  // The 0.05 s of slack is about two frames, as one frame is 1.4 / 60 = 0.023 game seconds.
  EXPECT_GE(lasted, 1 - 0.05);
  EXPECT_LE(lasted, 2.25 + 0.05);
  // The test does not know which body part the box struck, so a match with the time drawn by any
  // one part's sensor is enough. Every entry of Rokav_Parts must carry an ImpactContact, since it
  // is dereferenced unchecked.
  bool drawnByASensor = false;
  for (const eng::Ref<eng::Object>& p : s.blue.Rokav_Parts)
    drawnByASensor |= std::abs(p->get<ImpactContact>()->playerStunTimeDuration - lasted) < 0.05;
  EXPECT_TRUE(drawnByASensor) << lasted;
  EXPECT_FALSE(s.blue.ragdoll.isRagdoll);
  EXPECT_TRUE(played(s.t.audio.takePlayed(), "getUp"));
  s.t.run(2);
  // The sag had to exceed 0.3 and this tolerance is 0.25, so a body that stayed down at the
  // sagging height cannot pass as standing.
  EXPECT_NEAR(s.pelvisY(), s.standing, 0.25f) << "the player should stand again";
  EXPECT_GT(s.blue.part(Head).position().y, s.pelvisY());
  EXPECT_EQ(s.starCopies(), 0u) << "the stars remove themselves";
}

TEST(RokavStun, AnOrdinaryBumpOnlySoundsAndDoesNotStun) {
  StunScene s;
  // Same box and speed as the hazard test; only the name and the layer differ.
  s.throwAt("crate", 0, 8);
  s.t.run(3, [&] { ASSERT_FALSE(s.blue.isRagdollStunned); });
  EXPECT_TRUE(played(s.t.audio.takePlayed(), "hit"));  // the casual hit
  EXPECT_NEAR(s.pelvisY(), s.standing, 0.25f);
}

TEST(RokavStun, EachNamedHazardGuardsItselfAndSetsTheNextStunChance) {
  struct Case {
    const char* name{};
    // A pointer to member lets each row pick the guard it expects to close. In these flags true
    // means open and false means guarded.
    bool ImpactGuards::*flag{};  // null: no guard
    float chance{};
    bool carMode = false;
  };
  const Case cases[] = {
      {"SlidingObjectColliderTop", &ImpactGuards::slidingObjectImpactFlag, 0.75f},
      {"PendulumCollider", &ImpactGuards::pendulumImpactFlag, 0.75f},
      {"BallPrefab(Clone)", &ImpactGuards::giantBallImpactFlag, 0.75f},
      {"SM_Prop_BoxingGlove_01", &ImpactGuards::boxingGloveImpactFlag, 0.75f},
      {"carDestroyer_", &ImpactGuards::carDeadImpactFlag, 0, true},
      {"car_Body", &ImpactGuards::playerDeadImpactFlag, 1},
      {"car_Body", nullptr, 0.5f, true},  // a player in a car: the car does nothing
      {"rock", nullptr, 0.25f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StunScene s;
    s.blue.playerCarMode = k.carMode;
    std::vector<std::string> deaths;
    ImpactContact& sensor = *s.blue.part(Body).get<ImpactContact>();
    sensor.calls.playerDead = [&](RokavController&, std::string_view kind) { deaths.emplace_back(kind); };
    // No row that changes the chance expects 0.5, so the car-mode car_Body row, which does expect
    // it, proves the value was left alone.
    sensor.stunPercent = 0.5f;
    eng::Object& hazard = s.t.scene->create(k.name);
    hazard.setLayer(layers::kHazard);
    eng::Collision hit;
    hit.object = &hazard;
    // The handler is called directly with a hand-made collision. The hazard has no collider, so
    // the physics steps below add no contact of their own.
    sensor.onCollisionEnter(hit);
    EXPECT_FLOAT_EQ(sensor.stunPercent, k.chance);
    if (k.flag) {
      EXPECT_FALSE(s.blue.guards.*k.flag);
    }
    // The && binds before the ?:, so one death is expected only for a car row that also has a
    // guard.
    EXPECT_EQ(deaths.size(), std::string_view(k.name).starts_with("car") && k.flag ? 1u : 0u);
    // The contact sound's gate shuts out a second hazard contact for half a second.
    EXPECT_FALSE(s.blue.sounds.canContactSoundPlay);
    s.t.run(0.6f);
    EXPECT_TRUE(s.blue.sounds.canContactSoundPlay);
    if (!k.flag) continue;
    EXPECT_FALSE(s.blue.guards.*k.flag) << "guarded for more than the contact gate";
    // The guard is still closed at 0.6 s and must be open by 0.6 + 2.5 = 3.1 s.
    s.t.run(2.5f);
    EXPECT_TRUE(s.blue.guards.*k.flag);
  }
}

TEST(RokavStun, AThrownPlayerIsStunned) {
  RokavFloor t;
  RokavController& blue = t.add(Slot::Blue);
  RokavController& red = t.add(Slot::Red, {1.3f, 0, 3});
  t.run(0.5f);
  // Returns the hand that has a joint, asking the right one first, or null when neither holds
  // anything.
  auto holding = [&]() -> HandContact* {
    for (eng::RigidBody* hand : {blue.RightHand.get(), blue.LeftHand.get()})
      if (auto* h = hand->object().get<HandContact>(); h->hasJoint) return h;
    return nullptr;
  };
  t.stick(Slot::Blue, 0, -1);
  // Stepping single frames stops the wait at the grab itself. The cap of 180 frames is 4.2 game
  // seconds.
  for (int i = 0; i < 180 && !holding(); ++i) t.frame();
  ASSERT_TRUE(holding());
  t.run(1.2f);
  // Letting go of the stick while holding is what throws Red.
  t.stick(Slot::Blue, 0, 0);
  t.run(0.2f);
  ASSERT_FALSE(holding());
  EXPECT_TRUE(red.isRagdollStunned);
  EXPECT_TRUE(red.ragdoll.isRagdoll);
  // Longer than the longest stun time of 2.25 s.
  t.run(3);
  EXPECT_FALSE(red.isRagdollStunned);
}

TEST(RokavStun, SoundsPlayByClipNameAndNotWithEffectsOff) {
  StunScene s;
  s.blue.PlayJumpPadSound();
  s.blue.playStunSound();
  s.blue.playWalkSound(false);
  s.blue.playWalkSound(false);  // within the walk gap: thinned out
  EXPECT_EQ(s.t.audio.takePlayed(), (std::vector<std::string>{"boing", "stun", "footstep"}));

  s.t.store.set(keys::effectToggleStatus, 1);
  s.t.run(0.5f);
  s.blue.PlayJumpPadSound();
  s.blue.playContactSound(true);
  // Switching effects off silences clips only: the stun must still go limp, show its stars and end
  // after its second.
  s.blue.ragdollStunned(1);
  EXPECT_FALSE(s.blue.sounds.canContactSoundPlay) << "the gate closes with effects off too";
  EXPECT_TRUE(s.blue.ragdoll.isRagdoll);
  EXPECT_EQ(s.starCopies(), 1u);
  s.t.run(1.2f);
  EXPECT_FALSE(s.blue.isRagdollStunned);
  EXPECT_FALSE(s.blue.ragdoll.isRagdoll);
  EXPECT_TRUE(s.t.audio.takePlayed().empty());
}

TEST(RokavStun, FootstepsSoundWhileAPersonRunsAndNotWithEffectsOff) {
  for (const int effects : {0, 1}) {
    SCOPED_TRACE(effects);
    StunScene s;
    s.t.store.set(keys::effectToggleStatus, effects);
    s.t.stick(Slot::Blue, 0, -1);
    std::size_t steps = 0;
    s.t.run(2, [&] {
      for (const std::string& n : s.t.audio.takePlayed()) steps += n == "footstep";
    });
    if (effects == 0) {
      EXPECT_GE(steps, 3u);
    } else {
      EXPECT_EQ(steps, 0u);
    }
  }
}

TEST(RokavStun, ABulletHurtsOncePerGuardAndDoesNotRestartARunningStun) {
  StunScene s;
  eng::Object& gunObject = s.t.scene->create("Tank_1");
  auto& gun = gunObject.add<CombatController>();
  eng::Object& bar = s.t.scene->create("LifeBar3");
  bar.add<eng::MeshRenderer>();
  gun.lifeBars[2] = bar.ref();
  gun.lifeBarRed.name = "lifeBarRed";
  s.blue.thisTankPlayerObject = gunObject.ref();
  ASSERT_TRUE(s.blue.takeDamageGuard());
  EXPECT_FALSE(s.blue.takeDamageGuard());
  s.blue.ragdollStunned(2);
  s.t.run(0.3f);
  // The guard was taken 0.3 s ago, yet this hit still counts, so the caller has to ask
  // takeDamageGuard() first.
  s.blue.playerHitByBullet({});
  EXPECT_EQ(gun.combatPlayerLife, 2);
  EXPECT_EQ(bar.get<eng::MeshRenderer>()->material.name, "lifeBarRed") << "the third life's bar";
  EXPECT_FALSE(s.blue.guards.bulletHurtImpactFlag);  // the push came, and is guarded
  EXPECT_EQ(s.starCopies(), 1u) << "a running stun is not restarted";
  s.t.run(1.3f);
  EXPECT_TRUE(s.blue.takeDamageGuard());
  s.t.run(0.5f);
  // The clock is now 0.3 + 1.3 + 0.5 = 2.1 s past the start of a 2 s stun. A restart at the bullet
  // with the same length would last until 2.3 s.
  EXPECT_FALSE(s.blue.isRagdollStunned) << "the first stun ends on time";
}

TEST(RokavStun, AStunDuringAStunRestartsItAndAFinalDeathStaysDown) {
  StunScene s;
  s.blue.ragdollStunned(1);
  s.t.run(0.8f);
  // The second stun starts at 0.8 s. The check at 1.4 s falls after the first one's end at 1.0 s,
  // and the check at 2.0 s after the second's at 1.8 s. Each stun adds its own stars, hence two
  // copies.
  s.blue.ragdollStunned(1);
  EXPECT_EQ(s.starCopies(), 2u);
  s.t.run(0.6f);
  EXPECT_TRUE(s.blue.isRagdollStunned) << "the first stun's end must not run";
  s.t.run(0.6f);
  EXPECT_FALSE(s.blue.isRagdollStunned);
  EXPECT_FALSE(s.blue.ragdoll.isRagdoll);

  s.blue.stun.deadForGood = true;
  s.blue.ragdollStunned(1);
  s.t.run(1.2f);
  // The stun flag still clears after its second; only the limp state is kept.
  EXPECT_FALSE(s.blue.isRagdollStunned);
  EXPECT_TRUE(s.blue.ragdoll.isRagdoll) << "a final death keeps the body down";
}

}  // namespace
}  // namespace game::testing
