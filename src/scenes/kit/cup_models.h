#pragma once
// The thirty cups of the cups screen and their podium. Every cup is its own shape, built from the
// kit's shapes: a plinth, a stem, a body, handles and something on top. Its parts are painted
// through a small palette picture rather than vertex colours, so that one model shows both its
// own colours (its texture) and the slate look of a cup not yet earned (the shared texture).
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace scenes::cups {

inline constexpr int kCups = 30;

struct CupModel {
  eng::MeshPtr mesh;  // stands on y = 0, faces -z
  float height = 0;   // top of the tallest part
  float radius = 0;   // half the widest part, handles included
};

/// Cup `cup` (1 to 30).
CupModel cupModel(int cup);
/// The palette picture that dresses cup `cup` once earned.
eng::TexturePtr cupTexture(int cup);
/// The slate palette that dresses every cup not yet earned.
eng::TexturePtr notEarnedTexture();
/// A three-step winners' podium, centre highest, with the steps' tops at `stepTops`
/// (left, centre, right) and their centres `stepGap` apart along x.
eng::MeshPtr podium(glm::vec3 stepTops, float stepGap);

}  // namespace scenes::cups
