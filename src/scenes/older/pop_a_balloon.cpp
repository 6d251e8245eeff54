// PopABalloon: a fairground meadow behind a white fence, where balloons on strings keep rising out
// of the grass, one every few seconds. Whoever runs into a balloon pops it and scores; the top
// score at time-out wins. The field is wide, so its players are big: the spawner's ground, from
// -116 to 0 across and -120 to -65 deep, is a few of their strides across.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "PopABalloon";

// Where balloons rise, and the field round it inside the fence.
constexpr glm::vec3 kCentre{-58, 0, -92.5f};
constexpr glm::vec2 kHalf{61, 30};
constexpr float kGrow = 2.4f;  // the figures, and everything a player meets, at this size

constexpr std::array<glm::vec4, 4> kBalloonColours{
    {pal::rgb(250, 120, 190), pal::rgb(255, 150, 40), pal::rgb(160, 100, 240), pal::rgb(80, 220, 230)}};
constexpr glm::vec4 kMeadow = pal::rgb(128, 190, 90);
constexpr glm::vec4 kMown = pal::rgb(114, 176, 80);
constexpr glm::vec4 kFence = pal::rgb(246, 244, 236);
constexpr glm::vec4 kString = pal::rgb(240, 240, 240);

/// The pop: a burst of paper bits that falls and is gone.
class PopBurst : public eng::Cloneable<PopBurst> {
 public:
  void start() override { scene().destroy(object(), 1.5f); }
};

/// A balloon on its string, tied to a peg in the grass, in one of the looks.
eng::MeshPtr balloonMesh(int look) {
  const glm::vec4 colour = kBalloonColours[std::size_t(look)];
  MeshBuilder b;
  const float s = kGrow;
  b.add(eng::kit::cylinder(0.03f * s, 2.4f * s, kString, 4), {0, 1.2f * s, 0});
  b.add(eng::kit::sphere(0.95f * s, colour, 12), {0, 3.3f * s, 0}, {0, 0, 0}, {1, 1.15f, 1});
  b.add(eng::kit::cone(0.18f * s, 0.3f * s, pal::darker(colour, 0.2f), 8), {0, 2.15f * s, 0});
  b.add(eng::kit::sphere(0.22f * s, pal::lighter(colour, 0.6f), 6), {-0.35f * s, 3.7f * s, -0.55f * s});
  b.add(eng::kit::cylinder(0.12f * s, 0.25f * s, pal::kWoodDark, 6), {0, 0.1f * s, 0});
  return props::share(b.build(), 0.1f);
}

/// The balloon that the spawner copies: a volume the size of a player, with its four looks of
/// which the spawner shows one.
eng::Object& buildBalloonTemplate(eng::Scene& scene) {
  eng::Object& balloon = scene.create("FireWood_Prefab");
  balloon.setPosition({kCentre.x, -60, kCentre.z});
  auto& volume = balloon.add<eng::BoxCollider>(glm::vec3(1.8f * kGrow, 3 * kGrow, 1.8f * kGrow));
  volume.setCentre({0, 1.5f * kGrow, 0});
  volume.setTrigger(true);
  balloon.add<game::woodenController>();
  for (int k = 0; k < 4; ++k) {
    eng::Object& look = scene.create(fmt::format("SC_Balloon_0{}", k + 1), &balloon);
    look.add<eng::MeshRenderer>(balloonMesh(k));
  }
  balloon.setActive(false);
  return balloon;
}

eng::Object& buildPopTemplate(eng::Scene& scene) {
  eng::Object& pop = scene.create("FX_Explosion_Smoke");
  pop.setPosition({kCentre.x, -60, kCentre.z});
  eng::Object& bits = scene.create("Bits", &pop);
  bits.setLocalPosition({0, 0, -3.3f * kGrow});  // the pop turns the burst on its back: up is -z
  auto& burst = bits.add<eng::ParticleEmitter>();
  burst.startColour = pal::rgb(255, 250, 240);
  burst.endColour = pal::rgb(255, 200, 230, 0);
  burst.startSize = 0.7f * kGrow;
  burst.endSize = 0.15f * kGrow;
  burst.speed = {4 * kGrow, 8 * kGrow};
  burst.spread = 180;
  burst.gravity = 0.6f;
  burst.burst = 26;
  burst.duration = 0;
  pop.add<PopBurst>();
  pop.setActive(false);
  return pop;
}

/// The meadow in mown stripes inside its fence, and the grass beyond out to the hills.
void buildField(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2 * kHalf.x, 0.1f, 2 * kHalf.y}, 0.05f, kMeadow, 1), {0, -0.05f, 0});
  for (float x = -kHalf.x + 6; x < kHalf.x; x += 12)
    b.add(eng::kit::roundedBox({6, 0.02f, 2 * kHalf.y - 1}, 0.01f, kMown, 1), {x, 0.01f, 0});
  eng::Object& field = props::place(scene, "Meadow", props::share(b.build(), 0.05f), {.at = kCentre});
  field.add<eng::BoxCollider>(glm::vec3(400, 1, 400)).setCentre({0, -0.55f, 0});
  props::place(scene, "Grass", props::share(eng::kit::ground({600, 600}, pal::kGrass, 30, 0.06f), 0),
               {.at = kCentre + glm::vec3(0, -0.1f, 0)});
  props::place(scene, "Hills", kit.hillRing(150, 300, pal::kGrassDark),
               {.at = kCentre + glm::vec3(0, -0.1f, 0)});

  // The fence, its posts and rails, and the unseen wall along it.
  MeshBuilder fence;
  auto run = [&](glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const int posts = int(glm::length(d) / 7);
    for (int k = 0; k <= posts; ++k)
      fence.add(eng::kit::roundedBox({0.5f, 2.6f, 0.5f}, 0, kFence, 1),
                from + d * (float(k) / float(posts)) + glm::vec3(0, 1.3f, 0));
    const glm::vec3 mid = (from + to) / 2.0f;
    const bool alongX = std::fabs(d.x) > std::fabs(d.z);
    const glm::vec3 rail =
        alongX ? glm::vec3(glm::length(d), 0.3f, 0.2f) : glm::vec3(0.2f, 0.3f, glm::length(d));
    for (float y : {1.0f, 2.0f})
      fence.add(eng::kit::roundedBox(rail, 0.06f, kFence, 1), mid + glm::vec3(0, y, 0));
    eng::Object& wall = scene.create("FieldFence");
    wall.setStatic(true);
    wall.setPosition(kCentre + mid + glm::vec3(0, 3, 0));
    wall.add<eng::BoxCollider>(alongX ? glm::vec3(glm::length(d), 6, 1) : glm::vec3(1, 6, glm::length(d)));
  };
  run({-kHalf.x, 0, -kHalf.y}, {kHalf.x, 0, -kHalf.y});
  run({-kHalf.x, 0, kHalf.y}, {kHalf.x, 0, kHalf.y});
  run({-kHalf.x, 0, -kHalf.y}, {-kHalf.x, 0, kHalf.y});
  run({kHalf.x, 0, -kHalf.y}, {kHalf.x, 0, kHalf.y});
  props::place(scene, "Fence", props::share(fence.build(), 0.1f), {.at = kCentre});
}

/// Round the field: a striped tent, bunting, trees, hay bales and a hot-air balloon over it.
void buildFair(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder tent;
  for (int k = 0; k < 8; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 8;
    tent.add(eng::kit::roundedBox({5.2f, 9, 0.3f}, 0.1f, k % 2 ? pal::kFlagRed : pal::kFlowerWhite, 1),
             {std::cos(a) * 6.2f, 4.5f, std::sin(a) * 6.2f}, {0, -glm::degrees(a) + 90, 0});
  }
  tent.add(eng::kit::cone(8.5f, 7, pal::kFlagRed, 16), {0, 9, 0});
  tent.add(eng::kit::cylinder(0.2f, 3, pal::kWoodDark, 6), {0, 17, 0});
  props::place(scene, "FairTent", props::share(tent.build(), 0.15f),
               {.at = kCentre + glm::vec3(0, 0, kHalf.y + 14)});

  MeshBuilder sky;
  sky.add(eng::kit::sphere(9, pal::rgb(255, 196, 60), 14), {0, 12, 0}, {0, 0, 0}, {1, 1.15f, 1});
  for (int k = 0; k < 6; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 6;
    sky.add(eng::kit::roundedBox({3.2f, 18, 0.4f}, 0.2f, pal::kFlagRed, 1),
            {std::cos(a) * 8.6f, 12, std::sin(a) * 8.6f}, {0, -glm::degrees(a) + 90, 0});
  }
  sky.add(eng::kit::roundedBox({3.4f, 2.4f, 3.4f}, 0.3f, pal::kWood, 1), {0, -2, 0});
  props::place(scene, "HotAirBalloon", props::share(sky.build(), 0.2f),
               {.at = kCentre + glm::vec3(38, 40, kHalf.y + 40)});

  int n = 0;
  for (float x = -kHalf.x - 8; x <= kHalf.x + 8; x += 13) {
    props::place(
        scene, "Tree", kit.tree(props::TreeKind::Round, n++),
        {.at = kCentre + glm::vec3(x + std::sin(x) * 2, 0, kHalf.y + 6 + std::cos(x) * 2), .scale = 2.4f});
    props::place(
        scene, "Tree", kit.tree(props::TreeKind::Round, n++),
        {.at = kCentre + glm::vec3(x + std::cos(x) * 2, 0, -kHalf.y - 8 - std::sin(x) * 2), .scale = 2.4f});
  }
  for (float side : {-1.0f, 1.0f})
    for (float z = -kHalf.y; z <= kHalf.y; z += 15)
      props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n++),
                   {.at = kCentre + glm::vec3(side * (kHalf.x + 7), 0, z), .scale = 2.4f});
  MeshBuilder hay;
  for (int k = 0; k < 6; ++k)
    hay.add(eng::kit::cylinder(1.6f, 2.6f, pal::kStraw, 14, 0.2f), {float(k) * 3.6f, 1.6f, float(k % 2) * 2},
            {0, 0, 90});
  props::place(scene, "HayBales", props::share(hay.build(), 0.15f),
               {.at = kCentre + glm::vec3(-kHalf.x + 4, 0, kHalf.y + 4)});
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = kCentre + glm::vec3(float(k * 47 % 200) - 100, 60, 160 + float(k * 23 % 50)), .scale = 6});
}

}  // namespace

void buildPopABalloon(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildField(scene, kit);
  buildFair(scene, kit);
  eng::Object& balloon = buildBalloonTemplate(scene);
  eng::Object& pop = buildPopTemplate(scene);

  StealRecipe recipe;
  recipe.yard.gameType = kGame;
  recipe.yard.endWord = "popABalloon";
  recipe.figureScale = kGrow;
  recipe.yard.bodyMass = 1.2f;  // as quick across the wide field as a figure of the arena's size
  const float step = 6;
  recipe.yard.starts = {kCentre + glm::vec3(-step, 0, -step), kCentre + glm::vec3(step, 0, -step),
                        kCentre + glm::vec3(-step, 0, step), kCentre + glm::vec3(step, 0, step)};
  recipe.yard.startYaw = {0, 0, 180, 180};
  recipe.yard.matchSteps = 60;
  recipe.yard.camera = {.anchor = kCentre, .tilt = 56, .distance = 84, .fieldOfView = 44};
  StealYard yard = buildStealYard(scene, recipe);
  game::StealController& spawner = *yard.players[0];
  spawner.FireWood_Prefab = balloon.ref();
  spawner.FX_Explosion_Smoke = pop.ref();
  for (game::StealController* p : yard.players) p->FX_Explosion_Smoke = pop.ref();
  maps::addHint(scene, yard.yard.parts, "hint.popaballoon");
}

}  // namespace scenes::older
