// The street: a six-lane avenue through a small town on market day, with the bus waiting in its
// bay across it. The players start on the far pavement and dodge the traffic; the first to reach
// the bus boards it and wins, and the bus drives off with them. Two delivery vans shuttle along
// the lane behind the bus stop. (Not the street map of the ragdolls: its own place and rules.)
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/steal_controller.h"
#include "games/street/car_roam.h"
#include "games/street/car_roam_street.h"
#include "games/street/street_exit_bus.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/road_kit.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "Street";

constexpr float kLaneWidth = 3.2f;
constexpr int kLanes = 6;
constexpr float kRoadHalf = kLaneWidth * kLanes / 2;
/// Lane k's middle along x: lanes 1, 3, 5 drive away from the camera on the left half, 2, 4, 6
/// toward it on the right.
constexpr std::array<float, kLanes> kLaneX{-8, 1.6f, -4.8f, 4.8f, -1.6f, 8};
/// The cars set off this far behind the camera, or as far up the avenue in the haze.
constexpr float kSpawnAlong = game::carRoamStreet::kTravel / 2;
constexpr float kStartX = -kRoadHalf - 2.5f;  // on the start pavement
constexpr glm::vec3 kBusAt{kRoadHalf + 4.2f, 0, 0};
constexpr glm::vec3 kBusSize{3, 3.6f, 11};
constexpr float kStretch = 15;  // half the length of the avenue the players may use
constexpr float kVanLaneX = kBusAt.x + 7;

constexpr glm::vec4 kPavement = pal::rgb(218, 206, 186);
constexpr glm::vec4 kBusYellow = pal::rgb(252, 196, 48);
constexpr glm::vec4 kBusTrim = pal::rgb(60, 64, 80);
constexpr glm::vec4 kFlasherOrange = pal::rgb(255, 150, 20);
constexpr glm::vec4 kBackRed = pal::rgb(230, 40, 40);
constexpr std::array<glm::vec4, 4> kStallCanvas{pal::rgb(236, 90, 80), pal::rgb(250, 250, 244),
                                                pal::rgb(90, 170, 200), pal::rgb(244, 200, 80)};

eng::Object& wall(eng::Scene& scene, glm::vec3 centre, glm::vec3 size) {
  eng::Object& o = scene.create("StreetEdge");
  o.setStatic(true);
  o.setPosition(centre);
  o.add<eng::BoxCollider>(size);
  return o;
}

/// The avenue, its pavements, the bus bay and the floor; walls nobody sees keep the players on
/// this stretch of it, and the cars drive through them.
void buildAvenue(eng::Scene& scene) {
  const float length = 2 * kSpawnAlong + 40;
  road(scene, "Avenue", {0, 0.02f, 0}, length, kLanes, kLaneWidth);
  MeshBuilder m;
  m.add(roundedBox({30, 0.3f, length}, 0, kPavement, 1), {-kRoadHalf - 15.5f, 0.0f, 0});
  m.add(roundedBox({30, 0.3f, length}, 0, kPavement, 1), {kRoadHalf + 15.5f, 0.0f, 0});
  // The bay's yellow zigzag, where the bus stands.
  for (float z = -6; z <= 6; z += 2)
    m.add(roundedBox({2.6f, 0.02f, 0.25f}, 0, pal::rgb(250, 206, 60), 1), {kBusAt.x - 2.2f, 0.16f, z},
          {0, 35, 0});
  props::place(scene, "Pavements", props::share(m.build(), 0.04f));
  eng::Object& floor = scene.create("Ground");
  floor.setStatic(true);
  floor.setPosition({0, -0.5f, 0});
  floor.add<eng::BoxCollider>(glm::vec3(120, 1, length)).setFriction(0.6f);
  const float h = 3;
  wall(scene, {0, h / 2, -kStretch - 0.5f}, {2 * kBusAt.x + 20, h, 1});
  wall(scene, {0, h / 2, kStretch + 0.5f}, {2 * kBusAt.x + 20, h, 1});
  wall(scene, {kStartX - 5, h / 2, 0}, {1, h, 2 * kStretch});
  wall(scene, {kBusAt.x + 4.5f, h / 2, 0}, {1, h, 2 * kStretch});
}

/// The traffic, with its cars as trigger volumes: the street spawner's six lanes.
void buildTraffic(eng::Scene& scene) {
  eng::Object& host = scene.create("StreetTraffic");
  auto& traffic = host.add<game::carRoamStreet>();
  for (int k = 0; k < kLanes; ++k) {
    eng::Object& point = scene.create(fmt::format("CarSpawnPoint_{}", k + 1));
    point.setPosition({kLaneX[std::size_t(k)], 0, k % 2 == 0 ? -kSpawnAlong : kSpawnAlong});
    traffic.carSpawnPoints.push_back(point.ref());
  }
  traffic.cars_Lane = triggerCarTemplates(scene);
  host.add<eng::AudioSource>();
  traffic.s1 = host.getRef<eng::AudioSource>();
  traffic.engineSound1 = "trafficRumble";
  traffic.hornSounds = {"carHorn1", "carHorn2", "carHorn3"};
}

eng::MeshPtr busLook() {
  MeshBuilder m;
  const glm::vec3 s = kBusSize;
  m.add(roundedBox({s.x, s.y - 0.5f, s.z}, 0.5f, kBusYellow, 2), {0, 0.5f + (s.y - 0.5f) / 2, 0});
  m.add(roundedBox({s.x + 0.04f, 0.3f, s.z - 0.4f}, 0.1f, kBusTrim, 1), {0, 1.3f, 0});
  m.add(roundedBox({s.x + 0.06f, 1.1f, s.z - 1.8f}, 0.15f, pal::kGlass, 1), {0, 2.5f, 0.3f});
  m.add(roundedBox({s.x - 0.3f, 1.3f, 0.12f}, 0.15f, pal::kGlass, 1), {0, 2.4f, -s.z / 2});
  m.add(roundedBox({0.12f, 2.4f, 1.5f}, 0.05f, kBusTrim, 1), {-s.x / 2, 1.7f, -3.2f});
  m.add(roundedBox({s.x - 0.6f, 0.3f, 2}, 0.1f, pal::kMetal, 1), {0, s.y + 0.1f, 1.5f});
  for (float z : {-3.4f, 3.4f})
    for (float side : {-1.0f, 1.0f})
      m.add(eng::kit::cylinder(0.55f, 0.4f, pal::rgb(40, 40, 46), 12), {side * s.x / 2, 0.55f, z},
            {0, 0, 90});
  return props::share(m.build(), 0.2f);
}

/// The bus in its bay: "exitBus", with its body "busBody" (a trigger: the first player in wins),
/// its hazard flashers "4Flashers" and its back lights "BackLights".
eng::Object& buildBus(eng::Scene& scene) {
  eng::Object& bus = scene.create("exitBus");
  bus.setPosition(kBusAt);
  bus.add<eng::MeshRenderer>(busLook());
  eng::Object& body = scene.create("busBody", &bus);
  body.add<eng::RigidBody>().setKinematic(true);
  body.add<eng::BoxCollider>(kBusSize).setCentre({0, kBusSize.y / 2, 0});
  body.get<eng::BoxCollider>()->setTrigger(true);
  eng::Object& flashers = scene.create("4Flashers", &bus);
  MeshBuilder lamps, back;
  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      lamps.add(eng::kit::sphere(0.25f, kFlasherOrange, 6),
                {side * (kBusSize.x / 2 - 0.1f), 0.9f, end * kBusSize.z / 2});
  flashers.add<eng::MeshRenderer>(props::share(lamps.build(), 0)).material.glow = 0.8f;
  // It drives off down the avenue, nose first, once a player is aboard.
  auto& drive = bus.add<game::streetExitBus>();
  drive.driveOff.path = {kBusAt + glm::vec3(0, 0, -12), kBusAt + glm::vec3(0, 0, -60)};
  drive.driveOff.duration = 6;
  eng::Object& backLights = scene.create("BackLights", &bus);
  for (float side : {-1.0f, 1.0f})
    back.add(roundedBox({0.5f, 0.3f, 0.1f}, 0.05f, kBackRed, 1), {side * 1, 1.0f, kBusSize.z / 2 + 0.02f});
  backLights.add<eng::MeshRenderer>(props::share(back.build(), 0)).material.glow = 0.5f;
  return bus;
}

/// The market on the start pavement, the bus shelter, lamps, and houses down both sides.
void dressTown(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder stalls;
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 at{kStartX - 7, 0, -11 + float(k) * 7.5f};
    stalls.add(roundedBox({3, 1, 4.5f}, 0.1f, pal::kWood, 1), at + glm::vec3(0, 0.5f, 0));
    for (float z : {-2.0f, 2.0f})
      stalls.add(eng::kit::cylinder(0.1f, 2.6f, pal::kWoodDark, 6), at + glm::vec3(1.3f, 1.3f, z));
    stalls.add(roundedBox({3.6f, 0.2f, 5}, 0.1f, kStallCanvas[std::size_t(k)], 1),
               at + glm::vec3(0.3f, 2.7f, 0), {0, 0, -12});
    for (int f = 0; f < 3; ++f)
      stalls.add(eng::kit::sphere(0.35f, f % 2 ? pal::kFlagRed : pal::kLeafLight, 6),
                 at + glm::vec3(0.3f, 1.25f, -1.3f + float(f) * 1.3f));
  }
  props::place(scene, "Market", props::share(stalls.build(), 0.2f));
  MeshBuilder shelter;
  shelter.add(roundedBox({1.6f, 0.15f, 5}, 0.05f, pal::kGlass, 1), {kBusAt.x + 3.2f, 2.6f, 6});
  shelter.add(roundedBox({0.1f, 2.6f, 5}, 0.02f, pal::kGlass, 1), {kBusAt.x + 3.9f, 1.3f, 6});
  shelter.add(roundedBox({0.6f, 0.5f, 3.5f}, 0.1f, pal::kWood, 1), {kBusAt.x + 3.4f, 0.5f, 6});
  props::place(scene, "BusShelter", props::share(shelter.build(), 0.1f));
  for (float z : {-12.0f, 0.0f, 12.0f}) {
    props::place(scene, "LampPost", kit.lampPost(), {.at = {-kRoadHalf - 1, 0, z}});
    props::place(scene, "LampPost", kit.lampPost(), {.at = {kRoadHalf + 1, 0, z + 6}, .yaw = 180});
  }
  houseRow(scene, kit, {kStartX - 12, 0, -90}, -90, 180, 2);
  houseRow(scene, kit, {kVanLaneX + 5, 0, 90}, 90, 180, 5);
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 29 % 100) - 50, 34 + float(k % 3) * 4, 70 + float(k * 11 % 30)}, .scale = 3});
}

/// Two vans shuttling along the service lane behind the bus stop, for the look of it.
void buildVans(eng::Scene& scene) {
  eng::Object& host = scene.create("ServiceLaneVans");
  auto& roam = host.add<game::carRoam>();
  road(scene, "ServiceLane", {kVanLaneX, 0.03f, 0}, 2 * kSpawnAlong, 2, 3);
  for (int n = 1; n <= 2; ++n) {
    const cars::Style style{cars::Kind::Van, n == 1 ? pal::rgb(120, 170, 90) : pal::rgb(230, 120, 70)};
    eng::Object& van = cars::build(scene, fmt::format("ServiceVan_{}", n), style);
    // Nose toward +z at yaw 0: van 1 sets off toward -z, so it starts turned round.
    van.setPosition({kVanLaneX + (n == 1 ? -1.5f : 1.5f), 0, n == 1 ? 30.0f : -50.0f});
    van.setEuler({0, n == 1 ? 180.0f : 0.0f, 0});
    eng::Object& light = scene.create("HeadLights", &van);
    light.add<eng::MeshRenderer>(props::share(eng::kit::sphere(0.4f, pal::kLampLight, 6), 0)).material.glow =
        1;
    light.setLocalPosition({0, 1, 2.5f});
    light.setActive(false);
    van.add<eng::AudioSource>();
    (n == 1 ? roam.arac1 : roam.arac2) = van.ref();
    (n == 1 ? roam.carLight_1 : roam.carLight_2) = light.ref();
    (n == 1 ? roam.s1 : roam.s2) = van.getRef<eng::AudioSource>();
  }
  roam.engineSound1 = roam.engineSound2 = "trafficRumble";
  roam.hornSounds = {"carHorn1", "carHorn2"};
}

}  // namespace

void buildOlderStreet(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kCity, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildAvenue(scene);
  buildTraffic(scene);
  eng::Object& bus = buildBus(scene);
  dressTown(scene, kit);
  buildVans(scene);

  StealRecipe recipe;
  YardRecipe& yard = recipe.yard;
  yard.gameType = kGame;
  yard.endWord = "street";
  // Blue nearest the camera, all on the start pavement, facing the bus.
  yard.starts = {glm::vec3{kStartX, 0, -5}, {kStartX, 0, -1.5f}, {kStartX, 0, 2}, {kStartX, 0, 5.5f}};
  yard.startYaw = {90, 90, 90, 90};
  yard.scoreBadges = false;  // the first to the bus wins
  yard.camera = {.anchor = {0, 0, 0.5f}, .tilt = 58, .distance = 38, .fieldOfView = 44};
  StealYard players = buildStealYard(scene, recipe);
  players.yard.referee->rule = game::ArenaReferee::Rule::FirstPoint;
  // The bots run for the bus, carrying or not.
  eng::Object* body = bus.findChild("busBody");
  for (game::StealController* p : players.players) p->thisPlayer_TargetCash = body->ref();
  setScorePoints(players, {body, body, body, body});
  maps::addHint(scene, players.yard.parts, "hint.street.older");
}

}  // namespace scenes::older
