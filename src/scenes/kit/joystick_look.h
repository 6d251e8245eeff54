#pragma once
// The look of the on-screen sticks: a soft ring as the base, a knob in the slot's colour, and
// where no touch screen is used the keys of the slot's keyboard cluster round the ring.
#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "ragdoll/joystick.h"

namespace scenes::kit {

struct JoystickPlace {
  eng::Anchor anchor = eng::Anchor::BottomLeft;
  glm::vec2 offset{0};   // from the anchor, in canvas units
  bool showKeys = true;  // label the cluster's keys (no touch screen)
};

/// "Joystick_<Colour>" with its children "Visual" (the ring, and the key labels) and "Handle"
/// (the knob), under `parent`.
game::VeskelJoystick& joystick(eng::Scene& scene, eng::Object* parent, game::Slot slot, JoystickPlace place);

/// Whether this device has no touch screen, so the keys are worth showing.
bool keysWorthShowing(const eng::Scene& scene);

}  // namespace scenes::kit
