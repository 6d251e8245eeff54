// Course 2, the seaside: planks and belts over a lagoon. Conveyor belts roll the runners back toward the
// start, and bobbing rafts rise and sink.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse2(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_2",
      .setting = {.sky = pal::kSeaside,
                  .floor = pal::kSand,
                  .floorAlt = pal::kSandDark,
                  .edge = pal::kWood,
                  .below = pal::kWater,
                  .dressing = Dressing::Beach},
      .sections = {floor(20),
                   bridge(10, 4),
                   floor(10),
                   hazard(Piece::Conveyor, 16, 1, 0),
                   floor(10),
                   checkpoint(),
                   hazard(Piece::Bobber, 16, 2),
                   floor(12),
                   ramp(12, 1.5f),
                   hazard(Piece::Conveyor, 18, 1),
                   checkpoint(),
                   bridge(12, 3.5f),
                   floor(14),
                   ramp(12, -1.5f),
                   hazard(Piece::Bobber, 16, 2),
                   checkpoint(),
                   hazard(Piece::Conveyor, 16, 1),
                   floor(16),
                   bridge(12, 3.5f),
                   floor(20),
                   finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
