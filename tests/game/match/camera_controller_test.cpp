// The match camera's follower on the simulated clock: it trails a moving target and settles on it
// without passing it, and tilts by the followed root's height within its limits.
#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "match/camera_controller.h"
#include "playtest/playtest.h"

namespace game {
namespace {

constexpr glm::vec3 kOffset{0, 12, 18};

/// Walks its object along +x at a steady speed for a while, then stands.
class Walker : public eng::Cloneable<Walker> {
 public:
  float speed = 6;  // units a game second
  float until = 2;  // game seconds of walking
  void update() override {
    if (walked_ >= until) return;
    walked_ += scene().clock().deltaTime();
    object().translate({speed * scene().clock().deltaTime(), 0, 0});
  }

 private:
  float walked_ = 0;
};

class Follower : public ::testing::Test {
 protected:
  void SetUp() override {
    playtest::Options o;
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"lab", [](eng::Scene& s) {
                                                 eng::Object& target = s.create("Target");
                                                 target.setPosition({0, 1.5f, 0});
                                                 target.add<Walker>();
                                                 eng::Object& cam = s.create("Cam");
                                                 cam.setPosition(kOffset + glm::vec3(0, 1.5f, 0));
                                                 cam.setEuler({20, 180, 0});
                                                 cam.add<eng::Camera>();
                                                 auto& f = cam.add<CameraController>();
                                                 f.followZRef = target.ref();
                                                 f.RokavRoot = target.ref();
                                                 f.followVector = kOffset;
                                               }}};
    play = std::make_unique<playtest::Playtest>(o);
    play->engine().scene().load("lab");
    frame();
  }
  void frame() { play->engine().runFrame(false); }
  eng::Object& find(const char* name) { return *play->engine().scene().find(name); }
  std::unique_ptr<playtest::Playtest> play;
};

TEST_F(Follower, TrailsAMovingTargetAndSettlesOnItWithoutPassingIt) {
  EXPECT_FLOAT_EQ(find("Cam").get<CameraController>()->smoothness, CameraController::kMatchSmoothness);
  float lagWhileWalking = 0;
  for (int i = 0; i < 600; ++i) {
    frame();
    const float wanted = find("Target").position().x + kOffset.x;
    const float x = find("Cam").position().x;
    ASSERT_LE(x, wanted + 1e-4f) << "frame " << i;  // never ahead of the target
    if (i == 100) lagWhileWalking = wanted - x;     // mid-walk
  }
  EXPECT_GT(lagWhileWalking, 0.5f);  // it smooths: a steady walk leaves it behind
  const glm::vec3 rest = find("Target").position() + kOffset;
  EXPECT_NEAR(glm::length(find("Cam").position() - rest), 0, 1e-3f);
}

TEST_F(Follower, TiltsTowardTheAngleForTheRootHeightAndKeepsItsHeading) {
  const CameraController& f = *find("Cam").get<CameraController>();
  struct Case {
    float height, tilt;
  };
  // Low roots rest at 35; from 3.25 on the tilt drops a degree per 2.5 units, held at 30.
  for (Case c : {Case{0, 35}, Case{3.2f, 35}, Case{5, 33}, Case{20, 30}})
    EXPECT_FLOAT_EQ(f.tiltFor(c.height), c.tilt) << c.height;

  find("Target").get<Walker>()->until = 0;
  find("Target").setPosition({0, 5, 0});
  for (int i = 0; i < 120; ++i) frame();
  const glm::vec3 euler = find("Cam").euler();
  EXPECT_NEAR(euler.x, 33, 0.01f);
  EXPECT_NEAR(euler.y, 180, 0.01f);
}

}  // namespace
}  // namespace game
