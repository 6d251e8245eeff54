#pragma once
// shootingRangeTargets: a pop-down target of the older shooting range. Struck, it swings flat,
// scores its colour's points for the player of its lane and stands up again 2 s later; its travel
// along the range pauses meanwhile. Once the range has ended, a struck target still falls but
// scores nothing.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace game {

class GameController;

class shootingRangeTargets : public eng::Cloneable<shootingRangeTargets> {
 public:
  // Set with the scene.
  std::string targetColor;  // "Blue" 5 points, "Yellow" 10, "Red" 15; any other none
  int targetSlot = 0;       // the lane: 0 Green, 1 Blue, 2 Red, 3 Yellow
  eng::Ref<GameController> GC;
  /// The target's travel along the range: a looping tween whose component is switched off while
  /// the target lies flat. May be missing.
  eng::Ref<eng::Component> travel;

  bool canHitable = true;   // a bullet knocks it down only while set
  bool canHitable2 = true;  // it stands while set, lies flat while clear

  void update() override;
  void remapRefs(const eng::CloneMap& map) override;
  /// The fall, the points, 2 s flat and up again; a bullet starts it by name.
  eng::Sequence HittedNum();
};

}  // namespace game
