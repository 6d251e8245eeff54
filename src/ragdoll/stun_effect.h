#pragma once
// StunEffect: marks the stun-effect template under a player. The scene gives the template its
// look (stars, particles); each copy the stun shows removes itself after its lifetime.
#include "engine/scene/component.h"

namespace game {

class StunEffect : public eng::Cloneable<StunEffect> {
 public:
  float lifetime = 2.25f;  // the longest stun a hit draws

  void start() override;
};

}  // namespace game
