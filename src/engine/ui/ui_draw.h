#pragma once
// What the widgets hand to the renderer each frame: textured quads in canvas units, back to front,
// and the 3D views that sit between them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng {

class Camera;

struct UiDrawItem {
  enum class Kind { Quad, Figure };
  Kind kind = Kind::Quad;
  TexturePtr texture;                        // null: a plain colour
  glm::vec4 rect{0};                         // x0, y0, x1, y1 in canvas units (centre origin, y up)
  glm::vec4 uv{0, 0, 1, 1};                  // u0, v0, u1, v1 (v down, top row first)
  glm::vec4 colour{1};                       // multiplied, alpha included
  glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // scroll lists cut their content
  Camera* camera = nullptr;                  // for Figure: whose view fills `rect`
  bool clearDepth = true;
};

}  // namespace eng
