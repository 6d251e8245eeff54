#pragma once
// What the two carry maps share: a walled yard, the players' chicken trackers with their drop
// points, the colour pens and the hint that says how to win.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "scenes/match/match_kit.h"

namespace game {
class ChickenController;
}

namespace scenes::carry {

/// A yard of `half` half-size round `centre` (on its floor), with a pen in each corner.
struct Yard {
  glm::vec3 centre{0};
  glm::vec2 half{20, 16};
  float penSide = 8;  // inside the pen, along x and z
  /// The pen's corner of a slot, the screen corner of the colour's stick and score: Blue (+x,+z)
  /// bottom left, Red (-x,+z) bottom right, Green (+x,-z) top left, Yellow (-x,-z) top right.
  glm::vec2 cornerSign(int slot) const;
  /// The middle of a slot's pen, on the floor.
  glm::vec3 penCentre(int slot) const;
  /// Where a bot heads with its catch: deep in the pen, so that it lets go well inside.
  glm::vec3 dropPoint(int slot) const;
};

/// A solid box that nothing sees.
eng::Object& solid(eng::Scene& scene, const std::string& name, glm::vec3 centre, glm::vec3 size);

/// High walls round the yard named `wallName`, and with `lid` a roof far over it, so nothing leaves.
void wallIn(eng::Scene& scene, const Yard& yard, const std::string& wallName, float height, bool lid = true);

/// The pens' trigger volumes "Release_Trigger_<Colour>", inside each pen, as tall as a throw.
std::array<eng::Object*, 4> penTriggers(eng::Scene& scene, const Yard& yard);

/// The four players' trackers "Chicken_1" .. "Chicken_4" under their root bones, each with its
/// drop point in the middle of its pen, wired to the match.
std::array<game::ChickenController*, 4> addTrackers(eng::Scene& scene, const match::MatchParts& parts,
                                                    const Yard& yard, bool bundles);

/// The map's hint, in the top middle of the screen, shown after the countdown.
void addHint(eng::Scene& scene, const match::MatchParts& parts, const std::string& key);

}  // namespace scenes::carry
