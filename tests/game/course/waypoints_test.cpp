// The bots' paths: numbering, forks, the end of the path, and a follower leading its bot.
#include "games/course/waypoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/scene/object.h"
#include "game/ragdoll/rokav_fixture.h"

namespace game {
namespace {

using testing::RokavFloor;

/// A path along -z: a stretch of two nodes, a stretch of two forks of one node each, a last node.
class Path : public ::testing::Test {
 protected:
  WaypointNode& node(glm::vec3 at, float width = 0) {
    eng::Object& o = t.scene->create("Node");
    o.setPosition(at);
    auto& n = o.add<WaypointNode>();
    n.straightRun = width == 0;
    n.nodeSize.x = width;
    return n;
  }
  eng::Ref<WaypointNode> ref(WaypointNode& n) { return n.object().getRef<WaypointNode>(); }

  void SetUp() override {
    path = &t.scene->create("Path").add<WaypointController>();
    WaypointNodeList first;
    first.nodeList = {ref(node({0, 1.75f, -2})), ref(node({0, 1.75f, -6}))};
    WaypointNodeList split;
    split.HaveFork = true;
    split.forkCount = 2;
    split.forks[0] = {ref(node({-3, 1.75f, -10}))};
    split.forks[1] = {ref(node({3, 1.75f, -10}))};
    WaypointNodeList last;
    last.nodeList = {ref(node({0, 1.75f, -14}))};
    path->waypoint = {first, split, last};
    t.frame();
  }

  /// A follower at the origin for a bot object standing at `botAt`.
  WaypointFollower& follower(glm::vec3 botAt, bool board = false) {
    eng::Object& bot = t.scene->create("Bot");
    bot.setPosition(botAt);
    auto& f = t.scene->create("Follower").add<WaypointFollower>();
    f.object().setPosition(botAt);
    f._waypointController = path->object().getRef<WaypointController>();
    f.followerObject = bot.ref();
    f.speed = 8;
    f.adventureMode = board;
    t.frame();
    return f;
  }

  RokavFloor t;
  WaypointController* path = nullptr;
};

TEST_F(Path, NodesAreNumberedByStretchForkAndPlace) {
  struct Case {
    nodeIndexes at;
    float x{}, z{};
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, -2}, {{0, 0, 1}, 0, -6}, {{1, 0, 0}, -3, -10}, {{1, 1, 0}, 3, -10}, {{2, 0, 0}, 0, -14}};
  for (const Case& c : cases) {
    WaypointNode* n = path->getNodeByIndex(c.at);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->nodeData, c.at);
    EXPECT_EQ(n->NodeIndex, c.at.nodeIndex);
    EXPECT_FLOAT_EQ(n->object().position().x, c.x);
    EXPECT_FLOAT_EQ(n->object().position().z, c.z);
  }
  // Positions that name no node.
  for (nodeIndexes none :
       {nodeIndexes{3, 0, 0}, nodeIndexes{0, 0, 2}, nodeIndexes{1, 4, 0}, nodeIndexes{-1, 0, 0}})
    EXPECT_EQ(path->getNodeByIndex(none), nullptr);
}

TEST_F(Path, TheNextPositionDrawsEitherForkAndStopsAtTheEnd) {
  std::set<int> forks;
  for (int run = 0; run < 40; ++run) {
    nodeIndexes p{0, 0, 1};
    ASSERT_TRUE(path->getNextNodeData(p));
    EXPECT_EQ(p.listNumber, 1);
    EXPECT_EQ(p.nodeIndex, 0);
    forks.insert(p.forkIndex);
    ASSERT_TRUE(path->getNextNodeData(p));
    EXPECT_EQ(p, (nodeIndexes{2, p.forkIndex, 0}));
    // The end leaves the position as it was.
    EXPECT_FALSE(path->getNextNodeData(p));
    EXPECT_EQ(p, (nodeIndexes{2, p.forkIndex, 0}));
  }
  EXPECT_EQ(forks, (std::set<int>{0, 1}));
}

TEST_F(Path, AWideNodeGivesPointsAcrossWorldXOnly) {
  WaypointNode& wide = node({5, 1.75f, -20}, 4);
  wide.object().setEuler({0, 90, 0});
  float lo = 10, hi = 0;
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 p = wide.getRandomPoint();
    EXPECT_FLOAT_EQ(p.z, -20);
    EXPECT_FLOAT_EQ(p.y, 1.75f);
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  EXPECT_GE(lo, 3);
  EXPECT_LE(hi, 7);
  EXPECT_LT(lo, 3.3f);
  EXPECT_GT(hi, 6.7f);
}

TEST_F(Path, AFollowerLeadsItsBotAndWaitsWhenItFallsBehind) {
  WaypointFollower& f = follower({0, 1.75f, 0});
  eng::Object& bot = *f.followerObject;
  // With the bot standing still the follower runs up to followDistance ahead, then waits.
  t.run(3);
  const float z = f.object().position().z;
  EXPECT_NEAR(glm::distance(f.object().position(), bot.position()), f.followDistance, 0.5f);
  t.run(1);
  EXPECT_FLOAT_EQ(f.object().position().z, z);
  // The bot catches up: it leads on, through the fork, to the end of the path, and stops there.
  t.run(3, [&] { bot.setPosition(f.object().position() + glm::vec3(0, 0, 1)); });
  EXPECT_TRUE(f.isReachedEnd);
  EXPECT_FALSE(f.nodeData.has_value());
  EXPECT_NEAR(f.object().position().z, -14, WaypointFollower::kReachedZ);
  const glm::vec3 end = f.object().position();
  t.run(1, [&] { bot.setPosition(f.object().position()); });
  EXPECT_EQ(f.object().position(), end);
}

TEST_F(Path, InDebugModeTheFollowerRunsOnAlone) {
  WaypointFollower& f = follower({0, 1.75f, 0});
  f.debugMode = true;
  t.run(4);
  EXPECT_TRUE(f.isReachedEnd);
}

// A bot that fell near the finish: its follower had reached the end, and a reset must set it going
// again, or the bot circles its respawn point for ever.
TEST_F(Path, AResetFollowerRunsOnFromWhereItsBotStandsAgain) {
  WaypointFollower& f = follower({0, 1.75f, 0});
  f.debugMode = true;
  t.run(4);
  ASSERT_TRUE(f.isReachedEnd);
  f.debugMode = false;
  f.followerObject->setPosition({0, 1.75f, -5});
  f.setNodeData({0, 0, 1});
  f.resetToNode();
  EXPECT_FALSE(f.isReachedEnd);
  EXPECT_EQ(f.object().position(), glm::vec3(0, 1.75f, -5));
  EXPECT_EQ(f.followPoint, glm::vec3(0, 1.75f, -6));
  t.run(4, [&] { f.followerObject->setPosition(f.object().position()); });
  EXPECT_TRUE(f.isReachedEnd);
}

TEST_F(Path, ABoardFollowerWaitsForItsTurnKeepsItsForkAndLoops) {
  WaypointFollower& f = follower({0, 1.75f, 0}, /*board=*/true);
  f.debugMode = true;
  t.run(1);
  EXPECT_EQ(f.object().position(), glm::vec3(0, 1.75f, 0));
  f.activateAdventureBot(std::make_shared<const pathCode>(pathCode{1, 2, 0}));
  EXPECT_TRUE(f.isActive);
  EXPECT_EQ(f.nodeData, (nodeIndexes{1, 1, 0}));
  EXPECT_EQ(f.object().position(), glm::vec3(3, 1.75f, -10));
  // Past the last node it starts again at the first.
  bool looped = false;
  t.run(2, [&] { looped = looped || (f.nodeData && f.nodeData->listNumber == 0); });
  EXPECT_TRUE(looped);
  EXPECT_FALSE(f.isReachedEnd);
}

}  // namespace
}  // namespace game
