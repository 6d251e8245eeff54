// The wrecked ship: a freighter broken on a reef off a palm island, its crew waving from the
// deck. Four rescue helicopters, one per colour, fly out over the lagoon: touch the wreck to winch
// up the next castaway and fly it to a rescue boat at the island's jetty, where it jumps ashore
// and runs up the beach. A helicopter that touches another crashes, and comes back at its start
// three seconds later. The most castaways saved at time-out wins.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/animator.h"
#include "games/carry/helicopter.h"
#include "games/carry/rescue_guy_controller.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/far_shore.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/maps/carry_yard.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/steal_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "WreckedShip";

// The lagoon's surface, and the beach's top where a delivered castaway lands: the shore runs
// along z at the release line's x.
constexpr float kSea = 24;
constexpr float kBeach = game::rescueGuyController::kReleaseY;
constexpr float kShoreX = game::rescueGuyController::kReleaseX;
constexpr glm::vec3 kCentre{-95, kSea, 0};  // the middle of where the helicopters fly
constexpr glm::vec2 kHalf{21, 13};
constexpr float kJettyX = kShoreX + 5;  // the rescue boats' line
constexpr glm::vec3 kWreckAt{-77, kSea, 1};
constexpr int kCastaways = 8;
/// Where each colour's bot makes for on the wreck, from its middle: the near end, the far end and
/// the seaward side (Blue's is a person's, unused).
constexpr std::array<glm::vec3, 4> kApproaches{
    glm::vec3{-3.5f, 0, 0}, {-3.5f, 0, -8}, {-3.5f, 0, 8}, {3.5f, 0, 0}};
/// The helicopter hovers this high over its body, which glides on the water.
constexpr float kHover = game::helicopter::kHover.y;

constexpr glm::vec4 kLagoon = pal::rgb(64, 178, 200);
constexpr glm::vec4 kShallows = pal::rgb(120, 214, 210);
constexpr glm::vec4 kHullRust = pal::rgb(166, 78, 56);
constexpr glm::vec4 kHullDark = pal::rgb(70, 62, 70);
constexpr glm::vec4 kDeckWood = pal::rgb(196, 160, 112);
constexpr glm::vec4 kPalmTrunk = pal::rgb(170, 128, 84);
constexpr glm::vec4 kPalmLeaf = pal::rgb(70, 170, 84);
constexpr glm::vec4 kBoatWhite = pal::rgb(248, 248, 244);
constexpr glm::vec4 kLifeRing = pal::rgb(248, 110, 60);
constexpr glm::vec4 kSailor = pal::rgb(246, 246, 240);

using carry::solid;

/// The water the helicopters' bodies glide on, the walls round the lagoon and its volume.
void buildLagoon(eng::Scene& scene) {
  MeshBuilder water;
  water.add(eng::kit::ground({400, 400}, kLagoon, 24, 0.05f), {0, 0, 0});
  // Pale shallows along the beach and round the reef.
  water.add(roundedBox({8, 0.02f, 2 * kHalf.y + 40}, 0, kShallows, 1), {kShoreX + 3 - kCentre.x, 0.03f, 0});
  water.add(eng::kit::cylinder(9, 0.02f, kShallows, 20), {kWreckAt.x - kCentre.x, 0.03f, kWreckAt.z});
  props::place(scene, "Lagoon", props::share(water.build(), 0), {.at = kCentre - glm::vec3(0, 0.05f, 0)});
  solid(scene, "Water", kCentre - glm::vec3(0, 0.5f, 0), {2 * kHalf.x + 40, 1, 2 * kHalf.y + 40})
      .get<eng::BoxCollider>()
      ->setFriction(0.1f);
  const float h = 6;
  for (float side : {-1.0f, 1.0f}) {
    solid(scene, "LagoonEdge", kCentre + glm::vec3(0, h / 2, side * (kHalf.y + 0.5f)),
          {2 * kHalf.x + 2, h, 1});
    solid(scene, "LagoonEdge", kCentre + glm::vec3(side * (kHalf.x + 0.5f), h / 2, 0),
          {1, h, 2 * kHalf.y + 2});
  }
  eng::Object& arena = scene.create("ColSphere");
  arena.setStatic(true);
  arena.setPosition(kCentre + glm::vec3(0, 3, 0));
  arena.add<eng::BoxCollider>(glm::vec3(2 * kHalf.x + 6, 14, 2 * kHalf.y + 6)).setTrigger(true);
}

/// A palm: a leaning trunk of rings and a crown of drooping leaves.
void palm(MeshBuilder& m, glm::vec3 at, float height, float lean) {
  for (int k = 0; k < 6; ++k) {
    const float t = float(k) / 6;
    m.add(eng::kit::cylinder(0.32f - 0.03f * float(k), height / 6 + 0.1f,
                             pal::darker(kPalmTrunk, 0.15f * float(k % 2)), 8),
          at + glm::vec3(lean * t * t * height * 0.3f, (t + 1.0f / 12) * height, 0));
  }
  const glm::vec3 top = at + glm::vec3(lean * height * 0.3f, height, 0);
  for (int k = 0; k < 6; ++k)
    m.add(roundedBox({0.5f, 0.1f, 2.6f}, 0.05f, kPalmLeaf, 1), top + glm::vec3(0, 0.1f, 0),
          {25, float(k) * 60, 0}, {1, 1, 1});
}

/// The island along the left of the lagoon: a sand bank rising from the shore, palms, huts and a
/// jetty with the four rescue boats, each with its colour's trigger.
std::array<eng::Object*, 4> buildIsland(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder sand;
  const float depth = 200;
  sand.add(roundedBox({60, kBeach - kSea + 1, depth}, 0.8f, pal::kSand, 2),
           {kShoreX - 30, (kBeach + kSea - 1) / 2, 0});
  sand.add(roundedBox({50, 3, depth}, 1.2f, pal::kGrass, 2), {kShoreX - 38, kBeach + 0.2f, 0});
  props::place(scene, "Island", props::share(sand.build(), 0.1f));
  solid(scene, "IslandBank", {kShoreX - 30, (kBeach + kSea) / 2, 0}, {60, kBeach - kSea + 6, depth});

  MeshBuilder palms, huts;
  for (int k = 0; k < 14; ++k) {
    const float z = -40 + float(k) * 6.3f + float(k % 3);
    palm(palms, {kShoreX - 4 - float(k * 7 % 9), kBeach, z}, 6 + float(k % 3), k % 2 ? 1.0f : -1.0f);
  }
  for (int k = 0; k < 4; ++k) {
    const glm::vec3 at{kShoreX - 16 - float(k % 2) * 6, kBeach + 1.6f, -18 + float(k) * 11};
    huts.add(roundedBox({4.5f, 3, 4}, 0.3f, pal::kWood, 1), at + glm::vec3(0, 1.5f, 0));
    huts.add(eng::kit::cone(4.2f, 2.8f, pal::kStraw, 10), at + glm::vec3(0, 4.3f, 0));
    huts.add(roundedBox({1.2f, 1.8f, 0.2f}, 0.1f, pal::kWoodDark, 1), at + glm::vec3(0, 0.9f, -2.05f));
  }
  props::place(scene, "Palms", props::share(palms.build(), 0.25f));
  props::place(scene, "Huts", props::share(huts.build(), 0.2f));
  for (int k = 0; k < 6; ++k)
    props::place(scene, "IslandRock", kit.rock(k),
                 {.at = {kShoreX + 0.5f, kSea, -16 + float(k) * 7}, .yaw = float(k * 53), .scale = 1.2f});

  // The jetty along the shore, and a rescue boat in each colour moored at it.
  std::array<eng::Object*, 4> boats{};
  MeshBuilder jetty;
  jetty.add(roundedBox({3, 0.4f, 2 * kHalf.y + 4}, 0.1f, kDeckWood, 1), {kShoreX + 1.5f, kBeach - 0.9f, 0});
  for (float z = -kHalf.y; z <= kHalf.y; z += 4)
    jetty.add(eng::kit::cylinder(0.25f, kBeach - kSea + 1.5f, pal::kWoodDark, 8),
              {kShoreX + 2.9f, (kBeach + kSea) / 2 - 0.6f, z});
  props::place(scene, "Jetty", props::share(jetty.build(), 0.2f));
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    const float z = -9 + 6 * float(i);
    const pal::PlayerShades c = pal::player(slot);
    // Bow along -z, turned to point out over the lagoon: a hull in the colour, a white deck and
    // wheelhouse, a life ring.
    MeshBuilder boat;
    const std::vector<glm::vec2> plan{{-1.4f, 2.4f}, {1.4f, 2.4f}, {1.5f, -0.8f}, {0, -3.2f}, {-1.5f, -0.8f}};
    const std::vector<glm::vec2> deck{{-1.2f, 2.2f}, {1.2f, 2.2f}, {1.3f, -0.8f}, {0, -2.9f}, {-1.3f, -0.8f}};
    boat.add(eng::kit::extrusion(plan, 1.0f, c.base, 0.1f), {0, 0.3f, 0}, {90, 0, 0});
    boat.add(eng::kit::extrusion(deck, 0.1f, kBoatWhite, 0), {0, 0.85f, 0}, {90, 0, 0});
    boat.add(roundedBox({1.9f, 1.3f, 1.7f}, 0.25f, kBoatWhite, 1), {0, 1.55f, 0.9f});
    boat.add(roundedBox({1.7f, 0.5f, 0.1f}, 0.05f, pal::kGlass, 1), {0, 1.85f, 0.03f});
    boat.add(roundedBox({2.1f, 0.16f, 1.9f}, 0.06f, c.dark, 1), {0, 2.25f, 0.9f});
    boat.add(eng::kit::cylinder(0.45f, 0.18f, kLifeRing, 12), {0, 1.55f, 1.8f}, {90, 0, 0});
    props::place(scene, fmt::format("RescueBoat_{}", game::colourWord(slot)),
                 props::share(boat.build(), 0.15f), {.at = {kJettyX, kSea, z}, .yaw = -90, .scale = 1.2f});
    eng::Object& trigger = scene.create(fmt::format("boatTrigger_{}", game::colourWord(slot)));
    trigger.setStatic(true);
    trigger.setPosition({kJettyX, kSea + 2, z});
    trigger.add<eng::BoxCollider>(glm::vec3(6.5f, 5, 4.5f)).setTrigger(true);
    boats[std::size_t(i)] = &trigger;
  }
  return boats;
}

/// The freighter on the reef: its broken bow and stern awash, the deck where the crew waits, and
/// "Bag" round it, which a helicopter touches to winch up the next castaway.
eng::Object& buildWreck(eng::Scene& scene, props::PropKit& kit) {
  // The stern half sits on the reef with a list; the bow half lies beyond it, nose up.
  const std::vector<glm::vec2> stern{{-3, 7}, {3, 7}, {3.2f, -5}, {2.4f, -7}, {-2.4f, -7}, {-3.2f, -5}};
  const std::vector<glm::vec2> bow{{-3, 3}, {3, 3}, {2.2f, -2.5f}, {0, -5.5f}, {-2.2f, -2.5f}};
  MeshBuilder m;
  // The plans lie in xy and are laid flat: y runs along z, the depth up the hull.
  m.add(eng::kit::extrusion(stern, 1.2f, kHullDark, 0.1f), {0, -0.5f, 0}, {90, 0, -5});
  m.add(eng::kit::extrusion(stern, 2.2f, kHullRust, 0.15f), {0, 1.1f, 0}, {90, 0, -5});
  m.add(eng::kit::extrusion(stern, 0.15f, kDeckWood, 0), {0, 2.25f, 0}, {90, 0, -5});
  m.add(eng::kit::extrusion(bow, 3.0f, kHullRust, 0.15f), {1.2f, 0.4f, 11}, {68, 14, -12});
  m.add(roundedBox({4.6f, 2.6f, 3.4f}, 0.3f, kBoatWhite, 1), {0.2f, 3.6f, -4.6f}, {0, 0, -5});
  m.add(roundedBox({4.2f, 0.7f, 0.2f}, 0.1f, pal::kGlass, 1), {0.2f, 4.2f, -2.85f}, {0, 0, -5});
  m.add(eng::kit::cylinder(0.7f, 2.2f, kHullRust, 12), {0.4f, 6, -5.5f}, {0, 0, -5});
  m.add(eng::kit::cylinder(0.75f, 0.4f, kHullDark, 12), {0.5f, 7.1f, -5.5f}, {0, 0, -5});
  // A mast leaning over the deck, with a torn flag.
  m.add(eng::kit::cylinder(0.15f, 7, pal::kWoodDark, 8), {-0.4f, 5.5f, 3.5f}, {8, 0, -18});
  m.add(roundedBox({0.06f, 1.2f, 1.8f}, 0.02f, kLifeRing, 1), {-1.6f, 8.2f, 4.5f}, {8, 0, -18});
  props::place(scene, "Wreck", props::share(m.build(), 0.2f), {.at = kWreckAt});
  for (int k = 0; k < 9; ++k) {
    const float a = float(k) * 0.75f;
    props::place(scene, "ReefRock", kit.rock(k),
                 {.at = kWreckAt + glm::vec3(std::cos(a) * 6, 0, std::sin(a) * 9 + 2),
                  .yaw = float(k * 40),
                  .scale = 1.3f});
  }
  eng::Object& bag = solid(scene, "Bag", kWreckAt + glm::vec3(0, 2, 2), {7, 4, 19});
  bag.get<eng::BoxCollider>()->setFriction(0);
  return bag;
}

/// The crew on the deck: castaways tagged "RescueGuys_", each a figure that hops and waves, facing
/// the island, where they run once ashore.
void buildCastaways(eng::Scene& scene) {
  for (int k = 0; k < kCastaways; ++k) {
    eng::Object& guy = scene.create("RescueGuy");
    guy.setTag("RescueGuys_");
    const float z = -4 + float(k / 2) * 2.6f, x = float(k % 2) * 2.2f - 1.1f;
    guy.setPosition(kWreckAt + glm::vec3(x - z * 0.1f, 2.3f + x * 0.1f, z));
    guy.setEuler({0, -90, 0});
    guy.add<eng::BoxCollider>(glm::vec3(1, 2, 1)).setTrigger(true);
    // In sailors' white, unlike any player; the match gives each a jersey of its own.
    eng::Object& body = kit::toyFigure(scene, &guy, std::string(game::rescueGuyController::kBodyName),
                                       kSailor, kit::jerseyTexture(0));
    body.setLocalScale(glm::vec3(1.6f));
    // Small in the picture and many: the deck's shade is enough, they throw none of their own.
    for (eng::MeshRenderer* part : body.getAllInChildren<eng::MeshRenderer>(true)) part->castShadows = false;
    guy.add<game::rescueGuyController>();
  }
}

/// A rescue helicopter in a colour, nose toward +z: cabin, glass, tail boom, skids, and its two
/// rotors that turn.
eng::Object& helicopter(eng::Scene& scene, eng::Object& player, game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  eng::Object& model = scene.create(std::string(game::helicopter::kModel), &player);
  model.setLocalPosition(game::helicopter::kHover);
  MeshBuilder b;
  b.add(eng::kit::sphere(1.3f, c.base, 12), {0, 0, 0.3f}, {}, {1, 0.95f, 1.35f});
  b.add(eng::kit::sphere(1.0f, pal::kGlass, 10), {0, 0.25f, 1.25f}, {}, {0.9f, 0.75f, 0.7f});
  b.add(eng::kit::capsule(0.28f, 3.2f, c.dark, 8), {0, 0.3f, -2.6f}, {90, 0, 0});
  b.add(roundedBox({0.15f, 0.9f, 0.7f}, 0.05f, c.base, 1), {0, 0.75f, -4.2f});
  for (float side : {-1.0f, 1.0f}) {
    b.add(eng::kit::capsule(0.09f, 3.4f, pal::kMetalDark, 6), {side * 0.85f, -1.35f, 0.3f}, {90, 0, 0});
    b.add(eng::kit::cylinder(0.07f, 0.6f, pal::kMetalDark, 6), {side * 0.7f, -1.05f, 0.3f},
          {0, 0, side * 20});
  }
  b.add(eng::kit::cylinder(0.22f, 0.5f, pal::kMetalDark, 8), {0, 1.35f, 0.3f});
  model.add<eng::MeshRenderer>(props::share(b.build(), 0.2f));
  auto& body = model.add<eng::RigidBody>();
  body.setKinematic(true);
  model.add<eng::BoxCollider>(glm::vec3(2.6f, 2.6f, 5.5f)).setTrigger(true);

  auto rotor = [&](const std::string& name, glm::vec3 at, glm::vec3 axis, eng::Mesh mesh, glm::vec3 size) {
    eng::Object& r = scene.create(name, &model);
    r.setLocalPosition(at);
    r.add<eng::MeshRenderer>(props::share(std::move(mesh), 0));
    r.add<eng::RigidBody>().setKinematic(true);
    r.add<eng::BoxCollider>(size).setTrigger(true);
    r.add<game::RotorSpin>().axis = axis;
  };
  MeshBuilder main, tail;
  for (float yaw : {0.0f, 90.0f})
    main.add(roundedBox({0.35f, 0.06f, 6.4f}, 0.03f, pal::rgb(50, 52, 60), 1), {0, 0, 0}, {0, yaw, 0});
  main.add(eng::kit::sphere(0.25f, c.light, 6), {0, 0.05f, 0});
  for (float roll : {0.0f, 90.0f})
    tail.add(roundedBox({0.05f, 1.5f, 0.22f}, 0.02f, pal::rgb(50, 52, 60), 1), {0, 0, 0}, {roll, 0, 0});
  rotor(std::string(game::helicopter::kMainRotor), {0, 1.65f, 0.3f}, {0, 1, 0}, main.build(),
        {6.4f, 0.2f, 6.4f});
  rotor(std::string(game::helicopter::kTailRotor), {0.25f, 0.75f, -4.25f}, {1, 0, 0}, tail.build(),
        {0.2f, 1.5f, 1.5f});
  return model;
}

/// The castaway on the winch line under a helicopter, shown while it carries one; the figure
/// wears the rescued castaway's jersey.
struct WinchLoad {
  eng::Object* load = nullptr;    // the line and the figure
  eng::Object* figure = nullptr;  // the carried castaway
};

WinchLoad winchLoad(eng::Scene& scene, eng::Object& player) {
  eng::Object& load = scene.create("WinchLoad", &player);
  // The line from the helicopter's belly down to the castaway's raised hands.
  constexpr float kLine = 4.2f;
  load.setLocalPosition({0, kHover - 1 - kLine / 2, 0.3f});
  load.add<eng::MeshRenderer>(props::share(eng::kit::cylinder(0.05f, kLine, pal::rgb(60, 60, 64), 6), 0));
  load.get<eng::MeshRenderer>()->castShadows = false;
  eng::Object& holder = scene.create("Line", &load);
  holder.setLocalPosition({0, -kLine / 2 - 1.65f, 0});
  eng::Object& figure = kit::toyFigure(scene, &holder, std::string(game::rescueGuyController::kBodyName),
                                       kSailor, kit::jerseyTexture(0));
  figure.setLocalScale(glm::vec3(1.6f));
  // Arms up on the line.
  if (auto* a = figure.get<eng::Animator>()) a->setBool("Jump_b", true);
  load.setActive(false);
  return {&load, &figure};
}

}  // namespace
}  // namespace scenes::older

namespace scenes::older {

void buildWreckedShip(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSeaside, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildLagoon(scene);
  std::array<eng::Object*, 4> boats = buildIsland(scene, kit);
  eng::Object& wreck = buildWreck(scene, kit);
  buildCastaways(scene);

  StealRecipe recipe;
  YardRecipe& yard = recipe.yard;
  yard.gameType = kGame;
  yard.endWord = "wreckedShip";
  const float x0 = kCentre.x - 8, x1 = kCentre.x + 6, z = 7;
  yard.starts = {glm::vec3{x0, kSea, -z}, {x1, kSea, -z}, {x0, kSea, z}, {x1, kSea, z}};
  yard.startYaw = {90, 90, 90, 90};  // toward the wreck
  yard.camera = {.anchor = kCentre + glm::vec3(0, 0, 1), .tilt = 66, .distance = 62, .fieldOfView = 44};
  StealYard players = buildStealYard(scene, recipe);
  for (game::Slot slot : game::kSlots) {
    game::StealController& p = *players.players[std::size_t(game::index(slot))];
    eng::Object& model = helicopter(scene, p.object(), slot);
    // The helicopter is the model: no figure walks here, and a respawn keeps it.
    if (eng::Object* figure = p.lastCreatedDummySumo.get()) scene.destroy(*figure);
    p.lastCreatedDummySumo = model.ref();
    p.a = nullptr;
    const WinchLoad load = winchLoad(scene, p.object());
    p.thisMoneyBag = load.load->ref();
    p.thisMoneyBagRescue = load.figure->ref();
    // Each bot makes for its own end of the wreck, so that they do not all meet at one point.
    eng::Object& aim = scene.create(fmt::format("WreckApproach_{}", game::colourWord(slot)), &wreck);
    aim.setLocalPosition(kApproaches[std::size_t(game::index(slot))]);
    p.thisPlayer_TargetCash = aim.ref();
    // The marker floats over the helicopter, not under it.
    if (eng::Object* arrow = p.arrowIndicatorObj.get()) arrow->setLocalPosition({0, kHover + 3.2f, 0});
  }
  setScorePoints(players, boats);
  // The lagoon runs out to the haze; far cliffs close the horizon.
  kit::addFarShore(scene, {.level = kSea - 0.2f, .land = pal::kGrass, .sea = false});
  maps::addHint(scene, players.yard.parts, "hint.wreckedship");
}

}  // namespace scenes::older
