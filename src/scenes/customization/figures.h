#pragma once
// The small figures that wear jerseys and hats outside a match: the panels' previews and the
// championship podium. Each looks like a ragdoll player of its colour; its shirt is a mesh of its
// own that takes the jersey picture, and its head carries a hat point in the match's tiny units.
#include <string>

#include "common/slots.h"
#include "engine/scene/scene.h"

namespace scenes::customization {

struct Figure {
  eng::Object* root = nullptr;
  eng::Object* shirt = nullptr;     // takes the jersey's texture
  eng::Object* hatPoint = nullptr;  // hats sit here at their match seats
};

/// A figure standing on its root's origin, facing -z (towards a camera on the -z side), all on `layer`.
Figure figure(eng::Scene& scene, eng::Object* parent, const std::string& name, game::Slot slot, int layer);

/// A camera under `stage` at `at` looking at `lookAt` (both in the stage's frame), seeing only
/// `layer`, drawn over what is behind it.
eng::Object& stageCamera(eng::Scene& scene, eng::Object& stage, const std::string& name, glm::vec3 at,
                         glm::vec3 lookAt, int layer, float fov);
/// A canvas window at `at` that shows what `eye` sees.
void figureView(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                eng::Object& eye);

/// The hat `hat` (1 to 19) made under a figure's hat point as the match seats it; none for 0.
eng::Object* seatHat(eng::Scene& scene, eng::Object& hatPoint, int hat, int layer);

/// A podium place "Player_<n>" with the two paths that the match end dresses: the figure under
/// "<Colour>_Wembel_Dummy"/.../"Rokav_Head"/"Head" for the hat and "SumoGuy"/"SC_Character_WeightLifter"
/// for the jersey; the older types' hats go on "SumoGuy"/"Hips_jnt"/.../"Neck_jnt".
eng::Object& podiumPlace(eng::Scene& scene, eng::Object* parent, game::Slot slot);

}  // namespace scenes::customization
