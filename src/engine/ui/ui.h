#pragma once
// The widget system: fits the canvas to the window, routes fingers to widgets (each finger keeps
// its own widget), holds the text focus, the named sprites and the theme, and lists what can be
// touched now for tools.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/sprite.h"
#include "engine/ui/touch_handler.h"
#include "engine/ui/ui_draw.h"

namespace eng {

class Scene;
class Input;
class Widget;
class Label;
class Button;
class TextInput;
class Object;

/// Fonts and colours that every widget is drawn with. One theme, set by the game.
struct Theme {
  /// A family list: the first face that has a character draws it, fontconfig finds the rest.
  std::string fontFamily = "Comfortaa, Noto Sans, Sans";  // a rounded, heavy Latin face first
  glm::vec4 text{1, 1, 1, 1};
  glm::vec4 outline{0.12f, 0.1f, 0.18f, 1};
  glm::vec4 pressedTint{0.85f, 0.85f, 0.85f, 1};
  std::string panelSprite = "panel";
  std::string buttonSprite = "button";
  /// Text typed into fields, and the rows of pop-up lists.
  glm::vec4 fieldText{0.15f, 0.12f, 0.22f, 1};
};

/// What a finger could hit now, for tools: the first hit of each control.
struct Touchable {
  Widget* widget = nullptr;
  glm::vec2 pixel{0};  // screen point that hits it, from the top left
  /// What a person reads on it: its label's text, a field's text, a list's item.
  std::string label;
  /// For the rows of an open pop-up list: the item's index (the widget is the list); else -1.
  int item = -1;
};

class Ui {
 public:
  Ui();
  ~Ui();

  /// The fingers that keyboard clusters and gamepads steer with: slot s's stick is finger
  /// kControlFinger + 2s, its button kControlFinger + 2s + 1.
  static constexpr int kControlFinger = 1000;
  /// A press that moves further than this in a scroll list becomes a drag and clicks nothing.
  static constexpr float kDragThreshold = 12;

  // The canvas: 1280 x 720 fitted to the window, wider or taller windows show more.
  void setScreen(glm::ivec2 pixels);
  glm::ivec2 screen() const { return screen_; }
  float scale() const;              // pixels per canvas unit
  glm::vec2 visibleCanvas() const;  // the canvas size that the window shows
  glm::vec2 toCanvas(glm::vec2 pixel) const;
  glm::vec2 toPixel(glm::vec2 canvas) const;

  // Sprites by name, painted on first use and kept while recent scenes draw them. The engine
  // registers "panel", "button", "circle", "white", "pill", "field", "check" and "arrow"; the game
  // may replace any of them.
  void registerSprite(std::string name, SpriteRecipe recipe);
  const SpriteRecipe* sprite(const std::string& name) const;
  /// The painted picture of a named sprite (painting it now if need be), or null for no such name.
  TexturePtr spriteTexture(const std::string& name);
  Theme theme;

  /// Delivers this frame's fingers, the control clusters, the wheel and typed text to the
  /// scene's widgets. It leaves Back alone: that is the game's.
  void dispatch(Scene& scene, Input& input);

  /// The controls that a finger could hit now, topmost first where they overlap.
  std::vector<Touchable> touchables(Scene& scene);
  /// The topmost touchable widget under a canvas point, or nullptr (also where a panel blocks).
  Widget* hit(Scene& scene, glm::vec2 canvas);
  /// Every widget to draw this frame, back to front: none that lies wholly off the window or
  /// outside its scroll list.
  std::vector<Widget*> drawList(Scene& scene);
  /// The quads (text, sprites, images) and 3D views of this frame, back to front. Text and
  /// sprites are rasterised only when they change.
  const std::vector<UiDrawItem>& drawItems(Scene& scene);
  /// The canvas size of a label's text as it is drawn in `language`, laid out without painting.
  glm::vec2 textSize(const Label& label, std::string_view language);

  // Focus of text input. While a field has it, keys reach nobody else.
  TextInput* focus() const;
  void setFocus(TextInput* field);

  /// The on-screen control that keyboard cluster or gamepad `slot` (0..3) steers, as a finger:
  /// a stick gets a finger down at its centre, moved by the cluster's stick times its half width,
  /// and up when let go; a button gets a finger down and up with the cluster's button.
  void setControl(int slot, Widget* stick, Widget* button);
  /// What setControl registered for a slot, or nullptr when none is (or it is gone since): tools
  /// put a finger on these as a person would.
  Widget* controlStick(int slot) const;
  Widget* controlButton(int slot) const;

  /// A scene load: fingers, the focus, cached text and the sprites that the last two scenes did
  /// not draw go; the control slots stay, and lapse with their widgets.
  void clear();

  struct Impl;

 private:
  glm::ivec2 screen_{1280, 720};
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
