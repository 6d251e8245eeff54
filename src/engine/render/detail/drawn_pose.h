#pragma once
// Where drawing puts an object whose world matrix is known: the display correction of the nearest
// object at or above it that has one (its body's pose between physics steps).
#include <glm/glm.hpp>

#include "engine/scene/object.h"

namespace eng::render {

/// Identity when neither the object nor an ancestor has a correction.
inline glm::mat4 nearestCorrection(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (o->displayCorrection()) return *o->displayCorrection();
  return glm::mat4(1);
}

}  // namespace eng::render
