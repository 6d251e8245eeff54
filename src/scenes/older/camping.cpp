// Camping: a clearing in a pine wood with a tent and a campfire in each colour's corner and logs
// lying about between them. A player who bumps into a log picks it up and feeds it to a
// campfire, which flares up and settles a little bigger each time; the fire's colour scores,
// whoever brings the log. The logs do not grow back: the top score at time-out wins.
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

constexpr std::string_view kGame = "Camping";

constexpr glm::vec2 kHalf{19, 11};  // the clearing inside the wood
constexpr int kLogs = 30;
// The campfires, Blue bottom left on screen, Red bottom right, Green top left, Yellow top right,
// the lower two kept above the sticks in the bottom corners.
constexpr std::array<glm::vec3, 4> kFires{{{-10, 0, -2.5f}, {10, 0, -2.5f}, {-12, 0, 6.5f}, {12, 0, 6.5f}}};
/// The flames at their base scale (the campfire's 0.294) stand about a unit high.
constexpr float kFlameHeight = 3.4f;

constexpr glm::vec4 kClearing = pal::rgb(150, 182, 92);
constexpr glm::vec4 kForestFloor = pal::rgb(96, 132, 70);
constexpr glm::vec4 kPath = pal::rgb(196, 166, 112);
constexpr glm::vec4 kFlame = pal::rgb(255, 150, 40);
constexpr glm::vec4 kFlameCore = pal::rgb(255, 226, 110);
constexpr glm::vec4 kStone = pal::rgb(150, 146, 140);
constexpr glm::vec4 kLogEnd = pal::rgb(226, 190, 130);

/// A log: bark round, pale cut ends, lying along x.
eng::Mesh logMesh(float length, float radius) {
  MeshBuilder b;
  b.add(eng::kit::cylinder(radius, length, pal::kBark, 8), {0, 0, 0}, {0, 0, 90});
  for (float end : {-1.0f, 1.0f})
    b.add(eng::kit::cylinder(radius * 0.85f, 0.02f, kLogEnd, 8), {end * length / 2, 0, 0}, {0, 0, 90});
  return b.build();
}

/// The ground: the clearing, a trodden path between the fires, and the wood's floor out to the
/// edge of the picture, with the unseen fence round the clearing.
void buildGround(eng::Scene& scene) {
  MeshBuilder b;
  b.add(eng::kit::roundedBox({2 * kHalf.x + 2, 0.06f, 2 * kHalf.y + 2}, 0.03f, kClearing, 1), {0, -0.03f, 0});
  b.add(eng::kit::roundedBox({2 * kHalf.x - 4, 0.02f, 2.4f}, 0.01f, kPath, 1), {0, 0.01f, 1.2f});
  b.add(eng::kit::roundedBox({2.4f, 0.02f, 2 * kHalf.y - 4}, 0.01f, kPath, 1), {0, 0.01f, 0});
  eng::Object& ground = props::place(scene, "Clearing", props::share(b.build(), 0.05f));
  ground.add<eng::BoxCollider>(glm::vec3(200, 1, 200)).setCentre({0, -0.53f, 0});
  props::place(scene, "ForestFloor", props::share(eng::kit::ground({240, 240}, kForestFloor, 30, 0.05f), 0),
               {.at = {0, -0.08f, 0}});
  auto fence = [&](glm::vec3 centre, glm::vec3 size) {
    eng::Object& w = scene.create("ClearingEdge");
    w.setStatic(true);
    w.setPosition(centre);
    w.add<eng::BoxCollider>(size);
  };
  fence({0, 1.5f, kHalf.y + 1}, {2 * kHalf.x + 4, 3, 1});
  fence({0, 1.5f, -kHalf.y - 1}, {2 * kHalf.x + 4, 3, 1});
  fence({kHalf.x + 1, 1.5f, 0}, {1, 3, 2 * kHalf.y + 4});
  fence({-kHalf.x - 1, 1.5f, 0}, {1, 3, 2 * kHalf.y + 4});
}

/// A campfire in a colour: a ring of stones, crossed logs, a flag on a stake, the flames that
/// grow with each log (returned), and the volume round it where a log is fed in.
eng::Object& buildCampfire(eng::Scene& scene, game::Slot slot) {
  const std::size_t i = std::size_t(game::index(slot));
  const glm::vec3 at = kFires[i];
  const pal::PlayerShades c = pal::player(slot);
  MeshBuilder b;
  b.add(eng::kit::cylinder(2.2f, 0.04f, c.base, 20), {0, 0.02f, 0});
  b.add(eng::kit::cylinder(1.9f, 0.05f, pal::kDirtDark, 20), {0, 0.03f, 0});
  for (int k = 0; k < 10; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 10;
    b.add(eng::kit::sphere(0.32f, k % 2 ? kStone : pal::kRockDark, 5),
          {std::cos(a) * 1.3f, 0.15f, std::sin(a) * 1.3f}, {0, 0, 0}, {1.2f, 0.7f, 1});
  }
  for (float yaw : {0.0f, 60.0f, 120.0f}) b.add(logMesh(1.9f, 0.16f), {0, 0.2f, 0}, {0, yaw, 0});
  b.add(eng::kit::cylinder(0.05f, 2.6f, pal::kWoodDark, 6), {1.8f, 1.3f, 1.2f});
  b.add(eng::kit::extrusion({{0, 0}, {1.1f, -0.35f}, {0, -0.7f}}, 0.04f, c.base, 0), {1.83f, 2.6f, 1.2f});
  props::place(scene, fmt::format("Campfire_{}", game::colourWord(slot)), props::share(b.build(), 0.1f),
               {.at = at});

  // The flames: a cone of fire round a bright core, standing on the logs.
  MeshBuilder f;
  f.add(eng::kit::cone(1.0f, kFlameHeight, kFlame, 10), {0, 0, 0});
  f.add(eng::kit::cone(0.55f, kFlameHeight * 0.7f, kFlameCore, 8), {0.1f, 0, 0.1f});
  f.add(eng::kit::cone(0.5f, kFlameHeight * 0.55f, kFlame, 8), {0.75f, 0, -0.3f}, {0, 0, -12});
  f.add(eng::kit::cone(0.5f, kFlameHeight * 0.5f, kFlame, 8), {-0.7f, 0, 0.35f}, {0, 0, 12});
  eng::Object& flames = scene.create(fmt::format("woodFireParticle_{}", game::colourWord(slot)));
  flames.setPosition(at + glm::vec3(0, 0.3f, 0));
  flames.add<eng::MeshRenderer>(props::share(f.build(), 0)).castShadows = false;
  flames.setLocalScale(glm::vec3(0.2943328f));

  eng::Object& volume = scene.create(fmt::format("boatTrigger_{}", game::colourWord(slot)));
  volume.setStatic(true);
  volume.setPosition(at + glm::vec3(0, 1.5f, 0));
  volume.add<eng::CylinderCollider>(2.3f, 3).setTrigger(true);
  // The stones keep players out of the fire itself.
  eng::Object& ring = scene.create("FireRing");
  ring.setStatic(true);
  ring.setPosition(at + glm::vec3(0, 0.5f, 0));
  ring.add<eng::CylinderCollider>(1.1f, 1);
  return flames;
}

/// A tent in a colour behind each fire.
void buildTents(eng::Scene& scene) {
  for (game::Slot slot : game::kSlots) {
    const glm::vec3 at = kFires[std::size_t(game::index(slot))];
    const pal::PlayerShades c = pal::player(slot);
    MeshBuilder b;
    b.add(eng::kit::extrusion({{-1.8f, 0}, {1.8f, 0}, {0, 2.4f}}, 3.2f, c.light, 0.05f), {0, 0, 0});
    b.add(eng::kit::extrusion({{-0.6f, 0}, {0.6f, 0}, {0, 1.5f}}, 0.05f, c.dark, 0), {0, 0, -1.62f});
    b.add(eng::kit::cylinder(0.05f, 2.7f, pal::kWoodDark, 6), {0, 1.35f, -1.65f});
    const float side = at.x < 0 ? -1.0f : 1.0f;
    eng::Object& tent =
        props::place(scene, "Tent", props::share(b.build(), 0.15f),
                     {.at = at + glm::vec3(side * 4.2f, 0, at.z > 0 ? 0.8f : -0.8f), .yaw = side * 20});
    tent.add<eng::BoxCollider>(glm::vec3(3.6f, 2.4f, 3.2f)).setCentre({0, 1.2f, 0});
  }
}

/// The logs, each a light solid body that a player knocks about or picks up by bumping into it.
std::vector<eng::Ref<eng::Object>> buildLogs(eng::Scene& scene) {
  const eng::MeshPtr look = props::share(logMesh(1.5f, 0.28f), 0.15f);
  std::vector<eng::Ref<eng::Object>> logs;
  for (int k = 0; k < kLogs; ++k) {
    // Scattered over the middle of the clearing, in a loose spiral so that none lies in a fire.
    const float a = float(k) * 2.4f;
    const float r = 2.5f + float(k) * 0.36f;
    glm::vec3 at{std::cos(a) * r * 1.3f, 0.3f, std::sin(a) * r * 0.55f + 1};
    at.x = std::clamp(at.x, -7.0f, 7.0f);
    eng::Object& log = scene.create("FireWood_");
    log.setPosition(at);
    log.setEuler({0, float(k * 67 % 180), 0});
    log.add<eng::MeshRenderer>(look);
    auto& body = log.add<eng::RigidBody>();
    body.setMass(0.6f);
    body.setDrag(1.5f);
    log.add<eng::BoxCollider>(glm::vec3(1.5f, 0.56f, 0.56f));
    log.add<game::woodenController>();
    logs.push_back(log.ref());
  }
  return logs;
}

/// The pine wood round the clearing, thick enough to fill the picture, with rocks and bushes.
void buildWood(eng::Scene& scene, props::PropKit& kit) {
  int n = 0;
  for (float x = -42; x <= 42; x += 6)
    for (float z = -30; z <= 36; z += 5.5f) {
      const bool inside = std::fabs(x) < kHalf.x + 2.5f && std::fabs(z) < kHalf.y + 2.5f;
      if (inside) continue;
      const float jitter = std::sin(x * 1.7f + z * 0.9f) * 1.4f;
      props::place(scene, "Pine", kit.tree(props::TreeKind::Pine, n++),
                   {.at = {x + jitter, 0, z - jitter},
                    .yaw = float(n * 37),
                    .scale = 1.3f + 0.3f * std::sin(float(n))});
    }
  for (int k = 0; k < 12; ++k) {
    const float a = float(k) * 0.52f;
    const glm::vec3 at{std::cos(a) * (kHalf.x + 1.2f), 0, std::sin(a) * (kHalf.y + 1.2f)};
    props::place(scene, k % 3 ? "Bush" : "Rock", k % 3 ? kit.bush(k) : kit.rock(k),
                 {.at = at, .yaw = float(k * 41)});
  }
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Cloud", kit.cloud(k),
                 {.at = {float(k * 31 % 90) - 45, 30, 70 + float(k * 13 % 20)}, .scale = 3});
}

}  // namespace

void buildCamping(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildGround(scene);
  std::array<eng::Object*, 4> fires{};
  std::array<eng::Object*, 4> volumes{};
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    fires[i] = &buildCampfire(scene, slot);
    volumes[i] = scene.find(fmt::format("boatTrigger_{}", game::colourWord(slot)));
  }
  buildTents(scene);
  const std::vector<eng::Ref<eng::Object>> logs = buildLogs(scene);
  buildWood(scene, kit);

  StealRecipe recipe;
  recipe.yard.gameType = kGame;
  recipe.yard.endWord = "steal";  // the campsite has no end of its own
  recipe.yard.starts = {glm::vec3{-3, 0, -6}, glm::vec3{3, 0, -6}, glm::vec3{-3, 0, 8}, glm::vec3{3, 0, 8}};
  recipe.yard.startYaw = {0, 0, 180, 180};
  recipe.yard.matchSteps = 60;
  recipe.yard.camera = {.anchor = {0, 0, 0.5f}, .tilt = 56, .distance = 36, .fieldOfView = 44};
  recipe.carried = [](eng::Scene&, eng::Object& head, game::Slot) {
    head.add<eng::MeshRenderer>(props::share(logMesh(1.5f, 0.26f), 0.15f));
  };
  StealYard yard = buildStealYard(scene, recipe);
  setScorePoints(yard, volumes);
  yard.players[0]->Woods_ = logs;  // the list that every slot uses
  for (game::StealController* p : yard.players)
    for (std::size_t i = 0; i < 4; ++i) p->woodFireParticle_[i] = fires[i]->ref();
  maps::addHint(scene, yard.yard.parts, "hint.camping");
}

}  // namespace scenes::older
