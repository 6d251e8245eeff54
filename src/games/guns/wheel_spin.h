#pragma once
// A wheel's looping spin about its own x axis, in game time. It turns only while enabled, so the
// gun starts and stops it with the component's switch.
#include "engine/scene/component.h"

namespace game::guns {

class WheelSpin : public eng::Cloneable<WheelSpin> {
 public:
  float degreesPerSecond = 540;
  void update() override;
};

}  // namespace game::guns
