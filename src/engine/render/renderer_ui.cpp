// Kept apart from renderer.cpp so that a program drawing without the widget system links without it.
#include "engine/render/detail/renderer_impl.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

namespace eng {

void Renderer::render(Scene& scene, Ui& ui) {
  const glm::vec2 origin = ui.toPixel({0, 0});
  // Measured over 100 units, so that rounding inside the mapping does not show.
  const glm::vec2 axes = (ui.toPixel({100, 100}) - origin) / 100.0f;
  render(scene, ui.drawItems(scene), {origin, axes});
}

void Renderer::prepare(Scene& scene, Ui& ui) {
  impl_->prepareWorld(scene, quality_);
  impl_->prepareWidgets(ui.drawItems(scene));
}

}  // namespace eng
