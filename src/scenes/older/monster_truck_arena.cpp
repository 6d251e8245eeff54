// Monster trucks: a dirt show arena inside block walls, under the stands of a small stadium.
// Eight flag gates ring the floor, with the finish between the last and the first; the trucks go
// round them by the stick (the bots from gate to gate), and a chainsaw in the middle wrecks any
// that touch it. Nothing scores: the match runs to time-out, a draw.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/monster_truck_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "MonsterTrucks";
constexpr glm::vec2 kHalf{20, 13};      // the floor inside its walls
constexpr glm::vec2 kCourse{14, 8.2f};  // the gates' oval
constexpr int kGates = 9;               // the finish and eight checkpoints, evenly round the oval
constexpr float kGateWidth = 7;

constexpr glm::vec4 kShowDirt = pal::rgb(176, 120, 78);
constexpr glm::vec4 kShowDirtDark = pal::rgb(140, 92, 60);
constexpr glm::vec4 kBlockRed = pal::rgb(214, 70, 60);
constexpr glm::vec4 kBlockWhite = pal::rgb(240, 236, 228);
constexpr glm::vec4 kFlagOrange = pal::rgb(252, 140, 40);
constexpr glm::vec4 kTyre = pal::rgb(40, 40, 46);

/// The point of the oval at `degrees` (0 at +x, 90 at +z), and the way of travel there.
glm::vec3 onCourse(float degrees) {
  const float a = glm::radians(degrees);
  return {kCourse.x * std::cos(a), 0, kCourse.y * std::sin(a)};
}
float travelYaw(float degrees) {
  const float a = glm::radians(degrees);
  return glm::degrees(std::atan2(-kCourse.x * std::sin(a), kCourse.y * std::cos(a)));
}

/// The gates: "FinishLine" at the bottom of the oval, then "CheckPoint_1" .. "CheckPoint_8"
/// anticlockwise, each a trigger across the way with a flag at either end; the targets in race
/// order, the finish last.
std::vector<eng::Ref<eng::Object>> buildGates(eng::Scene& scene, props::PropKit& kit) {
  std::vector<eng::Ref<eng::Object>> targets;
  eng::Object* finish = nullptr;
  for (int k = 0; k < kGates; ++k) {
    const float degrees = -90 + 360.0f * float(k) / float(kGates);
    const std::string name =
        k == 0 ? std::string(game::MonsterTruckController::kFinishLine) : fmt::format("CheckPoint_{}", k);
    eng::Object& gate = scene.create(name);
    gate.setStatic(true);
    gate.setPosition(onCourse(degrees));
    gate.setEuler({0, travelYaw(degrees), 0});
    auto& box = gate.add<eng::BoxCollider>(glm::vec3(kGateWidth, 3, 1.2f));
    box.setCentre({0, 1.5f, 0});
    box.setTrigger(true);
    for (float side : {-1.0f, 1.0f})
      props::place(scene, "GateFlag", kit.flag(k == 0 ? pal::kGoalWhite : kFlagOrange, 3.2f),
                   {.at = {side * (kGateWidth / 2 + 0.3f), 0, 0}}, &gate);
    if (k == 0) {
      props::place(scene, "FinishBand", chequerBand(kGateWidth), {}, &gate);
      finish = &gate;
    } else {
      targets.push_back(gate.ref());
    }
  }
  targets.push_back(finish->ref());
  return targets;
}

/// The middle: a ring of tyres round the chainsaw, cut open on both sides.
void buildMiddle(eng::Scene& scene) {
  buildChainsaw(scene, {0, 0, 0}, 0);
  MeshBuilder tyres;
  for (int k = 0; k < 16; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 16;
    if (std::abs(std::cos(a)) > 0.9f) continue;  // the gaps towards the ends
    const glm::vec3 at{std::cos(a) * 5.6f, 0, std::sin(a) * 4.8f};
    for (int h = 0; h < 2; ++h)
      tyres.add(eng::kit::cylinder(0.55f, 0.4f, kTyre, 14, 0.1f),
                at + glm::vec3(0, 0.2f + 0.42f * float(h), 0));
  }
  props::place(scene, "TyreRing", props::share(tyres.build(), 0.1f));
}

/// The stadium round the floor: stands on three sides, floodlights, banners in the four colours,
/// and the car park and hills beyond.
void buildStadium(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrassDark, 30, 0.1f), 0),
               {.at = {0, -0.3f, 0}});
  props::place(scene, "Hills", kit.hillRing(70, 170, pal::kGrassDark), {.at = {0, -0.2f, 0}});
  buildArenaEdge(scene, kit, kHalf);
  for (float side : {-1.0f, 1.0f})
    props::place(scene, "Stand", kit.stand(2 * kHalf.y + 4, 6),
                 {.at = {side * (kHalf.x + 2.6f), 0, 0}, .yaw = side * 90});
}

}  // namespace

void buildMonsterTrucksArena(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  buildTruckArena(scene, kit, kHalf,
                  {.sky = pal::kStadiumEvening,
                   .floor = kShowDirt,
                   .floorDark = kShowDirtDark,
                   .wallA = kBlockRed,
                   .wallB = kBlockWhite});
  const std::vector<eng::Ref<eng::Object>> targets = buildGates(scene, kit);
  buildMiddle(scene);
  buildStadium(scene, kit);

  YardRecipe recipe = truckYardRecipe(kGame, "monsterTrucks");
  // On the grid behind the finish, two by two, all heading along +x.
  recipe.starts = {glm::vec3{-9, 0, -10}, glm::vec3{-4, 0, -10}, glm::vec3{-9, 0, -6}, glm::vec3{-4, 0, -6}};
  recipe.startYaw = {90, 90, 90, 90};
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 62, .distance = 44, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  yard.referee->scores = &yard.parts.match->scores.player;
  for (game::MiniGamePlayer* p : yard.players) {
    auto& truck = static_cast<game::MonsterTruckController&>(*p);
    truck.checkpointObjList = targets;
    truck.checkPoints.assign(targets.size() - 1, false);
  }
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.monstertrucks.older");
}

}  // namespace scenes::older
