/*
 * Turns a player's contact with the tiles into step reports, and opens or closes tiles to keep the
 * walk going forward. An entry passes from the event trigger to its tile, which marks itself as
 * fired and hands itself to the board's callback. Codes given out by PathwayController::initialize
 * name each tile by path, fork and index, and lockTiles later uses such a code to rebuild the
 * whole board for a turn. A tile and its event trigger hold separate isTriggered flags, which have
 * to agree when a tile is reopened.
 */
#include "party/board_paths.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace game {
namespace {

bool isPlayerTrigger(const eng::Collider& other) { return other.object().tag() == kTileTriggerTag; }

// A negative `below` locks the whole list. Otherwise the tiles before that index are locked: 3
// locks tiles 0, 1 and 2 and leaves tile 3 alone.
void lockAll(const std::vector<eng::Ref<MapTile>>& tiles, int below = -1) {
  for (std::size_t k = 0; k < tiles.size(); ++k)
    if (below < 0 || static_cast<int>(k) < below)
      if (MapTile* tile = tiles[k].get()) tile->lockTile();
}

}  // namespace

void MapTileEventTrigger::onTriggerEnter(eng::Collider& other) {
  if (!isPlayerTrigger(other) || isTriggered) return;
  // Set before the callback, so that if the callback unlocks this tile, the cleared flag is not
  // overwritten afterwards.
  isTriggered = true;
  if (triggerEvent) triggerEvent();
}

void MapTile::remapRefs(const eng::CloneMap& map) {
  map.remap(lockingCollider);
  map.remap(TriggerScript);
  map.remap(lastCollider);
}

void MapTile::onTriggerExit(eng::Collider& other) {
  // A tile that has not fired stays open when a player leaves it.
  if (!isPlayerTrigger(other) || !isTriggered) return;
  // Only a player who leaves through the front has passed the tile. One who stepped back out of it
  // (a slip, a stagger as the body wakes) still has the walk ahead: closing the tile then would
  // wall that player in with moves left.
  const glm::vec3 from = other.object().position() - object().position();
  // For a tile at z 10 facing +z, leaving at z 9 gives -1 and keeps it open, while z 11 gives +1
  // and goes on to the lock. Exactly 0 counts as the front.
  if (glm::dot(from, object().forward()) < 0) return;
  // A first tile with no lastCollider is left open behind the player.
  if (!isFirst || lastCollider) lockTile();
}

void MapTile::initialize(PathCodeRef code, tileTrigger callback) {
  tileCode = std::move(code);
  triggerCallback = std::move(callback);
  if (MapTileEventTrigger* trigger = TriggerScript.get()) {
    eng::Ref<MapTile> self = object().getRef<MapTile>();
    trigger->triggerEvent = [self] {
      if (MapTile* tile = self.get()) tile->triggerEvent();
    };
  }
}

void MapTile::triggerEvent() {
  if (isFirst)
    if (eng::Object* last = lastCollider.get())
      if (auto* box = last->get<eng::BoxCollider>()) box->setEnabled(true);
  isTriggered = true;
  if (triggerCallback) triggerCallback(*this);
}

void MapTile::lockTile() {
  if (eng::Collider* wall = lockingCollider.get()) wall->setEnabled(true);
  isTriggered = true;
}

// Clears both flags: the trigger's, so that an entry is reported again, and the tile's, so that
// leaving does not close it before it has fired.
void MapTile::unlockTile() {
  isTriggered = false;
  if (eng::Collider* wall = lockingCollider.get()) wall->setEnabled(false);
  if (MapTileEventTrigger* trigger = TriggerScript.get()) trigger->isTriggered = false;
}

void MapTile::makeUninteractable() {
  // This flag lets onTriggerExit close the tile once the player walks off its front, while the
  // trigger's flag below keeps an entry from counting as a step. The wall is not touched.
  isTriggered = true;
  if (MapTileEventTrigger* trigger = TriggerScript.get()) trigger->isTriggered = true;
}

void Pathway::remapRefs(const eng::CloneMap& map) {
  for (auto* list : {&forkOne, &forkTwo, &tileList})
    for (eng::Ref<MapTile>& tile : *list) map.remap(tile);
}

void Pathway::init(const tileTrigger& callback) {
  // Fork 0 means a path without a fork. The third tile of forkTwo in path 4 gets path 4, fork 2,
  // tile 2. Empty entries still use up an index, so a tileID stays the position that getMapTile
  // looks up.
  auto give = [&](const std::vector<eng::Ref<MapTile>>& tiles, int fork) {
    for (std::size_t k = 0; k < tiles.size(); ++k)
      if (MapTile* tile = tiles[k].get())
        tile->initialize(std::make_shared<const pathCode>(pathCode{pathwayIndex, fork, static_cast<int>(k)}),
                         callback);
  };
  if (HaveFork) {
    give(forkOne, 1);
    give(forkTwo, 2);
  } else {
    give(tileList, 0);
  }
}

void Pathway::forEachTile(const std::function<void(MapTile&)>& each) const {
  auto visit = [&](const std::vector<eng::Ref<MapTile>>& tiles) {
    for (const eng::Ref<MapTile>& tile : tiles)
      if (MapTile* t = tile.get()) each(*t);
  };
  if (HaveFork) {
    visit(forkOne);
    visit(forkTwo);
  } else {
    visit(tileList);
  }
}

void PathwayController::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<Pathway>& path : pathList) map.remap(path);
  map.remap(reverseLock);
}

void PathwayController::initialize(const tileTrigger& callback) {
  for (std::size_t i = 0; i < pathList.size(); ++i)
    if (Pathway* path = pathList[i].get()) {
      // Set before init, which copies the index into the code of each tile.
      path->pathwayIndex = static_cast<int>(i);
      path->init(callback);
    }
}

PathCodeRef PathwayController::getLast() const {
  // Reads tileList alone, so the last path must have no fork. The result is also null until
  // initialize has given the tiles their codes.
  if (pathList.empty() || !pathList.back() || pathList.back()->tileList.empty()) return nullptr;
  const eng::Ref<MapTile>& last = pathList.back()->tileList.back();
  return last ? last->tileCode : nullptr;
}

MapTile* PathwayController::getMapTile(const pathCode& code) const {
  if (code.listID < 0 || code.listID >= static_cast<int>(pathList.size())) return nullptr;
  const Pathway* path = pathList[static_cast<std::size_t>(code.listID)].get();
  if (!path) return nullptr;
  // On a forked path, a forkID other than 1 selects forkTwo; without a fork, forkID is ignored.
  const auto& tiles = !path->HaveFork ? path->tileList : code.forkID == 1 ? path->forkOne : path->forkTwo;
  if (code.tileID < 0 || code.tileID >= static_cast<int>(tiles.size())) return nullptr;
  return tiles[static_cast<std::size_t>(code.tileID)].get();
}

void PathwayController::lockTiles(const PathCodeRef& code) {
  // Starting from a fully open board makes the result independent of the previous turn. With a
  // null code it stays that way, with the barrier up.
  unlockTiles();
  if (!code) return;
  // The barrier stays up for a player on tile 0 of path 0 and comes down for one further along.
  if (code->listID > 0 || code->tileID > 0)
    if (eng::Object* lock = reverseLock.get()) lock->setActive(false);
  // For path 2, fork 1, tile 3, this closes paths 0 and 1, all of forkTwo and tiles 0 to 2 of
  // forkOne. Tile 3 and what lies ahead stay open, and the player cannot change forks.
  for (int i = 0; i < static_cast<int>(pathList.size()) && i <= code->listID; ++i) {
    const Pathway* path = pathList[static_cast<std::size_t>(i)].get();
    if (!path) continue;
    if (i < code->listID) {
      path->forEachTile([](MapTile& tile) { tile.lockTile(); });
    } else if (path->HaveFork && code->forkID == 2) {
      lockAll(path->forkOne);
      lockAll(path->forkTwo, code->tileID);
    } else if (path->HaveFork && code->forkID == 1) {
      lockAll(path->forkTwo);
      lockAll(path->forkOne, code->tileID);
    } else if (!path->HaveFork) {
      lockAll(path->tileList, code->tileID);
    }
  }
  if (MapTile* own = getMapTile(*code)) own->makeUninteractable();
  // A move that ended on the end of the loop goes on into its beginning: the last tile cannot fire
  // again to reopen the first paths, so they open now. Compared by value, since a code kept over a
  // scene load is no longer the tile's own.
  const PathCodeRef last = getLast();
  if (last && last->listID == code->listID && last->forkID == code->forkID && last->tileID == code->tileID)
    unlockFirsts();
}

void PathwayController::unlockTiles() {
  if (eng::Object* lock = reverseLock.get()) lock->setActive(true);
  for (const eng::Ref<Pathway>& path : pathList)
    if (path) path->forEachTile([](MapTile& tile) { tile.unlockTile(); });
}

// Has to run after the loop in lockTiles, which closes these same paths. Unlike unlockTiles, it
// leaves the barrier as it is.
void PathwayController::unlockFirsts() {
  for (std::size_t i = 0; i < pathList.size() && i < 2; ++i)
    if (const Pathway* path = pathList[i].get()) path->forEachTile([](MapTile& tile) { tile.unlockTile(); });
}

}  // namespace game
