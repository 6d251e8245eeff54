#pragma once
// Private: the state behind Ui, and the frame's arrangement of widgets that drawing, touches and
// tools all read.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/controls.h"
#include "engine/ui/detail/texture_cover.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/ui.h"

namespace eng::detail {

/// A widget as it stands this frame.
struct Placed {
  Widget* widget = nullptr;
  glm::vec4 rect{0};                         // canvas units, x0, y0, x1, y1
  glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // what the scroll lists above it let through
  float alpha = 1;                           // effective
  bool tinted = false;                       // on the object of a held button
  ScrollList* list = nullptr;                // the nearest scroll list it lies in
  bool closing = false;                      // the second entry of a scroll list, after its content (its bar)
};

/// Back to front, the way they are drawn.
using Arrangement = std::vector<Placed>;

/// What a canvas point lands on.
struct Hit {
  const Placed* placed = nullptr;  // null: nothing, or a blocking panel
  bool blocked = false;            // a panel (or an open pop-up's surroundings) took it
  int item = -1;                   // a row of the open pop-up list
};

struct Finger {
  Ref<Component> target;  // the widget it went down on
  Ref<Component> list;    // the scroll list that may take it over as a drag
  glm::vec2 start{0};
  bool dragging = false;
  int item = -1;  // went down on this row of the open pop-up list
};

struct ControlSlot {
  Ref<Component> stick, button;
  bool stickDown = false, buttonDown = false;
};

struct TextEntry {
  std::weak_ptr<Component> owner;
  std::uint64_t version = 0;
  std::string text;
  TextStyle style;
  float pixelsPerUnit = 0;
  TextPicture picture;
};

struct RadialCut {
  std::weak_ptr<Component> owner;
  const Texture* source = nullptr;
  std::uint64_t sourceVersion = 0;
  int step = -1;
  TexturePtr texture;
};

}  // namespace eng::detail

namespace eng {

struct Ui::Impl {
  CanvasFit fit;
  std::unordered_map<std::string, SpriteRecipe> recipes;
  /// A painted sprite is kept while the scene or one of the two before it draws it, so that going
  /// back and forth between the menu and a game paints nothing again, while what is held does not
  /// grow with every scene that was ever shown.
  static constexpr int kScenesKeepingSprites = 3;
  struct PaintedSprite {
    TexturePtr texture;
    int lastDrawnAt = 0;  // the count of loads when a scene last drew it
  };
  std::unordered_map<std::string, PaintedSprite> painted;
  int loads = 0;
  TextRasteriser text;
  std::map<std::pair<const Component*, int>, detail::TextEntry> texts;
  std::unordered_map<const Component*, detail::RadialCut> radials;
  detail::TextureCovers covers;
  Ref<Component> focus;
  std::map<int, detail::Finger> fingers;
  std::array<detail::ControlSlot, 4> controls;
  glm::vec2 mouse{0};
  bool mouseSeen = false;
  std::vector<UiDrawItem> items;

  // ui_arrange.cpp
  detail::Arrangement arrange(Scene& scene);
  /// The open pop-up list that takes the fingers, if any (the topmost).
  const detail::Placed* openPopup(const detail::Arrangement& arrangement) const;
  /// The rows of an open pop-up list: below it, or above where the window ends.
  std::vector<glm::vec4> popupRows(const detail::Placed& placed) const;
  detail::Hit hitAt(const detail::Arrangement& arrangement, glm::vec2 canvas) const;

  // ui_draw.cpp
  const detail::TextEntry& textFor(Component& owner, int slot, std::string_view value, std::uint64_t version,
                                   const TextStyle& style);
  void purgeCaches();
};

namespace detail {

/// Where a finger counts as on the widget: its rectangle, grown by a button's padding and, while a
/// button is held and squashed, as large as at rest.
glm::vec4 touchRect(const Widget& widget, glm::vec4 rect);
bool inside(glm::vec4 rect, glm::vec2 p);
glm::vec4 intersect(glm::vec4 a, glm::vec4 b);
bool empty(glm::vec4 rect);
/// The widget's TouchHandler when it takes fingers now.
TouchHandler* handlerOf(Widget* widget);

}  // namespace detail
}  // namespace eng
