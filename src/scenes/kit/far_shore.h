#pragma once
// The world out to the horizon round a map that stands over water or a drop: a sea at one level
// and, beyond it, a ring of far cliffs that keeps round the main camera. Whichever way a camera of
// the map turns, and however far it follows a fall, it sees sea, cliffs and sky, never the sky's
// grey underside. A few hundred triangles in all.
#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

struct FarShoreLook {
  float level = 0;  // the sea's surface, in world y
  glm::vec4 water = palette::kWaterDeep;
  glm::vec4 cliff = palette::kRockDark;  // the faces
  glm::vec4 land = palette::kGrassDark;  // the tops
  /// The least height of the crests over the sea: above every camera of the map, so that the
  /// horizon always lies behind them.
  float rise = 60;
  /// From the camera to the foot of the cliffs; 0 puts them halfway into the sky's fog, where they
  /// read as far land.
  float radius = 0;
  bool sea = true;  // off where the map lays its own ground out to the edge of the picture
  /// How near the sea a camera may come: one that follows a body down stops this far over it,
  /// where it still looks at the sea and not up at its underside.
  float cameraClearance = 6;
};

/// Adds "FarShore" to the scene. Call it after the scene's sky and its match, so that it keeps the
/// camera where the match's follower has just put it.
eng::Object& addFarShore(eng::Scene& scene, const FarShoreLook& look);

}  // namespace scenes::kit
