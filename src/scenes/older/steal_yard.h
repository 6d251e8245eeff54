#pragma once
// What every scene of the steal family shares: the yard of four stick-steered figures
// "Steal_1" .. "Steal_4", each with the family's player and its mover, the thing it shows over
// its head while it carries, the anchor of its floating texts, and its model already made (the
// family's start makes none, and a respawn replaces the one it finds). The match knows them as
// Steal_1C .. Steal_4C too, and ends at time-out by the strict top score of the family's scores.
#include <array>
#include <functional>

#include "scenes/older/arena_yard.h"

namespace game {
class StealController;
}

namespace scenes::older {

struct StealRecipe {
  /// The yard: the type's name, end word, starts, camera and time. The family fills in the
  /// object name, the controller, the sticks and the rule.
  YardRecipe yard;
  /// What a player shows while it carries (a bag, a log, a gift ...), made under `head`, a point
  /// over the figure's head; none for the types where nothing is carried.
  std::function<void(eng::Scene&, eng::Object& head, game::Slot)> carried;
  /// How much larger than the arena's the figures are, with their bodies, markers and the thing
  /// carried: for a place as wide as the balloon field.
  float figureScale = 1;
};

struct StealYard {
  Yard yard;
  std::array<game::StealController*, 4> players{};
};

StealYard buildStealYard(eng::Scene& scene, StealRecipe recipe);

/// Where a bot of Red, Green and Yellow delivers (a boat, a campfire, a table ...), by slot; Blue's
/// entry is unused.
void setScorePoints(StealYard& yard, const std::array<eng::Object*, 4>& points);

}  // namespace scenes::older
