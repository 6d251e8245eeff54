// Course 3, the farmyard: hay bales sweep across the way on rails, a pond splits the path in two and a lane
// of loose boards hides a safe way.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse3(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_3",
      .setting = {.sky = pal::kFarmyard,
                  .floor = pal::kWood,
                  .floorAlt = pal::lighter(pal::kWood, 0.2f),
                  .edge = pal::kWoodDark,
                  .below = pal::kGrass,
                  .dressing = Dressing::Farm},
      .sections = {floor(20),
                   hazard(Piece::SlidingBar, 16, 1, 6),
                   floor(10),
                   gap(20),
                   floor(10),
                   checkpoint(),
                   hazard(Piece::SlidingBar, 18, 2, 6),
                   turn(-10),
                   floor(12),
                   checkpoint(),
                   tiles(6),
                   floor(12),
                   hazard(Piece::SlidingBar, 16, 1, 6),
                   checkpoint(),
                   turn(10),
                   bridge(12, 3.2f),
                   floor(14),
                   gap(20),
                   floor(12),
                   finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
