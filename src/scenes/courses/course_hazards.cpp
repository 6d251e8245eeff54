// The hazards of a section, placed on its stretch with the ready pieces.
#include <cmath>

#include "scenes/courses/course_parts.h"
#include "scenes/courses/course_pieces.h"

namespace scenes::courses {
namespace {

constexpr float kCannonBack = 2;  // from the stretch's far end to a cannon's foot
constexpr float kCannonAim = 18;  // degrees a side cannon turns toward the middle

/// `count` cannons at the far end, turned toward the middle, firing back down the stretch.
void cannons(eng::Scene& scene, const Section& s, const Stretch& at) {
  for (int k = 0; k < s.count; ++k) {
    const float side = k % 2 ? -1.0f : 1.0f;  // first on the left (+x)
    const float across = side * (at.width / 2 - 1.3f);
    placeBallCannon(scene, {at.at(at.length - kCannonBack - 4.0f * static_cast<float>(k / 2), across),
                            -side * kCannonAim});
  }
}

}  // namespace

bool hazardIsItsOwnFloor(Piece) { return false; }

void placeHazards(eng::Scene& scene, const Section& section, const Stretch& stretch) {
  switch (section.piece) {
    case Piece::BallCannon:
      cannons(scene, section, stretch);
      break;
    default:
      break;  // the other pieces are placed once they are ready
  }
}

}  // namespace scenes::courses
