#pragma once
// A label that follows a world object on screen (name tags, taunts).
#include <cstdint>
#include <optional>

#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace eng {

class Camera;
class Ui;

/// Each late update it stands where the main camera sees `follow`'s position plus `worldOffset`;
/// it is hidden (neither drawn nor touched) while that point is behind the camera, while there is
/// no camera or nothing to follow.
///
/// Texts of one nonzero `clearGroup` under one parent keep clear of one another: where two would
/// overlap, the higher on the screen (the later sibling on a tie) moves up until it stands clear.
/// They also stay out of `clearBands`, the canvas units at the top and bottom of the window where
/// the HUD sits, moving down under the top band as a stack, and come in from the side edges until
/// they show whole; one whose point is off the window stays off it. Every text of the group works
/// out the same layout, so the result does not depend on the order of their updates.
class FloatingText : public Cloneable<FloatingText, Label> {
 public:
  Ref<Object> follow;
  glm::vec3 worldOffset{0, 1, 0};
  int clearGroup = 0;
  glm::vec2 clearBands{0};  // top, bottom
  void remapRefs(const CloneMap& map) override { map.remap(follow); }
  void lateUpdate() override;
  bool hidden() const { return hidden_; }

 private:
  /// Where the followed point stands on the canvas, or nothing while it is out of sight.
  std::optional<glm::vec2> wantedPoint(const Camera& camera, glm::ivec2 screen) const;
  /// The text's box, measured again only when the text or its size changes.
  glm::vec2 measured(Ui& ui);
  /// Where this text stands once its group has been laid out clear of one another.
  glm::vec2 clearedPoint(Ui& ui, const Camera& camera, glm::vec2 wanted);

  bool hidden_ = true;
  glm::vec2 measured_{0};
  std::uint64_t measuredVersion_ = 0;
  float measuredFont_ = 0;
};

}  // namespace eng
