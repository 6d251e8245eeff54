// A 1280 x 720 frame of many lit toy shapes on a software or hardware GPU: ms, draw calls and
// triangles per frame, at both qualities.
#include <benchmark/benchmark.h>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

using namespace eng;

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kProps = 300;

void runFrame(Scene& scene) {
  scene.applyPendingLoad();
  scene.advanceClocks();
  scene.update();
  scene.lateUpdate();
  scene.endOfFrame();
}

/// A yard of toys: a ring of fence posts and trees that never move, and props that do.
void buildYard(Scene& scene) {
  scene.create("Sky").add<Sky>();
  auto& eye = scene.create("Camera");
  eye.add<Camera>();
  eye.setPosition({0, 16, -26});
  eye.lookAt({0, 0, 0});
  auto& ground = scene.create("Ground");
  ground.add<MeshRenderer>(std::make_shared<Mesh>(kit::ground({160, 160}, {0.4f, 0.7f, 0.3f, 1}, 64, 0.1f)));
  ground.setStatic(true);

  const glm::vec4 colours[] = {
      {0.95f, 0.3f, 0.25f, 1}, {0.25f, 0.5f, 0.95f, 1}, {1, 0.8f, 0.2f, 1}, {0.3f, 0.8f, 0.5f, 1}};
  const MeshPtr shapes[] = {
      std::make_shared<Mesh>(kit::roundedBox({1.2f, 1.2f, 1.2f}, 0.25f, glm::vec4(1), 4)),
      std::make_shared<Mesh>(kit::capsule(0.45f, 0.8f, glm::vec4(1), 16)),
      std::make_shared<Mesh>(kit::cone(0.6f, 1.5f, glm::vec4(1), 24)),
      std::make_shared<Mesh>(kit::cylinder(0.5f, 1, glm::vec4(1), 24, 0.1f)),
  };
  Random& random = scene.random();
  for (int i = 0; i < kProps; ++i) {
    auto& prop = scene.create("Prop");
    const bool fixed = i % 3 == 0;  // a third of the yard is scenery, batched
    prop.add<MeshRenderer>(shapes[i % 4], Material{.colour = colours[(i / 4) % 4]});
    prop.setPosition({random.range(-30.0f, 30.0f), 0.7f, random.range(-20.0f, 30.0f)});
    prop.setEuler({0, random.range(0.0f, 360.0f), 0});
    prop.setStatic(fixed);
  }
  auto& dust = scene.create("Dust").add<ParticleEmitter>();
  dust.burst = 150;
  dust.lifetime = {100, 100};
}

void drawYard(benchmark::State& state) {
  const Quality quality = state.range(0) ? Quality::High : Quality::Low;
  auto context = GlContext::createOffscreen(kScreen);
  Renderer renderer(*context, quality);
  Scene scene(Services{}, {{"yard", buildYard}}, 1);
  scene.load(0);
  runFrame(scene);
  const std::vector<UiDrawItem> widgets;
  const CanvasMapping canvas = CanvasMapping::fit(kScreen);
  for (int i = 0; i < 3; ++i) renderer.render(scene, widgets, canvas);  // shaders, uploads, batches
  double ms = 0;
  for (auto _ : state) {
    renderer.render(scene, widgets, canvas);
    ms += renderer.stats().ms;
  }
  state.counters["ms"] = ms / double(state.iterations());
  state.counters["draws"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  state.SetLabel(renderer.description());
}

BENCHMARK(drawYard)->Arg(0)->Arg(1)->ArgName("high")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
