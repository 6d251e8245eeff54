#include "scenes/maps/street.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/street/car_roam_street.h"
#include "games/street/street_exit_bus.h"
#include "match/game_controller.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/maps/street_city.h"
#include "scenes/maps/street_layout.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using namespace street;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "_234Players_Map_9_Street";
constexpr float kStartX = -16.5f;  // on the start pavement
constexpr float kBusDriveOff = 5;
constexpr float kBusRideTo = -16;  // from where it waits
constexpr float kSpawnWaitMin = 2, kSpawnWaitMax = 3.2f;
constexpr glm::vec4 kBusPaint = pal::rgb(246, 240, 226);
constexpr glm::vec4 kBusStripe = pal::rgb(40, 150, 130);
constexpr glm::vec4 kFlasher = pal::rgb(255, 170, 30);

/// The traffic: muted paints, so that the players' own colours stand out.
const std::vector<cars::Style>& trafficStyles() {
  static const std::vector<cars::Style> kStyles{
      {cars::Kind::Sedan, pal::rgb(226, 222, 214)}, {cars::Kind::Sedan, pal::rgb(90, 110, 140)},
      {cars::Kind::Sedan, pal::rgb(150, 60, 80)},   {cars::Kind::Taxi, pal::rgb(250, 190, 40)},
      {cars::Kind::Van, pal::rgb(230, 232, 236)},   {cars::Kind::Pickup, pal::rgb(96, 140, 110)},
  };
  return kStyles;
}

/// The car templates: inactive, far from the road; each spawn copies one.
std::vector<eng::Ref<eng::Object>> buildCarTemplates(eng::Scene& scene) {
  std::vector<eng::Ref<eng::Object>> templates;
  eng::Object& shelf = scene.create("CarTemplates");
  shelf.setPosition({0, -100, 0});
  int n = 0;
  for (const cars::Style& style : trafficStyles()) {
    eng::Object& car = cars::build(scene, fmt::format("TrafficCar_{}", n++), style, &shelf);
    const glm::vec3 size = cars::sizeOf(style.kind);
    auto& body = car.add<eng::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    // Solid, on the root: a ragdoll part that meets it dies by the root's name.
    car.add<eng::BoxCollider>(glm::vec3(size.x, size.y - 0.3f, size.z))
        .setCentre({0, 0.3f + (size.y - 0.3f) / 2, 0});
    car.setLayer(game::layers::kHazard);
    for (eng::Object* part : car.getAllInChildren<eng::Object>(true)) part->setLayer(game::layers::kHazard);
    car.setActive(false);
    templates.push_back(car.ref());
  }
  return templates;
}

void buildTraffic(eng::Scene& scene) {
  eng::Object& host = scene.create("StreetTraffic");
  auto& traffic = host.add<game::carRoamStreet>();
  for (int k = 0; k < kLanes; ++k) {
    // Odd lanes come out of the tunnel, even ones from behind the camera.
    const float z = k % 2 == 0 ? kSpawnFar : kSpawnNear;
    eng::Object& point = scene.create(fmt::format("CarSpawnPoint_{}", k + 1));
    point.setPosition({kLaneX[k], 0, z});
    traffic.carSpawnPoints.push_back(point.ref());
  }
  traffic.cars_Lane = buildCarTemplates(scene);
  // Gaps a careful person can cross in, lane by lane: a car every 3 to 4.25 s per lane.
  traffic.timer_1 = kSpawnWaitMin;
  traffic.timer_2 = kSpawnWaitMax;
  auto& source = host.add<eng::AudioSource>();
  traffic.s1 = host.getRef<eng::AudioSource>();
  source.volume = 1;
  traffic.engineSound1 = "trafficRumble";
  traffic.hornSounds = {"carHorn1", "carHorn2", "carHorn3"};
}

eng::MeshPtr busMesh() {
  MeshBuilder m;
  const glm::vec3 s = kBusSize;
  m.add(roundedBox({s.x, s.y - 0.6f, s.z}, 0.45f, kBusPaint), {0, 0.6f + (s.y - 0.6f) / 2, 0});
  m.add(roundedBox({s.x + 0.04f, 0.5f, s.z - 0.3f}, 0.1f, kBusStripe), {0, 1.2f, 0});
  m.add(roundedBox({s.x + 0.06f, 1.2f, s.z - 1.6f}, 0.15f, pal::kGlass), {0, 2.55f, 0.4f});
  m.add(roundedBox({s.x - 0.2f, 1.5f, 0.12f}, 0.15f, pal::kGlass), {0, 2.4f, -s.z / 2});
  // The doors on the road's side, where the players come from.
  for (float z : {-4.2f, 1.0f})
    m.add(roundedBox({0.12f, 2.6f, 1.6f}, 0.05f, pal::darker(kBusStripe, 0.3f)), {-s.x / 2, 1.9f, z});
  m.add(roundedBox({s.x - 0.4f, 0.35f, 2.2f}, 0.1f, pal::kMetalDark), {0, s.y + 0.15f, 2});
  m.add(roundedBox({2.2f, 0.45f, 0.15f}, 0.1f, pal::rgb(40, 44, 52)), {0, s.y - 0.35f, -s.z / 2 - 0.02f});
  for (float side : {-1.0f, 1.0f})
    m.add(eng::kit::sphere(0.2f, pal::kLampLight, 8), {side * 1.0f, 0.95f, -s.z / 2});
  return std::make_shared<const eng::Mesh>(eng::kit::tinted(m.build(), glm::vec4(1), 0.2f));
}

game::streetExitBus& buildBus(eng::Scene& scene, match::MatchParts& parts) {
  eng::Object& bus = scene.create("ExitBus");
  bus.setPosition(kBusAt);
  eng::Object& look = scene.create("BusBody", &bus);
  look.add<eng::MeshRenderer>().mesh = busMesh();
  const eng::MeshPtr wheels = cars::axle(kBusSize.x);
  for (float z : {-3.8f, 3.8f}) {
    eng::Object& axle = scene.create("BusWheels", &bus);
    axle.setLocalPosition({0, cars::kWheelRadius + 0.1f, z});
    axle.setLocalScale(glm::vec3(1.25f));
    axle.add<eng::MeshRenderer>().mesh = wheels;
  }
  // Its hazard lights blink while it waits; the traffic's flasher loop finds them by name.
  eng::Object& flashers = scene.create(std::string(game::carRoamStreet::kFlashersName), &bus);
  MeshBuilder lamps;
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      lamps.add(eng::kit::sphere(0.28f, kFlasher, 8),
                {x * (kBusSize.x / 2 - 0.1f), 0.9f, z * (kBusSize.z / 2)});
  flashers.add<eng::MeshRenderer>().mesh = std::make_shared<const eng::Mesh>(lamps.build());

  // Solid, and moved only by its drive off: the bodies of the winner ride on it.
  auto& body = bus.add<eng::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  bus.add<eng::BoxCollider>(kBusSize).setCentre({0, kBusSize.y / 2, 0});
  auto& exit = bus.add<game::streetExitBus>();
  exit.GC = parts.match->object().getRef<game::GameController>();
  // Up its bay toward the tunnel, stopping short of the houses at the bay's end: the end's camera
  // follows the winner on board, and beyond there it would look into a wall.
  exit.driveOff.path = {kBusAt + glm::vec3(0, 0, -8), kBusAt + glm::vec3(0, 0, kBusRideTo)};
  exit.driveOff.duration = kBusDriveOff;
  return exit;
}

}  // namespace

void buildStreet(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kCity, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  street::buildCity(scene, kit);

  match::MatchRecipe recipe;
  recipe.matchSteps = 90;
  // Blue nearest the camera; the reset points are on the pavement too, off the road.
  recipe.starts = {glm::vec3{kStartX, 0, 3.5f}, {kStartX, 0, 0.5f}, {kStartX, 0, -2.5f}, {kStartX, 0, -5.5f}};
  recipe.boundsCentre = {0, -12, 0};
  recipe.boundsSize = {400, 10, 400};
  recipe.scoreBadges = false;  // the first to the bus wins; nobody scores
  recipe.camera.anchor = {-0.5f, 0, -2};
  recipe.camera.tilt = 42;
  recipe.camera.distance = 43;
  recipe.camera.fieldOfView = 45;
  recipe.camera.framedAspect = match::kFramedForTheCorners;
  match::MatchParts parts = match::buildMatch(scene, recipe);

  buildTraffic(scene);
  game::streetExitBus& bus = buildBus(scene, parts);
  // The bots run for the bus.
  for (game::RokavController* p : parts.players)
    if (p->thisPlayerColor != "Blue") p->thisPlayer_nextTarget = bus.object().ref();
  maps::wireHazardDeaths(parts);
  maps::addHint(scene, parts, "hint.street");
}

}  // namespace scenes
