#pragma once
// Builds a ragdoll player: "Rokav_Player_<Colour>" / "Onesie" / ("Mesh"; "Armature" / "Rokav_Root"
// / ...), thirteen driven parts and two hands, all on the colour's layer, never meeting one another.
#include <functional>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/scene.h"
#include "ragdoll/rokav_controller.h"

namespace game {

/// Adds the looks to a freshly built character (its parts are in Rokav_Parts, its hands in
/// RightHand and LeftHand). The rules know nothing of meshes; the scenes pass one in.
using RokavDress = std::function<void(RokavController&)>;

/// The standing pelvis's height above the feet, in the build pose.
inline constexpr float kPelvisHeight = 1.75f;

/// A character standing on `feet` in a T-pose facing +z, with its controller set for `slot` (stick
/// control: camera-relative mode off). The controller is added last, so that it wakes with a body.
RokavController& buildRokavPlayer(eng::Scene& scene, Slot slot, glm::vec3 feet, const RokavDress& dress = {});

/// The top-level player object of a touched body, and its controller (none for a prop).
RokavController* rokavOf(const eng::Object& touched);

}  // namespace game
