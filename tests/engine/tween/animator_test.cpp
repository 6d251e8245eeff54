/*
 * Runs one animator on hand-driven frames and follows it through the clip times handed to its pose
 * callback, a count of clip ends and the object's position. The callbacks hold references to
 * locals declared before the scene, so those locals outlive it.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/animator.h"

namespace eng {
namespace {

TEST(Animator, PosesFromParametersInGameTimeAndEndsItsClipOnce) {
  Animator* animator = nullptr;
  std::vector<float> poses;
  int ends = 0;
  auto scene = testing::loadedScene([&](Scene& s) {
    animator = &s.create("Door").add<Animator>();
    animator->clipLength = 0.5f;
    // The clip time gains two seconds per second of game time, so the 0.5 s clip takes 0.25 s, or
    // 15 frames.
    animator->speed = 2;
    animator->pose = [&](Animator& a, Object& o, float clipTime) {
      poses.push_back(clipTime);
      o.setLocalPosition({a.getFloat("open"), 0, 0});
    };
    animator->onClipEnd = [&](Animator& a) {
      ++ends;
      a.setBool("closed", true);
    };
    animator->setFloat("open", 3);
  });
  animator->setTrigger("knock");
  EXPECT_TRUE(animator->consumeTrigger("knock"));
  EXPECT_FALSE(animator->consumeTrigger("knock"));
  EXPECT_EQ(animator->getInt("missing"), 0);

  testing::runFrames(*scene, 13);  // 14 frames with the first
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(poses.back(), 14 * Clock::kFrameTime * 2, 1e-4f);
  testing::runFrame(*scene);
  EXPECT_EQ(ends, 1) << "0.5 s of clip at double speed is 15 frames";
  EXPECT_NEAR(poses.back(), 0, 1e-4f) << "the clip starts again";
  EXPECT_TRUE(animator->getBool("closed"));
  EXPECT_EQ(animator->object().localPosition().x, 3);

  // With game time stopped the clip time must stay put, whether or not the pose callback is still
  // called.
  scene->clock().timeScale = 0;
  const float held = poses.back();
  testing::runFrames(*scene, 5);
  EXPECT_EQ(poses.back(), held);
}

}  // namespace
}  // namespace eng
