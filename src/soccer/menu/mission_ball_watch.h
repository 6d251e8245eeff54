#pragma once
// MissionBallWatch: what the soccer ball's contacts mean for the missions, on "SoccerBall". It
// keeps whether a blue footballer's head touched the ball last (a blue goal then counts as a
// header in the ball's `sayac`, which the hub adds), and raises the ball's `yereDegdimi` when the
// ball meets the ground once a footballer has touched it since the kick-off.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class goalScript;
class ballStart;

class MissionBallWatch : public eng::Cloneable<MissionBallWatch> {
 public:
  eng::Ref<goalScript> gs;
  eng::Ref<ballStart> bs;

  void awake() override;
  void onCollisionEnter(const eng::Collision& c) override;
  bool blueHeadLast() const { return blueHeadLast_; }

 private:
  bool blueHeadLast_ = false;
};

}  // namespace game
