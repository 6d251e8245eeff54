#pragma once
// The run-away map's fort (run_away_fort.cpp): the courtyard that is played on, its walls, and
// the fort and desert round it.
#include "engine/scene/scene.h"
#include "scenes/kit/props.h"

namespace scenes::run_away {

/// The courtyard's floor, where the bots' waypoints wander: x -54..-24, z 80..100, at this height.
inline constexpr float kFloorY = 4.3f;
inline constexpr float kMinX = -54, kMaxX = -24, kMinZ = 80, kMaxZ = 100;
/// Where the cannons stand (against the -x wall) and their lines of fire along +x, close enough
/// that no strip between them is safe for long.
inline constexpr float kCannonX = kMinX - 0.2f;
inline constexpr float kCannonLines[] = {82.5f, 87.5f, 92.5f, 97.5f};

/// The courtyard, its walls ("wallCollider_" round three sides, "wallColliderBackward" at +x,
/// where the balls end), the fort and the desert out to the horizon.
void buildFort(eng::Scene& scene, props::PropKit& kit);

/// The fort's cannons, each on its line of fire, with the hurting ball "BallPrefab_2".
void placeCannons(eng::Scene& scene);

}  // namespace scenes::run_away
