#pragma once
// Easing curves shared by widget tweens and library tweens.
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  InOutBack,
  OutBack,
  OutElastic,
  Curve
};

/// An authored curve: keys (time, value) with time in 0..1, sampled with smooth tangents.
struct Curve {
  std::vector<glm::vec2> keys;
  float evaluate(float t) const;
};

/// Maps linear progress 0..1 through the ease (curve only for Ease::Curve).
float applyEase(Ease ease, float t, const Curve* curve = nullptr);

/// Critically damped smoothing toward a target; `velocity` is kept by the caller between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed = 1e30f);

}  // namespace eng
