#pragma once
// A label that follows a world object on screen (name tags, taunts).
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace eng {

/// Each late update it stands where the main camera sees `follow`'s position plus `worldOffset`;
/// it is hidden (neither drawn nor touched) while that point is behind the camera, while there is
/// no camera or nothing to follow.
class FloatingText : public Cloneable<FloatingText, Label> {
 public:
  Ref<Object> follow;
  glm::vec3 worldOffset{0, 1, 0};
  void remapRefs(const CloneMap& map) override { map.remap(follow); }
  void lateUpdate() override;
  bool hidden() const { return hidden_; }

 private:
  bool hidden_ = true;
};

}  // namespace eng
