#pragma once
// What the four tap contests share: the yard's four figures "PushCars_1" .. "PushCars_4" with
// their press tuned, the end at time-out by the top score of the contest's tally, and, for the
// push lanes, a camera that keeps up with the leader.
#include <array>

#include "games/vehicles/push_cars_controller.h"
#include "games/vehicles/tap_contest_tally.h"
#include "scenes/older/arena_yard.h"

namespace scenes::older {

struct TapYard {
  Yard yard;
  std::array<game::PushCarsController*, 4> players{};
  game::TapContestTally* tally = nullptr;
};

/// The yard of a tap contest; `recipe` names its type, end, starts and camera. Every press shoves
/// with `press` (a one-step force), and a released figure grips with friction `grip`.
TapYard buildTapYard(eng::Scene& scene, YardRecipe recipe, float press, float grip);

/// The push lanes toward -x: where they run and how wide they are all together.
struct Lanes {
  float startX = 0, endX = 0;  // the floor's ends; the lanes are walled off across endX
  float centreZ = 0, halfWidth = 0;
  float friction = 1;  // the floor's
};

/// The lanes' floor, a wall along each side and one across the end, each "wallCollider_".
void buildLaneBounds(eng::Scene& scene, const Lanes& lanes);

/// A race down the lanes toward -x, by the push cars' end at time-out: the four start at `x`, one
/// a lane (Blue's first), facing -x, and `camera` looks at the lanes' middle `lead` units ahead.
YardRecipe laneRace(std::string_view gameType, const std::array<float, 4>& laneZ, float x, float lead,
                    match::CameraRig camera);

/// What the race measures (each colour's car, or its figure), and the camera that slides along x
/// with the middle of them, `lead` ahead, from the start's `x` to `finishX`'s.
void raceDownTheLanes(eng::Scene& scene, TapYard& tap, const std::array<eng::Ref<eng::Object>, 4>& runners,
                      float x, float finishX, float lead);

}  // namespace scenes::older
