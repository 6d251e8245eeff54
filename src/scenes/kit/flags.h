#pragma once
// The flags of the world-cup league's 48 countries, painted as vector sprites at 3:2 and named by
// online::leagueFlagSprite: the tournament's sixteen among them, named as game::tournament::flagSprite
// names them; the older soccer game's cups and league show the same ones.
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
