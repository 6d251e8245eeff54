// Course 7, the candy park at dusk: giant hammers swing across the way, bumpers throw the runners aside and
// belts run against them.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

// Supplies only data: the shared builder walks the sections in order, starting each one where the
// cursor was left by the one before.
void buildCourse7(eng::Scene& scene) {
  // The two turns cancel out: -10 takes the way to x = -10 and 10 brings it back to 0 for the
  // finish. The tile field is section 9 counted from 0, so its way starts at kTileLane[9]; a
  // section added or removed ahead of it shifts that way.
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_7",
      .setting = {.sky = pal::kStadiumEvening,
                  .floor = pal::kCandyPink,
                  .floorAlt = pal::lighter(pal::kCandyPink, 0.35f),
                  .edge = pal::kMintGreen,
                  .below = pal::rgb(120, 92, 150),
                  .dressing = Dressing::Park},
      .sections = {floor(16),
                   hazard(Piece::Pendulum, 16, 1),
                   floor(8),
                   hazard(Piece::Bumper, 16, 1),
                   checkpoint(),
                   hazard(Piece::Pendulum, 18, 1),
                   turn(-10),
                   hazard(Piece::Conveyor, 16, 1),
                   checkpoint(),
                   tiles(6),
                   floor(8),
                   checkpoint(),
                   hazard(Piece::Pendulum, 16, 1),
                   bridge(10, 3),
                   checkpoint(),
                   hazard(Piece::Bumper, 16, 1),
                   gap(20),
                   hazard(Piece::Pendulum, 18, 1),
                   turn(10),
                   floor(10),
                   finish()},
      .botSpeed = 8.5f,
  };
  // The plan is static, so it is filled on the first call and only read afterwards.
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
