#pragma once
// The stand-in's own random numbers: one seed fixes them, on every machine and standard library
// alike, so that a test with a fixed seed sees the same opponents in the same order.
#include <cstdint>
#include <utility>
#include <vector>

namespace game_server {

/// One step of SplitMix64: a well-mixed 64-bit value for any input.
inline std::uint64_t mixed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() { return mixed(state_++); }
  /// A whole number from 0 up to but not including `bound` (which is at least 1).
  std::uint64_t below(std::uint64_t bound) { return next() % bound; }
  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace game_server
