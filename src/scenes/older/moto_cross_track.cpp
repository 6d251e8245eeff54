// Motocross: a dirt loop in a meadow, walled round with straw bales, with ten flag checkpoints,
// the finish and two jumps on its straights. The bikes ride it by the stick (the bots from flag to
// flag); three laps win, and at time-out the most laps do, or it is a draw.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/animator.h"
#include "games/vehicles/moto_cross_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/maps/race_kit.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using game::MotoCrossController;

constexpr std::string_view kGame = "MotoCross";
constexpr glm::vec2 kHalf{24, 13.5f};  // the field inside its straw walls
// The loop's corners in the way of travel: right along the near side, back along the far one.
const std::vector<glm::vec2> kCorners{{-14, -8}, {14, -8}, {19, 0}, {14, 8}, {-14, 8}, {-19, 0}};
constexpr float kBend = 5, kTrackWidth = 7.5f;
constexpr float kFinishX = 1;  // on the near straight
constexpr int kGates = MotoCrossController::kCheckpoints + 1;
constexpr float kJumpHeight = 0.75f, kJumpRun = 2.6f;  // up and down, each this long

constexpr float kBikeScale = 1.25f;
constexpr glm::vec3 kBikeBody{1.5f, 2.6f, 4.6f};
constexpr float kBikeMass = 2.5f, kBikeDrag = 0.85f, kBikeFriction = 0.1f;
constexpr float kPeopleForce = 42;  // a person's stick, as hard as a bot of normal strength
constexpr float kRiderScale = 2;

constexpr glm::vec4 kMeadow = pal::rgb(128, 178, 82);
constexpr glm::vec4 kTrackDirt = pal::rgb(170, 116, 72);
constexpr glm::vec4 kTrackRut = pal::rgb(134, 88, 56);
constexpr glm::vec3 kTrackDust = glm::vec3(pal::rgb(196, 160, 116));  // what the rear wheel kicks up
constexpr glm::vec4 kCrest = pal::rgb(214, 170, 120);
constexpr glm::vec4 kStrawDark = pal::rgb(214, 168, 70);
constexpr glm::vec4 kFlagOrange = pal::rgb(252, 140, 40);
constexpr glm::vec4 kTyre = pal::rgb(40, 40, 46);

/// The yaw (degrees) that turns +z along `heading`.
float yawAlong(glm::vec3 heading) { return glm::degrees(std::atan2(heading.x, heading.z)); }

/// The gates round the loop: "FinishLine" on the near straight, then "CheckPoint_1" ..
/// "CheckPoint_10" evenly in the way of travel, each a trigger across the track with a flag at
/// either end. Returns the bots' targets in race order, the finish last.
std::vector<eng::Ref<eng::Object>> buildGates(eng::Scene& scene, props::PropKit& kit,
                                              const race::Track& track) {
  const float length = race::trackLength(track);
  const float finish = race::distanceNear(track, {kFinishX, kCorners[0].y});
  std::vector<eng::Ref<eng::Object>> targets;
  eng::Object* finishLine = nullptr;
  for (int k = 0; k < kGates; ++k) {
    const race::TrackPoint p =
        race::pointAt(track, std::fmod(finish + length * float(k) / float(kGates), length));
    const std::string name =
        k == 0 ? std::string(MotoCrossController::kFinishLine) : fmt::format("CheckPoint_{}", k);
    eng::Object& gate = scene.create(name);
    gate.setStatic(true);
    gate.setPosition(p.at);
    gate.setEuler({0, yawAlong(p.heading), 0});
    auto& box = gate.add<eng::BoxCollider>(glm::vec3(kTrackWidth + 1, 3, 1.2f));
    box.setCentre({0, 1.5f, 0});
    box.setTrigger(true);
    if (k == 0) {
      props::place(scene, "FinishBand", chequerBand(kTrackWidth), {.at = {0, 0.02f, 0}}, &gate);
      for (float side : {-1.0f, 1.0f})
        props::place(scene, "FinishFlag", kit.flag(side < 0 ? kTyre : pal::kGoalWhite, 4.6f),
                     {.at = {side * (kTrackWidth / 2 + 0.6f), 0, 0}}, &gate);
      finishLine = &gate;
    } else {
      for (float side : {-1.0f, 1.0f})
        props::place(scene, "GateFlag", kit.flag(side < 0 ? kFlagOrange : pal::kGoalWhite, 4),
                     {.at = {side * (kTrackWidth / 2 + 0.5f), 0, 0}}, &gate);
      targets.push_back(gate.ref());
    }
  }
  targets.push_back(finishLine->ref());
  return targets;
}

/// A slope of the jump, solid, from height `from` to `to` over kJumpRun along the local z.
void jumpSlope(eng::Scene& scene, eng::Object& jump, float from, float to, float along) {
  const float rise = to - from;
  const float slope = std::atan2(rise, kJumpRun);
  constexpr float kThickness = 0.4f;
  eng::Object& o = scene.create("JumpSlope", &jump);
  o.setStatic(true);
  const glm::vec3 normal{0, std::cos(slope), -std::sin(slope)};
  o.setLocalPosition(glm::vec3(0, (from + to) / 2, along) - normal * (kThickness / 2));
  o.setLocalEuler({-glm::degrees(slope), 0, 0});
  auto& box = o.add<eng::BoxCollider>(glm::vec3(kTrackWidth, kThickness, kJumpRun / std::cos(slope)));
  box.setFriction(0);
}

/// The jumps: a dirt ramp across the track halfway between two gates on each straight.
void buildJumps(eng::Scene& scene, const race::Track& track) {
  MeshBuilder hump;
  hump.add(eng::kit::extrusion({{-kJumpRun, 0}, {kJumpRun, 0}, {0.5f, kJumpHeight}, {-0.5f, kJumpHeight}},
                               kTrackWidth, kTrackRut, 0.1f),
           {0, 0, 0}, {0, 90, 0});
  // The lip: a pale band along the crest, that shows the jump from above.
  hump.add(eng::kit::roundedBox({kTrackWidth - 0.2f, 0.06f, 1.0f}, 0.02f, kCrest, 1), {0, kJumpHeight, 0});
  // Tyres half sunk at both ends of the ramp's crest.
  for (float side : {-1.0f, 1.0f})
    hump.add(eng::kit::cylinder(0.55f, 0.45f, kTyre, 10, 0.1f), {side * (kTrackWidth / 2 + 0.4f), 0.2f, 0});
  const eng::MeshPtr look = props::share(hump.build(), 0.25f);
  // One just past the finish, clear of the grid; one in the gap between gates that lies nearest
  // the middle of the far straight.
  const float length = race::trackLength(track);
  const float finish = race::distanceNear(track, {kFinishX, kCorners[0].y});
  auto gap = [&](int k) {
    return race::pointAt(track, std::fmod(finish + length * (float(k) + 0.5f) / float(kGates), length));
  };
  std::array<race::TrackPoint, 2> at{gap(0), gap(kGates / 2)};
  for (int k = 0; k < kGates; ++k)
    if (gap(k).at.z > 0 && std::abs(gap(k).at.x) < std::abs(at[1].at.x)) at[1] = gap(k);
  for (const race::TrackPoint& p : at) {
    eng::Object& jump = props::place(scene, "Jump", look, {.at = p.at, .yaw = yawAlong(p.heading)});
    jumpSlope(scene, jump, 0, kJumpHeight, -kJumpRun / 2);
    jumpSlope(scene, jump, kJumpHeight, 0, kJumpRun / 2);
  }
}

/// The field: meadow inside walls of straw bales, each side one solid "collider_", and
/// "ColSphere" round all of it, which a bike leaves only over a wall.
void buildField(eng::Scene& scene) {
  props::place(scene, "Field",
               props::share(eng::kit::roundedBox({2 * kHalf.x + 2, 0.4f, 2 * kHalf.y + 2}, 0.1f, kMeadow), 0),
               {.at = {0, -0.2f, 0}});
  staticBox(scene, "Ground", {0, -0.2f, 0}, {2 * kHalf.x + 10, 0.4f, 2 * kHalf.y + 10});
  buildBlockWalls(scene, kHalf,
                  {.height = 1.4f, .thickness = 1.4f, .block = 2.8f, .a = pal::kStraw, .b = kStrawDark});
}

/// The infield: a dirt mound with the riders' four flags, and stacks of bales and tyres, solid.
void buildInfield(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Mound",
               props::share(eng::kit::lathe({{0, -0.1f}, {3.2f, -0.1f}, {2.3f, 0.7f}, {1, 1.3f}, {0, 1.4f}},
                                            kTrackDirt, 14),
                            0.25f),
               {.at = {0, 0, 0}, .collision = props::Collision::Box});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[std::size_t(k)]).base, 3.4f),
                 {.at = {-1.5f + float(k), 1.2f, 0.2f * float(k % 2)}});
  MeshBuilder stack;
  for (int h = 0; h < 3; ++h)
    stack.add(eng::kit::cylinder(0.6f, 0.45f, kTyre, 12, 0.1f), {0, 0.22f + 0.46f * float(h), 0});
  const eng::MeshPtr tyres = props::share(stack.build(), 0.1f);
  for (float x : {-11.0f, 11.0f})
    props::place(scene, std::string(game::TemplateVehicle::kWalls), tyres,
                 {.at = {x, 0, 0}, .collision = props::Collision::Box});
  MeshBuilder bales;
  for (int k = 0; k < 3; ++k)
    bales.add(eng::kit::cylinder(0.8f, 1.2f, pal::kStraw, 14, 0.15f), {1.7f * float(k) - 1.7f, 0.8f, 0},
              {0, 0, 90});
  const eng::MeshPtr row = props::share(bales.build(), 0.2f);
  for (float x : {-6.5f, 6.5f})
    props::place(scene, std::string(game::TemplateVehicle::kWalls), row,
                 {.at = {x, 0, 0}, .yaw = 90, .collision = props::Collision::Box});
}

/// Round the field: meadow out to the hills, a stand of spectators on the far side, the pits on
/// the near side, trees, and fences along a lane.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrassDark, 24, 0.08f), 0),
               {.at = {0, -0.3f, 0}});
  props::place(scene, "Hills", kit.hillRing(75, 170, pal::kGrassDark), {.at = {0, -0.2f, 0}});
  props::place(scene, "Stand", kit.stand(30, 6), {.at = {-4, 0, kHalf.y + 4.5f}});
  for (float x : {-24.0f, 16.0f})
    props::place(scene, "Floodlight", kit.lampPost(11), {.at = {x, 0, kHalf.y + 3.5f}});
  // Banners on the far wall, one in each player's colour.
  for (int k = 0; k < 4; ++k) {
    MeshBuilder banner;
    banner.add(
        eng::kit::roundedBox({5, 1.1f, 0.1f}, 0.05f, pal::player(game::kSlots[std::size_t(k)]).base, 1),
        {0, 0, 0});
    banner.add(eng::kit::roundedBox({4.4f, 0.22f, 0.12f}, 0.05f, pal::kGoalWhite, 1), {0, 0, 0});
    props::place(scene, "Banner", props::share(banner.build(), 0.1f),
                 {.at = {-15 + 10.0f * float(k), 1.9f, kHalf.y + 0.75f}});
  }
  // The pits on the near side: a row of tents, barrels and cones.
  MeshBuilder tents;
  for (int k = 0; k < 4; ++k) {
    const float x = -18 + 12.0f * float(k);
    const glm::vec4 cloth = pal::player(game::kSlots[std::size_t(k)]).base;
    tents.add(eng::kit::cone(2.6f, 2.4f, cloth, 4), {x, 2.4f, -kHalf.y - 5}, {0, 45, 0});
    for (float dx : {-1.8f, 1.8f})
      for (float dz : {-1.8f, 1.8f})
        tents.add(eng::kit::cylinder(0.08f, 2.4f, pal::kMetal, 4), {x + dx, 1.2f, -kHalf.y - 5 + dz});
  }
  props::place(scene, "PitTents", props::share(tents.build(), 0.1f));
  for (int k = 0; k < 8; ++k)
    props::place(scene, k % 3 == 0 ? "Barrel" : "Cone", k % 3 == 0 ? kit.barrel() : kit.trafficCone(),
                 {.at = {-22 + 6.2f * float(k), 0, -kHalf.y - 2.4f}});
  int n = 0;
  for (const float x : {-40.0f, -33.0f, 34.0f, 41.0f})
    for (const float z : {-14.0f, 0.0f, 14.0f})
      props::place(scene, "Tree", kit.tree(props::TreeKind::Round, n++), {.at = {x, 0, z}, .scale = 1.5f});
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 41 % 120) - 60, 34 + float(k % 3) * 4, 80 + float(k * 17 % 40)}, .scale = 3});
}

/// A slot's bike: the kit's motocross bike in its colour under "Car_", its two wheels turning and
/// the rear one kicking up dust, the rider "Moto_<Colour>" with its rig, and its engine.
void dressBike(eng::Scene& scene, MotoCrossController& bike, game::Slot slot) {
  eng::Object& o = bike.object();
  if (auto* box = o.get<eng::BoxCollider>()) box->setFriction(kBikeFriction);
  const race::VehicleLook look = race::vehicleLook(race::Vehicle::Bike, slot);
  eng::Object& car = scene.create(std::string(game::TemplateVehicle::kBlinking), &o);
  car.setLocalPosition({0, look.feet * kBikeScale, 0});
  car.setLocalScale(glm::vec3(kBikeScale));
  car.add<eng::MeshRenderer>(look.body).shadowMesh = look.bodyStandIn;
  auto& roll = o.add<WheelRoll>();
  roll.radius = look.wheelRadius * kBikeScale;
  // The kit lists each wheel twice (right and left); a bike has one in front, one behind.
  for (const std::size_t k : {0u, 2u}) {
    eng::Object& w = scene.create(k == 0 ? "Wheel_Front" : "Wheel_Rear", &car);
    w.setLocalPosition(look.wheels[k]);
    w.add<eng::MeshRenderer>(look.wheel).shadowMesh = look.wheelStandIn;
    roll.wheels[k / 2] = w.ref();
  }
  const glm::vec3 behind = look.wheels[2] + glm::vec3(0, -look.wheelRadius * 0.7f, -look.wheelRadius);
  roll.dust.push_back(wheelDust(scene, car, behind, MotoCrossController::kWheelParticle, kTrackDust)
                          .object()
                          .getRef<eng::ParticleEmitter>());

  // The rider in its colour and jersey, crouched over the bars. The figure is the rig itself,
  // so that its neck is where the hats look for it.
  eng::Object& moto = scene.create(fmt::format("Moto_{}", game::colourWord(slot)), &o);
  moto.setLocalPosition({0, 1.0f, -0.45f});
  eng::Object& rider = kit::toyFigure(scene, &moto, "SumoMotoCrossPlayer", slot,
                                      kit::storedJersey(*scene.services().store, slot));
  rider.setLocalScale(glm::vec3(kRiderScale));
  auto& animator = *rider.get<eng::Animator>();
  animator.setBool("Crouch_b", true);
  bike.a = rider.getRef<eng::Animator>();
  bike.lastCreatedDummySumo = moto.ref();

  fitSounds(scene, bike, "bikeEngineLoop");
  bike.soccerPlayerForceFactor = kPeopleForce;
}

}  // namespace

void buildMotoCrossTrack(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  pal::apply(pal::kFarmyard, scene.create("Sky").add<eng::Sky>());
  scene.create(std::string(MotoCrossController::kSoundSource)).add<eng::AudioSource>();
  buildField(scene);
  const race::Track track = race::roundedLoop(kCorners, kBend, kTrackWidth);
  race::layRoad(
      scene, track,
      {.road = kTrackDirt, .roadEdge = kTrackRut, .kerbA = pal::kGoalWhite, .kerbB = pal::kRoofRed});
  const std::vector<eng::Ref<eng::Object>> targets = buildGates(scene, kit, track);
  buildJumps(scene, track);
  buildInfield(scene, kit);
  buildSurroundings(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = kGame;
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& { return o.add<MotoCrossController>(); };
  recipe.sticks = true;
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = "motoCross";
  recipe.matchSteps = 80;
  recipe.bodyMass = kBikeMass;
  recipe.bodyDrag = kBikeDrag;
  recipe.bodySize = kBikeBody;
  recipe.dress = [](eng::Scene& s, game::MiniGamePlayer& p, game::Slot slot) {
    dressBike(s, static_cast<MotoCrossController&>(p), slot);
  };
  // On the grid behind the finish, two by two, all heading along +x.
  const float y = kCorners[0].y;
  recipe.starts = {glm::vec3{kFinishX - 4, 0, y + 1.8f}, glm::vec3{kFinishX - 4, 0, y - 1.8f},
                   glm::vec3{kFinishX - 10, 0, y + 1.8f}, glm::vec3{kFinishX - 10, 0, y - 1.8f}};
  recipe.startYaw = {90, 90, 90, 90};
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 60, .distance = 46, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;
  yard.referee->scores = &match.motoCross.motoCross_Score;
  match.motoCross.racingScoreUIObects = match.round.sumoScoreUIObects;
  for (game::MiniGamePlayer* p : yard.players) {
    auto& bike = static_cast<MotoCrossController&>(*p);
    bike.checkpointObjList = targets;
    bike.checkPoints.assign(MotoCrossController::kCheckpoints, false);
  }
  maps::addHint(scene, yard.parts, "hint.motocross.older");
  wearHats(scene, yard, kGame);
}

}  // namespace scenes::older
