// A ten-minute brawl of four ragdolls on the simulated clock, with a fixed seed: three bots chase
// one another and a restless person who runs, turns and punches. It fails when a body stops being
// finite, sinks into the floor or leaves its pelvis, and counts the worst of each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "../tests/game/ragdoll/rokav_fixture.h"

namespace {

using game::RokavController;
using game::Slot;
using game::testing::RokavFloor;

constexpr float kBrawlSeconds = 600;  // game time
constexpr float kRetarget = 1.5f;     // how often a bot picks new prey
constexpr float kStickChange = 0.8f;  // how often the person moves the stick
constexpr float kFloorHalf = 99;      // the fixture's floor, less a margin

void TenMinuteBrawl(benchmark::State& state) {
  for (auto _ : state) {
    RokavFloor floor;
    floor.scene->random().reseed(11);
    std::array<RokavController*, 4> players{};
    for (Slot slot : game::kSlots) {
      const float a = 1.57f * float(game::index(slot));
      players[game::index(slot)] = &floor.add(slot, {3 * std::cos(a), 0, 3 * std::sin(a)});
    }
    for (RokavController* p : players) {
      for (Slot s : game::kSlots)
        p->players[game::index(s)] = players[game::index(s)]->object().getRef<RokavController>();
      p->canPunch2 = true;
      p->thisPlayer_nextTargetChaser = floor.scene->create("Chaser").ref();
      if (p->thisPlayerColor != "Blue") p->botMode_234Players = true;
    }
    eng::Random& random = floor.scene->random();
    float lowest = 1e9f, farthest = 0, sinceRetarget = kRetarget, sinceStick = kStickChange;
    bool broken = false, offFloor = false;
    floor.run(kBrawlSeconds, [&] {
      const float dt = eng::Clock::kFrameTime * RokavFloor::kTimeScale;
      if ((sinceRetarget += dt) >= kRetarget) {
        sinceRetarget = 0;
        for (int i = 1; i < 4; ++i) {
          int prey = random.range(0, 3);
          if (prey >= i) ++prey;
          players[i]->thisPlayer_nextTarget = players[prey]->Rokav_Parts[game::Root];
        }
      }
      if ((sinceStick += dt) >= kStickChange) {
        sinceStick = 0;
        const glm::vec2 stick = random.chance(0.8f) ? random.insideUnitCircle() : glm::vec2(0);
        floor.stick(Slot::Blue, stick.x, stick.y);
      }
      for (RokavController* p : players) {
        const glm::vec3 pelvis = p->part(game::Root).position();
        for (int i = 0; i < game::kPartCount; ++i) {
          const glm::vec3 at = p->part(i).position();
          if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) broken = true;
          // Off the floor's edge a body may fall for ever; over it, it must stay on top.
          if (std::abs(at.x) < kFloorHalf && std::abs(at.z) < kFloorHalf)
            lowest = std::min(lowest, at.y);
          else
            offFloor = true;
          farthest = std::max(farthest, glm::distance(at, pelvis));
        }
      }
    });
    state.counters["lowest_part_y"] = lowest;
    state.counters["left_the_floor"] = offFloor;
    state.counters["farthest_part_from_pelvis"] = farthest;
    // A foot's centre rests about 0.2 above the floor; a part whose centre is under it went through.
    // The head sits 1.65 above the pelvis; a part much farther has come off.
    if (broken || lowest < -0.05f || farthest > 3.0f) {
      std::fprintf(stderr, "finite %d, lowest part %.3f, farthest from its pelvis %.3f\n", !broken, lowest,
                   farthest);
      state.SkipWithError("a body flew apart or went through the floor");
    }
  }
}
BENCHMARK(TenMinuteBrawl)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
