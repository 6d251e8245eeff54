#include "engine/ui/floating_text.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/ui.h"

namespace eng {

void FloatingText::lateUpdate() {
  Ui* ui = scene().services().ui;
  Camera* camera = Camera::main(scene());
  Object* target = follow.get();
  hidden_ = true;
  if (!ui || !camera || !target) return;
  const auto pixel = camera->worldToScreen(target->position() + worldOffset, glm::vec2(ui->screen()));
  if (!pixel) return;
  hidden_ = false;
  // Stand at that point of the canvas, whatever the parent widget and the anchor add (objects
  // without widgets between it and its parent widget are taken to stand still at their origin).
  const CanvasFit fit(ui->screen());
  glm::vec2 base = fit.anchorPoint(anchor), scale{1};
  if (const Widget* parent = parentWidget()) {
    base += parent->canvasPosition();
    scale = parent->canvasScale();
  }
  const glm::vec2 safe{scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1};
  const glm::vec2 local = (fit.toCanvas(*pixel) - base) / safe;
  object().setLocalPosition({local, object().localPosition().z});
}

}  // namespace eng
