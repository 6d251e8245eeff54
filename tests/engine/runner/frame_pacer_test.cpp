#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(FramePacer, KeepsSixtyFramesASecondAtAnyDisplayRate) {
  // 144 Hz, 60 Hz and 30 Hz displays all give 60 logic frames over a second of pictures.
  for (double rate : {144.0, 60.0, 30.0, 24.0}) {
    FramePacer pacer(kFrame);
    int frames = 0;
    for (int picture = 0; picture < int(rate * 10); ++picture) frames += pacer.advance(1.0 / rate);
    EXPECT_NEAR(frames, 600, 1) << rate << " Hz";
  }
}

TEST(FramePacer, DropsALongStallInsteadOfCatchingUp) {
  FramePacer pacer(kFrame);
  EXPECT_EQ(pacer.advance(3.0), FramePacer::kMaxCatchUp);
  // The stall is forgotten: the next picture a frame later runs one frame, not a backlog.
  EXPECT_EQ(pacer.advance(kFrame), 1);
}

TEST(FramePacer, IgnoresAClockThatGoesBackwards) {
  FramePacer pacer(kFrame);
  EXPECT_EQ(pacer.advance(-5), 0);
  EXPECT_EQ(pacer.advance(kFrame * 1.01), 1);
  EXPECT_GT(pacer.untilNextFrame(), kFrame * 0.9);
}

}  // namespace
}  // namespace eng
