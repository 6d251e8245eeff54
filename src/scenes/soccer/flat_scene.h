#pragma once
// The older soccer game's flat prototypes in a scene of their own: a short pitch seen from the
// side, two flat footballers who kick on Space, a ball, a slowing zone and a bumper at each end,
// and a boxer on a stage beside it who punches on the Right Arrow.
#include "engine/scene/scene.h"

namespace scenes::soccerflat {

/// The scene's name in the scene table.
inline constexpr const char* kSceneName = "soccer_flat";

void buildSoccerFlat(eng::Scene& scene);

}  // namespace scenes::soccerflat
