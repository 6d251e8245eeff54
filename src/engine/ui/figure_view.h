#pragma once
// A 3D view inside a panel: a camera's picture drawn in the widget's rectangle, layered with the
// panel (3D figures, hats, cups, dice and particles).
#include "engine/render/components.h"
#include "engine/scene/ref.h"
#include "engine/ui/widget.h"

namespace eng {

class FigureView : public Cloneable<FigureView, Widget> {
 public:
  /// The camera whose view fills the widget; give it a cullingMask of the figure's own layer.
  Ref<Camera> camera;
  bool clearBackground = false;
  glm::vec4 background{0, 0, 0, 0};
  void remapRefs(const CloneMap& map) override { map.remap(camera); }
};

}  // namespace eng
