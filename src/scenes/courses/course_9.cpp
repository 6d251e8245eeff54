// Course 9, the haunted night: huge drums roll whoever runs along them, and every other hazard is back once
// more in a last long gauntlet.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

// Dressing::Night also reaches the match: the builder sets the HUD's name lift to 0.4 for it, so
// another dressing here would lose the lighter names.
void buildCourse9(eng::Scene& scene) {
  // The start platform ends at z = -10, so after the floor of 14 the first checkpoint begins at z
  // = -24. The gap's 20 splits into 6 of full-width approach and 14 of pit between two lanes.
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_9",
      .setting = {.sky = pal::kMoonlit,
                  .floor = pal::rgb(110, 110, 150),
                  .floorAlt = pal::rgb(92, 92, 130),
                  .edge = pal::rgb(60, 56, 88),
                  .below = pal::rgb(30, 36, 70),
                  .dressing = Dressing::Night},
      .sections = {floor(14),
                   checkpoint(),
                   hazard(Piece::HugeWheel, 12, 1, 2.5f),
                   hazard(Piece::Pendulum, 16, 1),
                   checkpoint(),
                   hazard(Piece::Piston, 18, 2, 4),
                   turn(-10),
                   checkpoint(),
                   hazard(Piece::HugeWheel, 12, 1, 2.5f),
                   tiles(6),
                   hazard(Piece::Boxer, 16, 3),
                   gap(20),
                   checkpoint(),
                   hazard(Piece::SlidingBar, 16, 1, 6),
                   hazard(Piece::BallCannon, 18, 1),
                   turn(10),
                   checkpoint(),
                   bridge(10, 3),
                   hazard(Piece::SpinningDisc, 16, 1, 3.5f),
                   floor(8),
                   finish()},
      .botSpeed = 7.5f,
  };
  // The match is built after the sections, because its bounds take their length and centre from
  // where the last section ends.
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
