#pragma once
// Sprite recipes made into pictures, and the recipes the engine brings so that every widget draws
// without a game theme.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/sprite.h"

namespace eng {

/// How many texture pixels a sprite pixel gets, so that stretched sprites stay sharp.
constexpr float kSpritePixelScale = 2;

/// Paints a recipe once into a texture `pixelScale` times its size.
TexturePtr paintSprite(const SpriteRecipe& recipe, float pixelScale, const std::string& fontFamily);

/// "panel" (rounded, soft shadow), "button" (fat, with a darker bottom lip), "circle", "white"
/// (plain), "pill", "field" (a text field), "check" (a tick) and "arrow" (pointing down). All are
/// white and grey, to be tinted by the widget's colour.
std::vector<std::pair<std::string, SpriteRecipe>> defaultSprites();

}  // namespace eng
