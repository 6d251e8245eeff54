#pragma once
// The pitch's goal and ball-out detection, on trigger volumes: the ball in a goal starts the
// scoring side's goal routine, the ball over or behind a goal the ball-out routine with the
// kick-off to that goal's side. It ignores the ball while no match runs, while a banner runs and
// once the match is decided, and respects the hub's goal and ball-out cool-downs.
#include "engine/scene/component.h"

namespace game {

class PitchLineWatch : public eng::Cloneable<PitchLineWatch> {
 public:
  enum class Line { BlueScores, RedScores, OutBlueKicksOff, OutRedKicksOff };
  Line line = Line::BlueScores;

  void onTriggerEnter(eng::Collider& other) override { watch(other); }
  void onTriggerStay(eng::Collider& other) override { watch(other); }

 private:
  void watch(eng::Collider& other);
};

}  // namespace game
