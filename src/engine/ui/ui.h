#pragma once
// The widget system: fits the canvas to the window, routes fingers to widgets (each finger keeps
// its own widget), holds the text focus, the named sprites and the theme, and lists what can be
// touched now for tools.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_draw.h"

namespace eng {

class Scene;
class Input;
class Widget;
class Button;
class TextInput;
class Object;

/// Fonts and colours that every widget is drawn with. One theme, set by the game.
struct Theme {
  std::string fontFamily = "Sans";  // a rounded, heavy Latin face, fallbacks by fontconfig
  glm::vec4 text{1, 1, 1, 1};
  glm::vec4 outline{0.12f, 0.1f, 0.18f, 1};
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1};
  std::string panelSprite = "panel";
  std::string buttonSprite = "button";
};

/// Widgets that receive fingers can implement these.
class TouchHandler {
 public:
  virtual ~TouchHandler() = default;
  virtual void touchDown(int finger, glm::vec2 canvas) = 0;
  virtual void touchMove(int finger, glm::vec2 canvas) = 0;
  virtual void touchUp(int finger, glm::vec2 canvas, bool inside) = 0;
};

/// What a finger could hit now, for tools: the first hit of each control.
struct Touchable {
  Widget* widget = nullptr;
  glm::vec2 pixel{0};  // screen point that hits it, from the top left
};

class Ui {
 public:
  Ui();
  ~Ui();

  // The canvas: 1280 x 720 fitted to the window, wider or taller windows show more.
  void setScreen(glm::ivec2 pixels);
  glm::ivec2 screen() const { return screen_; }
  float scale() const;              // pixels per canvas unit
  glm::vec2 visibleCanvas() const;  // the canvas size that the window shows
  glm::vec2 toCanvas(glm::vec2 pixel) const;
  glm::vec2 toPixel(glm::vec2 canvas) const;

  // Sprites by name, painted once on first use.
  void registerSprite(std::string name, SpriteRecipe recipe);
  const SpriteRecipe* sprite(const std::string& name) const;
  Theme theme;

  /// Delivers this frame's fingers, keys and text to the scene's widgets.
  void dispatch(Scene& scene, Input& input);

  /// The controls that a finger could hit now, topmost first where they overlap.
  std::vector<Touchable> touchables(Scene& scene);
  /// The topmost touchable widget under a canvas point, or nullptr.
  Widget* hit(Scene& scene, glm::vec2 canvas);
  /// Every widget to draw this frame, back to front.
  std::vector<Widget*> drawList(Scene& scene);
  /// The quads (text, sprites, images) and 3D views of this frame, back to front. Text and
  /// sprites are rasterised only when they change.
  const std::vector<UiDrawItem>& drawItems(Scene& scene);

  // Focus of text input. While a field has it, keys reach nobody else.
  TextInput* focus() const;
  void setFocus(TextInput* field);

  /// The on-screen control that keyboard cluster or gamepad `slot` (0..3) steers, as a finger.
  void setControl(int slot, Widget* stick, Widget* button);
  /// What setControl registered for a slot, or nullptr when none is (or it is gone since): tools
  /// put a finger on these as a person would.
  Widget* controlStick(int slot) const;
  Widget* controlButton(int slot) const;

  void clear();  // a scene load

  struct Impl;

 private:
  glm::ivec2 screen_{1280, 720};
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
