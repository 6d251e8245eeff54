#pragma once
// The toy figure of the older mini games: a small character in its slot's colour and jersey,
// with a hood, a round face, arms and legs on their own pivots, posed each frame in code from its
// animator's parameters ("Speed_f" walks it, "Death_b" lays it down, "Jump_b", "Crouch_b",
// "Win_b", "Body_Vertical_f" strikes). One figure serves every older game; its games only set
// the parameters. Its rig "Hips_jnt"/"Spine_jnt"/"Spine_jnt 1"/"Chest_jnt"/"Neck_jnt" hangs from
// its root and moves with its pose: the older hat placers put the hats on that neck.
#include <string>

#include "common/slots.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace scenes::kit {

/// The neck joint in the figure: its scale (its local -x points up), and the hood's centre and
/// radius in the joint's units, along the figure's own axes.
inline constexpr float kNeckScale = 0.5f;
inline constexpr glm::vec3 kHoodOnNeck{0, 0.36f, -0.02f};
inline constexpr float kHoodRadiusOnNeck = 0.44f;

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
