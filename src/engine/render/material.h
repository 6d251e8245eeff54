#pragma once
// What a mesh is drawn with: a colour tint over its vertex colours, an optional texture with an
// offset, and a few switches. Materials are values: swapping one is assigning it.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace eng {

struct Material {
  std::string name;
  glm::vec4 colour{1};
  TexturePtr texture;
  glm::vec2 textureOffset{0};
  glm::vec2 textureScale{1};
  bool unlit = false;
  bool transparent = false;  // alpha-blended, drawn after the solid pass
  float glow = 0;            // adds the colour to the lit result (lamps, muzzle flashes)
  float shininess = 0.2f;
};

}  // namespace eng
