#pragma once
// Pictures: vector sprites by name (painted once by the engine from a registered recipe), or an
// image of a texture made while running. Fill amount cuts them for bars and timers.
#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace eng {

enum class FillMode { None, Horizontal, Vertical, Radial };

class Sprite : public Cloneable<Sprite, Widget> {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : spriteName(std::move(name)) {}
  std::string spriteName;
  TexturePtr image;  // used instead of the named sprite when set
  FillMode fill = FillMode::None;
  float fillAmount = 1;
  /// Keeps the named sprite's corners unscaled when stretched (panels and buttons).
  bool sliced = false;
};

/// A minimal 2D drawing surface for sprite recipes; units are pixels of the sprite, from its top
/// left, y down, angles clockwise. A path lasts until it is filled or stroked (both keep it, so a
/// shape can be filled and then rimmed); the next path call after that starts a new one.
class Canvas2D {
 public:
  virtual ~Canvas2D() = default;
  virtual void moveTo(glm::vec2 p) = 0;
  virtual void lineTo(glm::vec2 p) = 0;
  virtual void curveTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p) = 0;
  /// From one angle to the other: clockwise when `toRadians` is the larger, else back.
  virtual void arc(glm::vec2 centre, float radius, float fromRadians, float toRadians) = 0;
  virtual void close() = 0;
  virtual void roundedRect(glm::vec4 rect, float radius) = 0;  // x, y, w, h
  virtual void circle(glm::vec2 centre, float radius) = 0;
  virtual void fill(glm::vec4 colour) = 0;
  virtual void fillVertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) = 0;
  virtual void stroke(glm::vec4 colour, float width) = 0;
  virtual void blur(float radius) = 0;  // softens what is drawn so far (shadows)
  virtual void text(const std::string& utf8, glm::vec2 centre, float size, glm::vec4 colour) = 0;
  virtual glm::ivec2 size() const = 0;
};

struct SpriteRecipe {
  glm::ivec2 size{64, 64};
  /// For sliced sprites: the unscaled border in pixels.
  float border = 0;
  std::function<void(Canvas2D&)> paint;
};

}  // namespace eng
