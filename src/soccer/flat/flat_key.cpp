/*
 * Merges the on-screen button and the named key into one held state, so pressing one while the
 * other is down reports nothing new.
 */
#include "soccer/flat/flat_key.h"

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace game::flat {

int FlatKey::poll(eng::Scene& scene) {
  const eng::Input* input = scene.services().input;
  const eng::Button* b = button.get();
  const bool now = (b && b->isHeld()) || (input && !devName.empty() && input->keyHeld(devName));
  if (now == held) return 0;
  held = now;
  return now ? 1 : -1;
}

}  // namespace game::flat
