#pragma once
// The two clocks: game time (real time x the time scale) and real time, on a fixed logic frame.
#include <cstdint>

namespace eng {

struct Clock {
  /// Game logic runs at 60 frames a second on any display.
  static constexpr float kFrameTime = 1.0f / 60.0f;
  /// Physics runs in fixed steps of game time.
  static constexpr float kPhysicsStep = 0.02f;

  float timeScale = 1;
  double gameTime = 0;  // since the start of the app, in game seconds
  double realTime = 0;  // since the start of the app, in real seconds
  std::int64_t frame = 0;

  /// Game seconds this frame: kFrameTime x timeScale.
  float deltaTime() const { return kFrameTime * timeScale; }
  float unscaledDeltaTime() const { return kFrameTime; }
  /// 0..1: how far game time is between the last physics step and the next, for drawing.
  float physicsAlpha = 0;
};

}  // namespace eng
