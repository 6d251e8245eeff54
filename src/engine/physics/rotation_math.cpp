#include "engine/physics/rotation_math.h"

#include <cmath>

namespace eng::physics {

glm::vec3 rotationVector(glm::quat q) {
  q = glm::normalize(q);
  if (q.w < 0) q = -q;  // the shorter way round
  const glm::vec3 v(q.x, q.y, q.z);
  const float s = glm::length(v);
  // Near identity angle = 2 atan(s / w) ~ 2 s / w; this also avoids dividing by a vanishing s.
  if (s < 1e-6f) return v * (2.0f / q.w);
  return v * (2.0f * std::atan2(s, q.w) / s);
}

glm::vec3 limitRowAxis(glm::vec3 p, glm::vec3 u) {
  const float theta = glm::length(p);
  // The series of c near 0 (1/12 + t^2/720) keeps full precision where the closed form cancels.
  const float c = theta < 1e-2f ? 1.0f / 12.0f + theta * theta / 720.0f
                                : 1.0f / (theta * theta) - 1.0f / (2.0f * theta * std::tan(theta * 0.5f));
  const glm::vec3 pu = glm::cross(p, u);
  return u + 0.5f * pu + c * glm::cross(p, pu);
}

}  // namespace eng::physics
