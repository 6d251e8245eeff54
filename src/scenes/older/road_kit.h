#pragma once
// What the older road scenes share: asphalt with its lane lines and kerbs, the traffic's car
// templates, and a row of little houses along a pavement. Cars there are trigger volumes: a
// player who steps into one dies by its name.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "scenes/kit/props.h"

namespace scenes::older {

/// A road along z (or along x when `crosswise`), `length` long, of `lanes` lanes `laneWidth` wide,
/// its top at `y`, with dashed lines between the lanes, a solid one down the middle and kerbs.
void road(eng::Scene& scene, const std::string& name, glm::vec3 centre, float length, int lanes,
          float laneWidth, bool crosswise = false);

/// The cars a spawner copies, inactive and out of the way: city cars in muted paints, each a
/// kinematic trigger on the hazard layer whose root gets the spawned car's name.
std::vector<eng::Ref<eng::Object>> triggerCarTemplates(eng::Scene& scene);

/// A row of cottages `length` long with their fronts on a line from `start`, a tree before every
/// other one. At yaw 0 the row runs toward +x and the fronts face -z; `yaw` turns it about y.
void houseRow(eng::Scene& scene, props::PropKit& kit, glm::vec3 start, float yaw, float length, int seed);

}  // namespace scenes::older
