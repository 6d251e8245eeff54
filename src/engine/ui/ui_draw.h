#pragma once
// What the widgets hand to the renderer each frame: textured quads in canvas units, back to front,
// and the 3D views that sit between them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng {

class Camera;

/// Draw each item in order, with ordinary alpha blending: textures hold straight (not
/// premultiplied) alpha like every texture, and are multiplied by `colour`. Canvas units map to
/// pixels through Ui::toPixel. A texture made by the widgets changes its pointer, never its
/// pixels, when its picture changes (upload once per pointer, or by Texture::version).
struct UiDrawItem {
  enum class Kind { Quad, Figure };
  Kind kind = Kind::Quad;
  TexturePtr texture;        // null: a plain colour; straight alpha, premultiplied on upload
  glm::vec4 rect{0};         // x0, y0, x1, y1 in canvas units (centre origin, y up)
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1: u0 at x0, v0 at the top edge y1 (v runs down the picture)
  glm::vec4 colour{1};       // multiplied, alpha included
  /// Only what lies inside is drawn (a scissor; scroll lists cut their content), same units.
  glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
  /// For Figure: whose view fills `rect`, drawn at that point of the order and faded by colour.w.
  Camera* camera = nullptr;
  bool clearDepth = true;
  /// A see-through quad of one colour over the whole screen: the renderer may fold it into what
  /// lies beneath it instead of blending it over every pixel.
  bool veil = false;
};

}  // namespace eng
