#pragma once
// Paces fixed logic frames against the wall clock: 60 a second whatever the display's rate. A slow
// machine runs a few frames per picture to keep up; a long stall is dropped, not caught up.
namespace eng {

class FramePacer {
 public:
  /// At most this many logic frames run before one picture; what is left over is forgotten.
  static constexpr int kMaxCatchUp = 4;

  explicit FramePacer(double frameTime) : frameTime_(frameTime) {}

  /// Adds the real seconds since the last call; returns how many logic frames are due now.
  int advance(double elapsedSeconds);
  /// Seconds until the next frame is due (0 when one is due already).
  double untilNextFrame() const;

 private:
  double frameTime_;
  double carry_ = 0;
};

}  // namespace eng
