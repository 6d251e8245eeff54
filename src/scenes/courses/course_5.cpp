// Course 5, the snowy peaks: spinning ice discs turn the runners about, lifts rise and sink over the drop and
// a field of ice tiles cracks underfoot.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse5(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_5",
      .setting = {.sky = pal::kArctic,
                  .floor = pal::kSnow,
                  .floorAlt = pal::kIce,
                  .edge = pal::rgb(150, 170, 200),
                  .below = pal::kSnow,
                  .dressing = Dressing::Snow},
      .sections = {floor(18), hazard(Piece::SpinningDisc, 16, 1, 4), floor(10), checkpoint(),
                   hazard(Piece::Lift, 16, 2, 0.5f), floor(10), tiles(6), checkpoint(),
                   hazard(Piece::SpinningDisc, 18, 2, 3.5f), turn(-10), ramp(12, 1.5f), bridge(10, 3),
                   checkpoint(), hazard(Piece::Lift, 16, 2, 0.5f), ramp(12, -1.5f),
                   hazard(Piece::SpinningDisc, 16, 1, 4), gap(20), floor(10), finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
