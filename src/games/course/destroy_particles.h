#pragma once
// DestroyParticles: an effect made from a template removes itself once it has played. It waits
// for the longest of the particle emitters on its object and below it: their emission and then
// the life of the last particle emitted, so that nothing already in the air is cut off. Keep the
// template inactive: a copy starts, and goes, when it is shown.
#include "engine/scene/component.h"

namespace game {

class DestroyParticles : public eng::Cloneable<DestroyParticles> {
 public:
  void start() override;
};

/// A ball fired by a cannon (or any thrown copy) lives this long, then shrinks away and is
/// removed, so that a cannon that fires for ever keeps a bounded number of balls.
class BallLifetime : public eng::Cloneable<BallLifetime> {
 public:
  float lifetime = 8;       // game seconds from the copy's start to its removal
  float shrinkTime = 0.4f;  // the last part of it, over which it shrinks to nothing

  void start() override;

 private:
  eng::Sequence shrinkAway();
};

}  // namespace game
