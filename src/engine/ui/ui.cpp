/*
 * Holds the canvas fit, the named sprites and the reset between scenes. Sprites are stored as
 * recipes and painted when spriteTexture first asks for them; each painted one remembers the load
 * count at its last use, and clear drops those unused for too many loads.
 */
#include "engine/ui/ui.h"

#include "engine/ui/controls.h"

#include "engine/ui/detail/ui_impl.h"
#include "engine/ui/sprite_paint.h"

namespace eng {

Ui::Ui() : impl_(std::make_unique<Impl>()) {
  for (auto& [name, recipe] : defaultSprites()) registerSprite(name, std::move(recipe));
}

Ui::~Ui() = default;

void Ui::setScreen(glm::ivec2 pixels) {
  // At least one pixel a side, so that a window of no size still gives a fit to work with.
  screen_ = glm::max(pixels, glm::ivec2(1));
  impl_->fit = CanvasFit(screen_);
}

float Ui::scale() const { return CanvasFit(screen_).scale; }
glm::vec2 Ui::visibleCanvas() const { return CanvasFit(screen_).visible; }
glm::vec2 Ui::toCanvas(glm::vec2 pixel) const { return CanvasFit(screen_).toCanvas(pixel); }
glm::vec2 Ui::toPixel(glm::vec2 canvas) const { return CanvasFit(screen_).toPixel(canvas); }

void Ui::registerSprite(std::string name, SpriteRecipe recipe) {
  // The old picture goes so that the next use paints the new recipe. This must come first, as the
  // next line moves the name away.
  impl_->painted.erase(name);
  impl_->recipes[std::move(name)] = std::move(recipe);
}

const SpriteRecipe* Ui::sprite(const std::string& name) const {
  auto it = impl_->recipes.find(name);
  return it == impl_->recipes.end() ? nullptr : &it->second;
}

TexturePtr Ui::spriteTexture(const std::string& name) {
  Impl& ui = *impl_;
  if (auto it = ui.painted.find(name); it != ui.painted.end()) {
    it->second.lastDrawnAt = ui.loads;
    return it->second.texture;
  }
  const SpriteRecipe* recipe = sprite(name);
  if (!recipe) return nullptr;
  TexturePtr texture = paintSprite(*recipe, kSpritePixelScale, theme.fontFamily);
  ui.painted[name] = {texture, ui.loads};
  return texture;
}

void Ui::clear() {
  Impl& ui = *impl_;
  // What outlives the load (persistent widgets) lets go of its fingers, as if they slid off.
  for (const auto& [id, finger] : ui.fingers)
    if (auto* handler = dynamic_cast<TouchHandler*>(finger.target.get()))
      handler->touchUp(id, finger.start, false);
  ui.fingers.clear();
  ui.focus.reset();
  ui.texts.clear();
  ui.radials.clear();
  ui.items.clear();
  // Counted before the sweep: with a limit of 2, a sprite last used at load 5 stays at 6 and goes
  // at 7.
  ++ui.loads;
  std::erase_if(ui.painted, [&](const auto& e) {
    return ui.loads - e.second.lastDrawnAt >= Impl::kScenesKeepingSprites;
  });
}

}  // namespace eng
