#pragma once
// The soccer map's measures, shared by its builder files and its tests.
#include <glm/glm.hpp>

namespace scenes::soccer {

inline constexpr glm::vec3 kCentre{-38.83f, 4.73f, 88.3f};  // on the grass
inline constexpr float kBallRadius = 0.9f;
inline constexpr glm::vec3 kBallStart{-38.83f, kCentre.y + kBallRadius, 88.3f};
inline constexpr glm::vec2 kHalf{13.5f, 10};  // the pitch's half-size along x and z
inline constexpr float kGoalHalfWidth = 4;    // the mouth, along z
inline constexpr float kGoalDepth = 2.6f;     // behind the line, along x
inline constexpr float kGoalHeight = 3.4f;
inline constexpr float kWallThickness = 4;  // so that no hard hit passes through
inline constexpr float kLidHeight = 9;      // over the grass: the ball stays under it

}  // namespace scenes::soccer
