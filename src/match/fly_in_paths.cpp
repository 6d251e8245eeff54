#include "match/fly_in_paths.h"

#include "engine/scene/random.h"

namespace game {

std::vector<glm::vec3> flyInPath(int shape, glm::vec3 end, eng::Random& random) {
  auto r = [&](float a, float b) { return random.range(a, b); };
  const glm::vec3 e{end.x, end.y, 0};
  switch (shape) {
    case 0:  // up, over to the right
      return {{r(-10, 10), r(90, 110), 0}, {180, 290, 0}, e};
    case 1:  // a loop out to the upper left
      return {{r(-80, -60), r(60, 80), 0}, {-60, 210, 0}, {175, 260, 0}, e};
    case 2:  // wide left, then up and over
      return {{r(-110, -90), r(-10, 10), 0}, {-150, 180, 0}, {110, 270, 0}, e};
    case 3:  // a dip to the lower left
      return {{r(-80, -60), r(-80, -60), 0}, {-60, -210, 0}, {175, -260, 0}, e};
    case 4:  // down and round
      return {{r(-10, 10), r(-110, -90), 0}, {180, -290, 0}, e};
    case 5:  // up and right, nearly straight
      return {{r(60, 80), r(60, 80), 0}, e};
    case 6:  // out to the right
      return {{r(90, 110), r(-10, 10), 0}, e};
    case 7:  // low right, then back up
      return {{r(60, 80), r(-80, -60), 0}, {320, 0, 0}, e};
    default:
      return {e};
  }
}

}  // namespace game
