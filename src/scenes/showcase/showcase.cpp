// What the engine draws, in one place: lit and shadowed toy shapes on a ground under a sky, a
// particle fountain, a figure standing in a rounded panel, and text in several scripts.
#include <array>

#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/figure_view.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

/// The figure stands on its own layer, seen only by the panel's camera.
constexpr int kFigureLayer = 8;
/// Far from the toys, so that the main camera's shadows and fog never reach it.
constexpr glm::vec3 kFigureStage{200, 0, 0};

constexpr glm::vec4 kGrass{0.45f, 0.72f, 0.36f, 1};
constexpr glm::vec4 kJersey{0.24f, 0.48f, 0.76f, 1};
constexpr glm::vec4 kSkin{1.0f, 0.82f, 0.66f, 1};

/// Turns its object about y at a steady rate of game time.
class Spinner : public eng::Cloneable<Spinner> {
 public:
  float degreesPerSecond = 30;
  void update() override {
    eng::Object& o = object();
    o.setLocalEuler(o.localEuler() + glm::vec3(0, degreesPerSecond * scene().clock().deltaTime(), 0));
  }
};

/// Back (Escape, a pad's B) returns to the menu.
class BackToMenu : public eng::Cloneable<BackToMenu> {
 public:
  void update() override {
    if (scene().services().input->backPressed()) scene().load(0);
  }
};

eng::Object& prop(eng::Scene& scene, const std::string& name, eng::Mesh mesh, glm::vec3 at) {
  eng::Object& object = scene.create(name);
  object.setLocalPosition(at);
  object.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::tinted(std::move(mesh), glm::vec4(1), 0.25f)));
  return object;
}

/// A toy character from the mesh kit: a capsule body with a round head, eyes and little feet.
eng::MeshPtr capsuleCharacter() {
  using namespace eng::kit;
  const glm::vec4 eye{0.1f, 0.1f, 0.15f, 1};
  return MeshBuilder()
      .add(capsule(0.55f, 0.7f, kJersey), {0, 1.25f, 0})
      .add(sphere(0.5f, kSkin), {0, 2.45f, 0})
      .add(sphere(0.08f, eye), {-0.17f, 2.55f, 0.44f})
      .add(sphere(0.08f, eye), {0.17f, 2.55f, 0.44f})
      .add(capsule(0.2f, 0.25f, kJersey), {-0.22f, 0.3f, 0.08f}, {90, 0, 0})
      .add(capsule(0.2f, 0.25f, kJersey), {0.22f, 0.3f, 0.08f}, {90, 0, 0})
      .add(capsule(0.14f, 0.5f, kSkin), {-0.7f, 1.45f, 0}, {0, 0, 25})
      .add(capsule(0.14f, 0.5f, kSkin), {0.7f, 1.45f, 0}, {0, 0, -25})
      .share();
}

void buildWorld(eng::Scene& scene) {
  eng::Object& camera = scene.create("Main Camera");
  camera.setLocalPosition({0, 4.5f, -9});
  camera.lookAt({0, 1.2f, 3});
  auto& main = camera.add<eng::Camera>();
  main.cullingMask = ~(1u << kFigureLayer);

  scene.create("Sky").add<eng::Sky>();
  eng::Object& ground = prop(scene, "Ground", eng::kit::ground({80, 80}, kGrass, 16, 0.04f), {0, 0, 0});
  ground.setStatic(true);

  using namespace eng::kit;
  prop(scene, "Box", roundedBox({1.6f, 1.6f, 1.6f}, 0.25f, {0.95f, 0.35f, 0.3f, 1}), {-4.5f, 0.8f, 2})
      .add<Spinner>();
  prop(scene, "Ball", sphere(0.9f, {1.0f, 0.85f, 0.2f, 1}, 16), {-2, 0.9f, 4.5f});
  prop(scene, "Drum", cylinder(0.8f, 1.4f, {0.3f, 0.6f, 0.95f, 1}, 24, 0.1f), {2.2f, 0.7f, 4});
  prop(scene, "Cone", cone(0.8f, 1.8f, {0.6f, 0.35f, 0.85f, 1}), {4.6f, 0, 1.5f});
  prop(scene, "Pill", capsule(0.5f, 1, {0.25f, 0.8f, 0.55f, 1}), {0.2f, 1.0f, 7})
      .add<Spinner>()
      .degreesPerSecond = -45;

  eng::Object& fountain = scene.create("Fountain");
  fountain.setLocalPosition({0, 0.2f, 2});
  auto& spray = fountain.add<eng::ParticleEmitter>();
  spray.looping = true;
  spray.rate = 90;
  spray.burst = 0;
  spray.duration = 2;
  spray.speed = {5, 7};
  spray.spread = 12;
  spray.gravity = 0.4f;
  spray.lifetime = {1.2f, 1.8f};
  spray.startSize = 0.35f;
  spray.endSize = 0.08f;
  spray.startColour = {0.55f, 0.85f, 1, 1};
  spray.endColour = {1, 1, 1, 0};
  spray.maxParticles = 400;
}

void buildFigurePanel(eng::Scene& scene, eng::Object& canvas) {
  eng::Object& stage = scene.create("FigureStage");
  stage.setLocalPosition(kFigureStage);
  eng::Object& figure = scene.create("Figure", &stage);
  figure.setLayer(kFigureLayer);
  figure.add<eng::MeshRenderer>(capsuleCharacter());
  figure.add<Spinner>().degreesPerSecond = 40;
  eng::Object& eye = scene.create("FigureCamera", &stage);
  eye.setLocalPosition({0, 1.7f, 5.5f});
  eye.lookAt(kFigureStage + glm::vec3(0, 1.4f, 0));
  auto& camera = eye.add<eng::Camera>();
  camera.cullingMask = 1u << kFigureLayer;
  camera.fieldOfView = 40;
  camera.clearToSky = false;

  eng::Object& panel = scene.create("FigurePanel", &canvas);
  panel.setLocalPosition({440, 60, 0});
  auto& frame = panel.add<eng::Panel>();
  frame.size = {300, 380};
  frame.background = true;
  eng::Object& view = scene.create("FigureView", &panel);
  auto& figureView = view.add<eng::FigureView>();
  figureView.size = {270, 320};
  figureView.camera = eye.getRef<eng::Camera>();
  kit::label(scene, &panel, "Caption", "Mesh kit figure", {0, -165}, 26, {280, 36});
}

void buildGreetings(eng::Scene& scene, eng::Object& canvas) {
  struct Greeting {
    const char* name;
    const char* text;
  };
  // One greeting per script the text layer must shape: Latin, Cyrillic, Han, kana, Hangul, and
  // Arabic, whose letters must join and run right to left.
  constexpr std::array<Greeting, 6> kGreetings{{
      {"English", "Hello, friends!"},
      {"Russian", "Привет, друзья!"},
      {"Chinese", "你好，朋友们！"},
      {"Japanese", "こんにちは、みんな！"},
      {"Korean", "안녕하세요, 친구들!"},
      {"Arabic", "مرحبا يا أصدقاء!"},
  }};
  eng::Object& column = scene.create("Greetings", &canvas);
  column.setLocalPosition({-440, 150, 0});
  float y = 0;
  for (const Greeting& g : kGreetings) {
    kit::label(scene, &column, g.name, g.text, {0, y}, 34, {380, 50});
    y -= 58;
  }
}

}  // namespace

void buildEngineShowcase(eng::Scene& scene) {
  buildWorld(scene);
  eng::Object& canvas = scene.create("Canvas");
  kit::label(scene, &canvas, "Title", "Engine showcase", {0, 310}, 56, {800, 80});
  buildFigurePanel(scene, canvas);
  buildGreetings(scene, canvas);
  canvas.add<BackToMenu>();
  kit::button(scene, &canvas, "Back", "Back", {0, -290}, {240, 80}).addClick("backToMenu", [&scene] {
    scene.load(0);
  });
}

}  // namespace scenes
