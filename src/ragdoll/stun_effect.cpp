/*
 * On start, asks the scene to destroy this object after `lifetime`.
 */
#include "ragdoll/stun_effect.h"

#include "engine/scene/scene.h"

namespace game {

void StunEffect::start() { scene().destroy(object(), lifetime); }

}  // namespace game
