// The restaurant: a wooden terrace on stilts over a bay, with the kitchen along its back and three
// stalls in front of it (hot dogs, hamburgers, pizzas). Each colour's chef stands in a rowing boat
// moored alongside, Blue's and Green's on the left, Red's and Yellow's on the right, and calls out
// his order; the players fetch the meal from its stall and serve it at their own boat. The strict
// top score at time-out wins.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/far_shore.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/restaurant_looks.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
namespace look = restaurant;
using eng::kit::MeshBuilder;
using game::StealController;

constexpr std::string_view kGame = "Restaurant";

constexpr glm::vec2 kDeckHalf{12.6f, 8.2f};  // the terrace inside its rails
constexpr float kSeaLevel = -1.3f;
constexpr float kRailHeight = 2.4f;  // the unseen walls that keep everyone on the terrace
constexpr float kStallZ = 5.9f;      // the stalls' counters, along the back
constexpr float kStallGap = 5.8f;    // from one stall to the next along x
constexpr glm::vec3 kCounterSize{3.4f, 1.15f, 1.4f};
constexpr float kBigMeal = 1.5f;     // a stall's meal, to the carried one's 1
constexpr float kKitchenZ = 11.0f;   // the kitchen's middle, behind the stalls
constexpr float kBoatZ = 3.5f;       // the boats lie at this distance on either side of the middle
constexpr float kBerthInner = 7.4f;  // the berths reach in from the sides to here
constexpr float kBerthHalf = 1.6f;   // a berth's half-width, along z
constexpr float kChefScale = 2.3f;
constexpr float kServeDepth = 1.6f;  // how far a boat's serving volume reaches onto the terrace

constexpr glm::vec4 kDeckBoards = pal::rgb(206, 160, 112);
constexpr glm::vec4 kDeckSeams = pal::rgb(170, 124, 84);
constexpr glm::vec4 kPiles = pal::rgb(110, 80, 58);
constexpr glm::vec4 kRailWhite = pal::rgb(248, 246, 238);
constexpr glm::vec4 kCounterFront = pal::rgb(248, 238, 220);
constexpr glm::vec4 kCounterTop = pal::rgb(150, 112, 84);
constexpr glm::vec4 kKitchenWall = pal::rgb(250, 236, 210);
constexpr glm::vec4 kKitchenTrim = pal::rgb(120, 88, 70);
/// The stalls' canopies: hot dogs, hamburgers, pizzas; none in a player's colour.
constexpr std::array<glm::vec4, 3> kStallColours{pal::rgb(250, 132, 48), pal::rgb(170, 104, 70),
                                                 pal::rgb(236, 120, 176)};
constexpr std::array<glm::vec4, 4> kUmbrellas{pal::rgb(64, 176, 170), pal::rgb(236, 120, 176),
                                              pal::rgb(250, 150, 60), pal::rgb(150, 110, 210)};

/// Takes the chefs of the colours that do not play off their boats: with two or three people,
/// the last colours'. Alone, the bots serve their chefs, who all stay.
class AbsentChefs : public eng::Cloneable<AbsentChefs> {
 public:
  std::array<eng::Ref<eng::Object>, 4> chefs{}, orders{};
  void start() override {
    const int people = scene().services().store->get(game::keys::playerCount);
    const int present = people == 2 || people == 3 ? people : 4;
    for (int i = present; i < 4; ++i)
      for (eng::Object* o : {chefs[std::size_t(i)].get(), orders[std::size_t(i)].get()})
        if (o) o->setActive(false);
  }
  void remapRefs(const eng::CloneMap& map) override {
    for (auto& o : chefs) map.remap(o);
    for (auto& o : orders) map.remap(o);
  }
};

/// Blue and Green on the left, Red and Yellow on the right; Blue and Red nearer the camera.
float sideOf(game::Slot slot) { return game::index(slot) % 2 == 0 ? -1.0f : 1.0f; }
float boatZOf(game::Slot slot) { return game::index(slot) < 2 ? -kBoatZ : kBoatZ; }

/// A run of rail from `a` to `b` on the terrace: white posts and a top rail, and the unseen wall
/// behind it that keeps everyone on the boards.
void railRun(eng::Scene& scene, MeshBuilder& rails, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 along = b - a;
  const float length = glm::length(along);
  const int posts = std::max(1, int(std::round(length / 2.2f)));
  for (int k = 0; k <= posts; ++k) {
    const glm::vec2 p = a + along * (float(k) / float(posts));
    rails.add(eng::kit::roundedBox({0.14f, 1.1f, 0.14f}, 0, kRailWhite), {p.x, 0.55f, p.y});
  }
  const glm::vec2 mid = (a + b) / 2.0f;
  const bool alongX = std::abs(along.x) > std::abs(along.y);
  const glm::vec3 bar =
      alongX ? glm::vec3(length + 0.14f, 0.12f, 0.14f) : glm::vec3(0.14f, 0.12f, length + 0.14f);
  rails.add(eng::kit::roundedBox(bar, 0.05f, kRailWhite, 1), {mid.x, 1.1f, mid.y});
  const glm::vec3 wall =
      alongX ? glm::vec3(length + 0.4f, kRailHeight, 0.4f) : glm::vec3(0.4f, kRailHeight, length + 0.4f);
  staticBox(scene, "TerraceRail", {mid.x, kRailHeight / 2, mid.y}, wall);
}

/// A rectangle of boards, `from` to `to` on the ground, with its seams.
void boards(MeshBuilder& deck, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 size = to - from, mid = (from + to) / 2.0f;
  // Seams first: what lies under a layer drawn already is not shaded.
  for (float z = std::ceil((from.y + 0.7f) / 1.4f) * 1.4f - 0.7f; z < to.y - 0.1f; z += 1.4f)
    deck.add(eng::kit::roundedBox({size.x - 0.2f, 0.02f, 0.06f}, 0, kDeckSeams), {mid.x, 0.005f, z});
  deck.add(eng::kit::roundedBox({size.x, 0.5f, size.y}, 0.08f, kDeckBoards, 1), {mid.x, -0.25f, mid.y});
}

/// The terrace: boards on stilts with a berth cut into each side for two boats, white rails round
/// it and the berths, and the volume that a player never leaves.
void buildTerrace(eng::Scene& scene, props::PropKit& kit) {
  const float edge = kDeckHalf.x + 0.3f, front = -kDeckHalf.y - 0.3f, back = kKitchenZ - 2.5f;
  const float nearBerth = -kBoatZ - kBerthHalf, farBerth = kBoatZ + kBerthHalf;
  MeshBuilder deck;
  boards(deck, {-kBerthInner, front - 0.4f}, {kBerthInner, back});
  for (float s : {-1.0f, 1.0f}) {
    const float x0 = s < 0 ? -edge - 0.4f : kBerthInner, x1 = s < 0 ? -kBerthInner : edge + 0.4f;
    boards(deck, {x0, front - 0.4f}, {x1, nearBerth});
    boards(deck, {x0, -kBoatZ + kBerthHalf}, {x1, kBoatZ - kBerthHalf});
    boards(deck, {x0, farBerth}, {x1, back});
  }
  for (float x = -edge; x <= edge + 0.1f; x += 3.6f)
    deck.add(eng::kit::cylinder(0.32f, 3, kPiles, 8), {x, -1.9f, front});
  eng::Object& ground = props::place(scene, "Ground", props::share(deck.build(), 0.15f));
  const glm::vec3 floor{2 * edge + 0.8f, 0.5f, back - front + 0.4f};
  ground.add<eng::BoxCollider>(floor).setCentre({0, -0.25f, (front + back) / 2});

  // Rails along the front, the sides and round the berths; the kitchen closes the back. The
  // front corners, under the near sticks, are fenced off for the café's spare tables.
  MeshBuilder rails;
  railRun(scene, rails, {-edge, front}, {edge, front});
  for (float s : {-1.0f, 1.0f}) {
    railRun(scene, rails, {s * kBerthInner, front}, {s * kBerthInner, nearBerth});
    railRun(scene, rails, {s * edge, front}, {s * edge, nearBerth});
    railRun(scene, rails, {s * edge, -kBoatZ + kBerthHalf}, {s * edge, kBoatZ - kBerthHalf});
    railRun(scene, rails, {s * edge, farBerth}, {s * edge, back});
    for (float z : {-kBoatZ, kBoatZ}) {
      railRun(scene, rails, {s * kBerthInner, z - kBerthHalf}, {s * edge, z - kBerthHalf});
      railRun(scene, rails, {s * kBerthInner, z + kBerthHalf}, {s * edge, z + kBerthHalf});
      railRun(scene, rails, {s * kBerthInner, z - kBerthHalf}, {s * kBerthInner, z + kBerthHalf});
    }
    for (int k = 0; k < 2; ++k)
      props::place(
          scene, "SpareTable", look::cafeTableMesh(kUmbrellas[std::size_t(k + 1)], false),
          {.at = {s * (kBerthInner + 2.7f), 0, front + 1.5f + 2.0f * float(k)}, .yaw = float(k) * 35});
  }
  props::place(scene, "Rails", props::share(rails.build(), 0.1f));

  eng::Object& terrace = scene.create("ColSphere");
  terrace.setStatic(true);
  terrace.setPosition({0, 2, (front + back) / 2});
  terrace.add<eng::BoxCollider>(glm::vec3(2 * edge + 3, 8, back - front + 3)).setTrigger(true);

  // Lamps at the front corners, and café tables with their umbrellas, which the players go round.
  for (float s : {-1.0f, 1.0f})
    props::place(scene, "Lamp", kit.lampPost(4), {.at = {s * (edge - 0.5f), 0, front + 0.5f}});
  const std::array<glm::vec2, 3> tables{{{0, -0.2f}, {-4.0f, -5.2f}, {4.0f, -5.2f}}};
  for (std::size_t k = 0; k < tables.size(); ++k) {
    eng::Object& table = props::place(scene, "CafeTable", look::cafeTableMesh(kUmbrellas[k], false),
                                      {.at = {tables[k].x, 0, tables[k].y}, .yaw = float(k % 2) * 20 - 10});
    table.add<eng::BoxCollider>(glm::vec3(3.1f, 1.3f, 1.3f)).setCentre({0, 0.65f, 0});
  }
}

/// The kitchen across the back: cream walls, windows, a door, a tiled roof with a chimney that
/// smokes, and the three meals, giant, on its ridge for a sign.
void buildKitchen(eng::Scene& scene) {
  constexpr glm::vec3 kSize{2 * kDeckHalf.x + 3, 5.2f, 6};
  MeshBuilder b;
  b.add(eng::kit::roundedBox(kSize, 0.15f, kKitchenWall, 2), {0, kSize.y / 2, 0});
  b.add(eng::kit::roundedBox({kSize.x + 0.3f, 0.4f, kSize.z + 0.3f}, 0.1f, kKitchenTrim), {0, kSize.y, 0});
  b.add(eng::kit::extrusion({{-kSize.z / 2 - 0.6f, 0}, {kSize.z / 2 + 0.6f, 0}, {0, 2.4f}}, kSize.x + 0.6f,
                            pal::kRoofRed, 0.05f),
        {0, kSize.y + 0.2f, 0}, {0, 90, 0});
  for (int k = 0; k < 6; ++k) {
    const float x = -kSize.x / 2 + 3 + float(k) * (kSize.x - 6) / 5;
    if (k == 2 || k == 3) continue;  // the door's place
    b.add(eng::kit::roundedBox({2, 1.6f, 0.2f}, 0.08f, kKitchenTrim, 1), {x, 3, -kSize.z / 2});
    b.add(eng::kit::roundedBox({1.7f, 1.3f, 0.22f}, 0, pal::kGlass), {x, 3, -kSize.z / 2 - 0.02f});
  }
  b.add(eng::kit::roundedBox({2.4f, 3.6f, 0.2f}, 0.08f, kKitchenTrim, 1), {0, 1.8f, -kSize.z / 2});
  b.add(eng::kit::roundedBox({2, 3.3f, 0.22f}, 0, pal::kWoodDark), {0, 1.65f, -kSize.z / 2 - 0.02f});
  b.add(eng::kit::roundedBox({1.2f, 3, 1.2f}, 0.1f, pal::kWallBrick), {kSize.x / 2 - 5, kSize.y + 2.2f, 1});
  eng::Object& kitchen =
      props::place(scene, "Kitchen", props::share(b.build(), 0.2f), {.at = {0, 0, kKitchenZ}});
  kitchen.add<eng::BoxCollider>(kSize).setCentre({0, kSize.y / 2, 0});

  eng::Object& smoke = scene.create("ChimneySmoke");
  smoke.setPosition({kSize.x / 2 - 5, kSize.y + 3.8f, kKitchenZ + 1});
  auto& puff = smoke.add<eng::ParticleEmitter>();
  puff.startColour = {1, 1, 1, 0.7f};
  puff.endColour = {1, 1, 1, 0};
  puff.startSize = 0.6f;
  puff.endSize = 1.6f;
  puff.speed = {1, 1.8f};
  puff.lifetime = {1.5f, 2.5f};
  puff.spread = 12;
  puff.rate = 5;
  puff.burst = 0;
  puff.looping = true;

  for (int meal = 0; meal < StealController::kMeals; ++meal)
    props::place(scene, "RoofMeal", look::mealMesh(meal),
                 {.at = {(float(meal) - 1) * 7, kSize.y + 2.2f, kKitchenZ - 2.6f}, .yaw = 0, .scale = 3.2f});
}

struct Stalls {
  std::array<eng::Ref<eng::Object>, 3> bigMeals{};
  std::array<std::array<eng::Ref<eng::Object>, 3>, 3> numbers{};
};

/// The three stalls before the kitchen: a counter each ("Desk_1" hot dogs, "Desk_2" hamburgers,
/// "Desk_3" pizzas), its meal on top while it holds one, and the chalkboards of its 3 s refill.
Stalls buildStalls(eng::Scene& scene, props::PropKit& kit) {
  Stalls stalls;
  // Planters between the stalls and at either end keep everyone in front of the counters.
  MeshBuilder box;
  box.add(eng::kit::roundedBox({2.3f, 0.9f, 1.2f}, 0.08f, pal::kWoodDark, 1), {0, 0.45f, 0});
  box.add(eng::kit::roundedBox({2.1f, 0.1f, 1.0f}, 0, pal::kDirt), {0, 0.9f, 0});
  const eng::MeshPtr planter = props::share(box.build(), 0.2f);
  for (int k = 0; k < 4; ++k) {
    const float x = (float(k) - 1.5f) * kStallGap;
    eng::Object& o = props::place(scene, "Planter", planter, {.at = {x, 0, kStallZ + 0.2f}});
    o.add<eng::BoxCollider>(glm::vec3(2.3f, 1.2f, 1.6f)).setCentre({0, 0.6f, 0});
    for (float dx : {-0.6f, 0.6f})
      props::place(scene, "PlanterBush", kit.bush(k * 2 + (dx > 0 ? 1 : 0)),
                   {.at = {x + dx, 0.9f, kStallZ + 0.2f}, .scale = 0.7f});
  }
  for (int meal = 0; meal < StealController::kMeals; ++meal) {
    const glm::vec3 at{(float(meal) - 1) * kStallGap, 0, kStallZ};
    MeshBuilder b;
    b.add(eng::kit::roundedBox({kCounterSize.x + 0.2f, 0.16f, kCounterSize.z + 0.2f}, 0.06f, kCounterTop, 1),
          {0, kCounterSize.y, 0});
    b.add(eng::kit::roundedBox(kCounterSize, 0.1f, kCounterFront, 1), {0, kCounterSize.y / 2, 0});
    for (int k = 0; k < 4; ++k)
      b.add(eng::kit::roundedBox({0.5f, kCounterSize.y - 0.3f, 0.04f}, 0.02f,
                                 k % 2 ? kCounterFront : kStallColours[std::size_t(meal)]),
            {-1.25f + 0.83f * float(k), kCounterSize.y / 2, -kCounterSize.z / 2 - 0.01f});
    eng::Object& desk = props::place(scene, std::string(fmt::format("Desk_{}", meal + 1)),
                                     props::share(b.build(), 0.15f), {.at = at});
    desk.add<eng::BoxCollider>(kCounterSize + glm::vec3(0.2f, 0, 0.2f)).setCentre({0, kCounterSize.y / 2, 0});
    props::place(scene, "StallCanopy",
                 look::canopyMesh(kCounterSize.x + 0.8f, kStallColours[std::size_t(meal)]),
                 {.at = at + glm::vec3(0, 0, 0.5f)});

    const glm::vec3 top = at + glm::vec3(0, kCounterSize.y + 0.08f, 0);
    stalls.bigMeals[std::size_t(meal)] =
        props::place(scene, "BigMeal", look::mealMesh(meal), {.at = top, .scale = kBigMeal}).ref();
    for (int step = 0; step < 3; ++step) {
      eng::Object& board = props::place(scene, fmt::format("RefillBoard_{}", 3 - step),
                                        look::digitBoardMesh(3 - step), {.at = top, .scale = 1.1f});
      board.setActive(false);
      stalls.numbers[std::size_t(meal)][std::size_t(step)] = board.ref();
    }
  }
  return stalls;
}

/// The bay round the terrace, a sandy shore behind the kitchen with palms, and sails out at sea.
void buildBay(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Sea", props::share(eng::kit::ground({600, 600}, pal::kWater, 20, 0.05f), 0),
               {.at = {0, kSeaLevel, 0}});
  MeshBuilder shore;
  shore.add(eng::kit::roundedBox({140, 0.6f, 40}, 0.2f, pal::kGrass, 1), {0, 0.6f, kKitchenZ + 24});
  shore.add(eng::kit::roundedBox({150, 1.4f, 12}, 0.3f, pal::kSand, 1), {0, kSeaLevel + 0.5f, kKitchenZ + 4});
  props::place(scene, "Shore", props::share(shore.build(), 0.1f));
  // Either side of the kitchen, and a row behind it that shows over its roof on a squarer screen.
  for (int k = 0; k < 6; ++k) {
    const float x = (k % 2 ? 1.0f : -1.0f) * (kDeckHalf.x + 6 + float(k / 2) * 7.5f);
    props::place(scene, "Tree", kit.tree(k % 3 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = {x, 0.9f, kKitchenZ + 3 + float(k % 3) * 2}, .scale = 1.8f});
  }
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, k + 3),
                 {.at = {-24 + float(k) * 12, 0.9f, kKitchenZ + 12 + float(k % 2) * 4}, .scale = 2.6f});
  // Little sailing boats in the bay.
  MeshBuilder sail;
  sail.add(eng::kit::extrusion({{-1.4f, -3}, {1.4f, -3}, {1.1f, 2.4f}, {0, 3.2f}, {-1.1f, 2.4f}}, 0.7f,
                               pal::kGoalWhite),
           {0, 0.2f, 0}, {90, 0, 0});
  sail.add(eng::kit::cylinder(0.08f, 5, pal::kWoodDark, 6), {0, 2.6f, 0});
  sail.add(eng::kit::extrusion({{0, 0}, {2.4f, 0}, {0, 4.2f}}, 0.05f, kRailWhite), {0.1f, 0.7f, 0},
           {0, 90, 0});
  const eng::MeshPtr sailLook = props::share(sail.build(), 0.15f);
  const std::array<glm::vec3, 5> sails{{{-34, 0, -6}, {30, 0, -16}, {-22, 0, -30}, {42, 0, 4}, {12, 0, -40}}};
  for (std::size_t k = 0; k < sails.size(); ++k)
    props::place(scene, "SailBoat", sailLook,
                 {.at = sails[k] + glm::vec3(0, kSeaLevel, 0), .yaw = float(k) * 67});
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 120) - 60, 34 + float(k % 3) * 4, 70 + float(k * 13 % 40)}, .scale = 3});
}

/// A colour's boat alongside the terrace, its chef standing in it with his order over his head,
/// and the volume at the rail where his meals are served, which it returns.
eng::Object& buildBoat(eng::Scene& scene, StealController& player, game::Slot slot, AbsentChefs& absent) {
  const float s = sideOf(slot), z = boatZOf(slot);
  // Moored stern in, its bow out to sea; the chef stands at the stern, facing the terrace.
  const glm::vec3 keel{s * (kBerthInner + 2.7f), kSeaLevel - 0.05f, z};
  props::place(scene, fmt::format("Boat_{}", game::colourWord(slot)), look::boatMesh(slot),
               {.at = keel, .yaw = s * 90});
  props::place(scene, "MooringPost", props::share(eng::kit::cylinder(0.2f, 3.2f, kPiles, 8, 0.05f), 0.2f),
               {.at = {s * (kBerthInner + 0.3f), -0.4f, z + kBerthHalf - 0.3f}});

  eng::Object& chef = props::place(
      scene, fmt::format("Chef_{}", game::colourWord(slot)), look::chefMesh(slot),
      {.at = {s * (kBerthInner + 1.0f), kSeaLevel + 0.31f, z}, .yaw = -s * 90, .scale = kChefScale});
  absent.chefs[std::size_t(game::index(slot))] = chef.ref();

  // The order: the meal asked for over the chef, on a plate, with his words above it.
  eng::Object& order = scene.create(fmt::format("ChefOrder_{}", game::colourWord(slot)));
  order.setPosition({s * (kBerthInner + 0.5f), 2.7f, z});
  props::place(scene, "OrderPlate", look::trayMesh(), {.at = {0, -0.1f, 0}}, &order);
  absent.orders[std::size_t(game::index(slot))] = order.ref();
  for (int meal = 0; meal < StealController::kMeals; ++meal) {
    eng::Object& shown = props::place(scene, "OrderMeal", look::mealMesh(meal), {}, &order);
    shown.setActive(false);
    player.thisDummyMeals[std::size_t(meal)] = shown.ref();
  }
  eng::Object& words = scene.create(fmt::format("ChefHud_{}", game::colourWord(slot)), &order);
  words.setLocalPosition({-s * 1.5f, 1.3f, 0});
  player.thisChefHudObj = words.ref();

  // Served at the berth's inner rail.
  eng::Object& serve = scene.create(fmt::format("boatTrigger_{}", game::colourWord(slot)));
  serve.setStatic(true);
  serve.setPosition({s * (kBerthInner - kServeDepth / 2 + 0.3f), 1.2f, z});
  serve.add<eng::BoxCollider>(glm::vec3(kServeDepth, 2.4f, 2 * kBerthHalf + 0.6f)).setTrigger(true);
  return serve;
}

/// What a player carries: a tray over its head, with one of the three meals on it.
void buildTray(eng::Scene& scene, eng::Object& head) {
  eng::Object& tray = props::place(scene, "MealTray", look::trayMesh(), {.at = {0, -0.2f, 0}}, &head);
  for (int meal = 0; meal < StealController::kMeals; ++meal)
    props::place(scene, fmt::format("CarriedMeal_{}", meal), look::mealMesh(meal), {.at = {0, 0.08f, 0}},
                 &tray)
        .setActive(false);
}

}  // namespace

void buildRestaurant(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSeaside, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildTerrace(scene, kit);
  buildKitchen(scene);
  const Stalls stalls = buildStalls(scene, kit);
  buildBay(scene, kit);

  StealRecipe recipe;
  recipe.yard.gameType = kGame;
  recipe.yard.endWord = "restaurant";
  startFacingTheMiddle(recipe.yard, 3);
  recipe.yard.matchSteps = 90;
  recipe.yard.camera = {.anchor = {0, 0, 1}, .tilt = 55, .distance = 31, .fieldOfView = 44};
  recipe.carried = [](eng::Scene& sc, eng::Object& head, game::Slot) { buildTray(sc, head); };
  StealYard yard = buildStealYard(scene, recipe);

  auto& absent = scene.create("AbsentChefs").add<AbsentChefs>();
  std::array<eng::Object*, 4> boats{};
  for (game::Slot slot : game::kSlots) {
    const auto i = std::size_t(game::index(slot));
    StealController& player = *yard.players[i];
    // People steer as hard as a bot of normal strength does.
    player.soccerPlayerForceFactor = 65;
    boats[i] = &buildBoat(scene, player, slot, absent);
    for (int meal = 0; meal < StealController::kMeals; ++meal)
      if (eng::Object* carried = player.thisMoneyBag->findChild(fmt::format("MealTray/CarriedMeal_{}", meal)))
        player.thisMoneyBagMeals[std::size_t(meal)] = carried->ref();
    // A bot always fetches from the same stall: Red's from the hot dogs, Green's the hamburgers,
    // Yellow's the pizzas, whatever its chef asks for.
    if (i > 0) player.thisPlayer_TargetCash = scene.find(fmt::format("Desk_{}", i))->ref();
  }
  yard.players[0]->Big_Meals = stalls.bigMeals;
  yard.players[0]->Big_MealNumbers = stalls.numbers;
  setScorePoints(yard, boats);
  maps::addHint(scene, yard.yard.parts, "hint.restaurant");
  kit::addFarShore(scene, {.level = kSeaLevel, .rise = 60});
}

}  // namespace scenes::older
