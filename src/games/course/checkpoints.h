#pragma once
// The checkpoints of the single-player courses. Passing one moves the player's respawn point up
// to it; for a bot colour it is also noted on the respawn point's ResetPoint marker, so that a bot
// that falls off starts its waypoint walk again from there. Checkpoints have no order: whichever a
// player entered last holds its respawn point, also one behind another already passed.
#include <array>
#include <vector>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "games/course/course_markers.h"
#include "games/course/waypoints.h"

namespace game {

class CheckpointController;

/// One checkpoint: a trigger volume across the course.
class CheckPoint : public eng::Cloneable<CheckPoint> {
 public:
  eng::Ref<CheckpointController> _checkpointController;  // given by the controller at its start
  eng::Ref<WaypointNode> spawnNode;  // where a bot respawned after this checkpoint walks on from
  eng::Ref<eng::Object> spawnPoint;  // where a player who passed it respawns
  eng::Ref<eng::Object> particles;   // shown once somebody passed; stays on

  void onTriggerEnter(eng::Collider& other) override;
  void remapRefs(const eng::CloneMap& map) override;
};

/// The course's checkpoints and the four colours' respawn points ("ResetPoint<Colour>").
class CheckpointController : public eng::Cloneable<CheckpointController> {
 public:
  std::vector<eng::Ref<CheckPoint>> checkpointList;
  /// `blueSpawnPoint` .. `yellowSpawnPoint`, by slot.
  std::array<eng::Ref<eng::Object>, 4> spawnPoints{};
  /// `bluePlayerLayer`, `redPlayerLayer`, `greenlayerLayer` (sic), `yellowPlayerLayer`: the layers
  /// of each colour's body parts, by slot.
  std::array<int, 4> playerLayers{24, 25, 26, 27};

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// A body on `layer` entered `checkpoint`: moves that colour's respawn point to it.
  void passed(CheckPoint& checkpoint, int layer);
};

/// After a bot colour's respawn: its follower starts again from the spawn node of the checkpoint
/// on the respawn point's marker, or from the first node of the path when it passed none yet.
void restartFollowerAtLastCheckpoint(const WaypointController& path, Slot slot,
                                     const eng::Object* resetPoint);

}  // namespace game
