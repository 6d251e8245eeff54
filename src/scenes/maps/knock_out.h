#pragma once
// The knock-out map: an octagonal stage high over the sea. A fall is final; the last one standing
// wins, and with one person the bots chase whoever is still up.
#include "engine/scene/scene.h"

namespace scenes {

void buildKnockOut(eng::Scene& scene);

}  // namespace scenes
