// The gift pack: a crossroads of three avenues in a garden suburb, and one gift on the middle
// avenue's median. Whoever holds it scores every three seconds; the others take it over by
// touching it, and a car that hits the holder drops it where the holder fell. Eight lanes of
// traffic, one car at a time each, race along the avenues and across the far street out of a
// garage, and two more cars shuttle on the side roads. The top score at time-out wins.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/steal_controller.h"
#include "games/street/car_roam.h"
#include "games/street/car_roam_gift_pack.h"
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

constexpr std::string_view kGame = "GiftPack";

// The suburb stands a little over four units up, where a dropped gift comes to rest on it.
constexpr float kGround = 4;
constexpr float kGiftDrop = 4.4079f;
constexpr glm::vec2 kField{22, 13};  // half-size of where the players go
constexpr float kLaneWidth = 3;
/// The avenues' middles along x (two lanes each), and the cross street's along z.
constexpr std::array<float, 3> kAvenueX{-15, 0, 15};
constexpr float kCrossZ = 10.5f;
constexpr float kGarageX = 7.5f;  // the cross street's cars come out of it both ways
constexpr float kMedian = 1.6f;   // the middle avenue's median, where the gift waits
/// Cars along z set off this far before the field and end as far beyond it.
constexpr float kSpawnAlong = game::carRoamGiftPack::kTravel / 2;

constexpr glm::vec4 kLawn = pal::rgb(126, 184, 92);
constexpr glm::vec4 kLawnStripe = pal::rgb(114, 172, 84);
constexpr glm::vec4 kPaving = pal::rgb(214, 206, 190);
constexpr glm::vec4 kGiftPaper = pal::rgb(236, 70, 120);
constexpr glm::vec4 kGiftRibbon = pal::rgb(255, 214, 70);
constexpr glm::vec4 kGarageBrick = pal::rgb(176, 110, 84);

/// The lawns, the paved crossings, the avenues and the cross street, and the floor under them.
void buildSuburb(eng::Scene& scene) {
  MeshBuilder lawn;
  lawn.add(roundedBox({2 * kField.x + 90, 0.4f, 2 * kField.y + 70}, 0, kLawn, 1), {0, -0.2f, 4});
  for (int k = -5; k <= 5; ++k)
    lawn.add(roundedBox({2 * kField.x + 90, 0.02f, 2.5f}, 0, kLawnStripe, 1), {0, 0.01f, float(k) * 5});
  // Paving round each avenue, and where the cross street meets it.
  for (float x : kAvenueX)
    lawn.add(roundedBox({2 * kLaneWidth + 3, 0.04f, 2 * kField.y + 70}, 0, kPaving, 1), {x, 0.02f, 4});
  lawn.add(roundedBox({2 * kField.x + 90, 0.04f, 2 * kLaneWidth + 3}, 0, kPaving, 1), {0, 0.02f, kCrossZ});
  props::place(scene, "Lawns", props::share(lawn.build(), 0.05f), {.at = {0, kGround, 0}});
  eng::Object& floor = scene.create("Ground");
  floor.setStatic(true);
  floor.setPosition({0, kGround - 0.5f, 0});
  floor.add<eng::BoxCollider>(glm::vec3(2 * kField.x + 90, 1, 2 * kField.y + 70)).setFriction(0.6f);

  for (std::size_t i = 0; i < kAvenueX.size(); ++i)
    road(scene, fmt::format("Avenue_{}", i + 1), {kAvenueX[i], kGround + 0.05f, 4}, 2 * kField.y + 70, 2,
         kLaneWidth);
  road(scene, "CrossStreet", {0, kGround + 0.06f, kCrossZ}, 2 * kField.x + 90, 2, kLaneWidth, true);
  // The median down the middle avenue, a low island of grass with a kerb.
  MeshBuilder median;
  median.add(roundedBox({kMedian, 0.25f, 2 * kField.y + 70}, 0.1f, pal::rgb(232, 228, 218), 1),
             {0, 0.12f, 0});
  median.add(roundedBox({kMedian - 0.3f, 0.27f, 2 * kField.y + 70}, 0.1f, kLawn, 1), {0, 0.14f, 0});
  props::place(scene, "Median", props::share(median.build(), 0.05f), {.at = {0, kGround, 4}});

  // Walls nobody sees round the field: the cars drive through them, the players stay in.
  const float h = 3;
  for (float side : {-1.0f, 1.0f}) {
    eng::Object& across = scene.create("FieldEdge");
    across.setStatic(true);
    across.setPosition({0, kGround + h / 2, side * (kField.y + 0.5f) + (side > 0 ? 1.5f : 0)});
    across.add<eng::BoxCollider>(glm::vec3(2 * kField.x + 2, h, 1));
    eng::Object& along = scene.create("FieldEdge");
    along.setStatic(true);
    along.setPosition({side * (kField.x + 0.5f), kGround + h / 2, 0.75f});
    along.add<eng::BoxCollider>(glm::vec3(1, h, 2 * kField.y + 2.5f));
  }
  eng::Object& arena = scene.create("ColSphere");
  arena.setStatic(true);
  arena.setPosition({0, kGround + 2, 0.75f});
  arena.add<eng::BoxCollider>(glm::vec3(2 * kField.x + 6, 10, 2 * kField.y + 8)).setTrigger(true);
}

/// The car park's canopy on the cross street, open both ways, that its cars come out from under:
/// a flat roof on four posts, with a sign.
void buildGarage(eng::Scene& scene) {
  MeshBuilder m;
  const float w = 6, d = 2 * kLaneWidth + 1.5f, hgt = 3.4f;
  for (float x : {-w / 2, w / 2})
    for (float z : {-d / 2, d / 2})
      m.add(roundedBox({0.5f, hgt, 0.5f}, 0.1f, kGarageBrick, 1), {x, hgt / 2, z});
  m.add(roundedBox({w + 1, 0.5f, d + 1}, 0.2f, pal::darker(kGarageBrick, 0.25f), 1), {0, hgt + 0.25f, 0});
  m.add(roundedBox({w - 1, 0.7f, 0.2f}, 0.1f, pal::rgb(40, 44, 60), 1), {0, hgt + 0.25f, -d / 2 - 0.6f});
  m.add(roundedBox({1.2f, 0.5f, 0.22f}, 0.1f, pal::kLampLight, 1), {0, hgt + 0.25f, -d / 2 - 0.65f});
  props::place(scene, "CarParkCanopy", props::share(m.build(), 0.15f), {.at = {kGarageX, kGround, kCrossZ}});
}

/// The eight lanes: odd avenue lanes toward +z on each avenue's left, even ones back on its right;
/// the cross street's two from the garage.
void buildTraffic(eng::Scene& scene) {
  eng::Object& host = scene.create("GiftPackTraffic");
  auto& traffic = host.add<game::carRoamGiftPack>();
  for (int k = 0; k < 6; ++k) {
    const float x = kAvenueX[std::size_t(k / 2)] + (k % 2 == 0 ? -1 : 1) * kLaneWidth / 2;
    eng::Object& point = scene.create(fmt::format("CarSpawnPoint_{}", k + 1));
    point.setPosition({x, kGround, k % 2 == 0 ? -kSpawnAlong : kSpawnAlong});
    traffic.carSpawnPoints.push_back(point.ref());
  }
  eng::Object& garage = scene.create("CarSpawnPoint_7");
  garage.setPosition({kGarageX, kGround, kCrossZ + kLaneWidth / 2});
  traffic.carSpawnPoints.push_back(garage.ref());
  traffic.cars_Lane = triggerCarTemplates(scene);
  // Slower than the spawner's own pace, which sends a car down the field in a blink at this
  // scale: 275 units in 14 to 18 s, so that a person sees it coming and can wait for a gap.
  traffic.gitmeSuresi_1 = 16;
  traffic.gitmeSuresi_2 = 19;
  traffic.gitmeSuresi_3 = 15;
  traffic.gitmeSuresi_4 = 18;
  traffic.gitmeSuresi_5 = 14;
  traffic.gitmeSuresi_6 = 17;
  host.add<eng::AudioSource>();
  traffic.s1 = host.getRef<eng::AudioSource>();
  traffic.engineSound1 = "trafficRumble";
  traffic.hornSounds = {"carHorn1", "carHorn2", "carHorn3"};
}

/// Two cars on the side roads beyond the field's ends, shuttling for the look of it.
void buildSideCars(eng::Scene& scene) {
  eng::Object& host = scene.create("SideRoadCars");
  auto& roam = host.add<game::carRoam>();
  const std::array<cars::Style, 2> styles{
      {{cars::Kind::Van, pal::rgb(240, 160, 60)}, {cars::Kind::Sedan, pal::rgb(90, 160, 170)}}};
  for (int n = 1; n <= 2; ++n) {
    const float x = n == 1 ? -kField.x - 9 : kField.x + 9;
    eng::Object& car = cars::build(scene, fmt::format("SideCar_{}", n), styles[std::size_t(n - 1)]);
    // Nose toward +z at yaw 0: car 1 sets off toward -z, so it starts turned round.
    car.setPosition({x, kGround, n == 1 ? 40.0f : -40.0f});
    car.setEuler({0, n == 1 ? 0.0f : 180.0f, 0});
    eng::Object& light = scene.create("HeadLights", &car);
    light.add<eng::MeshRenderer>(props::share(eng::kit::sphere(0.4f, pal::kLampLight, 6), 0));
    light.setLocalPosition({0, 1, 2.3f});
    light.setActive(false);
    car.add<eng::AudioSource>();
    (n == 1 ? roam.arac1 : roam.arac2) = car.ref();
    (n == 1 ? roam.carLight_1 : roam.carLight_2) = light.ref();
    (n == 1 ? roam.s1 : roam.s2) = car.getRef<eng::AudioSource>();
  }
  roam.engineSound1 = roam.engineSound2 = "trafficRumble";
  roam.hornSounds = {"carHorn1", "carHorn2"};
}

/// Cottages along the near and far edges, trees and lamps along the avenues, clouds over it all.
void dressSuburb(eng::Scene& scene, props::PropKit& kit) {
  houseRow(scene, kit, {-56, kGround, kCrossZ + 8}, 0, 112, 1);
  houseRow(scene, kit, {50, kGround, -kField.y - 14}, 180, 100, 4);
  props::place(scene, "Hills", kit.hillRing(90, 220, pal::kGrassDark), {.at = {0, kGround - 0.2f, 0}});
  for (float x : kAvenueX)
    for (float z : {-kField.y + 1.5f, kField.y - 5})
      props::place(scene, "LampPost", kit.lampPost(), {.at = {x + kLaneWidth + 1.2f, kGround, z}});
  for (int k = 0; k < 6; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 140) - 70, 40 + float(k % 3) * 5, 80 + float(k * 13 % 40)}, .scale = 3});
}

/// A wrapped box tied with a ribbon and a bow, standing on its origin.
eng::MeshPtr giftLook() {
  MeshBuilder m;
  m.add(roundedBox({1.1f, 0.9f, 1.1f}, 0.08f, kGiftPaper, 2), {0, 0.45f, 0});
  m.add(roundedBox({1.14f, 0.92f, 0.22f}, 0.04f, kGiftRibbon, 1), {0, 0.45f, 0});
  m.add(roundedBox({0.22f, 0.92f, 1.14f}, 0.04f, kGiftRibbon, 1), {0, 0.45f, 0});
  for (float side : {-1.0f, 1.0f}) m.add(eng::kit::sphere(0.26f, kGiftRibbon, 6), {0.18f * side, 1.0f, 0});
  return props::share(m.build(), 0.1f);
}

/// The gift: the visible "Pack" under a trigger named "Bag", which stays where it was taken.
eng::Object& buildGift(eng::Scene& scene) {
  eng::Object& gift = scene.create("Bag");
  gift.setPosition({0, kGiftDrop, 0});
  // Kinematic, so that it moves where a car knocks it.
  auto& body = gift.add<eng::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  gift.add<eng::BoxCollider>(glm::vec3(1.8f, 2.4f, 1.8f)).setTrigger(true);
  eng::Object& pack = scene.create("Pack", &gift);
  // Dropped, it stands on the road; at the start, on the median's lawn.
  pack.setLocalPosition({0, kGround - kGiftDrop + 0.2f, 0});
  pack.setLocalScale(glm::vec3(1.6f));
  pack.add<eng::MeshRenderer>(giftLook());
  return gift;
}

}  // namespace
}  // namespace scenes::older

namespace scenes::older {

void buildGiftPack(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildSuburb(scene);
  buildGarage(scene);
  buildTraffic(scene);
  buildSideCars(scene);
  dressSuburb(scene, kit);
  eng::Object& gift = buildGift(scene);

  StealRecipe recipe;
  YardRecipe& yard = recipe.yard;
  yard.gameType = kGame;
  yard.endWord = "giftPack";
  // On the lawns between the avenues, in the colours' corners of the screen.
  const float x = kAvenueX[2] / 2, z = 5;
  yard.starts = {glm::vec3{-x, kGround, -z}, {x, kGround, -z}, {-x, kGround, z}, {x, kGround, z}};
  yard.startYaw = {0, 0, 180, 180};
  yard.camera = {.anchor = {0, kGround, 0.5f}, .tilt = 58, .distance = 46, .fieldOfView = 44};
  // The holder carries a little one over its head.
  recipe.carried = [](eng::Scene& s, eng::Object& head, game::Slot) {
    props::place(s, "HeldGift", giftLook(), {.scale = 0.8f}, &head);
  };
  StealYard players = buildStealYard(scene, recipe);
  // Everyone's gift is the one gift; a bot holding it runs back to where it started.
  std::array<eng::Object*, 4> corners{};
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    players.players[i]->mainGiftPack = gift.ref();
    players.players[i]->thisPlayer_TargetCash = gift.ref();
    corners[i] = &scene.create(fmt::format("GiftCorner_{}", game::colourWord(slot)));
    corners[i]->setPosition(yard.starts[i]);
  }
  setScorePoints(players, corners);
  maps::addHint(scene, players.yard.parts, "hint.giftpack");
}

}  // namespace scenes::older
