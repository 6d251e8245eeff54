#pragma once
// A button that stays on screen but takes no more touches, drawn faded.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

/// Removes the object's button (its touches and its squash) and fades its picture to white at
/// alpha 120/255. Nothing for an object without them.
void makeButtonInert(eng::Scene& scene, eng::Object& button);

}  // namespace game
