#pragma once
// Turned shapes: a profile in the (radius, y) plane, spun about the y axis.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh.h"

namespace eng::kit::detail {

/// A point of a profile, bottom to top, with its outward normal in the (radius, y) plane.
struct ProfilePoint {
  glm::vec2 position;
  glm::vec2 normal;
};

/// Normals for a polyline profile given bottom to top: a corner sharper than `creaseDegrees`
/// becomes two points at one place, so that it stays crisp; gentler ones are smoothed.
std::vector<ProfilePoint> shadeProfile(const std::vector<glm::vec2>& profile, float creaseDegrees);

/// Appends points of a circular arc about `centre` from angle `from` to `to` (radians, 0 along
/// +radius, pi/2 along +y), normals pointing away from the centre.
void appendArc(std::vector<ProfilePoint>& points, glm::vec2 centre, float radius, float from, float to,
               int steps);

/// Spins the profile about y into `mesh`. Points on the axis close the shape as poles; two
/// consecutive points at one place (a crease) add no band between them.
void revolve(Mesh& mesh, const std::vector<ProfilePoint>& points, glm::vec4 colour, int segments);

/// A normal in the (radius, y) plane for the direction of travel along a bottom-to-top profile.
glm::vec2 profileNormal(glm::vec2 from, glm::vec2 to);

}  // namespace eng::kit::detail
