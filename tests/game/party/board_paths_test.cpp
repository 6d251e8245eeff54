// The board's tiles: what a turn start closes behind the player, one report per tile, closing behind
// a passing player, and the walk from the end of the loop into its beginning.
#include "party/board_paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/ragdoll/rokav_fixture.h"

namespace game {
namespace {

using testing::RokavFloor;

/// Path 0: 3 tiles; path 1: 2 tiles; path 2: forks of 2 and 4 tiles; path 3: 2 tiles, the end.
class Board : public ::testing::Test {
 protected:
  eng::Ref<MapTile> tile() {
    eng::Object& o = t.scene->create("Tile");
    auto& wall = o.add<eng::BoxCollider>(glm::vec3(2, 2, 0.2f));
    // The wall starts disabled because locked() reads a tile as closed when this collider is
    // enabled.
    wall.setEnabled(false);
    auto& tile = o.add<MapTile>();
    tile.lockingCollider = o.getRef<eng::BoxCollider>();
    // The trigger script sits on a child object. Entering is therefore reported through
    // TriggerScript, while the tests send the exit to the MapTile itself.
    eng::Object& child = t.scene->create("Event", &o);
    tile.TriggerScript = child.add<MapTileEventTrigger>().object().getRef<MapTileEventTrigger>();
    return o.getRef<MapTile>();
  }
  std::vector<eng::Ref<MapTile>> tiles(int n) {
    std::vector<eng::Ref<MapTile>> out;
    for (int k = 0; k < n; ++k) out.push_back(tile());
    return out;
  }
  eng::Ref<Pathway> path(int plain) {
    auto& p = t.scene->create("Path").add<Pathway>();
    p.tileList = tiles(plain);
    return p.object().getRef<Pathway>();
  }

  void SetUp() override {
    board = &t.scene->create("Paths").add<PathwayController>();
    board->reverseLock = t.scene->create("ReverseLock").ref();
    auto& forked = t.scene->create("Path").add<Pathway>();
    forked.HaveFork = true;
    forked.forkOne = tiles(2);
    forked.forkTwo = tiles(4);
    // The position in this list is the listID of a path code, so the order here fixes the codes
    // and lock strings used in the tests.
    board->pathList = {path(3), path(2), forked.object().getRef<Pathway>(), path(2)};
    // The paths must be in place before this call, as the tests then look tiles up by code. Each
    // report adds the tile's code to fired.
    board->initialize([this](MapTile& tile) { fired.push_back(tile.tileCode); });
    player = &t.scene->create("PlayerTrigger");
    player->setTag(kTileTriggerTag);
    body = &player->add<eng::SphereCollider>(0.3f);
    t.frame();
  }

  // Fork is 0 on a plain path and 1 or 2 on a forked one, and tiles count from 0. For example, {2,
  // 2, 3} is the fourth and last tile of the longer fork.
  MapTile& at(int list, int fork, int tile) { return *board->getMapTile(pathCode{list, fork, tile}); }
  static bool locked(MapTile& tile) { return tile.lockingCollider->enabled(); }
  // Calls the handler directly, so a test can enter a tile without moving the player there through
  // physics.
  void enter(MapTile& tile) { tile.TriggerScript->onTriggerEnter(*body); }

  /// Which tiles are locked, path by path ("1" locked), forks as "one|two".
  std::string lockMap() {
    std::string out;
    for (auto& p : board->pathList) {
      auto row = [&](const std::vector<eng::Ref<MapTile>>& list) {
        for (auto& tile : list) out += locked(*tile) ? '1' : '0';
      };
      if (p->HaveFork) {
        row(p->forkOne);
        out += '|';
        row(p->forkTwo);
      } else {
        row(p->tileList);
      }
      // A space follows each path, the last one too, so the expected strings also end in a space.
      out += ' ';
    }
    return out;
  }

  RokavFloor t;
  PathwayController* board = nullptr;
  eng::Object* player = nullptr;
  eng::Collider* body = nullptr;
  std::vector<PathCodeRef> fired;
};

// Earlier paths close whole, and the player's own path closes up to its tile. At {2, 2, 3} that
// gives "111 11 11|1110 00 ": the fork not taken is closed, three tiles lie behind, and path 3 is
// open. The reverse lock is on only at the start, for no code or {0, 0, 0}.
TEST_F(Board, ATurnStartLocksWhatLiesBehindThePlayer) {
  struct Case {
    std::optional<pathCode> code;
    std::string locks;
    bool reverseLock;
  };
  const Case cases[] = {
      {std::nullopt, "000 00 00|0000 00 ", true},
      {pathCode{0, 0, 0}, "000 00 00|0000 00 ", true},
      {pathCode{0, 0, 2}, "110 00 00|0000 00 ", false},
      {pathCode{2, 2, 3}, "111 11 11|1110 00 ", false},
      {pathCode{2, 1, 1}, "111 11 10|1111 00 ", false},
      {pathCode{3, 0, 0}, "111 11 11|1111 00 ", false},
      // The end of the loop: the first two paths are ahead again, or the player is walled in.
      {pathCode{3, 0, 1}, "000 00 11|1111 10 ", false},
  };
  for (const Case& c : cases) {
    const PathCodeRef code = c.code ? std::make_shared<const pathCode>(*c.code) : nullptr;
    // The cases share one board, so each call must also reopen what the case before closed. The
    // last case follows {3, 0, 0} and has to open paths 0 and 1 again.
    board->lockTiles(code);
    EXPECT_EQ(lockMap(), c.locks) << (code ? code->listID * 100 + code->forkID * 10 + code->tileID : -1);
    EXPECT_EQ(board->reverseLock->activeSelf(), c.reverseLock);
    if (code) {
      MapTile& own = at(code->listID, code->forkID, code->tileID);
      EXPECT_FALSE(locked(own));
      enter(own);  // the player's body is already inside its own tile: no report
    }
  }
  EXPECT_TRUE(fired.empty());
}

TEST_F(Board, ATileReportsOnceUntilUnlockedAndClosesBehindThePlayer) {
  board->lockTiles(nullptr);
  MapTile& first = at(0, 0, 0);
  enter(first);
  enter(first);
  ASSERT_EQ(fired.size(), 1u);
  // This compares shared pointers, so the report must carry the tile's own code object and not an
  // equal copy.
  EXPECT_EQ(fired[0], first.tileCode);
  EXPECT_FALSE(locked(first));
  // A step back out of it is no pass: the tile stays open for the walk ahead.
  player->setPosition({0, 0, -1});
  first.onTriggerExit(*body);
  EXPECT_FALSE(locked(first));
  // The tile was never moved from the origin. Leaving towards positive z counts as passing it,
  // while the exit at z = -1 was a step back.
  player->setPosition({0, 0, 1});
  first.onTriggerExit(*body);
  EXPECT_TRUE(locked(first));
  // Locking for a turn start also rearms the tile: it opens again and its next entry makes the
  // second report.
  board->lockTiles(nullptr);
  enter(first);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(Board, AFirstTileClosesOnlyWithItsLastCollider) {
  MapTile& first = at(1, 0, 0);
  first.isFirst = true;
  board->lockTiles(nullptr);
  enter(first);
  // With isFirst set and no lastCollider, leaving doesn't close the tile. The player is not moved
  // between the two halves of this test, so the gate alone accounts for the different result
  // below.
  first.onTriggerExit(*body);
  EXPECT_FALSE(locked(first));

  eng::Object& gate = t.scene->create("Gate");
  gate.add<eng::BoxCollider>().setEnabled(false);
  first.lastCollider = gate.ref();
  // Needed to rearm the tile, which has already reported once. Entering it then enables the gate's
  // collider, and leaving closes the tile.
  board->lockTiles(nullptr);
  enter(first);
  EXPECT_TRUE(gate.get<eng::BoxCollider>()->enabled());
  first.onTriggerExit(*body);
  EXPECT_TRUE(locked(first));
}

TEST_F(Board, OnlyThePlayersTriggerCounts) {
  eng::Object& arm = t.scene->create("Arm");
  // Same shape and radius as the player's body but without the tag, so the tag is what tells them
  // apart.
  auto& other = arm.add<eng::SphereCollider>(0.3f);
  board->lockTiles(nullptr);
  at(0, 0, 0).TriggerScript->onTriggerEnter(other);
  EXPECT_TRUE(fired.empty());
  // The player enters first, so the tile is in the state where an exit could close it, and the
  // other collider's exit must still leave it open.
  enter(at(0, 0, 0));
  at(0, 0, 0).onTriggerExit(other);
  EXPECT_FALSE(locked(at(0, 0, 0)));
}

TEST_F(Board, TheEndOfTheLoopIsTheLastPathsLastTileAndReopensTheFirstPaths) {
  EXPECT_EQ(board->getLast(), at(3, 0, 1).tileCode);
  EXPECT_EQ(at(2, 2, 3).tileCode->tileID, 3);
  EXPECT_EQ(at(2, 2, 3).tileCode->forkID, 2);
  // This closes everything before path 3, giving "111 11 11|1111 00 ". unlockFirsts() then reopens
  // paths 0 and 1 only: the forks stay closed and the reverse lock stays off.
  board->lockTiles(at(3, 0, 0).tileCode);
  board->unlockFirsts();
  EXPECT_EQ(lockMap(), "000 00 11|1111 00 ");
  EXPECT_FALSE(board->reverseLock->activeSelf());
}

}  // namespace
}  // namespace game
