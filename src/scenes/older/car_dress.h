#pragma once
// What the older car scenes (the circuit, the car park and the town) share: the kart of each slot
// ("Racing_1" .. "Racing_4" with their RacingController2), its driver, its turning wheels and
// their smoke, its engine loop and its arrow marker, and the yard recipe that seats the four.
#include <string_view>

#include "scenes/older/arena_yard.h"

namespace scenes::older {

/// Four karts steered by the sticks, no scores (every lap, park and fare reports to an empty
/// hook), the end at time-out, a draw; `peopleForce` is a person's stick, `mass` a kart's. The
/// scene sets the starts and the camera.
YardRecipe carYardRecipe(std::string_view gameType, std::string_view endWord, float peopleForce, float mass);

}  // namespace scenes::older
