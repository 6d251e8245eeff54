#pragma once
// MiniGameController: a small shared object of the mini-game maps, on the scene object
// "MiniGameController". On the soccer map it holds the goal gate, which each goal closes for a
// moment so that one ball in the net scores once; on the courses it names the bots' path and the
// checkpoints, for the respawn to put a bot back on its way.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class MiniGameController : public eng::Cloneable<MiniGameController> {
 public:
  static constexpr std::string_view kObjectName = "MiniGameController";
  /// How long a goal keeps the gate shut, in game seconds.
  static constexpr float kGoalGateTime = 2;

  bool canGoal = true;  // a goal counts only while this is open

  // Set with a course's scene: the objects carrying its waypoint and checkpoint controllers.
  eng::Ref<eng::Object> _waypointController;
  eng::Ref<eng::Object> _checkpointController;

  void remapRefs(const eng::CloneMap& map) override;

  /// Shuts the goal gate now and opens it again kGoalGateTime later. Calls within that time start
  /// runs of their own; each reopens the gate when its own time is up.
  void goalFlagChangerTrigger();

 private:
  eng::Sequence goalFlagChanger();
};

/// The scene's controller, on "MiniGameController"; null when the scene has none.
MiniGameController* miniGameControllerOf(eng::Scene& scene);

}  // namespace game
