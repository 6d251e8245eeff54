// Four ragdolls and thirty props on one ground: the cost of a physics step, and whether two runs
// of it agree to the bit.
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/scene/object.h"

// The test ragdoll is shared with the tests; this target compiles bench/ only, so it comes here.
#include "../tests/engine/physics/ragdoll_rig.cpp"  // NOLINT(bugprone-suspicious-include): the rig the tests use

namespace {

using eng::testing::PhysicsScene;
using eng::testing::RagdollRig;

constexpr int kRagdolls = 4;
constexpr int kProps = 30;

struct Arena {
  PhysicsScene s;
  std::vector<RagdollRig> ragdolls;
  std::vector<eng::Object*> props;

  Arena() {
    s.ground();
    for (int i = 0; i < kRagdolls; ++i) ragdolls.emplace_back(s, glm::vec3(i * 4.0f - 6, 0, 0), i + 1);
    for (int i = 0; i < kProps; ++i) {
      const glm::vec3 at(static_cast<float>(i % 6) * 2.5f - 6, 1 + static_cast<float>(i / 6), 4);
      eng::Object& prop = s.create("Prop", at);
      if (i % 2)
        prop.add<eng::BoxCollider>(glm::vec3(0.8f));
      else
        prop.add<eng::SphereCollider>(0.4f);
      prop.add<eng::RigidBody>().setVelocity({0, 0, -6});  // thrown at the ragdolls
      props.push_back(&prop);
    }
  }

  /// Every body's position, as bits.
  std::vector<float> poses() const {
    std::vector<float> out;
    for (const eng::RigidBody* body : s.scene->findComponents<eng::RigidBody>()) {
      const glm::vec3 p = body->object().position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
  }
};

void RagdollsAndProps(benchmark::State& state) {
  Arena arena;
  arena.s.steps(50);
  for (auto _ : state) arena.s.steps(1);
  state.counters["bodies"] = static_cast<double>(arena.s.world.bodyCount());
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RagdollsAndProps)->Unit(benchmark::kMicrosecond);

void RerunsAgree(benchmark::State& state) {
  for (auto _ : state) {
    Arena first, second;
    first.s.steps(500);
    second.s.steps(500);
    const auto a = first.poses(), b = second.poses();
    if (a.size() != b.size() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) != 0)
      state.SkipWithError("two runs of one scene differ");
  }
}
BENCHMARK(RerunsAgree)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
