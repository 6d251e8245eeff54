#pragma once
// SlidingObjective: a bar that slides to and fro along its parent's x axis, 1.5 times
// `slideDistance` each side of where it started, without pausing. Its indicator, drawn under it,
// is stretched to show the middle two thirds of the travel.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class SlidingObjective : public eng::Cloneable<SlidingObjective> {
 public:
  static constexpr float kForce = 100;
  static constexpr float kFirstWait = 1;

  eng::Ref<eng::RigidBody> _rb;     // the bar's body
  eng::Ref<eng::Object> indicator;  // its origin at its left end, one unit long along x
  float slideDistance = 5;
  float speed = 4;
  glm::vec3 startPosition{0};  // the bar's local position at start

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  eng::Sequence waitfirst();
  eng::Sequence slideRight() { return slide(1); }
  eng::Sequence slideLeft() { return slide(-1); }
  /// One slide toward side `sign` (+1 right), then the other way.
  eng::Sequence slide(int sign);
};

}  // namespace game
