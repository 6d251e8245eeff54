// Course 8, the volcano: cannons fire growing boulders down the slope, lifts carry the runners over the lava
// and the way breaks into lanes.
#include "scenes/courses/course_plan.h"

namespace scenes::courses {

namespace pal = palette;
using namespace section;

void buildCourse8(eng::Scene& scene) {
  static const CoursePlan plan{
      .sceneName = "_1Player_Map_8",
      .setting = {.sky = pal::kVolcano,
                  .floor = pal::rgb(120, 96, 96),
                  .floorAlt = pal::rgb(100, 80, 84),
                  .edge = pal::kRockDark,
                  .below = pal::kLava,
                  .dressing = Dressing::Volcano},
      .sections = {floor(16), hazard(Piece::BallCannon, 18, 1), gap(20), checkpoint(),
                   hazard(Piece::Lift, 16, 2, 0.5f), ramp(12, 1.5f), hazard(Piece::BallCannon, 18, 1),
                   turn(11), checkpoint(), bridge(12, 3), tiles(6), checkpoint(), ramp(12, -1.5f), floor(10),
                   hazard(Piece::BallCannon, 18, 1), checkpoint(), turn(-10), floor(10), finish()},
      .botSpeed = 8.5f,
  };
  buildCourse(scene, plan);
}

}  // namespace scenes::courses
