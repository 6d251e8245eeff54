#pragma once
// The sixteen countries' flags of the tournament, painted as vector sprites at 3:2 and named by
// game::tournament::flagSprite; the older soccer game's cups show the same ones.
#include <glm/glm.hpp>

namespace eng {
class Ui;
}

namespace scenes::kit {

/// A flag's size in its own sprite, in pixels.
inline constexpr glm::ivec2 kFlagPixels{120, 80};

/// Registers every flag and the plain one of an unknown country; a second call changes nothing.
void registerFlags(eng::Ui& ui);

}  // namespace scenes::kit
