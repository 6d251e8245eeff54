#pragma once
// The bots' paths. A path is an ordered list of stretches (WaypointNodeList), some of which split
// into up to four parallel forks; each stretch holds nodes (WaypointNode) laid out in the scene.
// Each bot has a follower (WaypointFollower), an invisible object that runs ahead of it along the
// path like a carrot on a stick: the bot only steers toward it, and the follower waits whenever
// the bot falls too far behind. On the courses a follower stops at the end of the path; on the
// party board it waits to be activated and loops.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "party/path_code.h"

namespace game {

/// A position on a path: the stretch, the fork (ignored on a stretch without forks) and the node.
struct nodeIndexes {
  std::int32_t listNumber = 0;
  std::int32_t forkIndex = 0;
  std::int32_t nodeIndex = 0;
  bool operator==(const nodeIndexes&) const = default;
};

/// One node of a path: a point, or a line across the path (along world x) of `nodeSize.x`.
class WaypointNode : public eng::Cloneable<WaypointNode> {
 public:
  bool straightRun = true;      // a single point
  glm::vec3 nodeSize{1, 1, 1};  // only x is read: the width across the path
  nodeIndexes nodeData;         // its own position, numbered by the controller; never changes after
  int ListIndex = 0, ForkIndex = 0, NodeIndex = 0;  // the same again, for looking at

  void setNodeData(nodeIndexes data);
  /// The node's position, or with `straightRun` clear a point drawn across its width.
  glm::vec3 getRandomPoint();
};

/// One stretch of a path, with its nodes or its forks.
struct WaypointNodeList {
  bool HaveFork = false;
  std::vector<eng::Ref<WaypointNode>> nodeList;  // used without forks
  int forkCount = 1;                             // forks in use, 1 to 4
  /// `forkOne` .. `forkFour`, in order.
  std::array<std::vector<eng::Ref<WaypointNode>>, 4> forks{};
};

class WaypointFollower;

/// One path, and the followers of the three bot colours that run along it.
class WaypointController : public eng::Cloneable<WaypointController> {
 public:
  std::vector<WaypointNodeList> waypoint;  // in path order
  eng::Ref<WaypointFollower> redFollower, greenFollower, yellowFollower;

  void start() override { nodeSetup(); }
  void remapRefs(const eng::CloneMap& map) override;

  /// Numbers every node by its place: (stretch, fork, node).
  void nodeSetup();
  /// The node at a position, or null for a position that names none.
  WaypointNode* getNodeByIndex(const nodeIndexes& nodeData) const;
  /// Advances the position in place to the next node, drawing a fork on entering a stretch that
  /// has forks. False at the end of the path, where the position is left as it was.
  bool getNextNodeData(nodeIndexes& cNodeData);
  /// The follower of a bot colour; null for Blue or a colour without one.
  WaypointFollower* followerOf(int slotIndex) const;

 private:
  const std::vector<eng::Ref<WaypointNode>>* nodesAt(const nodeIndexes& p) const;
};

/// The carrot a bot runs after. Its position is set directly; it is no physical body.
class WaypointFollower : public eng::Cloneable<WaypointFollower> {
 public:
  bool debugMode = false;      // run on even when the bot is far behind
  bool adventureMode = false;  // the party board: wait for activation, loop at the end
  bool isActive = false;       // on the board: may move
  eng::Ref<WaypointController> _waypointController;
  eng::Ref<eng::Object> followerObject;  // what follows: the bot's pelvis
  float speed = 0.5f;                    // units per second of game time
  float minUpdateCooldown = 1, maxUpdateCooldown = 3;
  float followDistance = 8;  // the bot this far away or more halts the follower
  float cooldown = 0;        // until the next follow point is drawn
  /// The current node; none once a course follower has passed the end of the path.
  std::optional<nodeIndexes> nodeData = nodeIndexes{};
  eng::Ref<WaypointNode> _waypointUpdater;  // the node the follow points are drawn from
  glm::vec3 followPoint{0};
  bool isReachedEnd = false;
  float timer = 0;

  /// How close in z counts as having reached a follow point.
  static constexpr float kReachedZ = 0.4f;

  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Board use: starts at the tile a path code names (or at the path's start, staying where it
  /// is, without one) and lets the follower move.
  void activateAdventureBot(const PathCodeRef& _data);
  /// After a respawn: starts again from where the followed object stands, aiming at the node of
  /// `nodeData`. A course follower that had reached the end runs on again.
  void resetToNode();
  void setNodeData(nodeIndexes data) { nodeData = data; }
  /// On to the next node; at the end of the path a course follower stops for good, a board one
  /// starts again.
  void callNextNode();

 private:
  void takeNode();
  void drawCooldown();
};

}  // namespace game
