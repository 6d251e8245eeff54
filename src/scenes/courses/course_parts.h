#pragma once
// What the course builder's files share: the stretch a section occupies, the floor slabs, the
// hazards on a stretch and the scenery round the course.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "scenes/courses/course_plan.h"
#include "scenes/kit/props.h"

namespace scenes::courses {

/// Where a section lies: its start on the course's centre line at floor height, its length along
/// -z and its width across.
struct Stretch {
  glm::vec3 start{0};
  float length = 10;
  float width = 9;
  glm::vec3 at(float along, float across = 0) const { return start + glm::vec3(across, 0, -along); }
};

/// A walked-on slab whose top runs from `from` to `to` (centre line points), `width` across, in
/// stripes of the setting's two floor colours; on the "Ground" layer with a box collider.
eng::Object& slab(eng::Scene& scene, const Setting& setting, glm::vec3 from, glm::vec3 to, float width,
                  const std::string& name = "Floor");

/// The moving or launching pieces of a hazard section, placed on its stretch. The floor under
/// them is laid by the builder.
void placeHazards(eng::Scene& scene, const Section& section, const Stretch& stretch);

/// How much of a deck section's ends its decks leave open (lifts and bobbers), at each end.
float deckMargin(const Section& section);

/// Whether a hazard section lays its own walked-on pieces in place of a plain floor.
bool hazardIsItsOwnFloor(Piece piece);

/// The land, water and things round a course `length` long, and the sky. `centre` is the course's
/// middle as (x, z) points from the start on, straight between them; the things on either side keep
/// clear of it where it turns.
void dressCourse(eng::Scene& scene, const Setting& setting, float length,
                 const std::vector<glm::vec2>& centre, props::PropKit& kit);
/// Far hills of the setting round whatever the camera looks from, out past the land below. Call it
/// after the match.
void dressHorizon(eng::Scene& scene, const Setting& setting);

}  // namespace scenes::courses
