// Course 6, the rooftops: boxing gloves punch out of the walls, a sweeping arm turns over the roof and narrow
// girders cross between the blocks.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse6(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_6",
      .setting = {.sky = pal::kCity,
                  .floor = pal::kConcrete,
                  .floorAlt = pal::rgb(176, 178, 184),
                  .edge = pal::kMetalDark,
                  .below = pal::kAsphalt,
                  .dressing = Dressing::City},
      .sections = {floor(16),
                   hazard(Piece::Boxer, 18, 3),
                   bridge(10, 3),
                   checkpoint(),
                   hazard(Piece::Spinner, 16, 1, 3.2f),
                   turn(11),
                   floor(8),
                   bridge(12, 2.8f),
                   checkpoint(),
                   hazard(Piece::Boxer, 20, 4),
                   gap(20),
                   checkpoint(),
                   hazard(Piece::Spinner, 16, 1, 3.2f),
                   turn(-11),
                   floor(8),
                   bridge(12, 2.8f),
                   hazard(Piece::Boxer, 18, 3),
                   tiles(5),
                   floor(10),
                   finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
