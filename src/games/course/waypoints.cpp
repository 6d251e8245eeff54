/*
 * Turns a place on a path into a point in the world and moves a follower toward it, frame by
 * frame. Progress is kept by each follower in nodeData, not by the controller; getNextNodeData
 * advances it in place. takeNode then looks up the node and draws followPoint, update() heads for
 * it, and on reaching it callNextNode leads back to takeNode. Lookups go by place in the lists,
 * not by the numbers nodeSetup writes, so it does not matter whether controller or follower starts
 * first.
 */
#include "games/course/waypoints.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

void WaypointNode::setNodeData(nodeIndexes data) {
  nodeData = data;
  ListIndex = data.listNumber;
  ForkIndex = data.forkIndex;
  NodeIndex = data.nodeIndex;
}

glm::vec3 WaypointNode::getRandomPoint() {
  const glm::vec3 at = object().position();
  if (straightRun) return at;
  // Across world x, whatever the node's rotation.
  const float half = nodeSize.x / 2;
  return at + glm::vec3(scene().random().range(-half, half), 0, 0);
}

void WaypointController::remapRefs(const eng::CloneMap& map) {
  for (WaypointNodeList& list : waypoint) {
    for (eng::Ref<WaypointNode>& node : list.nodeList) map.remap(node);
    for (auto& fork : list.forks)
      for (eng::Ref<WaypointNode>& node : fork) map.remap(node);
  }
  map.remap(redFollower);
  map.remap(greenFollower);
  map.remap(yellowFollower);
}

void WaypointController::nodeSetup() {
  for (std::size_t i = 0; i < waypoint.size(); ++i) {
    const WaypointNodeList& list = waypoint[i];
    const int forks = list.HaveFork ? list.forkCount : 1;
    for (int f = 0; f < forks && f < 4; ++f) {
      const auto& nodes = list.HaveFork ? list.forks[f] : list.nodeList;
      // An empty reference is skipped but still uses up its j, so a node's number stays equal to
      // its place in the list.
      for (std::size_t j = 0; j < nodes.size(); ++j)
        if (WaypointNode* node = nodes[j].get())
          node->setNodeData({static_cast<int>(i), list.HaveFork ? f : 0, static_cast<int>(j)});
    }
  }
}

const std::vector<eng::Ref<WaypointNode>>* WaypointController::nodesAt(const nodeIndexes& p) const {
  if (p.listNumber < 0 || p.listNumber >= static_cast<int>(waypoint.size())) return nullptr;
  const WaypointNodeList& list = waypoint[p.listNumber];
  if (!list.HaveFork) return &list.nodeList;
  if (p.forkIndex < 0 || p.forkIndex > 3) return nullptr;
  return &list.forks[p.forkIndex];
}

WaypointNode* WaypointController::getNodeByIndex(const nodeIndexes& nodeData) const {
  const auto* nodes = nodesAt(nodeData);
  if (!nodes || nodeData.nodeIndex < 0 || nodeData.nodeIndex >= static_cast<int>(nodes->size()))
    return nullptr;
  return (*nodes)[nodeData.nodeIndex].get();
}

bool WaypointController::getNextNodeData(nodeIndexes& cNodeData) {
  const auto* nodes = nodesAt(cNodeData);
  const int n = nodes ? static_cast<int>(nodes->size()) : 0;
  // With stretches of 3 and 2 nodes, {0, 0, 1} goes to {0, 0, 2} and then to node 0 of stretch 1.
  // An empty stretch gives n = 0 and is left at the next call.
  if (cNodeData.nodeIndex + 1 < n) {
    ++cNodeData.nodeIndex;
    return true;
  }
  if (cNodeData.listNumber + 1 >= static_cast<int>(waypoint.size())) {
    spdlog::debug("Path End");
    return false;
  }
  ++cNodeData.listNumber;
  cNodeData.nodeIndex = 0;
  const WaypointNodeList& next = waypoint[cNodeData.listNumber];
  // The draw has to leave out forkCount itself, as 4 would be no slot. On a stretch without forks
  // the old forkIndex stays, and nodesAt ignores it there.
  if (next.HaveFork) cNodeData.forkIndex = scene().random().range(0, next.forkCount);
  return true;
}

WaypointFollower* WaypointController::followerOf(int slotIndex) const {
  switch (slotIndex) {
    case 1:
      return redFollower.get();
    case 2:
      return greenFollower.get();
    case 3:
      return yellowFollower.get();
    default:
      return nullptr;
  }
}

void WaypointFollower::remapRefs(const eng::CloneMap& map) {
  map.remap(_waypointController);
  map.remap(followerObject);
  map.remap(_waypointUpdater);
}

void WaypointFollower::drawCooldown() {
  cooldown = scene().random().range(minUpdateCooldown, maxUpdateCooldown);
}

void WaypointFollower::takeNode() {
  WaypointController* path = _waypointController.get();
  WaypointNode* node = path && nodeData ? path->getNodeByIndex(*nodeData) : nullptr;
  _waypointUpdater = node ? node->object().getRef<WaypointNode>() : eng::Ref<WaypointNode>{};
  if (node) followPoint = node->getRandomPoint();
}

void WaypointFollower::start() {
  if (!followerObject) spdlog::error("Waypoint Follower needs a Following Object");
  // A board follower leaves cooldown as it is, 0 by default, so its first moving update already
  // redraws the follow point and draws a real cooldown.
  if (adventureMode) return;
  takeNode();
  drawCooldown();
}

void WaypointFollower::update() {
  if (adventureMode && !isActive) return;
  eng::Object* follower = followerObject.get();
  if (!_waypointController || !follower || followPoint == glm::vec3(0) || !nodeData || isReachedEnd) return;
  // Returning before the timer is advanced also pauses the cooldown while the bot catches up.
  if (!debugMode && glm::distance(follower->position(), object().position()) >= followDistance) return;
  const float dt = scene().clock().deltaTime();
  timer += dt;
  const glm::vec3 here = object().position();
  const glm::vec3 to = followPoint - here;
  const float step = speed * dt;
  const float left = glm::length(to);
  // At speed 0.5 and a frame of 0.02 s the step is 0.01. Landing on the point when it is within a
  // step prevents overshooting, and also a division by zero when left is 0.
  object().setPosition(left <= step ? followPoint : here + to / left * step);
  // Only z counts: with the point at z = 10, a follower at z = 9.7 moves on to the next node even
  // if it is still 3 units off in x.
  if (std::abs(object().position().z - followPoint.z) < kReachedZ) callNextNode();
  if (timer >= cooldown) {
    if (WaypointNode* node = _waypointUpdater.get()) followPoint = node->getRandomPoint();
    drawCooldown();
    timer = 0;
  }
}

void WaypointFollower::callNextNode() {
  WaypointController* path = _waypointController.get();
  if (!path || !nodeData) return;
  if (!path->getNextNodeData(*nodeData)) {
    if (!adventureMode) {
      isReachedEnd = true;
      nodeData.reset();
      return;
    }
    nodeData = nodeIndexes{};
  }
  takeNode();
}

void WaypointFollower::activateAdventureBot(const PathCodeRef& _data) {
  if (_data) {
    // forkID counts from 1, so 3 becomes fork index 2. A forkID of 0 becomes -1, which nodesAt
    // ignores on a stretch without forks and answers with null on one that has them.
    nodeData = nodeIndexes{_data->listID, _data->forkID - 1, _data->tileID};
    WaypointController* path = _waypointController.get();
    if (WaypointNode* node = path ? path->getNodeByIndex(*nodeData) : nullptr)
      object().setPosition(node->object().position());
  } else {
    nodeData = nodeIndexes{};
  }
  takeNode();
  isActive = true;
}

void WaypointFollower::resetToNode() {
  if (eng::Object* follower = followerObject.get()) object().setPosition(follower->position());
  // A follower that had passed the end would otherwise stand still for good while its bot circles
  // the respawn point.
  isReachedEnd = false;
  // Aims by nodeData as it is now, so a caller that wants another node has to call setNodeData
  // first. The timer and cooldown simply run on.
  takeNode();
}

}  // namespace game
