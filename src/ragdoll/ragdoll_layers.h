#pragma once
// Physics layers that the ragdoll rules rely on.
#include "common/slots.h"

namespace game::layers {

/// All that is walked on: the balance ray, landings and footsteps see only this layer.
inline constexpr int kGround = 9;

/// The body parts of the Blue, Red, Green and Yellow ragdolls.
constexpr int player(Slot slot) { return 24 + index(slot); }

}  // namespace game::layers
