#pragma once
// inGameCustomizationHats_4: puts each slot's hat on its ragdoll's head and a copy on its figure
// of the championship podium, once per match scene, at the end of the first frame. With one
// person the three bots draw their hats afresh every match; hat 0 is no hat.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {
class GameController;
}

namespace game::customization {

/// Where hat i sits in the space of the head's hat point, whose units are tiny: about 0.015 is
/// the crown. Hat 0 is never placed.
extern const std::array<glm::vec3, 20> kHatOffsets;
/// Hat 9 alone is set to this local scale (mirrored in x); the others keep their world size.
inline constexpr glm::vec3 kHat9Scale{-0.02f, 0.02f, 0.02f};

class inGameCustomizationHats_4 : public eng::Cloneable<inGameCustomizationHats_4> {
 public:
  eng::Ref<GameController> GC;
  /// The hat templates, entry i for hat i (entry 0 unused); set with the scene, active at load.
  std::vector<eng::Ref<eng::Object>> hatsSource;

  /// Draws or copies the per-match hats, places them, then hides the end panel and the templates.
  void checkHats();

 private:
  void place(int hat, eng::Object* headPoint, eng::Object* podiumPoint);
};

}  // namespace game::customization
