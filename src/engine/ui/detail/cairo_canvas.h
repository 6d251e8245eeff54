#pragma once
// Private: the Cairo surface behind Canvas2D, on which sprite recipes paint.
#include <string>

#include "engine/ui/detail/cairo_pixels.h"
#include "engine/ui/sprite.h"

namespace eng::detail {

/// Paints in sprite pixels onto a surface `pixelScale` times larger. A path lasts until it is
/// filled or stroked (both keep it, so that a shape can be filled and then rimmed); the next path
/// call after that starts a new one.
class CairoCanvas final : public Canvas2D {
 public:
  CairoCanvas(glm::ivec2 size, float pixelScale, std::string fontFamily);

  void moveTo(glm::vec2 p) override;
  void lineTo(glm::vec2 p) override;
  void curveTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p) override;
  void arc(glm::vec2 centre, float radius, float fromRadians, float toRadians) override;
  void close() override;
  void roundedRect(glm::vec4 rect, float radius) override;
  void circle(glm::vec2 centre, float radius) override;
  void fill(glm::vec4 colour) override;
  void fillVertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) override;
  void stroke(glm::vec4 colour, float width) override;
  void blur(float radius) override;
  void text(const std::string& utf8, glm::vec2 centre, float size, glm::vec4 colour) override;
  glm::ivec2 size() const override { return size_; }

  TexturePtr texture() { return toTexture(surface_.get()); }

 private:
  void beginPath();
  glm::ivec2 size_;
  float scale_;
  std::string fontFamily_;
  SurfacePtr surface_;
  CairoPtr cr_;
  bool painted_ = false;  // the current path has been filled or stroked
};

}  // namespace eng::detail
