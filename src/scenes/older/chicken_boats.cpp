// The older chicken game: a farm island in a lake, with a chicken run in the middle of its yard
// and a landing stage in each corner, where a rowing boat in the colour lies moored. The catchers
// take a hen from the run, carry it to a landing stage and deliver it there with their stick held:
// the stage's colour scores, and a chicken of that colour flaps off the stage into its boat. The
// top score at time-out wins.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/chicken_controller.h"
#include "games/carry/chicken_player.h"
#include "match/game_controller.h"
#include "scenes/kit/far_shore.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/carry_yard.h"
#include "scenes/maps/chicken_look.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/fenced_field.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Chicken";

constexpr glm::vec2 kYard{15, 11};  // the yard's half-size, inside its fence
constexpr float kShore = 1.6f;      // the island's grass beyond the fence
constexpr float kWaterLevel = -0.8f;
constexpr float kFenceHeight = 1.2f;         // low enough for a launched chicken to clear
constexpr glm::vec3 kStageSize{5, 0.2f, 4};  // a landing stage in a corner of the yard
constexpr float kRunRadius = 5.5f;           // the straw of the chicken run
constexpr float kHenRing = 4.2f;
constexpr int kHens = 8;

// Each colour's boat, where its chickens land: the launch's push sends a chicken about 7.8 along
// x and z from its release point (Green's a little further along x), into the boat's middle.
constexpr std::array<glm::vec3, 4> kBoats{
    {{-21, 0, -14.5f}, {20.8f, 0, -1.2f}, {-4.3f, 0, 16.3f}, {20.8f, 0, 15.8f}}};
constexpr std::array<glm::vec2, 4> kLaunchTravel{{{-7.8f, -7.8f}, {7.8f, 7.8f}, {8.7f, 7.8f}, {7.8f, 7.8f}}};
constexpr float kDeckTop = -0.1f;
constexpr float kReleaseHeight = 0.3f;

constexpr glm::vec4 kYardDirt = pal::rgb(196, 160, 112);
constexpr glm::vec4 kPlank = pal::rgb(170, 124, 82);
constexpr glm::vec4 kBeach = pal::rgb(226, 206, 156);

glm::vec3 stageCentre(game::Slot slot) {
  const int i = game::index(slot);
  const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kYard.x - kStageSize.x / 2);
  const float z = (i < 2 ? -1.0f : 1.0f) * (kYard.y - kStageSize.z / 2);
  return {x, 0, z};
}

glm::vec3 releasePoint(game::Slot slot) {
  const std::size_t i = std::size_t(game::index(slot));
  return kBoats[i] - glm::vec3(kLaunchTravel[i].x, 0, kLaunchTravel[i].y) + glm::vec3(0, kReleaseHeight, 0);
}

float boatYaw(game::Slot slot) {
  const glm::vec2 way = kLaunchTravel[std::size_t(game::index(slot))];
  return glm::degrees(std::atan2(way.x, way.y));
}

/// The island: grass with a sandy rim, the yard's trodden dirt, the run's straw, the fence round
/// the yard (low, with unseen walls of its height), and the field's volume.
void buildIsland(eng::Scene& scene, props::PropKit& kit) {
  const glm::vec2 land = kYard + glm::vec2(kShore);
  MeshBuilder ground;
  ground.add(eng::kit::roundedBox({2 * land.x + 1.2f, 2, 2 * land.y + 1.2f}, 0.6f, kBeach), {0, -1.05f, 0});
  ground.add(eng::kit::roundedBox({2 * land.x, 0.2f, 2 * land.y}, 0.3f, pal::kGrass), {0, -0.1f, 0});
  ground.add(eng::kit::roundedBox({2 * kYard.x, 0.04f, 2 * kYard.y}, 0.5f, kYardDirt), {0, 0.0f, 0});
  ground.add(eng::kit::cylinder(kRunRadius + 0.6f, 0.04f, pal::darker(pal::kStraw, 0.15f), 24),
             {0, 0.03f, 0});
  ground.add(eng::kit::cylinder(kRunRadius, 0.04f, pal::kStraw, 24), {0, 0.05f, 0});
  // The back of the island, behind the yard between the far boats: the hen house and the hay.
  ground.add(eng::kit::roundedBox({17, 2, 9}, 0.6f, kBeach), {8.5f, -1.05f, land.y + 4});
  ground.add(eng::kit::roundedBox({16, 0.2f, 8.4f}, 0.3f, pal::kGrass), {8.5f, -0.1f, land.y + 4});
  props::place(scene, "Island", props::share(ground.build(), 0.08f));
  carry::solid(scene, "Ground", {0, -1, 0}, {2 * land.x, 2, 2 * land.y})
      .get<eng::BoxCollider>()
      ->setFriction(0.8f);

  fenceIn(scene, kit, kYard, 0.5f, {.name = "YardFence", .height = kFenceHeight});
  // The lake's bed, under the water, where a chicken that misses its boat comes to rest unseen.
  carry::solid(scene, "LakeBed", {0, kWaterLevel - 3, 0}, {200, 2, 200});
}

/// A rowing boat in the colour, bow along +z: hull, planked floor, two thwarts and oars; its floor
/// and gunwales are solid, so that the chickens that land in it stay.
void buildBoat(eng::Scene& scene, game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const std::vector<glm::vec2> plan{{-1.5f, -2.6f}, {1.5f, -2.6f}, {1.7f, 0.6f}, {0, 3.4f}, {-1.7f, 0.6f}};
  const std::vector<glm::vec2> floor{{-1.2f, -2.3f}, {1.2f, -2.3f}, {1.35f, 0.5f}, {0, 2.8f}, {-1.35f, 0.5f}};
  MeshBuilder b;
  // The hull up to the floor, the floor's planks, and the gunwale round the plan's edges.
  b.add(eng::kit::extrusion(plan, 0.8f, c.base, 0.1f), {0, -0.45f, 0}, {90, 0, 0});
  b.add(eng::kit::extrusion(floor, 0.06f, kPlank, 0), {0, -0.02f, 0}, {90, 0, 0});
  for (std::size_t k = 0; k < plan.size(); ++k) {
    const glm::vec2 from = plan[k], to = plan[(k + 1) % plan.size()];
    const glm::vec2 mid = (from + to) * 0.5f, along = to - from;
    b.add(eng::kit::roundedBox({0.22f, 0.6f, glm::length(along) + 0.2f}, 0.08f, c.dark, 1),
          {mid.x, 0.2f, mid.y}, {0, glm::degrees(std::atan2(along.x, along.y)), 0});
  }
  for (float z : {-1.4f, 0.4f})
    b.add(eng::kit::roundedBox({2.6f, 0.12f, 0.45f}, 0.04f, pal::kWood, 1), {0, 0.25f, z});
  for (float side : {-1.0f, 1.0f})
    b.add(eng::kit::roundedBox({0.14f, 0.1f, 3.4f}, 0.04f, pal::kWoodDark, 1), {side * 2.0f, 0.45f, -0.4f},
          {0, side * 25, 0});
  const std::size_t i = std::size_t(game::index(slot));
  eng::Object& boat =
      props::place(scene, fmt::format("Boat_{}", game::colourWord(slot)), props::share(b.build(), 0.15f),
                   {.at = kBoats[i] + glm::vec3(0, kDeckTop + 0.02f, 0), .yaw = boatYaw(slot)});
  // The floor, and gunwales as high as a chicken.
  auto& deck = boat.add<eng::BoxCollider>(glm::vec3(2.6f, 0.4f, 5.2f));
  deck.setCentre({0, -0.22f, 0});
  deck.setFriction(1);
  for (const auto& [centre, size] : {std::pair{glm::vec3(-1.55f, 0.5f, 0), glm::vec3(0.3f, 1.4f, 5.6f)},
                                     std::pair{glm::vec3(1.55f, 0.5f, 0), glm::vec3(0.3f, 1.4f, 5.6f)},
                                     std::pair{glm::vec3(0, 0.5f, 2.9f), glm::vec3(3.2f, 1.4f, 0.3f)},
                                     std::pair{glm::vec3(0, 0.5f, -2.7f), glm::vec3(3.2f, 1.4f, 0.3f)}}) {
    eng::Object& side = scene.create("BoatSide", &boat);
    side.setLocalPosition(centre);
    side.add<eng::BoxCollider>(size).setFriction(1);
  }
}

/// Each corner's landing stage in its colour, its delivery zone, and the rope to its boat.
void buildStage(eng::Scene& scene, game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const glm::vec3 at = stageCentre(slot);
  MeshBuilder b;
  b.add(eng::kit::roundedBox(kStageSize, 0.06f, c.base, 1), {0, 0.1f, 0});
  for (int k = 0; k < 5; ++k)
    b.add(eng::kit::roundedBox({kStageSize.x - 0.3f, 0.04f, 0.66f}, 0.02f, c.light, 1),
          {0, 0.22f, -kStageSize.z / 2 + 0.4f + 0.8f * float(k)});
  const int i = game::index(slot);
  const float out = i % 2 == 0 ? -1.0f : 1.0f, back = i < 2 ? -1.0f : 1.0f;
  for (const glm::vec2 post : {glm::vec2(out, back), glm::vec2(out, -back), glm::vec2(-out, back)})
    b.add(eng::kit::cylinder(0.22f, 1.2f, c.dark, 8, 0.05f),
          {post.x * (kStageSize.x / 2 - 0.2f), 0.6f, post.y * (kStageSize.z / 2 - 0.2f)});
  props::place(scene, fmt::format("LandingStage_{}", game::colourWord(slot)), props::share(b.build(), 0.05f),
               {.at = at});
  eng::Object& zone = scene.create(std::string(game::ZoneCarrier::kZones[std::size_t(i)]));
  zone.setStatic(true);
  zone.setPosition(at + glm::vec3(0, 1.5f, 0));
  zone.add<eng::BoxCollider>(glm::vec3(kStageSize.x, 3, kStageSize.z)).setTrigger(true);
}

/// Behind the yard: the hen house with its ramp, bales and a trough; round the lake, far hills.
void buildFarm(eng::Scene& scene, props::PropKit& kit) {
  const float back = kYard.y + kShore + 4;
  MeshBuilder house;
  house.add(eng::kit::roundedBox({6, 3.2f, 4}, 0.2f, pal::kWallBrick), {0, 1.6f, 0});
  house.add(eng::kit::extrusion({{-3.6f, 0}, {3.6f, 0}, {0, 2.2f}}, 4.6f, pal::kRoofRed, 0.15f),
            {0, 3.2f, 0});
  house.add(eng::kit::roundedBox({1.4f, 1.6f, 0.2f}, 0.05f, pal::kWoodDark), {0, 0.8f, -2.05f});
  house.add(eng::kit::roundedBox({1.2f, 0.1f, 2.6f}, 0.05f, pal::kWood), {0, 0.4f, -3.2f}, {-15, 0, 0});
  for (float x : {-2, 2})
    house.add(eng::kit::roundedBox({1, 1, 0.2f}, 0.05f, pal::kHenWhite), {x, 2, -2.05f});
  props::place(scene, "HenHouse", props::share(house.build(), 0.25f), {.at = {6, 0, back}});
  MeshBuilder bales;
  for (int k = 0; k < 5; ++k)
    bales.add(eng::kit::cylinder(0.9f, 1.3f, pal::kStraw, 14, 0.12f),
              {1.9f * float(k % 3), 0.9f + 1.8f * float(k / 3), 0}, {0, 0, 90});
  props::place(scene, "HayStack", props::share(bales.build(), 0.3f), {.at = {11.5f, 0, back - 1}, .yaw = 20});
  for (int k = 0; k < 3; ++k)
    props::place(scene, "Tree", kit.tree(k % 2 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = {1.5f + 4.2f * float(k), 0, back + 3.2f}, .yaw = float(k * 50), .scale = 1.4f});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Barrel", kit.barrel(), {.at = {15.5f, 0, back - 2 + 1.1f * float(k)}});
  // The far bank: meadows and woods all round the lake.
  for (int k = 0; k < 9; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 9 + 0.4f;
    props::place(scene, "FarWood", kit.tree(props::TreeKind::Pine, k),
                 {.at = {std::cos(a) * 70, kWaterLevel, std::sin(a) * 55 + 20}, .scale = 3});
  }
  for (int k = 0; k < 4; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 41 % 120) - 60, 32 + float(k % 3) * 4, 80 + float(k * 17 % 40)}, .scale = 3});
  // Islets out on the lake, each a tuft of grass on a sandbank with a tree or a rock.
  struct Islet {
    glm::vec3 at;
    float radius;
  };
  constexpr Islet kIslets[] = {{{-31, 0, 4}, 3.5f},  {{-29, 0, -24}, 2.6f}, {{31, 0, 8}, 3},
                               {{33, 0, -16}, 3.8f}, {{-12, 0, -26}, 2.4f}, {{14, 0, -27}, 3.2f},
                               {{-24, 0, 27}, 3},    {{34, 0, 30}, 2.8f}};
  MeshBuilder islets;
  int n = 0;
  for (const Islet& islet : kIslets) {
    islets.add(eng::kit::cylinder(islet.radius + 0.6f, 0.5f, kBeach, 16, 0.2f),
               islet.at + glm::vec3(0, kWaterLevel, 0));
    islets.add(eng::kit::cylinder(islet.radius, 0.5f, pal::kGrass, 16, 0.2f),
               islet.at + glm::vec3(0, kWaterLevel + 0.2f, 0));
    const glm::vec3 top = islet.at + glm::vec3(0, kWaterLevel + 0.45f, 0);
    if (n % 2 == 0)
      props::place(scene, "IsletTree", kit.tree(n % 4 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                   {.at = top, .yaw = float(n * 40), .scale = 1.2f});
    else
      props::place(scene, "IsletRock", kit.rock(n), {.at = top, .yaw = float(n * 40), .scale = 1.3f});
    ++n;
  }
  props::place(scene, "Islets", props::share(islets.build(), 0.15f));
  // Reeds and lily pads along the island's rim and out on the water.
  MeshBuilder reeds;
  const glm::vec2 rim = kYard + glm::vec2(kShore + 0.5f);
  for (int k = 0; k < 16; ++k) {
    // Clumps along the near and far rims, then the two sides.
    const float t = float(k % 8) / 7.0f * 2 - 1;
    const glm::vec2 at = k < 8 ? glm::vec2(t * rim.x * 0.9f, (k % 2 ? 1.0f : -1.0f) * rim.y)
                               : glm::vec2((k % 2 ? 1.0f : -1.0f) * rim.x, t * rim.y * 0.8f);
    for (int r = 0; r < 3; ++r)
      reeds.add(eng::kit::cylinder(0.06f, 1.2f + 0.3f * float(r), pal::kGrassDark, 5),
                {at.x + 0.3f * float(r), 0.6f + kWaterLevel, at.y + 0.2f * float(r % 2)},
                {float(r * 7 - 7), 0, 0});
  }
  for (int k = 0; k < 40; ++k) {
    const float a = float(k) * 2.39996f, r = 22 + float(k % 7) * 2.3f;
    reeds.add(eng::kit::cylinder(0.45f + 0.1f * float(k % 3), 0.04f, pal::kGrassLight, 10),
              {std::cos(a) * r * 1.3f, kWaterLevel + 0.02f, std::sin(a) * r});
  }
  props::place(scene, "Reeds", props::share(reeds.build(), 0.2f));
}

/// A hen's body in a colour, a little lighter than the player's, as a caught hen shows it.
void paintHen(eng::Object* body, game::Slot slot) {
  auto* renderer = body ? body->get<eng::MeshRenderer>() : nullptr;
  if (!renderer) return;
  renderer->material.name = fmt::format("{}Chicken", game::colourWord(slot));
  renderer->material.colour = pal::lighter(pal::player(slot).base, 0.2f);
}

/// A chicken for a colour, launched from its stage: a hen in the colour, left inactive.
eng::Object& colourChicken(eng::Scene& scene, game::Slot slot) {
  game::ChickenController& hen = carry::buildHen(scene, {0, -40, 0});
  hen.object().setName(fmt::format("ChickenPrefab_{}", game::colourWord(slot)));
  paintHen(hen.object().findChild(game::carry::kChickenModel), slot);
  hen.object().setActive(false);
  return hen.object();
}

/// The hen that a catcher holds up before it while it carries one: a look in its colour, hidden.
eng::Object& carriedHen(eng::Scene& scene, game::MiniGamePlayer& player, game::Slot slot) {
  eng::Object& hold = scene.create("CarriedChicken", &player.object());
  hold.setLocalPosition({0, 2.1f, 0.9f});
  hold.setLocalScale(glm::vec3(0.8f));
  eng::Object& model = carry::buildHenModel(scene, hold);
  paintHen(model.findChild("ChickenMesh"), slot);
  hold.setActive(false);
  return hold;
}

}  // namespace

void buildChickenBoats(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kFarmyard, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildIsland(scene, kit);
  for (game::Slot slot : game::kSlots) {
    buildBoat(scene, slot);
    buildStage(scene, slot);
  }
  buildFarm(scene, kit);
  // Spaced round the run, so that a catcher fits between two and none is walled in by the others.
  for (int k = 0; k < kHens; ++k) {
    const float a = glm::two_pi<float>() * float(k) / float(kHens) + 0.3f;
    carry::buildHen(scene, {std::cos(a) * kHenRing, 0, std::sin(a) * kHenRing});
  }

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "Chicken";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& { return o.add<game::ChickenPlayer>(); };
  startFacingTheMiddle(recipe, 10.5f);
  recipe.sticks = true;
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = "chicken";
  recipe.matchSteps = 60;
  recipe.camera = {.anchor = {0, 0, 0}, .tilt = 56, .distance = 34, .fieldOfView = 44};
  recipe.camera.framedAspect = match::kFramedForTheCorners;
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;
  yard.referee->scores = &match.older.chicken_Score;

  std::array<eng::Ref<eng::Object>, 4> prefabs, releases;
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    prefabs[i] = colourChicken(scene, slot).ref();
    eng::Object& release = scene.create(fmt::format("ChickenRelease_{}", game::colourWord(slot)));
    release.setPosition(releasePoint(slot));
    releases[i] = release.ref();
  }
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    auto& player = dynamic_cast<game::ChickenPlayer&>(*yard.players[i]);
    player.chickenPrefabObj = prefabs;
    player.chickenReleasePoints = releases;
    player.thisMoneyBag = carriedHen(scene, player, slot).ref();
    // A bot takes its chicken onto its own stage, two steps in from the fence.
    eng::Object& point = scene.create(fmt::format("ScorePoint_{}", game::colourWord(slot)));
    point.setPosition(stageCentre(slot));
    player.scorePoint[i] = point.ref();
  }
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.chicken.older");
  kit::addFarShore(scene, {.level = kWaterLevel, .water = pal::kWater});
}

}  // namespace scenes::older
