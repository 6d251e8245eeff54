#pragma once
// The ready pieces that the obstacle courses are assembled from: each places one finished piece
// (its look, its bodies, its component, its sound) at a spot on a course and returns its root.
// A course runs toward -z with its floor near y = 0; x is across. A placement's yaw turns the piece
// about y from that frame.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace scenes::courses {

struct Placement {
  glm::vec3 at{0};  // the piece's foot on the course
  float yaw = 0;    // degrees about y
};

// Moving hazards. Each drives its own body; the ragdolls are knocked about by contact.
eng::Object& placePiston(eng::Scene& scene, const Placement& where, float stroke);  // a head that rams across
eng::Object& placeBoxer(eng::Scene& scene, const Placement& where);  // a boxing glove that punches
eng::Object& placeLift(eng::Scene& scene, const Placement& where,
                       float height);                                 // a platform that rises and sinks
eng::Object& placeBobber(eng::Scene& scene, const Placement& where);  // a platform that bobs
eng::Object& placeSlidingBar(eng::Scene& scene, const Placement& where,
                             float travel);  // a bar sweeping across
eng::Object& placePendulum(eng::Scene& scene, const Placement& where, bool sideways);  // a swinging hammer
eng::Object& placeSpinner(eng::Scene& scene, const Placement& where, float radius);    // a sweeping arm
eng::Object& placeSpinningDisc(eng::Scene& scene, const Placement& where, float radius);
eng::Object& placeWheel(eng::Scene& scene, const Placement& where, float radius);
eng::Object& placeHugeWheel(eng::Scene& scene, const Placement& where, float radius);

// Launchers, conveyors and markers.
/// Fires growing balls along its facing (+z at yaw 0, back down a course toward the players) from a
/// barrel 1.55 up; the balls roll on and vanish after 7 s. Needs 2 x 3.6 of floor for itself and a
/// clear lane ahead. The ball template (inactive, `BallCannon::ballPrefab`) is named `ballName` and
/// lies on the hazard layer; a map may add its own components to it before the scene starts.
eng::Object& placeBallCannon(eng::Scene& scene, const Placement& where,
                             std::string_view ballName = "BallPrefab");
eng::Object& placeJumpZone(eng::Scene& scene, const Placement& where, glm::vec2 size);
eng::Object& placeBumper(eng::Scene& scene, const Placement& where, bool rightSide);
eng::Object& placeConveyor(eng::Scene& scene, const Placement& where, glm::vec2 size);  // pushes toward +z

}  // namespace scenes::courses
