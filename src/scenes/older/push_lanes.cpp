// PushCars: a drag strip at a country fair. Each player stands behind a muscle car of its colour
// in its own lane and shoves it with every tap of its button toward the chequered line far down
// the strip; the camera keeps up with the field. When the time is up, the car that has
// gone furthest wins for its side.
#include <fmt/format.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tap_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "PushCars";

// The strip runs toward -x (left to right on screen), Blue's lane nearest the camera.
constexpr std::array<float, 4> kLaneZ{0, 4, 8, 12};
constexpr float kLaneWidth = 4;
constexpr float kCarStartX = 0, kFigureStartX = 3.6f;
constexpr float kFinishX = -122, kEndX = -128, kStripStartX = 12;
constexpr float kCarMass = 4, kCarDrag = 0.4f;  // drag: the share of speed lost in a second
constexpr float kPress = 900;                   // one tap's shove
constexpr float kGrip = 0.4f;
constexpr float kCameraLead = 3;  // the camera's anchor ahead of the field's middle

constexpr glm::vec4 kStrip = pal::rgb(92, 94, 104);
constexpr glm::vec4 kKerbRed = pal::rgb(226, 64, 58);

float laneCentre() { return (kLaneZ.front() + kLaneZ.back()) / 2; }
float stripHalf() { return (kLaneZ.back() - kLaneZ.front()) / 2 + kLaneWidth / 2; }

/// The asphalt strip, the lane lines, the start boxes, the chequered finish and the hay at its end.
void buildStrip(eng::Scene& scene) {
  const float cz = laneCentre(), half = stripHalf();
  for (float from = kStripStartX; from > kEndX; from -= 35) {
    MeshBuilder m;
    const float to = std::max(from - 35, kEndX);
    m.add(roundedBox({from - to, 0.3f, 2 * half}, 0.08f, kStrip), {(from + to) / 2, -0.15f, cz});
    for (int k = 0; k < 3; ++k)
      for (float x = from - 2; x > to + 1; x -= 5)
        m.add(roundedBox({2.4f, 0.02f, 0.18f}, 0, pal::kRoadLine), {x, 0.01f, kLaneZ[std::size_t(k)] + 2});
    for (float side : {-1.0f, 1.0f})
      for (float x = from; x > to; x -= 2)
        m.add(roundedBox({1.9f, 0.25f, 0.6f}, 0.05f,
                         int((kStripStartX - x) / 2) % 2 ? kKerbRed : pal::kGoalWhite),
              {x - 1, 0.02f, cz + side * (half + 0.3f)});
    props::place(scene, "Strip", props::share(m.build(), 0.05f));
  }
  MeshBuilder marks;
  for (game::Slot slot : game::kSlots)
    marks.add(roundedBox({4, 0.03f, kLaneWidth - 0.8f}, 0.05f, pal::lighter(pal::player(slot).base, 0.3f)),
              {kFigureStartX + 0.5f, 0.02f, kLaneZ[std::size_t(game::index(slot))]});
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 16; ++k)
      marks.add(roundedBox({1, 0.03f, 2 * half / 16}, 0, (row + k) % 2 ? pal::kOutline : pal::kGoalWhite),
                {kFinishX - float(row), 0.03f, cz - half + (float(k) + 0.5f) * 2 * half / 16});
  props::place(scene, "FinishLine", props::share(marks.build(), 0.05f));

  // Past the line the hay stops every car.
  buildLaneBounds(
      scene, {.startX = kStripStartX, .endX = kEndX, .centreZ = cz, .halfWidth = half, .friction = 0.5f});
  MeshBuilder bales;
  for (float z = cz - half; z <= cz + half + 0.1f; z += 2.1f)
    bales.add(roundedBox({1.4f, 1.2f, 2}, 0.3f, pal::kStraw), {kEndX, 0.6f, z});
  for (float z = cz - half + 1; z <= cz + half; z += 2.1f)
    bales.add(roundedBox({1.4f, 1.2f, 2}, 0.3f, pal::darker(pal::kStraw, 0.1f)), {kEndX, 1.8f, z});
  props::place(scene, "HayBales", props::share(bales.build()));
}

/// The fair round the strip: grass, stands behind it with the crowd, bunting, flags, trees.
void buildFair(eng::Scene& scene, props::PropKit& kit) {
  const float mid = (kStripStartX + kEndX) / 2, cz = laneCentre(), half = stripHalf();
  props::place(scene, "Meadow", props::share(eng::kit::ground({420, 260}, pal::kGrass, 40, 0.05f), 0),
               {.at = {mid, -0.3f, cz + 40}});
  for (float x = kStripStartX - 14; x > kEndX - 10; x -= 38)
    props::place(scene, "Stand", kit.stand(34, 4), {.at = {x, -0.3f, cz + half + 6}});
  MeshBuilder bunting;
  for (float x = kStripStartX; x > kEndX; x -= 1.4f) {
    const int k = int((kStripStartX - x) / 1.4f);
    bunting.add(eng::kit::cone(0.4f, 0.7f, pal::player(game::kSlots[std::size_t(k % 4)]).base, 3),
                {x, 4.4f, cz + half + 2}, {180, 0, 0});
  }
  bunting.add(roundedBox({kStripStartX - kEndX, 0.05f, 0.05f}, 0, pal::kWoodDark),
              {mid, 4.8f, cz + half + 2});
  for (float x = kStripStartX; x >= kEndX; x -= 20)
    bunting.add(eng::kit::cylinder(0.12f, 5, pal::kWood, 8), {x, 2.2f, cz + half + 2});
  props::place(scene, "Bunting", props::share(bunting.build(), 0));
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[std::size_t(k)]).base, 6),
                 {.at = {kFinishX - 3, -0.3f, cz - half - 2 + float(k) * 0.01f + float(k) * 6}});
  int n = 0;
  for (float x = kStripStartX + 20; x > kEndX - 30; x -= 13, ++n) {
    props::place(scene, "Tree", kit.tree(n % 3 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                 {.at = {x, -0.3f, cz + half + 22 + float(n % 4) * 3}, .yaw = float(n * 37), .scale = 1.8f});
    props::place(
        scene, n % 2 ? "Bush" : "Rock", n % 2 ? kit.bush(n) : kit.rock(n),
        {.at = {x + 4, -0.3f, cz - half - 4 - float(n % 3) * 2}, .yaw = float(n * 29), .scale = 1.4f});
  }
  props::place(scene, "Hills", kit.hillRing(140, 260, pal::kGrassDark), {.at = {mid, -0.4f, cz}});
  for (int k = 0; k < 8; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3),
                 {.at = {kStripStartX - float(k) * 22, 30 + float(k % 3) * 4, cz + 90}, .scale = 3.5f});
}

/// A muscle car of the colour in its lane, nose toward -x, its back to its pusher.
eng::Object& buildCar(eng::Scene& scene, game::Slot slot) {
  const cars::Style style{cars::Kind::Sedan, pal::player(slot).base,
                          pal::darker(pal::player(slot).base, 0.5f)};
  eng::Object& car = cars::build(scene, fmt::format("SR_Veh_MuscleCar_{}", game::colourWord(slot)), style);
  const glm::vec3 size = cars::sizeOf(cars::Kind::Sedan);
  car.setPosition({kCarStartX, 0.05f, kLaneZ[std::size_t(game::index(slot))]});
  car.setEuler({0, 90, 0});
  car.add<eng::BoxCollider>(size).setCentre({0, size.y / 2, 0});
  car.get<eng::BoxCollider>()->setFriction(0.05f);
  auto& body = car.add<eng::RigidBody>();
  body.setMass(kCarMass);
  body.setDrag(kCarDrag);
  body.setFreeze(eng::kFreezeRotation | eng::kFreezePositionZ);
  car.add<cars::RollingWheels>();
  return car;
}

}  // namespace

void buildPushCarsLanes(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildStrip(scene);
  buildFair(scene, kit);

  TapYard tap = buildTapYard(
      scene,
      laneRace(kGame, kLaneZ, kFigureStartX, kCameraLead, {.tilt = 28, .distance = 29, .fieldOfView = 44}),
      kPress, kGrip);
  // A car for each colour that plays; an absent colour's lane stays empty.
  std::array<eng::Ref<eng::Object>, 4> carRefs{};
  const int present = tap.yard.referee->presentCount(scene.services().store->get(game::keys::playerCount));
  for (int i = 0; i < present; ++i)
    carRefs[std::size_t(i)] = buildCar(scene, game::kSlots[std::size_t(i)]).ref();
  raceDownTheLanes(scene, tap, carRefs, kFigureStartX, kFinishX, kCameraLead);
  wearHats(scene, tap.yard, kGame);
  maps::addHint(scene, tap.yard.parts, "hint.pushcars.older");
}

}  // namespace scenes::older
