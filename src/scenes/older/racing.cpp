// Racing: a small kart circuit in the country, an asphalt loop round a grass infield inside block
// walls, with six flag gates and the finish on the near straight. The karts go round by the stick
// (the bots from gate to gate); a lap plays the point and blinks the kart, and scores nothing: the
// match runs to time-out, a draw.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/racing_controller2.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/maps/race_kit.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/car_dress.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using game::RacingController2;

constexpr std::string_view kGame = "Racing";
constexpr glm::vec2 kHalf{21, 13};   // the floor inside its walls
constexpr glm::vec2 kCorner{14, 7};  // the loop's corners, before rounding
constexpr float kCornerRadius = 5;
constexpr float kRoadWidth = 7;
constexpr glm::vec2 kInfield{9.6f, 3.0f};  // the solid grass island's half size
constexpr float kGateWidth = kRoadWidth + 0.4f;
constexpr float kPeopleForce = 44;  // a person's stick, as hard as a bot of normal strength
constexpr float kKartMass = 2;

constexpr glm::vec4 kBlockRed = pal::rgb(222, 64, 56);
constexpr glm::vec4 kBlockWhite = pal::rgb(242, 240, 234);
constexpr glm::vec4 kFlagOrange = pal::rgb(252, 140, 40);
constexpr glm::vec4 kTyre = pal::rgb(40, 40, 46);

/// The gates in race order: "CheckPoint_1" .. "CheckPoint_6", then "FinishLine" on the near
/// straight, on the loop's centre (x, z).
constexpr std::array<glm::vec2, 7> kGates{
    {{6, -7}, {12.6f, -5.6f}, {12.6f, 5.6f}, {0, 7}, {-12.6f, 5.6f}, {-12.6f, -5.6f}, {-4, -7}}};

race::Track circuit() {
  return race::roundedLoop(
      {{-kCorner.x, -kCorner.y}, {kCorner.x, -kCorner.y}, {kCorner.x, kCorner.y}, {-kCorner.x, kCorner.y}},
      kCornerRadius, kRoadWidth);
}

/// The gates, each a trigger across the road with a flag at either end; the bots' targets in
/// race order, the finish last.
std::vector<eng::Ref<eng::Object>> buildGates(eng::Scene& scene, props::PropKit& kit,
                                              const race::Track& track) {
  std::vector<eng::Ref<eng::Object>> targets;
  for (std::size_t k = 0; k < kGates.size(); ++k) {
    const bool finish = k + 1 == kGates.size();
    const race::TrackPoint p = race::pointAt(track, race::distanceNear(track, kGates[k]));
    eng::Object& gate = scene.create(finish ? std::string(RacingController2::kFinishLine)
                                            : fmt::format("CheckPoint_{}", k + 1));
    gate.setStatic(true);
    gate.setPosition(p.at);
    gate.setEuler({0, glm::degrees(std::atan2(p.heading.x, p.heading.z)), 0});
    auto& box = gate.add<eng::BoxCollider>(glm::vec3(kGateWidth, 3, 1.2f));
    box.setCentre({0, 1.5f, 0});
    box.setTrigger(true);
    for (float side : {-1.0f, 1.0f})
      props::place(scene, "GateFlag", kit.flag(finish ? pal::kGoalWhite : kFlagOrange, 3),
                   {.at = {side * (kGateWidth / 2 + 0.4f), 0, 0}}, &gate);
    if (finish) props::place(scene, "FinishBand", chequerBand(kRoadWidth), {}, &gate);
    targets.push_back(gate.ref());
  }
  return targets;
}

/// The infield: a solid grass island edged with tyres, a small stand of trees and the score
/// tower in the middle.
void buildInfield(eng::Scene& scene, props::PropKit& kit) {
  eng::Object& island = props::place(
      scene, std::string(game::TemplateVehicle::kWalls),
      props::share(eng::kit::roundedBox({2 * kInfield.x, 0.3f, 2 * kInfield.y}, 0.2f, pal::kGrass, 1),
                   0.05f));
  island.setStatic(true);
  island.add<eng::BoxCollider>(glm::vec3(2 * kInfield.x + 1, 3, 2 * kInfield.y + 1)).setCentre({0, 1.5f, 0});
  MeshBuilder tyres;
  const int alongX = int(kInfield.x * 2 / 1.1f), alongZ = int(kInfield.y * 2 / 1.1f);
  for (int i = 0; i <= alongX; ++i)
    for (float side : {-1.0f, 1.0f})
      tyres.add(eng::kit::cylinder(0.5f, 0.4f, (i % 2) ? kTyre : kBlockWhite, 10, 0.1f),
                {-kInfield.x + 1.1f * float(i), 0.2f, side * (kInfield.y + 0.1f)});
  for (int i = 1; i < alongZ; ++i)
    for (float side : {-1.0f, 1.0f})
      tyres.add(eng::kit::cylinder(0.5f, 0.4f, (i % 2) ? kTyre : kBlockWhite, 10, 0.1f),
                {side * (kInfield.x + 0.1f), 0.2f, -kInfield.y + 1.1f * float(i)});
  props::place(scene, "TyreWall", props::share(tyres.build(), 0.1f));
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Tree", kit.tree(k % 2 ? props::TreeKind::Pine : props::TreeKind::Round, k),
                 {.at = {-7.5f + 3.6f * float(k), 0.15f, 0.6f * float(k % 2) - 0.3f}, .scale = 0.8f});
}

/// Round the walls: the stadium's edge, the pit garages on the left, and trees in the fields
/// beyond.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrassDark, 30, 0.1f), 0),
               {.at = {0, -0.3f, 0}});
  buildArenaEdge(scene, kit, kHalf);
  // The pits: garages in a row, with tyres and cones before them.
  MeshBuilder pits;
  for (int k = 0; k < 4; ++k) {
    const glm::vec4 door = pal::player(game::kSlots[std::size_t(k)]).dark;
    pits.add(eng::kit::roundedBox({5, 4, 6}, 0.2f, kBlockWhite, 1), {0, 2, -9 + 6.0f * float(k)});
    pits.add(eng::kit::roundedBox({5.8f, 0.4f, 6.2f}, 0.1f, pal::kMetalDark, 1),
             {0.3f, 4.2f, -9 + 6.0f * float(k)});
    pits.add(eng::kit::roundedBox({0.2f, 2.6f, 4.4f}, 0.05f, door, 1), {2.55f, 1.3f, -9 + 6.0f * float(k)});
  }
  props::place(scene, "Pits", props::share(pits.build(), 0.2f), {.at = {-kHalf.x - 6, 0, 0}});
  for (int k = 0; k < 7; ++k)
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, k),
                 {.at = {-kHalf.x + 1 + 7.0f * float(k), 0, -kHalf.y - 7.5f}, .scale = 1.1f});
  for (int k = 0; k < 8; ++k)
    props::place(scene, "Tree", kit.tree(props::TreeKind::Pine, k),
                 {.at = {kHalf.x + 6 + float(k % 2) * 4, 0, -16 + 4.5f * float(k)}, .scale = 1.3f});
}

}  // namespace

void buildRacing(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  buildTruckArena(scene, kit, kHalf,
                  {.sky = pal::kSunnyMeadow,
                   .floor = pal::kGrass,
                   .floorDark = pal::kGrassDark,
                   .wallA = kBlockRed,
                   .wallB = kBlockWhite,
                   .soundSource = RacingController2::kSoundSource});
  const race::Track track = circuit();
  race::layRoad(
      scene, track,
      {.road = pal::kAsphalt, .roadEdge = pal::kRoadLine, .kerbA = kBlockRed, .kerbB = kBlockWhite});
  const std::vector<eng::Ref<eng::Object>> targets = buildGates(scene, kit, track);
  buildInfield(scene, kit);
  buildSurroundings(scene, kit);

  YardRecipe recipe = carYardRecipe(kGame, "racing", kPeopleForce, kKartMass);
  // On the grid behind the finish, two by two, all heading along +x.
  recipe.starts = {glm::vec3{-8, 0, -8.6f}, glm::vec3{-8, 0, -5.4f}, glm::vec3{-12, 0, -8.6f},
                   glm::vec3{-12, 0, -5.4f}};
  recipe.startYaw = {90, 90, 90, 90};
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 62, .distance = 44, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  yard.referee->scores = &yard.parts.match->scores.player;
  for (game::MiniGamePlayer* p : yard.players) {
    auto& car = static_cast<RacingController2&>(*p);
    car.checkpointObjList = targets;
    car.checkPoints.assign(RacingController2::kLapFlags, false);
  }
  maps::addHint(scene, yard.parts, "hint.racing.older");
  wearHats(scene, yard, kGame);
}

}  // namespace scenes::older
