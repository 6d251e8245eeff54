#pragma once
// Where things are on the street map. Six lanes run along z through a crossing at z = 0; the
// players start on the pavement at -x (the screen's right) and cross toward +x, where the bus
// waits in its bay. The cars come out of a tunnel at the far end and from behind the camera.
#include <array>

#include <glm/glm.hpp>

namespace scenes::street {

inline constexpr float kLaneWidth = 4.5f;
inline constexpr int kLanes = 6;
inline constexpr float kRoadHalf = kLaneWidth * kLanes / 2;  // 13.5
/// The lanes' centres along x, lane 1 first: 1, 3 and 5 drive toward +z on the -x half, 2, 4
/// and 6 toward -z on the +x half.
inline constexpr std::array<float, kLanes> kLaneX{-11.25f, 2.25f, -6.75f, 6.75f, -2.25f, 11.25f};
/// Cars start this far up the road from the crossing: inside the tunnel, or behind the camera.
inline constexpr float kSpawnFar = -34, kSpawnNear = 30;

inline constexpr float kBayOuter = 18;                      // the bus bay from the road's edge to here
inline constexpr float kNearKerb = -kRoadHalf;              // the start pavement from here...
inline constexpr float kNearFacade = -25, kFarFacade = 28;  // ...to the house fronts
inline constexpr glm::vec3 kBusAt{15.75f, 0, -1};
inline constexpr glm::vec3 kBusSize{2.9f, 3.7f, 12};  // x, y, z
/// The tunnel's mouth and the crossing's ends, which the players cannot pass.
inline constexpr float kTunnelMouth = -32, kTunnelHeight = 6.5f;
inline constexpr float kCrossingFar = -26, kCrossingNear = 15;

}  // namespace scenes::street
