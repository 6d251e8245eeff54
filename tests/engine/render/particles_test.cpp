/*
 * Steps small scenes holding one ParticleEmitter frame by frame and checks how many particles
 * live, how they move and when emission ends. Each scene comes from withEmitter already one frame
 * old, so a burst is out before a test first looks, and that frame counts towards lifetimes and
 * durations. Later checks in a test build on the state its earlier frames left.
 */
#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/scene/scene_fixture.h"

namespace eng {
namespace {

// The expected fall is worked out from this, so it has to equal the gravity that the emitter
// scales by its own factor.
constexpr float kGravity = 25;

/// A scene with one emitter set up by `setUp`, before its first frame.
std::unique_ptr<Scene> withEmitter(const std::function<void(ParticleEmitter&)>& setUp,
                                   std::uint64_t seed = 7) {
  // The builder captures setUp by value, so it does not depend on the caller's temporary function
  // object.
  auto scene = std::make_unique<Scene>(Services{},
                                       std::vector<SceneEntry>{{"main",
                                                                [setUp](Scene& s) {
                                                                  auto& o = s.create("Fx");
                                                                  o.setPosition({1, 2, 3});
                                                                  setUp(o.add<ParticleEmitter>());
                                                                }}},
                                       seed);
  scene->load(0);
  testing::runFrame(*scene);
  return scene;
}

// Dereferences without a check, so the scene needs the "Fx" object that withEmitter creates.
ParticleEmitter& emitterOf(Scene& scene) { return *scene.find("Fx")->get<ParticleEmitter>(); }

TEST(Particles, BurstLeavesTheEmitterWithinItsConeAndFalls) {
  auto scene = withEmitter([](ParticleEmitter& e) {
    e.burst = 50;
    e.spread = 20;
    e.speed = {2, 4};
    e.lifetime = {3, 3};
    e.gravity = 0.5f;
    e.duration = 0;
    e.object().setEuler({0, 0, 90});  // the cone's axis turns with the object
  });
  ParticleEmitter& e = emitterOf(*scene);
  const glm::vec3 axis = scene->find("Fx")->up();
  ASSERT_EQ(e.particles().size(), 50u);
  EXPECT_FALSE(e.isPlaying()) << "a burst alone is over once emitted";
  std::vector<glm::vec3> startVelocity;
  for (const auto& p : e.particles()) {
    // One frame has passed: the particle left the emitter along its velocity.
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2 - 0.1f);
    EXPECT_LE(speed, 4 + 0.1f);
    // The dot product of unit vectors is the cosine of the angle between them, so staying within
    // 20 degrees means at least cos 20, about 0.94, less the slack.
    EXPECT_GE(glm::dot(glm::normalize(p.velocity), axis), std::cos(glm::radians(20.0f)) - 0.02f);
    startVelocity.push_back(p.velocity);
  }
  testing::runFrames(*scene, 30);
  // Speed lost to half gravity over 30 frames; with a step of 1/60 s this would be 25 * 0.5 * 0.5
  // = 6.25.
  const float fallen = kGravity * 0.5f * 30 * scene->clock().deltaTime();
  // Matching by index works only while no particle has died, and 31 frames are well short of the
  // three-second lifetime.
  for (std::size_t i = 0; i < startVelocity.size(); ++i) {
    EXPECT_NEAR(e.particles()[i].velocity.y, startVelocity[i].y - fallen, 1e-3f);
    EXPECT_FLOAT_EQ(e.particles()[i].velocity.x, startVelocity[i].x);
  }
  testing::runFrames(*scene, 160);  // past the three seconds of life
  EXPECT_TRUE(e.particles().empty());
}

TEST(Particles, RateCapAndLooping) {
  auto scene = withEmitter([](ParticleEmitter& e) {
    e.burst = 5;
    e.rate = 30;
    e.duration = 1;
    e.lifetime = {10, 10};
  });
  ParticleEmitter& e = emitterOf(*scene);
  testing::runFrames(*scene, 70);  // a little past the second of emission
  // The burst of 5 plus 30 a second for one second; the ten-second lifetime keeps early ones in
  // the count, and the slack of 1 allows for frame boundaries.
  EXPECT_NEAR(double(e.particles().size()), 5 + 30, 1);
  EXPECT_FALSE(e.isPlaying());

  e.clear();
  e.maxParticles = 12;
  e.looping = true;
  e.play();
  // Long enough for the rate alone to pass 12, while no particle gets old enough to free a place.
  testing::runFrames(*scene, 200);
  EXPECT_EQ(e.particles().size(), 12u) << "never more than the cap";
  EXPECT_TRUE(e.isPlaying()) << "a loop goes on";
  e.stop();
  testing::runFrame(*scene);
  EXPECT_FALSE(e.isPlaying());
  EXPECT_EQ(e.particles().size(), 12u) << "stopping lets the particles live out";
}

TEST(Particles, DrawFromTheLooksSourceOnGameTime) {
  const auto setUp = [](ParticleEmitter& e) {
    e.burst = 20;
    e.speed = {1, 5};
    e.lifetime = {0.5f, 2};
  };
  auto a = withEmitter(setUp, 11), b = withEmitter(setUp, 11);
  // The control has the same seed but never emits, so any difference in the game's random source
  // would come from emission.
  auto none = withEmitter([](ParticleEmitter& e) { e.playOnEnable = false; }, 11);
  testing::runFrames(*a, 10);
  testing::runFrames(*b, 10);
  testing::runFrames(*none, 10);
  ASSERT_EQ(emitterOf(*a).particles().size(), emitterOf(*b).particles().size());
  for (std::size_t i = 0; i < emitterOf(*a).particles().size(); ++i)
    EXPECT_EQ(emitterOf(*a).particles()[i].position, emitterOf(*b).particles()[i].position);
  EXPECT_TRUE(emitterOf(*none).particles().empty());
  EXPECT_EQ(a->random().next(), none->random().next()) << "the game's random source is untouched";

  // Taken by value, as a snapshot to hold against the particles after the paused frames.
  const auto frozen = emitterOf(*a).particles();
  a->clock().timeScale = 0;
  testing::runFrames(*a, 10);
  ASSERT_EQ(emitterOf(*a).particles().size(), frozen.size());
  for (std::size_t i = 0; i < frozen.size(); ++i)
    EXPECT_EQ(emitterOf(*a).particles()[i].position, frozen[i].position);
}

}  // namespace
}  // namespace eng
