#pragma once
// The pop of a score badge: the number swells and shrinks back, and the number and its badge
// flash and fade back to their colours. Used by every label array of scores.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace eng {
class Object;
}

namespace game {

/// A point flashes green, a lost point red.
inline constexpr glm::vec4 kPointFlash{0, 1, 0, 1};
inline constexpr glm::vec4 kLostPointFlash{1, 0, 0, 1};
/// The scale of a score label at rest; a pop starts nine times larger.
inline constexpr float kScoreLabelScale = 0.81414f;

/// Kept on a popping label: the colours that its pops return to. Read at the first pop, they stay
/// until the fade back has ended, so that a pop during the fade of another does not take the flash
/// as the colours to return to.
class BadgeColours : public eng::Cloneable<BadgeColours> {
 public:
  glm::vec4 label{1}, badge{1};
  bool fading = false;
  int pops = 0;  // the latest pop; only its fade ends the run
};

/// Pops the score label `label` (a Label; its parent's Sprite is the badge) with a flash colour.
/// Missing widgets are skipped.
void popBadge(eng::Object& label, glm::vec4 flash);

}  // namespace game
