// The hazards of a section, placed on its stretch with the ready pieces.
#include "scenes/courses/course_parts.h"

namespace scenes::courses {

bool hazardIsItsOwnFloor(Piece) { return false; }

void placeHazards(eng::Scene&, const Section&, const Stretch&) {}

}  // namespace scenes::courses
