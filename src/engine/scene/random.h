#pragma once
// A small seeded random source. The game draws from one; looks and sounds from another.
#include <cstdint>

#include <glm/glm.hpp>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  /// Uniform in [0, 1).
  float value();
  /// Uniform between a and b, inclusive; a may be larger than b.
  float range(float a, float b);
  /// Whole number from a up to but excluding b; a larger first bound counts down (b+1 .. a).
  int range(int a, int b);
  bool chance(float probability) { return value() < probability; }
  glm::vec3 insideUnitSphere();
  glm::vec2 insideUnitCircle();
  std::uint64_t next();

 private:
  std::uint64_t state_[2]{};
};

}  // namespace eng
