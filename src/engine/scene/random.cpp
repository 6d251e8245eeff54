// xoroshiro128+, seeded through splitmix64: fast, small, and the same stream on every machine.
#include "engine/scene/random.h"

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr float kUnit24 = 1.0f / 16777216.0f;  // 2^-24: a float's mantissa
}  // namespace

void Random::reseed(std::uint64_t seed) {
  state_[0] = splitmix64(seed);
  state_[1] = splitmix64(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = rotl(s1, 37);
  return result;
}

float Random::value() { return static_cast<float>(next() >> 40) * kUnit24; }

float Random::range(float a, float b) {
  // Divides by 2^24 - 1 so that both bounds can come out.
  const float t = static_cast<float>(next() >> 40) / 16777215.0f;
  return a + (b - a) * t;
}

int Random::range(int a, int b) {
  if (a == b) return a;
  const std::int64_t low = a < b ? a : std::int64_t(b) + 1;
  const std::uint64_t span = a < b ? std::uint64_t(std::int64_t(b) - a) : std::uint64_t(std::int64_t(a) - b);
  // Multiply-shift maps 32 random bits onto the span without a division.
  const std::uint64_t pick = ((next() >> 32) * span) >> 32;
  return static_cast<int>(low + static_cast<std::int64_t>(pick));
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

}  // namespace eng
