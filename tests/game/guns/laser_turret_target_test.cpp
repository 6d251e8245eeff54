// The laser sights' quick shot, the turret's pace and the range targets' fall and points.
#include <gtest/gtest.h>

#include "game/guns/gun_fixture.h"
#include "games/guns/gunner_controller.h"
#include "games/guns/shooting_range_targets.h"

namespace game::testing {
namespace {

/// Two guns ten apart, the first looking at the second.
struct FacingGuns {
  // The store's count of two keeps the bot loop off, so that only the sight fires; the match's
  // own count is what the sight reads.
  FacingGuns(Slot looker, int people) : f(guns::kCombatMap, 2) {
    f.match->handOver.playerCount = people;
    f.match->flags.GAMESTARTED_ = true;
    gun = &f.arm(looker, {0, 0, 0});
    target = &f.arm(Slot::Green, {0, 0, 10});
    f.senseBox(*target);
    // The second turns round to face the first, its gun ahead of its body.
    target->thisRootRokavController->joint(Root).targetRotation =
        glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    f.t.run(1);
    laser = &f.sight(*gun);
  }
  // Summing in the per-step callback gathers the shots of the whole stretch, and a second call
  // counts only the new ones.
  int shotsIn(float seconds) {
    int shots = 0;
    f.t.run(seconds, [&] { shots += count(f.t.audio.takePlayed(), "shot"); });
    return shots;
  }
  GunFloor f;
  CombatController* gun = nullptr;
  CombatController* target = nullptr;
  Laser_* laser = nullptr;
};

TEST(LaserSight, ABotsBeamOnAGunFiresOneQuickShotPerSevenAndAHalfSeconds) {
  FacingGuns g(Slot::Red, 1);
  // The first shot falls near the start and 7.3 s stays short of the 7.5 s lock. The later 0.5 s
  // brings the total to 7.8 s, so the two stretches straddle the reopening.
  EXPECT_EQ(g.shotsIn(7.3f), 1) << "one, and the lock holds";
  EXPECT_FALSE(g.laser->canCombatSendInputtoController);
  // The target stands at z = 10 with its gun reaching back toward the looker, hence an end point
  // between 7 and 10.
  const eng::LineRenderer& beam = *g.laser->lr;
  EXPECT_GT(beam.to.z, 7) << "the beam ends on the gun it sees";
  EXPECT_LT(beam.to.z, 10);
  EXPECT_EQ(g.shotsIn(0.5f), 1) << "open again 7.5 s after it closed";
}

TEST(LaserSight, NoQuickShotFromBluesSightOrWithTwoPeople) {
  struct Case {
    Slot looker;
    int people;
  };
  // Each case breaks just one condition of the firing setup: the looker's colour, then the number
  // of people. Eight seconds outlasts a whole lock, and the flag stays true because no shot closed
  // it.
  for (const Case& c : {Case{Slot::Blue, 1}, Case{Slot::Red, 2}}) {
    FacingGuns g(c.looker, c.people);
    EXPECT_EQ(g.shotsIn(8), 0);
    EXPECT_TRUE(g.laser->canCombatSendInputtoController);
  }
}

TEST(LaserSight, WithNothingAheadTheBeamRunsFiveThousand) {
  GunFloor f;
  Laser_& laser = f.sight(f.arm(Slot::Red, {0, 0, 0}));
  f.t.run(0.2f);
  EXPECT_NEAR(glm::distance(laser.lr->from, laser.lr->to), Laser_::kNoHitLength, 1);
}

TEST(Turret, FiresAtItsStartAndEveryTwoSeconds) {
  GunFloor f;
  eng::Object& turret = f.t.scene->create("Gunner_");
  // The turret stays inactive until barrel, bullet and sound are wired, since its first shot comes
  // at its start.
  turret.setActive(false);
  turret.setPosition({0, 10, 0});
  auto& gunner = turret.add<GunnerController>();
  eng::Object& barrel = f.t.scene->create("Barrel", &turret);
  gunner.tankBarrel = barrel.ref();
  gunner.bulletPrefab = f.bullet(barrel, f.t.add(Slot::Blue)).ref();
  gunner.s = turret.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  gunner.tankFiring = "shot";
  turret.setActive(true);
  int shots = 0;
  // Shots fall at 0, 2 and 4 s; the extra 0.1 s leaves room for the third.
  f.t.run(4.1f, [&] { shots += count(f.t.audio.takePlayed(), "shot"); });
  EXPECT_EQ(shots, 3);
}

TEST(RangeTarget, AStruckTargetFallsScoresForItsLaneAndStandsUpTwoSecondsLater) {
  struct Case {
    const char* colour;
    int lane;
    Slot scorer;
    int points;
  };
  // Lane numbers are not slot indices: lane 0 scores for Green and lane 1 for Blue.
  const Case cases[] = {{"Blue", 1, Slot::Blue, 5},
                        {"Yellow", 0, Slot::Green, 10},
                        {"Red", 3, Slot::Yellow, 15},
                        {"Green", 2, Slot::Red, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    GunFloor f(guns::kShootingRange);
    eng::Object& t = f.t.scene->create("SM_Prop_Targets_Red");
    auto& target = t.add<shootingRangeTargets>();
    target.targetColor = c.colour;
    target.targetSlot = c.lane;
    target.GC = f.match->object().getRef<GameController>();
    // Calls the bullet's collision handler directly, without physics. A bullet marked for
    // destruction is the sign that the target took it.
    auto fire = [&] {
      eng::Object& b = f.t.scene->create(std::string(guns::kBulletName));
      auto& rules = b.add<CombatBullet>();
      eng::Collision hit;
      hit.object = &t;
      rules.onCollisionEnter(hit);
      return b.destroying();
    };
    EXPECT_TRUE(fire()) << "a standing target takes the bullet";
    f.t.run(1);
    EXPECT_FALSE(fire()) << "flat, it is not hit again";
    EXPECT_NEAR(t.euler().x, 90, 1) << "it lies flat";
    // Read after both bullets, so a Blue target showing 5 and not 10 proves that the second one
    // scored nothing.
    EXPECT_EQ(f.match->shootingRange.shootingRange_Score[index(c.scorer)], c.points);
    f.t.run(1.5f);
    EXPECT_TRUE(target.canHitable);
    EXPECT_NEAR(t.euler().x, 0, 1) << "and stands again";
  }
}

}  // namespace
}  // namespace game::testing
