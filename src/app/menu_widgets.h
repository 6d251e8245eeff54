#pragma once
// Small components of the menu shell that the scene puts on its objects: a two-colour gradient
// backdrop, a shadow that keeps below what it shades, an anchor that moves its object into a list
// once the scene has started, the game tiles' touch detector, and the analytics switch (off: no
// events are sent).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MenuController;

/// A vertical gradient from `startColor` (top) to `endColor` (bottom) in a 1 x 9 texture, shown by
/// the image (`eng::Sprite`) on the same object. The texture is written again every frame from the
/// two colours, and uploaded only when that changed a pixel. Developer key U: two random colours.
class GradientBackground : public eng::Cloneable<GradientBackground> {
 public:
  static constexpr int kRows = 9;

  glm::vec4 startColor{1}, endColor{1};
  glm::vec4 winColor1{1}, winColor2{1}, failColor1{1}, failColor2{1};
  /// Presets for setColorRand, pairwise; `endColors` at least as long as `startColors`.
  std::vector<glm::vec4> startColors, endColors;
  bool initOnAwake = true;
  eng::TexturePtr backgroundTexture;
  /// The hint hand that `tutNum` turns; nothing starts that hint.
  eng::Ref<eng::Object> HandComponentHor;
  float tutTime = 3;

  void awake() override;
  void update() override;

  void SetColor(glm::vec4 color1, glm::vec4 color2);
  void setColorRand();
  void setColorPos() { SetColor(winColor1, winColor2); }
  void setColorNeg() { SetColor(failColor1, failColor2); }
  /// One step of 0.01 per channel of both colours towards the targets; true (and nothing drawn)
  /// once they are there.
  bool OverrideColor(glm::vec4 color1, glm::vec4 color2);
  /// `result` = `from` moved one step towards `to`, alpha kept; true when they were equal.
  static bool TransitionFromTo(glm::vec4 from, glm::vec4 to, glm::vec4& result);
  eng::Sequence tutNum();

 private:
  void draw(glm::vec4 color1, glm::vec4 color2);
};

/// Every frame: back at `zeropos` under its parent, then 0.1 lower along the world's up, whatever
/// way the parent turns.
class DropShadow : public eng::Cloneable<DropShadow> {
 public:
  glm::vec3 zeropos{-0.1f, 0.2f, 0};
  void update() override;
};

/// Once the scene's first frame has ended, its object becomes a child of the object named
/// `thisUIObjName`, keeping its local place, now under the new parent; no such object leaves it
/// where it is.
class H_ScrollListMenu : public eng::Cloneable<H_ScrollListMenu> {
 public:
  std::string thisUIObjName;
  void start() override;

 private:
  eng::Sequence adopt();
};

/// On a game tile, or inside one: a finger down on it chooses the tile's game. The tile is the
/// topmost object of its hierarchy below the list (the scroll list) that holds it.
class uiSlider_InputDetect : public eng::Cloneable<uiSlider_InputDetect> {
 public:
  eng::Ref<MenuController> mController;
  void OnPointerDown();
  /// The object that the detector hands to `selectGame`.
  eng::Object& tileOf() const;
};

/// Analytics stay off: the switch is written 0 at start and no event is ever sent.
class H_Analytic : public eng::Cloneable<H_Analytic> {
 public:
  void start() override;
  void testEvent() {}
};

}  // namespace game
