#pragma once
// The toy figure of the older mini games: a small character in its slot's colour and jersey,
// with a hood, a round face, arms and legs on their own pivots, posed each frame in code from its
// animator's parameters ("Speed_f" walks it, "Death_b" lays it down, "Jump_b", "Crouch_b",
// "Win_b", "Body_Vertical_f" strikes). One figure serves every older game; its games only set
// the parameters.
#include <string>

#include "common/slots.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace scenes::kit {

/// A figure standing on its root's origin, about 1.1 units tall, facing +z, carrying the animator
/// that poses it. `jersey` is the stored jersey of the slot (0: the colour's own).
eng::Object& toyFigure(eng::Scene& scene, eng::Object* parent, const std::string& name, game::Slot slot,
                       int jersey);

/// The same in a suit of any colour (a bystander's, not a player's), wearing `jersey` on its shirt.
eng::Object& toyFigure(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec4 suit,
                       const eng::TexturePtr& jersey);

/// The jersey stored for a slot, for a scene to dress its figures as the menu chose.
int storedJersey(const eng::Store& store, game::Slot slot);

}  // namespace scenes::kit
