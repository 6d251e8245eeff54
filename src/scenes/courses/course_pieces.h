#pragma once
// The ready pieces that the obstacle courses are assembled from: each places one finished piece
// (its look, its bodies, its component, its sound) at a spot on a course and returns its root.
// A course runs toward -z with its floor near y = 0; x is across. A placement's yaw turns the piece
// about y from that frame. Sizes below are in the piece's own frame, before the yaw.
//
// What a course must know of each piece:
// - The pieces that stroke (piston, glove, sliding bar) and the pendulum keep to world axes: give
//   them a yaw that is a multiple of 90 degrees.
// - Walked-on pieces (lift, bobber, disc, roller, drum, belt, jump pad) lie on the ground layer.
//   Only the long drum reaches below the floor; the others stand clear of it.
// - The named hazards (glove, sliding bar, pendulum, cannon balls) lie on the hazard layer: the
//   ragdoll is shoved toward +z by them and may be stunned. The other pieces only bump.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace scenes::courses {

struct Placement {
  glm::vec3 at{0};  // the piece's foot on the course
  float yaw = 0;    // degrees about y
};

// Moving hazards. Each drives its own body; the ragdolls are knocked about by contact.

/// A red ram 2.2 square at hip height that pushes out `stroke` along -z and back, pausing between
/// strokes. Its housing fills 2.8 wide and 0.5..2.6 behind the foot (+z). At yaw 90 it stands on
/// the +x side of a lane and rams toward -x.
eng::Object& placePiston(eng::Scene& scene, const Placement& where, float stroke);
/// A glove on a post at the foot that punches 2 along +x, from 0.9 to 2.9 right of the foot, at
/// chest height, every one to three seconds. At yaw 0 it stands on the -x side of a lane.
eng::Object& placeBoxer(eng::Scene& scene, const Placement& where);
/// A platform 4.2 square between four posts (0.35 beyond its sides in x), its top `height` + 0.35
/// above the foot; every two to four seconds it sinks to 0.35 above the foot, then rises again.
eng::Object& placeLift(eng::Scene& scene, const Placement& where, float height);
/// A platform 4.2 square that bobs `depth` down and up again, a second each way, its top 0.35
/// above the foot at its lowest.
eng::Object& placeBobber(eng::Scene& scene, const Placement& where, float depth = 1.2f);
/// A striped block 2.4 wide and 3 tall that sweeps `travel` end to end along x, centred on the
/// foot, without pausing; a yellow strip on the floor marks the middle two thirds of its way.
eng::Object& placeSlidingBar(eng::Scene& scene, const Placement& where, float travel);
/// A hammer on a 5.5 rod under a gantry 8.4 high, swinging out to about 55 degrees. `sideways`
/// swings it across the course (posts at x = +-6.4); otherwise it swings along it (posts at
/// +-3.4), reaching about 4.5 before and behind the foot.
eng::Object& placePendulum(eng::Scene& scene, const Placement& where, bool sideways);
/// An arm of `radius` each way from a post at the foot, sweeping at hip height.
eng::Object& placeSpinner(eng::Scene& scene, const Placement& where, float radius);
/// A turntable of `radius`, its top 0.35 above the foot, turning under whoever stands on it.
eng::Object& placeSpinningDisc(eng::Scene& scene, const Placement& where, float radius);
/// A ribbed roller 6 long across the course (along x), its axle `radius` + 0.05 up on two stands
/// just beyond its ends, turning slowly so that its top moves toward -z. Keep `radius` at 0.5 or
/// less where bots must climb it.
eng::Object& placeWheel(eng::Scene& scene, const Placement& where, float radius);
/// A long drum of `radius` lying along the course (z), `length` long and centred on the foot, its
/// top 0.35 above the foot, rolling whoever runs along it sideways. Its body reaches `radius` * 2
/// below that: leave the floor open under it, `radius` * 2 + 0.6 across and `length` + 0.4 along.
eng::Object& placeHugeWheel(eng::Scene& scene, const Placement& where, float radius, float length = 10);

// Launchers, conveyors and markers.

/// Fires growing balls along its facing (+z at yaw 0, back down a course toward the players) from a
/// barrel 1.55 up; the balls roll on and vanish after 7 s. Needs 2 x 3.6 of floor for itself and a
/// clear lane ahead. The ball template (inactive, `BallCannon::ballPrefab`) is named `ballName` and
/// lies on the hazard layer; a map may add its own components to it before the scene starts.
eng::Object& placeBallCannon(eng::Scene& scene, const Placement& where,
                             std::string_view ballName = "BallPrefab");
/// A pad `size` (x by z), 0.15 high, that throws a player up once every 2.5 s.
eng::Object& placeJumpZone(eng::Scene& scene, const Placement& where, glm::vec2 size);
/// A post 0.8 in radius and 1.9 high that throws whoever touches it along the course: toward -z
/// (ahead) when `rightSide`, toward +z otherwise.
eng::Object& placeBumper(eng::Scene& scene, const Placement& where, bool rightSide);
/// A belt deck `size` (x by z), 0.3 high, that pushes toward +z: a walking player beats it.
eng::Object& placeConveyor(eng::Scene& scene, const Placement& where, glm::vec2 size);  // pushes toward +z

}  // namespace scenes::courses
