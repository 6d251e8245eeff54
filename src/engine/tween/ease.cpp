/*
 * Turns progress or distance into smooth motion. applyEase clamps linear progress and maps it
 * through a formula or through Curve::evaluate, which joins the keys with cubic pieces from
 * hermite. The smoothDamp overloads instead take one time step per call, and carry their speed
 * from step to step in velocity.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot: about 10 %
constexpr float kBackInOut = kBack * 1.525f;

// Cubic from v0 at s = 0 to v1 at s = 1. The tangents m0 and m1 are per whole segment, so evaluate
// multiplies its slopes by h.
float hermite(float v0, float v1, float m0, float m1, float s) {
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * v1 + (s3 - s2) * m1;
}
}  // namespace

float Curve::evaluate(float t) const {
  if (keys.empty()) return t;
  if (keys.size() == 1 || t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  // Tangents from the neighbours (one-sided at the ends), so that the curve passes every key smoothly.
  auto slope = [&](std::size_t i) {
    const std::size_t a = i == 0 ? 0 : i - 1;
    const std::size_t b = std::min(i + 1, keys.size() - 1);
    const float dt = keys[b].x - keys[a].x;
    return dt > 0 ? (keys[b].y - keys[a].y) / dt : 0.0f;
  };
  // Keys must be sorted by x. The early returns leave t strictly between the first and last key,
  // so both i and i + 1 are valid.
  const auto upper =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const glm::vec2& k) { return v < k.x; });
  const std::size_t i = static_cast<std::size_t>(upper - keys.begin()) - 1;
  const float h = keys[i + 1].x - keys[i].x;
  if (h <= 0) return keys[i + 1].y;
  return hermite(keys[i].y, keys[i + 1].y, slope(i) * h, slope(i + 1) * h, (t - keys[i].x) / h);
}

float applyEase(Ease ease, float t, const Curve* curve) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float pi = glm::pi<float>();
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InOutBack:
      // Leaves 0..1 on both sides: t = 0.25 gives about -0.1. The halves meet at 0.5.
      return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::OutElastic:
      // At t = 1 the formula gives about 1.0005, so the ends are returned exactly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::Curve:
      return curve ? curve->evaluate(t) : t;
  }
  return t;
}

// A critically damped spring, integrated exactly enough for any frame time (a rational
// approximation of exp(-omega dt)); it never overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits the speed by pulling the goal closer: from 0 to 100 with maxSpeed 10 and smoothTime
  // 0.5, change is -5 and the goal 5.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = goal + (change + temp) * decay;
  // The two sides agree when out has passed the target, from below or from above.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Scales the whole vector instead of clamping each axis, which keeps its direction.
  if (const float length = glm::length(change); length > maxChange) change *= maxChange / length;
  const glm::vec3 goal = current - change;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 out = goal + (change + temp) * decay;
  // Positive when out lies beyond the target along the line of travel.
  if (glm::dot(target - current, out - target) > 0) {
    out = target;
    velocity = glm::vec3(0);
  }
  return out;
}

}  // namespace eng
