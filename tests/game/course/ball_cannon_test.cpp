// The ball cannon: when it fires, how its balls grow and fly, that a template with a lifetime keeps
// the number of balls bounded, and the run-away map's extra wait and its stop at the match's end.
#include "games/course/ball_cannon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/course/destroy_particles.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

/// A cannon facing +x with an inactive ball template, firing every `cooldown` seconds.
struct CannonScene {
  explicit CannonScene(float cooldown, std::string sceneName = "floor", bool withTemplate = true)
      : t(1, std::move(sceneName)) {
    std::vector<std::pair<std::string, eng::Recipe>> recipes{{"cannonFire", eng::Recipe{}}};
    t.audio.setRecipes(std::move(recipes));
    if (t.scene->name() == BallCannon::kRunAwayMap)
      match = &t.scene->create(std::string(GameController::kObjectName)).add<GameController>();
    eng::Object& root = t.scene->create("Cannon");
    root.setPosition({0, 2, 0});
    root.setEuler({0, 90, 0});
    root.add<eng::AudioSource>();
    cannon = &root.add<BallCannon>();
    cannon->cooldownMin = cannon->cooldownMax = cooldown;
    cannon->generateSpawnSoundFlag = true;
    cannon->generateSound = "cannonFire";
    eng::Object& spawn = t.scene->create("Spawn", &root);
    spawn.setLocalPosition({0, 0, 1});
    cannon->spawnPoint = spawn.ref();
    if (!withTemplate) return;
    eng::Object& ball = t.scene->create("BallPrefab", &root);
    ball.setActive(false);
    ball.add<eng::SphereCollider>(0.5f);
    ball.add<eng::RigidBody>().setUseGravity(false);
    cannon->ballPrefab = ball.ref();
  }
  std::vector<eng::Object*> balls() const { return t.scene->findAll("BallPrefab(Clone)"); }
  /// Game time until the first ball is out, or -1 within `limit`.
  double firstBallAfter(float limit) {
    const double from = t.scene->clock().gameTime;
    while (t.scene->clock().gameTime - from < limit) {
      t.frame();
      if (!balls().empty()) return t.scene->clock().gameTime - from;
    }
    return -1;
  }

  RokavFloor t;
  GameController* match = nullptr;
  BallCannon* cannon = nullptr;
};

TEST(BallCannon, FiresAfterItsCooldownAndTheBallGrowsAsItFliesAlongTheFacing) {
  CannonScene s(1.2f);
  const double at = s.firstBallAfter(2);
  EXPECT_NEAR(at, 1.2, 0.05);
  ASSERT_EQ(s.balls().size(), 1u);
  EXPECT_TRUE(s.t.audio.takePlayed() == std::vector<std::string>{"cannonFire"});
  eng::Object& ball = *s.balls()[0];
  EXPECT_TRUE(ball.activeInHierarchy());
  EXPECT_EQ(ball.parent(), nullptr);
  const glm::vec3 v = ball.get<eng::RigidBody>()->velocity();
  EXPECT_NEAR(v.x, s.cannon->throwSpeed, 0.5f) << "along the cannon's forward, +x at yaw 90";
  EXPECT_NEAR(v.z, 0, 0.01f);
  // From half size to just past the largest in a few frames, then it keeps its size.
  s.t.run(0.2f);
  const float grown = ball.localScale().x;
  EXPECT_GT(grown, s.cannon->maxScale);
  EXPECT_LT(grown, s.cannon->maxScale + s.cannon->scaleSpeed * 0.05f);
  s.t.run(0.8f);
  EXPECT_FLOAT_EQ(ball.localScale().x, grown);
  EXPECT_FLOAT_EQ(ball.localScale().z, grown);
  // The next ball comes one cooldown after this one stopped growing.
  EXPECT_EQ(s.balls().size(), 1u);
  s.t.run(0.4f);
  EXPECT_EQ(s.balls().size(), 2u);
}

TEST(BallCannon, BallsWithALifetimeStayBoundedAndNothingElseRemovesThem) {
  for (const bool withLifetime : {false, true}) {
    SCOPED_TRACE(withLifetime ? "with a lifetime" : "without");
    CannonScene s(1);
    if (withLifetime) s.cannon->ballPrefab->add<BallLifetime>().lifetime = 3;
    const std::size_t objectsAtStart = s.t.scene->objectCount();
    std::size_t most = 0;
    s.t.run(40, [&] { most = std::max(most, s.balls().size()); });
    if (withLifetime) {
      // A ball every second or so, each gone three seconds after it came.
      EXPECT_LE(most, 4u);
      EXPECT_GE(most, 2u);
      EXPECT_LE(s.t.scene->objectCount(), objectsAtStart + 4);
    } else {
      EXPECT_GE(most, 30u) << "the cannon itself never removes a ball";
    }
  }
}

TEST(BallCannon, WithoutATemplateItNeverFiresAndKeepsWaiting) {
  CannonScene s(0.5f, "floor", /*withTemplate=*/false);
  s.t.run(5);
  EXPECT_TRUE(s.t.scene->findAll("BallPrefab(Clone)").empty());
  EXPECT_TRUE(s.t.audio.takePlayed().empty());
  EXPECT_TRUE(s.cannon->isRunning("waitCooldown"));
}

TEST(BallCannon, OnTheRunAwayMapItWaitsASecondMoreDrawsEachBallAndStopsOnceTheMatchIsOver) {
  CannonScene s(1, std::string(BallCannon::kRunAwayMap));
  ASSERT_TRUE(s.cannon->GC);
  EXPECT_NEAR(s.firstBallAfter(3), 2, 0.05);
  EXPECT_TRUE(s.cannon->startWait_234);
  for (int shot = 0; shot < 4; ++shot) {
    EXPECT_GE(s.cannon->maxScale, 2.5f);
    EXPECT_LE(s.cannon->maxScale, 6);
    EXPECT_GE(s.cannon->throwSpeed, 15);
    EXPECT_LE(s.cannon->throwSpeed, 35);
    s.t.run(1.4f);
  }
  // Over at the moment of firing: the sound still plays once, then no ball and silence for good.
  s.match->flags.gameController_GameOver = true;
  const std::size_t before = s.balls().size();
  s.t.audio.takePlayed();
  s.t.run(6);
  EXPECT_EQ(s.balls().size(), before);
  EXPECT_EQ(s.t.audio.takePlayed().size(), 1u);
  EXPECT_FALSE(s.cannon->isRunning("waitCooldown"));
  EXPECT_FALSE(s.cannon->isRunning("shootBall"));
}

TEST(DestroyParticles, AnEffectGoesOnceItsLongestEmitterHasPlayedOut) {
  RokavFloor t;
  eng::Object& fx = t.scene->create("Puff");
  fx.setActive(false);
  auto& own = fx.add<eng::ParticleEmitter>();
  own.duration = 0.2f;
  own.lifetime = {0.1f, 0.3f};
  auto& below = t.scene->create("Smoke", &fx).add<eng::ParticleEmitter>();
  below.duration = 0.5f;
  below.lifetime = {0.5f, 1.0f};  // 1.5 s in all: the longest
  fx.add<DestroyParticles>();
  eng::Ref<eng::Object> puff = fx.ref();
  t.run(1);
  EXPECT_TRUE(puff) << "an inactive template stays";
  fx.setActive(true);
  t.run(1.4f);
  EXPECT_TRUE(puff && !puff->destroying()) << "still playing";
  t.run(0.2f);
  EXPECT_FALSE(puff);
}

}  // namespace
}  // namespace game
