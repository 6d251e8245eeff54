// Derby: a muddy ring at a country fair, walled with hay and blocks, where eight old cars stand
// parked, two in each player's colour. The trucks shove them about, the ring's fences throw them
// back in, and a car shoved into one of the two chainsaws is cut up. Nothing scores: the match
// runs to time-out, a draw.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/monster_truck_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/guns_arena.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using game::derbyCrashedCars;

constexpr std::string_view kGame = "Derby";
constexpr glm::vec2 kHalf{18, 12};
constexpr float kFenceInset = 1.4f;  // the cars' fences stand this far inside the walls
constexpr float kSawX = 11;
// Only the parked cars meet the ring's fences; the trucks drive through them to the walls.
constexpr int kFenceLayer = 20, kCarLayer = 21;
constexpr float kCarMass = 6;  // a fence's push of 2000 throws it back at some seven units a second
constexpr float kTruckStart = 13;
constexpr float kCarScale = 0.8f;

constexpr glm::vec4 kMud = pal::rgb(150, 108, 70);
constexpr glm::vec4 kMudDark = pal::rgb(116, 82, 54);
constexpr glm::vec4 kBlockGrey = pal::rgb(184, 180, 170);
constexpr glm::vec4 kBlockYellow = pal::rgb(236, 196, 70);

struct Parked {
  glm::vec2 at;
  float yaw;
  game::Slot owner;
  scenes::cars::Kind kind;
};
constexpr std::array<Parked, 8> kParked{{
    {{-5, -4}, 20, game::Slot::Blue, cars::Kind::Sedan},
    {{5, 4}, 200, game::Slot::Blue, cars::Kind::Pickup},
    {{5, -4}, -25, game::Slot::Red, cars::Kind::Sedan},
    {{-5, 4}, 160, game::Slot::Red, cars::Kind::Van},
    {{-1.5f, -7}, 80, game::Slot::Green, cars::Kind::Pickup},
    {{1.5f, 7}, -100, game::Slot::Green, cars::Kind::Sedan},
    {{-1.5f, 1.5f}, 95, game::Slot::Yellow, cars::Kind::Van},
    {{1.5f, -1.5f}, -85, game::Slot::Yellow, cars::Kind::Sedan},
}};

/// The fences that throw the cars back: "collider_Left" at -x, "collider_Right" at +x,
/// "collider_Up" at +z, "collider_Down" at -z.
void buildFences(eng::Scene& scene) {
  const glm::vec2 in = kHalf - glm::vec2(kFenceInset);
  struct Fence {
    std::string_view name;
    glm::vec3 at, size;
  };
  const Fence fences[] = {{derbyCrashedCars::kRingWalls[0], {-in.x - 0.5f, 1.5f, 0}, {1, 3, 2 * in.y}},
                          {derbyCrashedCars::kRingWalls[1], {in.x + 0.5f, 1.5f, 0}, {1, 3, 2 * in.y}},
                          {derbyCrashedCars::kRingWalls[2], {0, 1.5f, in.y + 0.5f}, {2 * in.x, 3, 1}},
                          {derbyCrashedCars::kRingWalls[3], {0, 1.5f, -in.y - 0.5f}, {2 * in.x, 3, 1}}};
  for (const Fence& f : fences) {
    eng::Object& o = scene.create(std::string(f.name));
    o.setStatic(true);
    o.setLayer(kFenceLayer);
    o.setPosition(f.at);
    o.add<eng::BoxCollider>(f.size);
  }
  if (eng::PhysicsWorld* world = scene.services().physics)
    for (int layer = 0; layer < 32; ++layer)
      if (layer != kCarLayer) world->setLayersCollide(kFenceLayer, layer, false);
  // Painted lines on the mud where the fences stand.
  MeshBuilder lines;
  for (float z : {-in.y, in.y})
    lines.add(eng::kit::roundedBox({2 * in.x, 0.02f, 0.25f}, 0, pal::kRoadLine, 1), {0, 0.02f, z});
  for (float x : {-in.x, in.x})
    lines.add(eng::kit::roundedBox({0.25f, 0.02f, 2 * in.y}, 0, pal::kRoadLine, 1), {x, 0.02f, 0});
  props::place(scene, "FenceLines", props::share(lines.build(), 0));
}

/// The cut-up car's burst of flame and smoke, copied where a car goes.
eng::Object& buildBlowTemplate(eng::Scene& scene) {
  eng::Object& shelf = scene.create("DerbyEffects");
  eng::Object& fx = guns::selfRemovingPuff(scene, shelf, "CarBlowFX", {1, 0.75f, 0.3f, 1},
                                           {0.3f, 0.28f, 0.28f, 0}, 1.6f, {3, 8}, 40, 70);
  fx.setActive(false);
  return fx;
}

std::vector<eng::Object*> buildCars(eng::Scene& scene, game::GameController& match) {
  eng::Object& blow = buildBlowTemplate(scene);
  std::vector<eng::Object*> parked;
  for (const Parked& p : kParked) {
    const cars::Style style{.kind = p.kind, .paint = pal::player(p.owner).base, .trim = pal::kMetalDark};
    eng::Object& car = cars::build(scene, std::string(game::MonsterTruckController::kCrashedCar), style);
    car.setPosition({p.at.x, 0, p.at.y});
    car.setEuler({0, p.yaw, 0});
    car.setLocalScale(glm::vec3(kCarScale));  // old runabouts beside the trucks
    car.setLayer(kCarLayer);
    const glm::vec3 size = cars::sizeOf(p.kind);
    auto& body = car.add<eng::RigidBody>();
    body.setMass(kCarMass);
    body.setDrag(0.9f);
    body.setAngularDrag(3);
    body.setFreeze(eng::kFreezeRotationX | eng::kFreezeRotationZ);
    auto& box = car.add<eng::BoxCollider>(glm::vec3(size.x, size.y - 0.3f, size.z));
    box.setCentre({0, 0.3f + (size.y - 0.3f) / 2, 0});
    box.setFriction(0.15f);
    auto& rules = car.add<derbyCrashedCars>();
    rules.thisColorCar = std::string(game::colourWord(p.owner));
    rules.GM = match.object().getRef<game::GameController>();
    rules.destroyFX = blow.ref();
    parked.push_back(&car);
  }
  return parked;
}

/// Each truck goes for the other colours' cars, the nearest first.
void giveTargets(const Yard& yard, const std::vector<eng::Object*>& parked) {
  for (game::MiniGamePlayer* p : yard.players) {
    auto& truck = static_cast<game::MonsterTruckController&>(*p);
    std::vector<eng::Object*> theirs;
    for (std::size_t k = 0; k < parked.size(); ++k)
      if (game::colourWord(kParked[k].owner) != truck.thisPlayerColor) theirs.push_back(parked[k]);
    const glm::vec3 from = truck.object().position();
    std::ranges::sort(theirs, [&](const eng::Object* a, const eng::Object* b) {
      return glm::distance(a->position(), from) < glm::distance(b->position(), from);
    });
    for (eng::Object* car : theirs) truck.thisCarSet.push_back(car->ref());
  }
}

/// The fair round the ring: hay bales on the walls' far side, a grandstand, tents, a Ferris-free
/// field of trees and the hills.
void buildFair(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrass, 30, 0.12f), 0),
               {.at = {0, -0.3f, 0}});
  props::place(scene, "Hills", kit.hillRing(60, 170, pal::kGrassDark), {.at = {0, -0.2f, 0}});
  props::place(scene, "Grandstand", kit.stand(2 * kHalf.x, 6), {.at = {0, 0, kHalf.y + 3}});
  MeshBuilder hay;
  for (int k = 0; k < 14; ++k)
    for (float side : {-1.0f, 1.0f})
      hay.add(eng::kit::roundedBox({1.6f, 1.1f, 1.0f}, 0.2f, pal::kStraw, 1),
              {side * (kHalf.x + 2.2f), 0.55f + 1.1f * float(k % 2), -kHalf.y + 1.8f * float(k)});
  props::place(scene, "HayBales", props::share(hay.build(), 0.25f));
  for (int k = 0; k < 4; ++k) {
    MeshBuilder tent;
    const glm::vec4 cloth = pal::player(game::kSlots[std::size_t(k)]).light;
    tent.add(eng::kit::cone(3.2f, 3, cloth, 10), {0, 3.4f, 0});
    tent.add(eng::kit::cylinder(3, 2, pal::kGoalWhite, 10), {0, 1, 0});
    const float side = k % 2 ? 1.0f : -1.0f;
    props::place(scene, "Tent", props::share(tent.build(), 0.2f),
                 {.at = {side * (kHalf.x + 9), 0, -6 + 12.0f * float(k / 2)}});
  }
  for (int k = 0; k < 30; ++k) {
    const float a = glm::radians(12.0f * float(k) + 5);
    const float r = 34 + float(k % 3) * 6;
    props::place(scene, "Tree", kit.tree(k % 2 ? props::TreeKind::Pine : props::TreeKind::Round, k),
                 {.at = {std::cos(a) * r * 1.2f, 0, std::sin(a) * r}, .scale = 1.6f});
  }
}

}  // namespace

void buildDerby(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  buildTruckArena(scene, kit, kHalf,
                  {.sky = pal::kFarmyard,
                   .floor = kMud,
                   .floorDark = kMudDark,
                   .wallA = kBlockGrey,
                   .wallB = kBlockYellow});
  buildFences(scene);
  buildChainsaw(scene, {-kSawX, 0, 0}, 0);
  buildChainsaw(scene, {kSawX, 0, 0}, 180);
  buildFair(scene, kit);

  YardRecipe recipe = truckYardRecipe(kGame, "derby");
  startFacingTheMiddle(recipe, kTruckStart);
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 62, .distance = 40, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  yard.referee->scores = &yard.parts.match->scores.player;
  giveTargets(yard, buildCars(scene, *yard.parts.match));
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.derby.older");
}

}  // namespace scenes::older
