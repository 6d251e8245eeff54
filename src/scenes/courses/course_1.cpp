// Course 1, the meadow: a gentle run over grassy slabs among the trees, with a few bumpers and a
// jump pad. Nothing here needs more than the stick.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse1(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_1",
      .setting = {.sky = pal::kSunnyMeadow,
                  .floor = pal::kGrassLight,
                  .floorAlt = pal::kGrass,
                  .edge = pal::kDirt,
                  .below = pal::kGrassDark,
                  .dressing = Dressing::Meadow},
      .sections = {floor(24), ramp(12, 1.5f), floor(12), checkpoint(), hazard(Piece::Bumper, 16, 2),
                   floor(16), bridge(10, 4), floor(12), checkpoint(), hazard(Piece::JumpZone, 14, 1),
                   ramp(12, -1.5f), floor(24), hazard(Piece::Bumper, 16, 2), checkpoint(), floor(20),
                   bridge(12, 4), floor(16), finish()},
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
