#pragma once
// A key of the flat prototypes. Keys reach the game as the on-screen control that their colour's
// key cluster presses, so each key the prototypes read is a button of the scene's; under the
// developer keys, the key itself by name.
#include <string>

#include "engine/scene/ref.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace game::flat {

struct FlatKey {
  eng::Ref<eng::Button> button;
  std::string devName;  // "Space", "Right"
  bool held = false;

  /// +1 when the key went down since the last call, -1 when it came up, else 0.
  int poll(eng::Scene& scene);
};

}  // namespace game::flat
