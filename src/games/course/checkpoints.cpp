/*
 * Turns a trigger entry into a respawn move: a checkpoint hands the entering layer to its
 * controller, which picks the colour and shifts that colour's respawn point. The marker written
 * there is read back by restartFollowerAtLastCheckpoint when a bot is put back on its path. Refs
 * are resolved at each use, and an empty one skips its step.
 */
#include "games/course/checkpoints.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace game {

void CheckPoint::remapRefs(const eng::CloneMap& map) {
  map.remap(_checkpointController);
  map.remap(spawnNode);
  map.remap(spawnPoint);
  map.remap(particles);
}

void CheckPoint::onTriggerEnter(eng::Collider& other) {
  if (CheckpointController* controller = _checkpointController.get())
    controller->passed(*this, other.object().layer());
}

void CheckpointController::start() {
  // A checkpoint missing from this list gets no controller here, and without one its trigger does
  // nothing.
  for (eng::Ref<CheckPoint>& checkpoint : checkpointList)
    if (checkpoint) checkpoint->_checkpointController = object().getRef<CheckpointController>();
}

void CheckpointController::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<CheckPoint>& checkpoint : checkpointList) map.remap(checkpoint);
  for (eng::Ref<eng::Object>& point : spawnPoints) map.remap(point);
}

void CheckpointController::passed(CheckPoint& checkpoint, int layer) {
  // The first colour whose layer matches, in slot order.
  for (Slot slot : kSlots) {
    const int i = index(slot);
    if (playerLayers[i] != layer) continue;
    eng::Object* point = spawnPoints[i].get();
    if (point && checkpoint.spawnPoint) point->setPosition(checkpoint.spawnPoint->position());
    // Blue's respawn point moves like the others, but no checkpoint is noted on it.
    if (slot != Slot::Blue && point)
      if (auto* marker = point->get<ResetPoint>())
        marker->lastCheckpoint = checkpoint.object().getRef<CheckPoint>();
    if (eng::Object* particles = checkpoint.particles.get()) particles->setActive(true);
    return;
  }
}

void restartFollowerAtLastCheckpoint(const WaypointController& path, Slot slot,
                                     const eng::Object* resetPoint) {
  WaypointFollower* follower = path.followerOf(index(slot));
  if (!follower) return;
  const ResetPoint* marker = resetPoint ? resetPoint->get<ResetPoint>() : nullptr;
  const CheckPoint* last = marker ? marker->lastCheckpoint.get() : nullptr;
  // A gap anywhere in this chain (no point, marker, checkpoint or node) ends in a null node.
  const WaypointNode* node = last ? last->spawnNode.get() : nullptr;
  // A bot that falls before its first checkpoint walks the path again from its start.
  follower->nodeData = node ? node->nodeData : nodeIndexes{};
  follower->resetToNode();
}

}  // namespace game
