// Taxi: the square of a small town, two streets crossing on paving, cottages beyond the low walls.
// Passengers wait about the square, each in a jersey of its own; a free kart that drives into one
// takes it, a drop point of its colour lights up at one of eight places and an arrow flies there,
// and any lit drop point takes the fare. A fare scores nothing: the match runs to time-out, a
// draw. Alone against bots only Red's drives, for one fare.
#include <array>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/rescue_guy_controller.h"
#include "games/vehicles/racing_controller2.h"
#include "match/game_controller.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/car_dress.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/road_kit.h"
#include "scenes/older/truck_dress.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using game::RacingController2;

constexpr std::string_view kGame = "Taxi";
constexpr glm::vec2 kHalf{20, 13};
constexpr float kPeopleForce = 19;  // the town's set-up sets it too
constexpr float kKartMass = 1.1f;
constexpr int kDropPlaces = 8;
constexpr std::array<float, 4> kDropRows{-10.4f, -3.6f, 3.6f, 10.4f};
/// The drop points' columns span this far either side of the middle; the near row's less, clear of
/// the sticks in the bottom corners.
constexpr float kDropSpan = 16, kNearDropSpan = 12;
/// Where the passengers wait: along both sides of the long street, between the drop points' rows.
constexpr std::array<glm::vec2, 12> kWaiting{{{-14, -6.5f},
                                              {-7.5f, -6.5f},
                                              {7.5f, -6.5f},
                                              {14, -6.5f},
                                              {-14, 6.5f},
                                              {-7.5f, 6.5f},
                                              {7.5f, 6.5f},
                                              {14, 6.5f},
                                              {-10.75f, -6.5f},
                                              {10.75f, 6.5f},
                                              {-10.75f, 6.5f},
                                              {10.75f, -6.5f}}};

constexpr glm::vec4 kPaving = pal::rgb(206, 196, 178);
constexpr glm::vec4 kPavingDark = pal::rgb(188, 176, 158);
constexpr glm::vec4 kWallBrick = pal::rgb(178, 96, 72);
constexpr glm::vec4 kWallStone = pal::rgb(222, 212, 196);
constexpr glm::vec4 kTownsfolk = pal::rgb(236, 232, 222);
constexpr glm::vec4 kFreeLamp = pal::rgb(80, 220, 100);

/// Each waiting passenger: "rescueGuy", tagged, a trigger round it and its figure
/// "SC_Character_WeightLifter", which the match dresses in a jersey of its own.
std::vector<eng::Object*> buildPassengers(eng::Scene& scene) {
  std::vector<eng::Object*> guys;
  for (std::size_t k = 0; k < kWaiting.size(); ++k) {
    eng::Object& guy = scene.create(std::string(RacingController2::kPassenger));
    guy.setTag(std::string(RacingController2::kPassengerTag));
    guy.setPosition({kWaiting[k].x, 0, kWaiting[k].y});
    guy.setEuler({0, float(k) * 47, 0});
    guy.add<eng::BoxCollider>(glm::vec3(1.6f, 2.4f, 1.6f)).setCentre({0, 1.2f, 0});
    guy.get<eng::BoxCollider>()->setTrigger(true);
    eng::Object& body = kit::toyFigure(scene, &guy, std::string(game::rescueGuyController::kBodyName),
                                       kTownsfolk, kit::jerseyTexture(0));
    body.setLocalScale(glm::vec3(2.2f));
    // Small in the picture and many: the paving's shade is enough, they throw none of their own.
    for (eng::MeshRenderer* part : body.getAllInChildren<eng::MeshRenderer>(true)) part->castShadows = false;
    guy.add<game::rescueGuyController>();
    guys.push_back(&guy);
  }
  return guys;
}

/// A drop point of a colour: a pad with a flag, hidden until chosen, its trigger child named
/// "boatTrigger_" and the colour.
eng::Object& dropPoint(eng::Scene& scene, props::PropKit& kit, game::Slot slot, glm::vec3 at) {
  const std::string colour(game::colourWord(slot));
  eng::Object& place = scene.create(fmt::format("DropPoint_{}", colour));
  place.setPosition(at);
  MeshBuilder pad;
  pad.add(eng::kit::cylinder(1.6f, 0.06f, pal::player(slot).base, 20), {0, 0.03f, 0});
  pad.add(eng::kit::cylinder(1.2f, 0.08f, pal::kGoalWhite, 20), {0, 0.04f, 0});
  props::place(scene, "Pad", props::share(pad.build(), 0), {}, &place);
  props::place(scene, "Flag", kit.flag(pal::player(slot).base, 3), {.at = {1.4f, 0, 0}}, &place);
  eng::Object& trigger = scene.create(std::string(RacingController2::kDropTrigger) + colour, &place);
  trigger.setLocalPosition({0, 1, 0});
  trigger.add<eng::BoxCollider>(glm::vec3(2.6f, 2, 2.6f)).setTrigger(true);
  place.setActive(false);
  return place;
}

/// The arrow that flies from a kart to its drop point: pointing down once the flight turns it.
eng::Object& arrowTemplate(eng::Scene& scene, eng::Object& car, game::Slot slot) {
  MeshBuilder b;
  b.add(eng::kit::cone(0.14f, 0.26f, pal::player(slot).base, 10), {0, 0, -0.13f}, {-90, 0, 0});
  b.add(eng::kit::cylinder(0.05f, 0.3f, pal::player(slot).base, 8), {0, 0, 0.15f}, {90, 0, 0});
  eng::Object& arrow =
      props::place(scene, "DropOffArrow", props::share(b.build(), 0.2f), {.at = {0, 5, 0}}, &car);
  arrow.setActive(false);
  return arrow;
}

/// The kart's two looks: a green lamp when free; the passenger riding behind when taken.
void taxiLooks(eng::Scene& scene, RacingController2& car) {
  eng::Object& lamp = props::place(
      scene, "FreeLamp", props::share(eng::kit::roundedBox({0.7f, 0.35f, 0.4f}, 0.1f, kFreeLamp, 1), 0),
      {.at = {0, 2.3f, -1.2f}}, &car.object());
  lamp.get<eng::MeshRenderer>()->material.glow = 0.4f;
  eng::Object& rider = scene.create("Passenger", &car.object());
  rider.setLocalPosition({0, 0.4f, -1.4f});
  rider.setLocalScale(glm::vec3(1.1f));
  kit::toyFigure(scene, &rider, "Rider", kTownsfolk, kit::jerseyTexture(3));
  rider.setActive(false);
  car.emptyObj = lamp.ref();
  car.loadedObj = rider.ref();
}

/// The square: the two streets on the paving, benches, lamps and planters where nobody waits;
/// beyond the walls, cottages all round.
void buildTown(eng::Scene& scene, props::PropKit& kit) {
  road(scene, "MainStreet", {0, 0.02f, 0}, 2 * kHalf.x, 2, 3.5f, true);
  // The cross street meets the main one from both sides.
  for (float side : {-1.0f, 1.0f})
    road(scene, "CrossStreet", {0, 0.02f, side * (kHalf.y + 3.5f) / 2}, kHalf.y - 3.5f, 2, 3.5f);
  for (int k = 0; k < 4; ++k) {
    const float sx = k % 2 ? 1.0f : -1.0f, sz = k < 2 ? -1.0f : 1.0f;
    props::place(scene, "Lamp", kit.lampPost(5), {.at = {sx * 4.6f, 0, sz * 4.6f}});
    props::place(scene, "Planter", kit.bush(k), {.at = {sx * (kHalf.x - 1.5f), 0, sz * 6.5f}});
  }
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrassDark, 30, 0.1f), 0),
               {.at = {0, -0.3f, 0}});
  road(scene, "RingRoad", {0, 0.0f, kHalf.y + 6}, 140, 2, 3.5f, true);
  // Only as far along each side as the picture reaches.
  houseRow(scene, kit, {-46, 0, kHalf.y + 12}, 0, 92, 1);
  houseRow(scene, kit, {kHalf.x + 6, 0, -kHalf.y - 10}, -90, 40, 4);
  houseRow(scene, kit, {-kHalf.x - 6, 0, kHalf.y + 4}, 90, 40, 6);
  houseRow(scene, kit, {36, 0, -kHalf.y - 8}, 180, 72, 2);
}

}  // namespace

void buildTaxi(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  buildTruckArena(scene, kit, kHalf,
                  {.sky = pal::kSunnyMeadow,
                   .floor = kPaving,
                   .floorDark = kPavingDark,
                   .wallA = kWallBrick,
                   .wallB = kWallStone,
                   .soundSource = RacingController2::kSoundSource,
                   .ruts = false});
  buildTown(scene, kit);
  const std::vector<eng::Object*> guys = buildPassengers(scene);

  YardRecipe recipe = carYardRecipe(kGame, "taxi", kPeopleForce, kKartMass);
  // At the four corners of the crossing, heading along the long street.
  recipe.starts = {glm::vec3{-10, 0, -1.75f}, glm::vec3{10, 0, 1.75f}, glm::vec3{-16, 0, -1.75f},
                   glm::vec3{16, 0, 1.75f}};
  recipe.startYaw = {90, -90, 90, -90};
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 62, .distance = 44, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  yard.referee->scores = &yard.parts.match->scores.player;
  auto& first = static_cast<RacingController2&>(*yard.players[0]);
  for (game::Slot slot : game::kSlots) {
    const int c = game::index(slot);
    for (int i = 0; i < kDropPlaces; ++i) {
      const std::size_t row = std::size_t((i + c) % 4);
      const float span = row == 0 ? kNearDropSpan : kDropSpan;
      const glm::vec3 at{-span + 2 * span * float(i) / float(kDropPlaces - 1), 0, kDropRows[row]};
      first.DropPoints[std::size_t(c)].push_back(dropPoint(scene, kit, slot, at).ref());
    }
    auto& car = static_cast<RacingController2&>(*yard.players[std::size_t(c)]);
    car.thisPlayerDropOffIndicatorPrefab = arrowTemplate(scene, car.object(), slot).ref();
    car.customerPickSound = "customerPickSound";
    taxiLooks(scene, car);
  }
  // Red's bot makes for the passenger nearest its start.
  static_cast<RacingController2&>(*yard.players[1]).firstRescueGuyForTaxiAI = guys[6]->ref();
  maps::addHint(scene, yard.parts, "hint.taxi.older");
  wearHats(scene, yard, kGame);
}

}  // namespace scenes::older
