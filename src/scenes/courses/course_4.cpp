// Course 4, the desert canyon: pistons ram out of the rock walls, a rolling wheel guards a ledge and the way
// snakes from side to side.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse4(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_4",
      .setting = {.sky = pal::kDesertFort,
                  .floor = pal::kSand,
                  .floorAlt = pal::kSandDark,
                  .edge = pal::rgb(196, 120, 80),
                  .below = pal::rgb(210, 150, 100),
                  .dressing = Dressing::Canyon},
      .sections = {floor(18), hazard(Piece::Piston, 18, 2, 4), turn(10), floor(10), checkpoint(),
                   hazard(Piece::Wheel, 16, 1, 0.5f), gap(20), floor(10), checkpoint(),
                   hazard(Piece::Piston, 20, 3, 4), turn(-11), bridge(12, 3.2f), checkpoint(),
                   hazard(Piece::Wheel, 16, 1, 0.5f), floor(10), hazard(Piece::Piston, 18, 2, 4), turn(10),
                   floor(12), finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
