#pragma once
// The soccer map's looks: the grass, paint and boards of the pitch, the goals' frames and nets,
// the stands round it and the ball. Nothing here collides but the floor.
#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "scenes/kit/props.h"

namespace scenes::stadium {

/// Stands with a crowd behind the far boards and the two ends, floodlights, flags and the land
/// out to the horizon.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit, glm::vec3 centre, glm::vec2 half);
/// The walkable floor with striped grass, the white lines and the low advertising boards.
void buildPitch(eng::Scene& scene, props::PropKit& kit, glm::vec3 centre, glm::vec2 half,
                float goalHalfWidth);
/// The frame and net of the goal whose line centre is `line`, opening toward the pitch from the
/// `side` (+1 the +x end), in its owner's colour.
void dressGoal(eng::Scene& scene, props::PropKit& kit, glm::vec3 line, float side, game::Slot owner);
/// A white ball with black panels.
eng::MeshPtr ballMesh(float radius);

}  // namespace scenes::stadium
