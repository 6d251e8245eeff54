// A steady frame of each scene, undrawn: its time, and how many allocations it makes (which
// should be next to none once the scene has settled).
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "playtest/playtest.h"
#include "scenes/scene_table.h"

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the global operator new counts here
std::atomic<std::size_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): this is new itself
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// NOLINTNEXTLINE(cppcoreguidelines-no-malloc): frees what new above took from malloc
void operator delete(void* p) noexcept { std::free(p); }
// NOLINTNEXTLINE(cppcoreguidelines-no-malloc): frees what new above took from malloc
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void steadyFrame(benchmark::State& state, const std::string& scene) {
  playtest::Options options;
  options.scene = scene;
  options.seed = 7;
  playtest::Playtest play(options);
  eng::Engine& engine = play.engine();
  for (int i = 0; i < 120; ++i) engine.runFrame(false);  // settle: first-use work, caches
  const std::size_t before = allocations.load();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.runFrame(false);
    ++frames;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(allocations.load() - before) / double(frames ? frames : 1));
  state.counters["objects"] = double(engine.scene().objectCount());
}

}  // namespace

BENCHMARK_CAPTURE(steadyFrame, menu, std::string("menu"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(steadyFrame, showcase, std::string("engine_showcase"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(steadyFrame, ragdoll_lab, std::string("ragdoll_lab"))->Unit(benchmark::kMicrosecond);
