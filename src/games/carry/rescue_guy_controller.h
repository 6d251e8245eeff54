#pragma once
// rescueGuyController (lower case, as the scenes name it): a character waiting to be rescued, a
// castaway on the wreck or a customer at the kerb. While it waits it hops on the spot now and then;
// once picked up it vanishes (the carrier shows a copy of it); once delivered it reappears at the
// release line and runs off along its own forward axis for the rest of the match. Nothing brings
// it back to waiting: its pick-up volume stays off after the pick-up.
//
// It knows nothing of who carries it: the game that picks it up calls rescueThis, and the one
// that delivers it rescuedThis.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
}

namespace game {

class rescueGuyController : public eng::Cloneable<rescueGuyController> {
 public:
  /// The visible body, dressed in a jersey by the game that hands the characters out.
  static constexpr std::string_view kBodyName = "SC_Character_WeightLifter";
  /// Where a delivered character comes back: this x and height, at the deliverer's z.
  static constexpr float kReleaseX = -119.1f, kReleaseY = 26.3f;

  eng::Ref<eng::Animator> a;  // "Jump_b" hops it, "Speed_f" 1 runs it
  glm::vec3 releasePoint{0};
  bool runFlag = false;     // running off, after the delivery
  bool canPickable = true;  // not picked up yet (cleared at the pick-up; nothing reads it)

  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Picked up: the hops stop, the body and the pick-up volume go.
  void rescueThis();
  /// Delivered by a player at world z `z`: back at the release line, running.
  void rescuedThis(float z);

 private:
  eng::Sequence jumpAnimator();
  void showBody(bool shown);
};

}  // namespace game
