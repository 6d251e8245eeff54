#pragma once
// A label that follows a world object on screen (name tags, taunts).
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace eng {

class FloatingText : public Cloneable<FloatingText, Label> {
 public:
  Ref<Object> follow;
  glm::vec3 worldOffset{0, 1, 0};
  void remapRefs(const CloneMap& map) override { map.remap(follow); }
  void lateUpdate() override;
};

}  // namespace eng
