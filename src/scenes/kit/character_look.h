#pragma once
// The look of a ragdoll player: a soft, big-headed figure in a one-piece suit of its slot's colour,
// with round joints so that no gap opens as the limbs swing, and eyes that show where it faces.
#include "common/slots.h"
#include "ragdoll/rokav_controller.h"

namespace scenes::kit {

/// How large the camera shows a figure, which sets how finely its rounds are turned.
enum class Framing {
  Far,      // a race's camera, two or three times as far off as an arena's
  Play,     // an arena's camera
  CloseUp,  // the menu's, where a figure fills half the screen
};

/// Puts mesh renderers on the character's parts and hands, turned as finely as `framing` needs.
void dressRokav(game::RokavController& character, game::Slot slot, Framing framing = Framing::Play);

}  // namespace scenes::kit
