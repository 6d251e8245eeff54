#pragma once
// The two looping motions of a cup model, on the real clock as the widget toolkit's tweens are:
// an earned cup turns, one not earned pulses. Each runs while enabled; the pulse puts the scale
// back when it stops. Both act on their own object, a child of the cup that the enlarging tweens
// move, so that neither fights those.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class CupSpin : public eng::Cloneable<CupSpin> {
 public:
  glm::vec3 axis{0, 0, 1};
  float degreesPerSecond = 60;
  void update() override;
};

class CupPulse : public eng::Cloneable<CupPulse> {
 public:
  float amount = 0.06f;  // the largest growth, as a share of the scale
  float period = 1.2f;   // seconds for one swell and back
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  float time_ = 0;
};

}  // namespace game
