#pragma once
// A field fenced in, as the older carry scenes have it: the kit's fence round it, unseen walls
// "wallCollider_" of the fence's height just behind, which keep every player in, and the field's
// volume "ColSphere", which a player dies leaving.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::older {

struct FenceLook {
  std::string_view name;  // of the fence's pieces
  glm::vec4 colour = palette::kWood;
  float scale = 1;      // of the kit's fence
  float height = 1.2f;  // of the walls
};

/// Fences in the field of half-size `half` (x, z) round the origin, its fence `gap` outside it.
void fenceIn(eng::Scene& scene, props::PropKit& kit, glm::vec2 half, float gap, const FenceLook& look);

}  // namespace scenes::older
