#pragma once
// Rotation vectors for the driven joint: the logarithm of a rotation and the axis along which a
// component of a relative rotation vector changes with the relative angular velocity.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::physics {

/// The rotation vector (axis x angle, radians) of the shorter way to turn by q; |result| <= pi.
glm::vec3 rotationVector(glm::quat q);

/// For a relative rotation vector p (of child in parent) and a unit axis u of the parent's frame:
/// the axis a with d(p . u)/dt = a . w, where w is the child's angular velocity relative to the
/// parent, in the parent's frame. a = u + p x u / 2 + c p x (p x u), c = 1/t^2 - 1/(2 t tan(t/2)).
glm::vec3 limitRowAxis(glm::vec3 p, glm::vec3 u);

}  // namespace eng::physics
