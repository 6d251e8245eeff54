#pragma once
// The party board's tiles and paths. Players walk their ragdolls over a loop of tiles; every tile a
// player's trigger object enters counts one step of its move. The paths are in walking order, some
// split into two forks, and the last one has none: its last tile is the end of the loop. At the
// start of a turn everything behind the current player is closed by the tiles' locking colliders,
// so that it can only walk forward, and passing the end of the loop reopens the first two paths.
// A tile faces the way the loop is walked (its forward is +z): it closes behind a player who leaves
// it through its front.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "party/path_code.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

class MapTile;
class AdventurePlayerController;

using waitCallback = std::function<void()>;
using tileTrigger = std::function<void(MapTile&)>;

/// The tag of the object on a player that the tiles detect.
inline constexpr const char* kTileTriggerTag = "Trigger";

enum class TileType : int { standart = 0, key = 1, trophy = 2, doubleRoll = 3, kill = 4 };

/// On a child of each tile: the volume that reports a player's entry, once until unlocked.
class MapTileEventTrigger : public eng::Cloneable<MapTileEventTrigger> {
 public:
  waitCallback triggerEvent;
  bool isTriggered = false;

  void onTriggerEnter(eng::Collider& other) override;
};

class MapTile : public eng::Cloneable<MapTile> {
 public:
  TileType type = TileType::standart;
  eng::Ref<eng::Collider> lockingCollider;  // solid, closes the tile while it is locked
  eng::Ref<MapTileEventTrigger> TriggerScript;
  PathCodeRef tileCode;  // given when the board starts
  tileTrigger triggerCallback;
  bool isFirst = false;  // enables its lastCollider when it fires
  eng::Ref<eng::Object> lastCollider;
  bool isTriggered = false;  // fired, the mover's starting tile, or locked

  void remapRefs(const eng::CloneMap& map) override;
  void onTriggerExit(eng::Collider& other) override;

  void initialize(PathCodeRef code, tileTrigger callback);
  /// Reached through the event trigger: the player entered the tile.
  void triggerEvent();
  /// A move ended here. Plain tiles do nothing with it.
  void triggerEvent(AdventurePlayerController& player) { (void)player; }
  void lockTile();
  void unlockTile();
  /// The mover starts on this tile: it must not fire, but still closes once left.
  void makeUninteractable();
  TileType GetTileType() const { return type; }
};

class Pathway : public eng::Cloneable<Pathway> {
 public:
  bool HaveFork = false;
  std::vector<eng::Ref<MapTile>> forkOne, forkTwo;  // with a fork
  std::vector<eng::Ref<MapTile>> tileList;          // without
  int pathwayIndex = 0;

  void remapRefs(const eng::CloneMap& map) override;

  void init(const tileTrigger& callback);
  /// Every tile of the path, both forks where it has them.
  void forEachTile(const std::function<void(MapTile&)>& each) const;
};

class PathwayController : public eng::Cloneable<PathwayController> {
 public:
  std::vector<eng::Ref<Pathway>> pathList;  // in board order
  eng::Ref<eng::Object> reverseLock;        // the barrier at the start of the board

  void remapRefs(const eng::CloneMap& map) override;

  void initialize(const tileTrigger& callback);
  /// The code of the end of the loop: the last tile of the last path.
  PathCodeRef getLast() const;
  MapTile* getMapTile(const pathCode& code) const;
  /// Prepares the board for a turn of the player standing on `code` (null: at the start).
  void lockTiles(const PathCodeRef& code);
  void unlockTiles();
  /// Reopens paths 0 and 1, for the walk from the end of the loop into its beginning.
  void unlockFirsts();
};

}  // namespace game
