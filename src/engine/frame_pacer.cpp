#include "engine/frame_pacer.h"

#include <algorithm>

namespace eng {

int FramePacer::advance(double elapsedSeconds) {
  // A clock that went backwards (or a paused process) gives nothing, not negative time.
  carry_ += std::max(0.0, elapsedSeconds);
  int due = static_cast<int>(carry_ / frameTime_);
  if (due > kMaxCatchUp) {
    // A stall: run the frames that fit and forget the rest, keeping the phase of the frame.
    carry_ = 0;
    return kMaxCatchUp;
  }
  carry_ -= due * frameTime_;
  return due;
}

double FramePacer::untilNextFrame() const { return std::max(0.0, frameTime_ - carry_); }

}  // namespace eng
