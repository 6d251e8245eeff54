#pragma once
// Private to the props: a fixed pseudo-random source, so that a prop's variants never change
// between runs and drawing them takes nothing from the game's random sources.
#include <cstdint>

#include <glm/glm.hpp>

namespace scenes::props::detail {

/// 0..1 from a seed and an index, the same on every run.
inline float hash01(int seed, int index) {
  std::uint32_t h =
      static_cast<std::uint32_t>(seed) * 0x9E3779B1u ^ static_cast<std::uint32_t>(index) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

/// -1..1 from a seed and an index.
inline float hashSigned(int seed, int index) { return hash01(seed, index) * 2 - 1; }

/// A mix of two colours by `t`, for leaf and grass variety.
inline glm::vec4 blend(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; }

}  // namespace scenes::props::detail
