#pragma once
// A course is a short list of sections from one shared set, laid one after another toward -z from
// a start platform at the origin. From the list follow the floor, the bots' waypoint path, the
// checkpoints and the finish; each course file gives its list and its setting.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"

namespace scenes::courses {

/// What a section is.
enum class Piece {
  Floor,       // a plain stretch
  Ramp,        // up or down by `amount`
  Bridge,      // a narrow plank over the drop
  Turn,        // a platform that moves the way sideways by `amount`
  Gap,         // a pit in the middle with a lane along each side; the bots' path forks
  Tiles,       // rows of tiles over the drop; some give way, the others turn golden
  Checkpoint,  // a gate; a fall after it returns here
  Finish,      // the arch, and a last stretch beyond it
  // Hazards, each on a stretch of floor; `count` along the stretch, `amount` their size.
  Piston,
  Boxer,
  Lift,
  Bobber,
  SlidingBar,
  Pendulum,
  Spinner,
  SpinningDisc,
  Wheel,
  HugeWheel,
  BallCannon,
  JumpZone,
  Bumper,
  Conveyor,
};

struct Section {
  Piece piece = Piece::Floor;
  float length = 10;  // along the course
  float width = 9;    // across it
  float amount = 0;   // a ramp's rise, a turn's shift, a hazard's reach or size
  int count = 1;      // hazards along the stretch
};

// The shared set, by name.
namespace section {
constexpr Section floor(float length, float width = 9) { return {Piece::Floor, length, width}; }
constexpr Section ramp(float length, float rise, float width = 9) {
  return {Piece::Ramp, length, width, rise};
}
constexpr Section bridge(float length, float width = 2.6f) { return {Piece::Bridge, length, width}; }
constexpr Section turn(float shift, float width = 9) { return {Piece::Turn, width, width, shift}; }
/// `length` includes a short approach before the pit.
constexpr Section gap(float length, float width = 12) { return {Piece::Gap, length, width}; }
constexpr Section tiles(int rows) { return {Piece::Tiles, 3.0f * static_cast<float>(rows), 9.6f}; }
constexpr Section checkpoint(float width = 9) { return {Piece::Checkpoint, 4, width}; }
constexpr Section finish(float width = 9) { return {Piece::Finish, 12, width}; }
constexpr Section hazard(Piece piece, float length, int count = 1, float amount = 0, float width = 9) {
  return {piece, length, width, amount, count};
}
}  // namespace section

/// The scenery round a course: what lies below the drop and what stands about.
enum class Dressing { Meadow, Beach, Farm, Canyon, Snow, City, Park, Volcano, Night };

/// How a course looks: its light and the colours of its floor.
struct Setting {
  palette::SkyPreset sky;
  glm::vec4 floor, floorAlt, edge;  // stripes of the walked-on floor, and its sides
  glm::vec4 below;                  // the ground or water far under the course
  Dressing dressing = Dressing::Meadow;
};

struct CoursePlan {
  std::string_view sceneName;  // "_1Player_Map_1" … "_1Player_Map_9"
  Setting setting;
  std::vector<Section> sections;
  float botSpeed = 7.5f;  // the pace of the bots' followers
  int matchSteps = 90;
};

/// Builds the whole course scene: sky, floor, pieces, path, checkpoints, finish, dressing, match.
void buildCourse(eng::Scene& scene, const CoursePlan& plan);

// The nine courses, one file each.
void buildCourse1(eng::Scene& scene);
void buildCourse2(eng::Scene& scene);
void buildCourse3(eng::Scene& scene);
void buildCourse4(eng::Scene& scene);
void buildCourse5(eng::Scene& scene);
void buildCourse6(eng::Scene& scene);
void buildCourse7(eng::Scene& scene);
void buildCourse8(eng::Scene& scene);
void buildCourse9(eng::Scene& scene);

}  // namespace scenes::courses
