#pragma once
// The party board's track: a walled diamond loop round the island, its tiles, the fork on its left
// side, the barrier behind the start, the chests by the trophy tiles and the bots' waypoints, one
// node per tile.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace game {
class PathwayController;
class WaypointController;
}  // namespace game

namespace scenes::match {
struct MatchParts;
}

namespace scenes::party {

struct Track {
  game::PathwayController* paths = nullptr;
  std::vector<eng::Ref<eng::Object>> chests;  // in the order the camera visits them
  std::array<glm::vec3, 4> starts{};          // the players' feet in the start pocket
  glm::vec3 centre{0};                        // the middle of the diamond
};

/// The name of the tile a path code names, "MapTile_<path>_<fork>_<tile>", for finding it.
std::string tileName(int listID, int forkID, int tileID);

/// Lays out the loop: ground strips, walls, tiles with their volumes, the fork, the barrier
/// between the loop's end and the start, and a chest beside every trophy tile.
Track buildTrack(eng::Scene& scene);

/// The bots' waypoint network, mirroring the path list, and a follower for each bot colour.
game::WaypointController& buildWaypoints(eng::Scene& scene, const Track& track,
                                         const match::MatchParts& parts);

}  // namespace scenes::party
