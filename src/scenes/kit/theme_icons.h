#pragma once
// Private to the theme: the icon recipes, drawn as vector shapes on a 96 x 96 sprite.
#include "engine/ui/sprite.h"
#include "scenes/kit/theme.h"

namespace scenes::theme {

constexpr glm::ivec2 kIconSize{96, 96};

using IconPainter = void (*)(eng::Canvas2D&);

/// The icon's name in its sprite's name: "coin", "speaker_off", …
const char* iconWord(Icon icon);
eng::SpriteRecipe iconRecipe(Icon icon);

/// Each half of the set answers for its own icons and gives null for the others.
IconPainter interfaceIconPainter(Icon icon);
IconPainter itemIconPainter(Icon icon);

}  // namespace scenes::theme
