/*
 * Looks the controller up by object name and runs the goal gate as a timed sequence.
 */
#include "games/soccer/mini_game_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

MiniGameController* miniGameControllerOf(eng::Scene& scene) {
  eng::Object* host = scene.find(MiniGameController::kObjectName);
  return host ? host->get<MiniGameController>() : nullptr;
}

void MiniGameController::remapRefs(const eng::CloneMap& map) {
  map.remap(_waypointController);
  map.remap(_checkpointController);
}

void MiniGameController::goalFlagChangerTrigger() { startSequence("goalFlagChanger", goalFlagChanger()); }

eng::Sequence MiniGameController::goalFlagChanger() {
  canGoal = false;
  // With calls at 0 s and 1.5 s, the first run opens the gate at 2 s and the second sets it again
  // at 3.5 s.
  co_await eng::seconds(kGoalGateTime);
  canGoal = true;
}

}  // namespace game
