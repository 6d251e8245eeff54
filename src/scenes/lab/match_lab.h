#pragma once
// A knock-out floor run by the match controller: four sticks in the corners, the countdown, the
// timer. Without a hand-over from the menu it plays as knock-out for one person.
#include "engine/scene/scene.h"

namespace scenes {

void buildMatchLab(eng::Scene& scene);

}  // namespace scenes
