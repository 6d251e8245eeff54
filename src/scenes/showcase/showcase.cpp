// What the engine and the look kit draw, in one place: a sunny meadow closed by hills, with trees,
// a fence, a stand full of fans behind a goal, toy shapes and a fountain; over it, themed widgets.
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/scene_table.h"
#include "scenes/showcase/showcase_parts.h"

namespace scenes {
namespace showcase {
namespace {

using props::Collision;
using props::PropKit;
using props::TreeKind;
namespace pal = palette;

/// The arena's floor stands a little proud of the meadow, so that the two never fight for a pixel.
constexpr float kFloorTop = 0.15f;
// The main camera aims at this x and z. The floor and its lines are placed from it, while the
// goal, props and toys use world positions, so changing it alone would pull them apart.
constexpr glm::vec3 kArena{0, 0, 3};

// Takes `at` as measured from the arena floor and adds the floor's height itself. The ball of
// radius 0.9 is given y 0.9, ends at 1.05, and so touches the floor at 0.15. The object is
// returned so that a caller can chain a component onto it.
eng::Object& toy(eng::Scene& scene, const std::string& name, eng::Mesh mesh, glm::vec3 at) {
  eng::Object& object = scene.create(name);
  object.setLocalPosition(at + glm::vec3(0, kFloorTop, 0));
  object.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::tinted(std::move(mesh), glm::vec4(1), 0.25f)));
  return object;
}

void addLightAndGround(eng::Scene& scene, PropKit& kit) {
  eng::Object& camera = scene.create("Main Camera");
  camera.setLocalPosition({0, 7, -13});
  camera.lookAt({0, 1.5f, 3});
  auto& main = camera.add<eng::Camera>();
  // Clears only the figure's bit, so this camera draws every layer except 8. The panel's camera
  // uses the opposite mask, with just that bit set.
  main.cullingMask = ~(1u << kFigureLayer);
  main.fieldOfView = 55;

  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  eng::Object& ground = props::place(
      scene, "Ground", std::make_shared<const eng::Mesh>(eng::kit::ground({90, 90}, pal::kGrass, 30, 0.05f)));
  ground.setStatic(true);
  props::place(scene, "Hills", kit.hillRing(26, 120));
  const glm::vec2 pitch{18, 13};
  props::place(scene, "ArenaFloor", kit.arenaFloor(pitch, pal::kGrassLight, 2.5f),
               {.at = kArena + glm::vec3(0, kFloorTop, 0)});
  // The lines are inset from the pitch, 15.6 by 10.6 against 18 by 13, and lifted 0.015 above the
  // floor so that the two surfaces don't flicker through each other.
  props::place(scene, "PitchLines", kit.pitchLines(pitch - glm::vec2(2.4f)),
               {.at = kArena + glm::vec3(0, kFloorTop + 0.015f, 0)});
}

void addDressing(eng::Scene& scene, PropKit& kit) {
  // The stand and the goal close the far end; fans watch the pitch.
  props::place(scene, "Goal", kit.goal(6, 2.6f, 1.8f), {.at = {0, kFloorTop, 9.2f}});
  props::place(scene, "Stand", kit.stand(24, 4), {.at = {0, 0, 15}});
  // Mirrors the flag, lamp and fence across x = 0: side -1 is the left with Blue's flag, side 1
  // the right with Red's, turned half round.
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Flag",
                 kit.flag(side < 0 ? pal::player(game::Slot::Blue).base : pal::player(game::Slot::Red).base),
                 {.at = {side * 13.2f, 0, 14}, .yaw = side < 0 ? 0.0f : 180.0f});
    props::place(scene, "Lamp", kit.lampPost(), {.at = {side * 10.5f, 0, 9.5f}});
    props::place(scene, "Fence", kit.fence(16), {.at = {side * 10.6f, 0, 0.5f}, .yaw = 90});
  }

  struct Spot {
    glm::vec3 at;
    int kind;  // 0 round tree, 1 pine, 2 bush, 3 rock
    float scale;
  };
  // Heights are 0 because these stand on the meadow and not on the raised arena floor.
  const Spot spots[] = {
      {{-14, 0, 3}, 0, 1.1f},       {{-17, 0, 9}, 1, 1.2f},    {{-13.5f, 0, -4}, 1, 1.0f},
      {{-19, 0, -1}, 0, 1.3f},      {{-12.5f, 0, 8}, 2, 1.0f}, {{-12.4f, 0, -7}, 3, 0.9f},
      {{14, 0, 4}, 1, 1.1f},        {{18, 0, 10}, 0, 1.2f},    {{13.5f, 0, -3}, 0, 1.0f},
      {{19, 0, 0}, 1, 1.3f},        {{12.6f, 0, 9}, 2, 1.1f},  {{12.3f, 0, -6.5f}, 3, 1.1f},
      {{-22, 0, 16}, 1, 1.4f},      {{22, 0, 17}, 1, 1.4f},    {{-8, 0, -10}, 2, 0.9f},
      {{8.5f, 0, -10.5f}, 2, 1.0f}, {{-24, 0, 5}, 0, 1.5f},    {{25, 0, 6}, 0, 1.5f},
      {{-6.5f, 0, -11}, 3, 0.7f},   {{16, 0, -8}, 0, 1.0f},    {{-16, 0, -9}, 1, 1.1f},
  };
  // Counts from 1 and picks both the variant and the turn, so the layout is the same on each run.
  // The third spot gets variant 0 and a yaw of 141 degrees. Inserting a row changes the look of
  // the rows after it.
  int n = 0;
  for (const Spot& s : spots) {
    ++n;
    // This choice and the name below test `kind` separately, so a new kind needs a case in both;
    // otherwise it becomes a rock.
    eng::MeshPtr mesh = s.kind == 0   ? kit.tree(TreeKind::Round, n % 3)
                        : s.kind == 1 ? kit.tree(TreeKind::Pine, n % 3)
                        : s.kind == 2 ? kit.bush(n % 2)
                                      : kit.rock(n % 3);
    props::place(scene,
                 s.kind < 2    ? "Tree"
                 : s.kind == 2 ? "Bush"
                               : "Rock",
                 mesh, {.at = s.at, .yaw = n * 47.0f, .scale = s.scale});
  }
  const glm::vec3 clouds[] = {{-40, 34, 90}, {10, 40, 110}, {55, 30, 80}, {-70, 28, 60}, {80, 36, 40}};
  // Restarts at 0 and counts after use, unlike the loop above. Even clouds are scaled by 2.2 and
  // odd ones by 2.6.
  n = 0;
  for (glm::vec3 at : clouds) {
    props::place(scene, "Cloud", kit.cloud(n), {.at = at, .scale = 2.2f + 0.4f * (n % 2)});
    ++n;
  }

  // Things to trip over at the pitch's edge.
  props::place(scene, "Crate", kit.crate(),
               {.at = {-7.5f, kFloorTop, 7.5f}, .yaw = 15, .collision = Collision::Box});
  // Rests on the crate placed just before it, one unit above the floor, so the two have to be
  // moved together.
  props::place(scene, "Crate", kit.crate(0.7f), {.at = {-7.4f, kFloorTop + 1, 7.4f}, .yaw = 40});
  props::place(scene, "Barrel", kit.barrel(), {.at = {-6.2f, kFloorTop, 8}, .collision = Collision::Hull});
  props::place(scene, "Barrel", kit.barrel(), {.at = {7, kFloorTop, 7.6f}});
  // The position doubles `x`, so the cones stand at -4.8 and 4.8.
  for (float x : {-2.4f, 2.4f})
    props::place(scene, "TrafficCone", kit.trafficCone(), {.at = {x * 2, kFloorTop, -1.5f}});
}

void addToys(eng::Scene& scene) {
  using namespace eng::kit;
  toy(scene, "Box", roundedBox({1.6f, 1.6f, 1.6f}, 0.25f, pal::player(game::Slot::Red).base),
      {-4.5f, 0.8f, 2})
      .add<Spinner>();
  toy(scene, "Ball", sphere(0.9f, pal::player(game::Slot::Yellow).base, 16), {-2, 0.9f, 4.5f});
  toy(scene, "Drum", cylinder(0.8f, 1.4f, pal::player(game::Slot::Blue).base, 24, 0.1f), {2.2f, 0.7f, 4});
  toy(scene, "Cone", cone(0.8f, 1.8f, pal::rgb(150, 100, 220)), {4.6f, 0, 1.5f});
  // The minus sign turns the pill against the box, which keeps the default 30 degrees a second: a
  // full turn takes 8 seconds here and 12 there.
  toy(scene, "Pill", capsule(0.5f, 1, pal::player(game::Slot::Green).base), {0.2f, 1.0f, 7})
      .add<Spinner>()
      .degreesPerSecond = -45;

  // Made without `toy`, since it has no mesh, so the floor's height is added by hand: 0.2 + 0.15
  // gives y 0.35.
  eng::Object& fountain = scene.create("Fountain");
  fountain.setLocalPosition({0, 0.2f + kFloorTop, 2});
  auto& spray = fountain.add<eng::ParticleEmitter>();
  spray.looping = true;
  // A steady stream with no burst. At 90 a second and lives of at most 1.8 seconds, about 162
  // particles exist at once, well under the cap of 400; raise the cap if the rate or lifetime
  // grows much.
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
  // Zero alpha lets each drop fade out as it shrinks, instead of vanishing at full strength.
  spray.endColour = {1, 1, 1, 0};
  spray.maxParticles = 400;
}

/// Back (Escape, a pad's B) returns to the menu.
class BackToMenu : public eng::Cloneable<BackToMenu> {
 public:
  // Index 0 is the menu because `sceneTable` puts it first.
  void update() override {
    if (scene().services().input->backPressed()) scene().load(0);
  }
};

}  // namespace

// Scaling by the frame's time keeps the speed independent of the frame rate: 30 degrees a second
// over 0.02 seconds is 0.6 degrees. Adding to the current angles preserves any tilt about x and z.
void Spinner::update() {
  eng::Object& o = object();
  o.setLocalEuler(o.localEuler() + glm::vec3(0, degreesPerSecond * scene().clock().deltaTime(), 0));
}

// One `PropKit` serves both the ground and the dressing and ends with this function. The toys
// don't need it, as they come straight from the mesh kit.
void buildMeadow(eng::Scene& scene) {
  PropKit kit;
  addLightAndGround(scene, kit);
  addDressing(scene, kit);
  addToys(scene);
  scene.create("BackKey").add<BackToMenu>();
}

}  // namespace showcase

// The two halves meet in `kFigureLayer`: the meadow's camera leaves that layer out, and the screen
// puts its figure there with a camera of its own.
void buildEngineShowcase(eng::Scene& scene) {
  showcase::buildMeadow(scene);
  showcase::buildScreen(scene);
}

}  // namespace scenes
