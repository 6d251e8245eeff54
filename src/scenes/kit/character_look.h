#pragma once
// The look of a ragdoll player: a soft, big-headed figure in a one-piece suit of its slot's colour,
// with round joints so that no gap opens as the limbs swing, and eyes that show where it faces.
#include "common/slots.h"
#include "ragdoll/rokav_controller.h"

namespace scenes::kit {

/// Puts mesh renderers on the character's parts and hands; `closeUp` turns their rounds finer, for
/// a camera that shows the figure large.
void dressRokav(game::RokavController& character, game::Slot slot, bool closeUp = false);

}  // namespace scenes::kit
