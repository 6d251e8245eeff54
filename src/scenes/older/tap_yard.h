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

/// Slides the camera along x with the middle of the present `runners`, `lead` units ahead of it
/// (toward -x), between `from` and `to` (both x of the camera's anchor, from > to).
void followTheField(eng::Scene& scene, const std::array<eng::Ref<eng::Object>, 4>& runners, float from,
                    float to, float lead);

}  // namespace scenes::older
