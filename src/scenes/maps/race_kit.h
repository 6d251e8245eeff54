#pragma once
// The race kit: what the three race maps share. A track is a centreline on the ground with a
// width; the kit lays its road, walls it, puts six checkpoints and the finish line across it, and
// seats every ragdoll in a car whose shell rides on its pelvis. The cars move only as their
// drivers run: the stick, or a bot heading for its next checkpoint.
#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "scenes/match/match_kit.h"

namespace scenes::race {

/// A road's centreline, sampled every few units on y = 0, in the direction of travel.
struct Track {
  std::vector<glm::vec3> centre;
  bool closed = true;
  float width = 14;
};

/// A loop round a convex polygon of corners (x, z), listed in the direction of travel, whose
/// corners are rounded by `radius`.
Track roundedLoop(const std::vector<glm::vec2>& corners, float radius, float width);
/// A straight road from `from` to `to`.
Track straightRoad(glm::vec3 from, glm::vec3 to, float width);

/// Where one is on a track, `distance` along it from its first point.
struct TrackPoint {
  glm::vec3 at{0};
  glm::vec3 heading{0, 0, 1};  // the way of travel, flat and of unit length
  glm::vec3 side() const { return {heading.z, 0, -heading.x}; }
};
float trackLength(const Track& track);
TrackPoint pointAt(const Track& track, float distance);
/// The distance along the track of its centreline point nearest to `point` (x, z).
float distanceNear(const Track& track, glm::vec2 point);

enum class Vehicle { Kart, Bike, Truck };

/// How a map's road, its edge and its walls look.
struct TrackLook {
  glm::vec4 road{}, roadEdge{};
  glm::vec4 kerbA{}, kerbB{};  // the stripes along both edges
  glm::vec4 wallA{}, wallB{};  // alternate wall pieces
  float wallHeight = 2.2f;
  bool tyreWalls = false;  // stacks of tyres rather than blocks
  glm::vec4 dust{};        // what the wheels kick up
};

/// One race map: its track, its vehicle and where things lie along the track.
struct RaceRecipe {
  std::string_view game;  // the scene's name
  std::string_view hint;  // the text key of the one-line hint
  Vehicle vehicle = Vehicle::Kart;
  Track track;
  TrackLook look;
  /// Distances along the track of "CheckPoint_1" .. "CheckPoint_6", the finish line and the grid.
  std::array<float, 6> checkpoints{};
  float finish = 0;
  float grid = 0;
  float gridGap = 0;  // between neighbouring lanes of the grid; 0 spreads the cars across the road
  bool walls = true;  // both edges; the open road has falls instead
  int matchSteps = 90;
  /// With `followPack` the camera rides along with the cars at `camera.distance` or further back;
  /// without, it stays where the rig puts it.
  match::CameraRig camera;
  bool followPack = false;
  /// Above 0, on a circuit: the camera rides over the cars at `camera.distance`, backing off up
  /// to this distance as they spread round the loop.
  float circuitFarthest = 0;
};

/// The track, the cars and the match. The map adds its scenery around the road.
match::MatchParts buildRace(eng::Scene& scene, const RaceRecipe& recipe);

/// The look of a kind of vehicle in a slot's colour, for a vehicle that carries no ragdoll (the
/// older types' trucks, bikes and cars): in the frame of a driver's pelvis, `feet` above the
/// ground it stands on, the nose along +z.
struct VehicleLook {
  eng::MeshPtr body, bodyStandIn;     // the stand-in is its sharp twin for the sun's map
  eng::MeshPtr wheel, wheelStandIn;   // a wheel rolling about x
  std::array<glm::vec3, 4> wheels{};  // front right, front left, rear right, rear left
  float wheelRadius = 0;
  float feet = 0;  // the pelvis's height over the ground
};
VehicleLook vehicleLook(Vehicle v, game::Slot slot);

// Inside the kit (race_track.cpp, race_cars.cpp).
/// The road surface with its kerbs, drawn a hair above the ground.
void layRoad(eng::Scene& scene, const Track& track, const TrackLook& look);
/// Walls along both edges, each piece a solid "wallCollider_".
void wallRoad(eng::Scene& scene, const Track& track, const TrackLook& look);
/// Track-wide triggers "CheckPoint_1" .. "CheckPoint_6" and "FinishLine" (with its chequered
/// band and gantry); the checkpoints in order.
std::vector<eng::Object*> placeGates(eng::Scene& scene, const RaceRecipe& recipe);
/// Seats a player in a car of the kind, wired to the match: "Car_<Colour>" under its pelvis.
void seatInCar(eng::Scene& scene, game::RokavController& player, const RaceRecipe& recipe,
               const std::vector<eng::Object*>& checkpoints, game::GameController& match);
/// `mesh` without the faces that look up (`up`) or down (`down`), within some thirty degrees: the
/// ends that lie inside something else or face the ground (race_track.cpp).
eng::Mesh withoutFlat(eng::Mesh mesh, bool up, bool down);
/// Points the camera's follower at the middle of the pack, backing off as far as the pack's spread
/// needs, so that every car stays in view on a road longer than the screen (race_camera.cpp).
void followThePack(eng::Scene& scene, const match::MatchParts& parts, const RaceRecipe& recipe);
/// Points the camera's follower at the middle of the cars on a circuit, backing off up to
/// `farthest` as they spread, so that every car stays clear of the sticks (race_camera.cpp).
void followOnTheCircuit(eng::Scene& scene, const match::MatchParts& parts, float farthest);

}  // namespace scenes::race
