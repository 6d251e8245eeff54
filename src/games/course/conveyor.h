#pragma once
// The conveyor belt: Conveyor scrolls the belt's texture, ConveyorObject pushes what lies in its
// trigger volume along the volume's forward axis. Only grabbable things with a body of their own
// are pushed: props, and the parts of a player standing on the belt.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Conveyor : public eng::Cloneable<Conveyor> {
 public:
  static constexpr float kStepOffset = 0.02f;  // per frame
  static constexpr float kStepWait = 0.005f;   // shorter than a frame: one step a frame

  float adsBoardOffsetY = 1;                            // the running texture offset
  float adsBoardTopsetY = 0;                            // declared by the game, not read
  float conveySpeed = 0.522f;                           // declared by the game, not read
  std::vector<eng::Ref<eng::Object>> conveyorTextures;  // objects whose material scrolls

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  eng::Sequence conveySlide();
};

class ConveyorObject : public eng::Cloneable<ConveyorObject> {
 public:
  float speed = 100;  // the push, as a force

  void onTriggerStay(eng::Collider& other) override;
};

}  // namespace game
