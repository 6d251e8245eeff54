#pragma once
// Plain measures of rendered sound for the tests, written apart from the engine's own levelling so
// that they check it rather than repeat it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace eng::testing {

inline float peak(std::span<const float> s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

inline bool allFinite(std::span<const float> s) {
  return std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); });
}

/// The plain RMS of the loudest 100 ms (shorter clips count as padded with silence), in dBFS.
inline float loudestDb(std::span<const float> s, int rate = 44100) {
  const std::size_t window = std::size_t(rate / 10);
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  return float(10 * std::log10(std::max(best / double(window), 1e-20)));
}

/// What the first and last millisecond of a clip may reach without a click: -16 dBFS, as a ramp
/// of a few milliseconds allows (with the first and last samples at rest), where a sound that
/// starts or stops dead is far louder there.
constexpr float kRampCeiling = 0.15f;

/// The first and last millisecond.
inline std::span<const float> head(std::span<const float> s, int rate = 44100) {
  return s.first(std::min(s.size(), std::size_t(rate / 1000)));
}
inline std::span<const float> tail(std::span<const float> s, int rate = 44100) {
  return s.last(std::min(s.size(), std::size_t(rate / 1000)));
}

/// The largest step between neighbouring samples inside the clip, and the step across the seam
/// when it is played in a loop.
inline float largestStep(std::span<const float> s) {
  float step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}
inline float seamStep(std::span<const float> s) { return std::abs(s.front() - s.back()); }

/// The amplitude of one frequency in the samples (Goertzel), for telling voices apart in a mix.
inline float amplitudeAt(std::span<const float> s, float hz, int rate = 44100) {
  const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
  double a = 0, b = 0;
  for (float x : s) {
    const double next = x + c * a - b;
    b = a;
    a = next;
  }
  const double power = a * a + b * b - c * a * b;
  return float(2 * std::sqrt(std::max(power, 0.0)) / double(s.size()));
}

/// Zero crossings a second: the pitch of a plain tone, or how bright a noise is.
inline float crossingsPerSecond(std::span<const float> s, int rate = 44100) {
  int count = 0;
  for (std::size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0) != (s[i] < 0);
  return float(count) * float(rate) / float(s.size());
}

}  // namespace eng::testing
