// Checkpoints move respawn points and note the bots' last one; a respawned bot's follower starts
// again from there. Fall tiles give way or turn golden.
#include "games/course/checkpoints.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/course/course_zones.h"
#include "ragdoll/ragdoll_layers.h"

namespace game {
namespace {

using testing::RokavFloor;

// A three-node path with two checkpoints on it, wired by hand. Checkpoint k puts the respawn point
// at z = -10 - 10k and sends a bot on to node k + 1, so checkpoint 1 pairs z -20 with the node at
// z -22. Red alone has a follower.
class Checkpoints : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& path = t.scene->create("Path").add<WaypointController>();
    WaypointNodeList list;
    for (float z : {-2.0f, -12.0f, -22.0f}) {
      eng::Object& o = t.scene->create("Node");
      o.setPosition({0, 1.75f, z});
      list.nodeList.push_back(o.add<WaypointNode>().object().getRef<WaypointNode>());
    }
    path.waypoint = {list};
    auto& red = t.scene->create("FollowerRed").add<WaypointFollower>();
    // Path and follower refer to each other, so both directions are set: this one here, the other
    // through redFollower below.
    red._waypointController = path.object().getRef<WaypointController>();
    red.followerObject = t.scene->create("RedRoot").ref();
    path.redFollower = red.object().getRef<WaypointFollower>();
    this->path = &path;

    controller = &t.scene->create("Checkpoints").add<CheckpointController>();
    for (Slot slot : kSlots) {
      eng::Object& point = t.scene->create(std::string("ResetPoint") + std::string(colourWord(slot)));
      // Blue's point goes without a ResetPoint, which makes Blue the one colour whose checkpoint
      // cannot be noted.
      if (slot != Slot::Blue) point.add<ResetPoint>();
      controller->spawnPoints[index(slot)] = point.ref();
    }
    for (int k = 0; k < 2; ++k) {
      eng::Object& gate = t.scene->create("Checkpoint");
      auto& cp = gate.add<CheckPoint>();
      cp.spawnPoint = t.scene->create("SpawnPoint", &gate).ref();
      // This sets a world position, but the gate stays at the origin, so the local one is the
      // same.
      cp.spawnPoint->setPosition({0, 0, -10.0f - 10 * k});
      cp.spawnNode = list.nodeList[1 + k];
      cp.particles = t.scene->create("Particles", &gate).ref();
      // Starts switched off, so that a later active state can only come from a pass.
      cp.particles->setActive(false);
      controller->checkpointList.push_back(gate.getRef<CheckPoint>());
    }
    // Runs one frame once everything is wired; the checkpoints' link back to their controller,
    // which nothing above assigns, is in place after it.
    t.frame();
  }
  CheckPoint& checkpoint(int k) { return *controller->checkpointList[k]; }
  eng::Object& spawn(Slot slot) { return *controller->spawnPoints[index(slot)]; }
  // Not for Blue: its point has no ResetPoint, so get would yield null and the dereference would
  // fail.
  const CheckPoint* noted(Slot slot) { return spawn(slot).get<ResetPoint>()->lastCheckpoint.get(); }

  RokavFloor t;
  WaypointController* path = nullptr;
  CheckpointController* controller = nullptr;
};

TEST_F(Checkpoints, PassingMovesThatColoursRespawnPointAndNotesItForBotsOnly) {
  EXPECT_EQ(checkpoint(0)._checkpointController.get(), controller);
  // Something that is no player changes nothing.
  controller->passed(checkpoint(0), 0);
  EXPECT_FALSE(checkpoint(0).particles->activeSelf());

  // The layer alone tells the controller who passed; no player object exists in this test.
  controller->passed(checkpoint(0), layers::player(Slot::Blue));
  EXPECT_EQ(spawn(Slot::Blue).position(), glm::vec3(0, 0, -10));
  // Red's point still stands at the origin where it was created, so Blue's pass moved only Blue's.
  EXPECT_EQ(spawn(Slot::Red).position(), glm::vec3(0));
  EXPECT_TRUE(checkpoint(0).particles->activeSelf());
  for (Slot bot : {Slot::Red, Slot::Green, Slot::Yellow}) EXPECT_EQ(noted(bot), nullptr);

  controller->passed(checkpoint(1), layers::player(Slot::Red));
  EXPECT_EQ(spawn(Slot::Red).position(), glm::vec3(0, 0, -20));
  EXPECT_EQ(noted(Slot::Red), &checkpoint(1));
  EXPECT_EQ(noted(Slot::Green), nullptr);
  // No order: walking back through the first puts the respawn point back there.
  controller->passed(checkpoint(0), layers::player(Slot::Red));
  EXPECT_EQ(spawn(Slot::Red).position(), glm::vec3(0, 0, -10));
  EXPECT_EQ(noted(Slot::Red), &checkpoint(0));
}

TEST_F(Checkpoints, ARespawnedBotWalksOnFromItsLastCheckpointOrFromTheStart) {
  WaypointFollower& red = *path->redFollower;
  // Off every node on purpose, at z -9, to tell the follower's own position apart from the node it
  // aims for.
  red.followerObject->setPosition({1, 1.75f, -9});
  // No checkpoint passed yet: the first node.
  red.setNodeData({0, 0, 2});
  restartFollowerAtLastCheckpoint(*path, Slot::Red, &spawn(Slot::Red));
  // The last number is the node's place in the list: it was set to 2 and must fall back to 0.
  EXPECT_EQ(red.nodeData, (nodeIndexes{0, 0, 0}));
  // The follower is put where its bot stands, not on the node; only followPoint takes the node's
  // position, z -2 for the first.
  EXPECT_EQ(red.object().position(), glm::vec3(1, 1.75f, -9));
  EXPECT_EQ(red.followPoint.z, -2);

  controller->passed(checkpoint(1), layers::player(Slot::Red));
  // Puts the follower in the state of having finished the path, with no current node, so the
  // restart has to clear the flag as well as choose a node.
  red.isReachedEnd = true;
  red.nodeData.reset();
  restartFollowerAtLastCheckpoint(*path, Slot::Red, &spawn(Slot::Red));
  // Checkpoint 1 carries the list's third node, hence index 2 and the follow point at z -22.
  EXPECT_EQ(red.nodeData, (nodeIndexes{0, 0, 2}));
  EXPECT_FALSE(red.isReachedEnd);
  EXPECT_EQ(red.followPoint.z, -22);
  // Blue has no follower; nothing happens.
  restartFollowerAtLastCheckpoint(*path, Slot::Blue, &spawn(Slot::Blue));
}

TEST(FallTiles, AnUnsafeTileGivesWayAndASafeOneTurnsGoldenUnderAnyPlayer) {
  RokavFloor t;
  // Builds a tile with a white material and a golden one in reserve; both kinds get the same gold,
  // so only the safe flag sets them apart.
  auto tile = [&](bool safe) -> fallZoneScript& {
    eng::Object& o = t.scene->create("Tile");
    o.add<eng::MeshRenderer>();
    auto& zone = o.add<fallZoneScript>();
    zone.isFallZoneSafe = safe;
    zone.goldenMat.colour = {1, 0.8f, 0.2f, 1};
    return zone;
  };
  eng::Object& prop = t.scene->create("Prop");
  eng::Object& yellow = t.scene->create("YellowFoot");
  yellow.setLayer(layers::player(Slot::Yellow));
  fallZoneScript& unsafe = tile(false);
  fallZoneScript& safe = tile(true);
  // A Ref turns false once its object is gone, whereas the plain reference `unsafe` would dangle
  // and must not be used after the tile falls.
  eng::Ref<eng::Object> unsafeRef = unsafe.object().ref();
  t.frame();
  // The prop keeps its default layer, which is no player's, so neither tile may react.
  for (fallZoneScript* z : {&unsafe, &safe}) z->onCollisionEnter({.object = &prop});
  // The removal is looked for only after a frame has run, here and after the player's touch, so
  // that a tile wrongly given way would show.
  t.frame();
  ASSERT_TRUE(unsafeRef);
  EXPECT_EQ(safe.object().get<eng::MeshRenderer>()->material.colour, glm::vec4(1));

  // Both tiles are still alive here, as the ASSERT above ends the test if the unsafe one has
  // already gone.
  for (fallZoneScript* z : {&unsafe, &safe}) z->onCollisionEnter({.object = &yellow});
  t.frame();
  EXPECT_FALSE(unsafeRef);
  EXPECT_EQ(safe.object().get<eng::MeshRenderer>()->material.colour, glm::vec4(1, 0.8f, 0.2f, 1));
}

}  // namespace
}  // namespace game
