// What a bullet does to what it strikes: the names that stop it, break with it or blow it up, and
// the hit rule that wounds, kills or spares a ragdoll player.
#include <gtest/gtest.h>

#include "game/guns/gun_fixture.h"

namespace game::testing {
namespace {

/// A bullet in flight, named and dressed as a fired one.
CombatBullet& looseBullet(GunFloor& f, eng::Object* shooter = nullptr) {
  eng::Object& b = f.t.scene->create(std::string(guns::kBulletName));
  b.setPosition({0, 20, 0});
  auto& rules = b.add<CombatBullet>();
  rules.s = b.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  rules.impactSounds = {"impact"};
  rules.bulletBlownUp = "blast";
  if (shooter) rules.thisParent = shooter->ref();
  return rules;
}

void strike(CombatBullet& bullet, eng::Object& struck) {
  eng::Collision hit;
  hit.object = &struck;
  bullet.onCollisionEnter(hit);
}

TEST(CombatBullet, TheStruckObjectsNameDecides) {
  struct Case {
    const char* name;
    std::string_view map;
    int effects;  // 0: sound effects on
    bool bulletGoes, struckGoes;
    const char* sound;  // or none
  };
  const Case cases[] = {
      {"wallColliderLeft", guns::kCombatMap, 0, true, false, "impact"},
      {"RopeBoneForward", guns::kTanksMap, 0, true, false, "blast"},
      {"TankBullet", guns::kCombatMap, 0, true, false, "impact"},
      {"CombatMapNonDestroyable", guns::kCombatMap, 0, true, false, "impact"},
      {"CombatMapDestroyable", guns::kCombatMap, 0, true, true, "impact"},
      {"ObstacleWall", guns::kTanksMap, 0, true, true, "blast"},
      {"Ground", guns::kCombatMap, 0, true, false, "blast"},
      {"Ground", guns::kTanksMap, 1, true, false, nullptr},  // effects off: no blast either
      {"wallColliderRight", "_234Players_Map_10_KnockOut", 0, true, false, nullptr},
      {"Crate", guns::kCombatMap, 0, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::string(c.map));
    GunFloor f(c.map);
    f.t.store.set(keys::effectToggleStatus, c.effects);
    CombatBullet& bullet = looseBullet(f);
    eng::Object& struck = f.t.scene->create(c.name);
    strike(bullet, struck);
    EXPECT_EQ(bullet.object().destroying(), c.bulletGoes);
    EXPECT_EQ(struck.destroying(), c.struckGoes);
    f.t.frame();
    const auto sounds = f.t.audio.takePlayed();
    for (const char* clip : {"impact", "blast"})
      EXPECT_EQ(count(sounds, clip), c.sound && std::string(c.sound) == clip ? 1 : 0) << clip;
  }
}

struct HitScene {
  HitScene() : gun(f.arm(Slot::Red, {0, 0, 0})), red(*gun.thisRootRokavController) { f.t.run(1); }
  /// One bullet of Blue's player object into Red's pelvis; true when the bullet was destroyed.
  bool shoot() {
    CombatBullet& b = looseBullet(f, &shooter);
    strike(b, red.part(Root));
    return b.object().destroying();
  }
  GunFloor f;
  CombatController& gun;
  RokavController& red;
  eng::Object& shooter = f.t.add(Slot::Blue, {6, 0, -6}).object();
};

TEST(CombatBullet, TheThirdEffectiveHitKillsAndTheShooterHearsIt) {
  HitScene s;
  for (int hit = 1; hit <= 3; ++hit) {
    // Each wait outlasts the stun a hit may give and the 1.5 s lock.
    s.f.t.run(2.5f);
    s.f.t.audio.takePlayed();
    EXPECT_TRUE(s.shoot()) << hit;
    EXPECT_EQ(s.gun.combatPlayerLife, hit < 3 ? 3 - hit : 1);
    EXPECT_EQ(s.red.isPlayerAlive, hit < 3) << hit;
  }
  const auto sounds = s.f.t.audio.takePlayed();
  EXPECT_EQ(count(sounds, "impact"), 1);
  EXPECT_EQ(count(sounds, "score"), 1) << "the shooter's score sound";
  // The death switches the gun off: its bars, the first one red, its rounds, sight and control.
  EXPECT_EQ(s.gun.lifeBars[0]->get<eng::MeshRenderer>()->material.name, "red");
  for (const auto& bar : s.gun.lifeBars) EXPECT_FALSE(bar->activeSelf());
  for (const auto& pip : s.gun.ammoUIs) EXPECT_FALSE(pip->activeSelf());
  EXPECT_FALSE(s.gun.laserParent->activeSelf());
  EXPECT_FALSE(s.gun.tankControlButton->activeSelf());
  EXPECT_TRUE(s.gun.deathParticleFX->activeSelf());
  EXPECT_TRUE(s.gun.destroyedParticle_1->activeSelf());
  s.f.t.run(4);
  EXPECT_FALSE(s.red.isPlayerAlive) << "final for the match";
  EXPECT_TRUE(s.shoot()) << "a dead player takes the bullet without harm";
  EXPECT_EQ(s.gun.combatPlayerLife, 1);
}

TEST(CombatBullet, WithinTheLockABulletFliesOnAndAStunnedPlayerIsSpared) {
  HitScene s;
  s.f.t.run(2.5f);
  ASSERT_TRUE(s.shoot());
  EXPECT_EQ(s.gun.combatPlayerLife, 2);
  EXPECT_FALSE(s.shoot()) << "within 1.5 s of the last hit it flies on";
  EXPECT_EQ(s.gun.combatPlayerLife, 2);

  s.f.t.run(1.6f);
  s.red.ragdollStunned(3);
  EXPECT_TRUE(s.shoot()) << "stunned: the bullet is spent";
  EXPECT_EQ(s.gun.combatPlayerLife, 2) << "without damage";
  EXPECT_FALSE(s.red.guards.playerCanGetFamageImpactFlag) << "yet the lock starts";
}

TEST(CombatBullet, AFiredBulletLeavesAheadOfTheShooterAndStopsAtAWall) {
  for (bool tankMode : {false, true}) {
    GunFloor f(tankMode ? guns::kTanksMap : guns::kCombatMap);
    CombatController& gun = f.arm(Slot::Blue, {0, 0, 0}, tankMode);
    // The player faces +z; a thin wall stands 8 ahead.
    eng::Object& wall = f.t.scene->create("wallColliderForward");
    wall.setPosition({0, 2, 8.25f});
    wall.add<eng::BoxCollider>(glm::vec3(20, 4, 0.5f));
    f.t.run(1);
    gun.autoShoot();
    ASSERT_EQ(f.flying().size(), 1u);
    eng::Object* bullet = f.flying().front();
    EXPECT_GT(bullet->position().z, 1.5f) << "it waits clear of the shooter's body";
    bool passed = false;
    f.t.run(1, [&] {
      for (eng::Object* b : f.flying()) passed |= b->position().z > 8.5f;
    });
    EXPECT_FALSE(passed) << "no bullet passes through a wall";
    EXPECT_TRUE(f.flying().empty());
    EXPECT_TRUE(gun.thisRootRokavController->isPlayerAlive);
    EXPECT_EQ(gun.combatPlayerLife, 3) << "nor hurts its shooter on the way out";
  }
}

}  // namespace
}  // namespace game::testing
