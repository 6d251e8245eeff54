// The older basketball game: a park court fenced in, with a hoop in each corner in its colour and
// the match's balls in racks of rows in the middle. A player runs into a ball to take it, and
// shoots by holding its stick under a hoop: that hoop's colour scores, whoever shot. The top
// score at time-out wins.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/basketball_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/fenced_field.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Basketball";

constexpr glm::vec2 kCourt{14, 10};  // inside the fence
constexpr float kBallRadius = 0.45f, kBallMass = 0.6f;
constexpr int kBallRows = 5, kBallColumns = 6;  // the whole supply of the match
constexpr float kBallGap = 1.5f;
constexpr float kRimHeight = 3.6f, kRimRadius = 0.62f;
constexpr glm::vec3 kZoneSize{5.5f, 3, 5.5f};
constexpr float kFenceHeight = 2;

constexpr glm::vec4 kCourtBlue = pal::rgb(70, 104, 150);
constexpr glm::vec4 kCourtRim = pal::rgb(150, 86, 66);
constexpr glm::vec4 kBallOrange = pal::rgb(232, 112, 40);
constexpr glm::vec4 kSeam = pal::rgb(44, 30, 24);

/// The corner of a slot: Blue bottom left on screen, Red bottom right, Green top left, Yellow
/// top right.
glm::vec2 cornerSign(game::Slot slot) {
  const int i = game::index(slot);
  return {i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? -1.0f : 1.0f};
}

/// The foot of a slot's hoop, in its corner.
glm::vec3 hoopFoot(game::Slot slot) {
  const glm::vec2 s = cornerSign(slot);
  return {s.x * (kCourt.x - 0.8f), 0, s.y * (kCourt.y - 0.8f)};
}

/// The way from a hoop into the court, on the ground.
glm::vec3 intoCourt(game::Slot slot) {
  const glm::vec2 s = cornerSign(slot);
  return glm::normalize(glm::vec3(-s.x, 0, -s.y));
}

glm::vec3 rimCentre(game::Slot slot) {
  return hoopFoot(slot) + intoCourt(slot) * 1.3f + glm::vec3(0, kRimHeight, 0);
}

eng::MeshPtr ballMesh() {
  MeshBuilder b;
  b.add(eng::kit::sphere(kBallRadius, kBallOrange, 10));
  // The seams: a ring round the middle and one over the top.
  const std::vector<glm::vec2> seam{
      {kBallRadius * 1.005f, -0.02f}, {kBallRadius * 1.02f, 0}, {kBallRadius * 1.005f, 0.02f}};
  b.add(eng::kit::lathe(seam, kSeam, 16));
  b.add(eng::kit::lathe(seam, kSeam, 16), {0, 0, 0}, {90, 0, 0});
  return props::share(b.build(), 0.15f);
}

/// The court: a blue playing field with its lines on a rust-red apron, a wire fence round it with
/// unseen walls, and the field's volume.
void buildCourt(eng::Scene& scene, props::PropKit& kit) {
  MeshBuilder floor;
  floor.add(eng::kit::roundedBox({2 * kCourt.x + 3, 0.3f, 2 * kCourt.y + 3}, 0.1f, kCourtRim),
            {0, -0.15f, 0});
  floor.add(eng::kit::roundedBox({2 * kCourt.x - 2, 0.04f, 2 * kCourt.y - 2}, 0.05f, kCourtBlue),
            {0, 0.02f, 0});
  eng::Object& ground = props::place(scene, "Court", props::share(floor.build(), 0.05f));
  ground.add<eng::BoxCollider>(glm::vec3(2 * kCourt.x + 3, 0.3f, 2 * kCourt.y + 3)).setCentre({0, -0.15f, 0});
  props::place(scene, "CourtLines", kit.pitchLines({2 * kCourt.x - 2.6f, 2 * kCourt.y - 2.6f}),
               {.at = {0, 0.05f, 0}});

  fenceIn(scene, kit, kCourt, 0.6f,
          {.name = "CourtFence", .colour = pal::kMetal, .scale = 1.4f, .height = kFenceHeight});
}

/// A slot's hoop in its corner, facing the middle: post, backboard with its square in the colour,
/// rim and net; its zone under the rim, painted on the floor; and the arrow over it that shows
/// while its player holds a ball. Returns the arrow.
eng::Object& buildHoop(eng::Scene& scene, game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  const glm::vec3 in = intoCourt(slot);
  const float yaw = glm::degrees(std::atan2(in.x, in.z));
  MeshBuilder b;
  b.add(eng::kit::cylinder(0.16f, kRimHeight + 1, c.dark, 10, 0.04f), {0, (kRimHeight + 1) / 2, -0.2f});
  b.add(eng::kit::roundedBox({0.2f, 0.2f, 0.8f}, 0.05f, c.dark, 1), {0, kRimHeight + 0.6f, 0.2f});
  b.add(eng::kit::roundedBox({2.2f, 1.5f, 0.12f}, 0.06f, pal::kGoalWhite, 1), {0, kRimHeight + 0.6f, 0.6f});
  b.add(eng::kit::roundedBox({0.9f, 0.65f, 0.05f}, 0.02f, c.base, 1), {0, kRimHeight + 0.35f, 0.68f});
  const std::vector<glm::vec2> rim{{kRimRadius - 0.05f, -0.04f},
                                   {kRimRadius + 0.05f, -0.04f},
                                   {kRimRadius + 0.05f, 0.04f},
                                   {kRimRadius - 0.05f, 0.04f}};
  b.add(eng::kit::lathe(rim, pal::kConeOrange, 18), {0, kRimHeight, 1.3f});
  const std::vector<glm::vec2> net{{kRimRadius, 0},
                                   {kRimRadius - 0.02f, -0.02f},
                                   {kRimRadius * 0.7f, -0.8f},
                                   {kRimRadius * 0.66f, -0.78f},
                                   {kRimRadius - 0.06f, 0}};
  b.add(eng::kit::lathe(net, pal::kNet, 12), {0, kRimHeight, 1.3f});
  props::place(scene, fmt::format("Hoop_{}", game::colourWord(slot)), props::share(b.build(), 0.1f),
               {.at = hoopFoot(slot), .yaw = yaw});

  // The zone: a key in the colour on the floor under the rim.
  const glm::vec3 under = hoopFoot(slot) + in * 2.4f;
  MeshBuilder key;
  key.add(eng::kit::cylinder(kZoneSize.x / 2, 0.02f, c.light, 24), {0, 0.045f, 0});
  key.add(eng::kit::cylinder(kZoneSize.x / 2 - 0.25f, 0.02f, c.base, 24), {0, 0.055f, 0});
  props::place(scene, fmt::format("HoopZone_{}", game::colourWord(slot)), props::share(key.build(), 0),
               {.at = under});
  eng::Object& zone = scene.create(std::string(game::ZoneCarrier::kZones[std::size_t(game::index(slot))]));
  zone.setStatic(true);
  zone.setPosition(under + glm::vec3(0, kZoneSize.y / 2, 0));
  zone.setEuler({0, yaw, 0});
  zone.add<eng::BoxCollider>(kZoneSize).setTrigger(true);

  MeshBuilder arrow;
  arrow.add(eng::kit::cone(0.5f, 0.9f, c.base, 12), {0, 0, 0}, {180, 0, 0});
  arrow.add(eng::kit::cylinder(0.2f, 0.7f, c.base, 10), {0, 0.75f, 0});
  eng::Object& shown =
      props::place(scene, fmt::format("ShootHere_{}", game::colourWord(slot)),
                   props::share(arrow.build(), 0.2f), {.at = rimCentre(slot) + glm::vec3(0, 2.2f, 0)});
  shown.setActive(false);
  return shown;
}

/// A ball of the match: the name and tag the players look for, a round body, and its component.
eng::Object& buildBall(eng::Scene& scene, glm::vec3 at, std::string_view name) {
  eng::Object& ball = scene.create(std::string(name));
  ball.setPosition(at + glm::vec3(0, kBallRadius, 0));
  ball.add<eng::MeshRenderer>(ballMesh());
  ball.add<eng::SphereCollider>(kBallRadius).setBounce(0.6f);
  auto& body = ball.add<eng::RigidBody>();
  body.setMass(kBallMass);
  body.setDrag(0.4f);
  body.setAngularDrag(0.6f);
  return ball;
}

/// The ball racks in the middle, one ball to a cradle, in rows the bots take from the first.
void buildRacks(eng::Scene& scene) {
  MeshBuilder racks;
  const float width = float(kBallColumns) * kBallGap;
  for (int r = 0; r < kBallRows; ++r) {
    const float z = (float(r) - float(kBallRows - 1) / 2) * kBallGap * 1.3f;
    // Two rails through the balls' lower half, on short legs at the ends and the middle.
    for (float side : {-0.32f, 0.32f}) {
      racks.add(eng::kit::cylinder(0.06f, width, pal::kMetal, 6), {0, 0.28f, z + side}, {0, 0, 90});
      for (float x : {-width / 2, 0.0f, width / 2})
        racks.add(eng::kit::cylinder(0.06f, 0.28f, pal::kMetalDark, 6), {x, 0.14f, z + side});
    }
    for (int k = 0; k < kBallColumns; ++k) {
      const float x = (float(k) - float(kBallColumns - 1) / 2) * kBallGap;
      eng::Object& ball = buildBall(scene, {x, 0, z}, game::BasketballController::kBall);
      ball.setTag(std::string(game::BasketballController::kBall));
      ball.add<game::BasketballController>().isThisChicken = true;
    }
  }
  props::place(scene, "BallRacks", props::share(racks.build(), 0.1f));
}

/// A park round the court: lawns, trees, benches, lamps and the town's houses behind.
void buildPark(eng::Scene& scene, props::PropKit& kit) {
  // The lawn is solid too: a ball knocked over the fence rolls on it.
  props::place(scene, "Lawn", props::share(eng::kit::ground({400, 400}, pal::kGrass, 30, 0.06f), 0),
               {.at = {0, -0.3f, 0}})
      .add<eng::BoxCollider>(glm::vec3(200, 1, 200))
      .setCentre({0, -0.5f, 0});
  props::place(scene, "Hills", kit.hillRing(70, 170), {.at = {0, -0.3f, 0}});
  MeshBuilder path;
  path.add(eng::kit::roundedBox({2 * kCourt.x + 10, 0.06f, 3}, 0.05f, pal::kConcrete, 1),
           {0, -0.27f, -kCourt.y - 4});
  props::place(scene, "Path", props::share(path.build(), 0.05f));
  for (int k = 0; k < 6; ++k) {
    const float x = -kCourt.x + 2 + float(k) * 6.2f;
    props::place(scene, "LampPost", kit.lampPost(), {.at = {x, -0.3f, -kCourt.y - 6.2f}});
  }
  MeshBuilder benches;
  for (int k = 0; k < 4; ++k) {
    const float x = -12 + 8 * float(k);
    benches.add(eng::kit::roundedBox({2.4f, 0.15f, 0.7f}, 0.05f, pal::kWood, 1), {x, 0.5f, kCourt.y + 2.6f});
    benches.add(eng::kit::roundedBox({2.4f, 0.6f, 0.12f}, 0.05f, pal::kWood, 1),
                {x, 0.85f, kCourt.y + 2.95f});
    for (float s : {-1.0f, 1.0f})
      benches.add(eng::kit::roundedBox({0.12f, 0.5f, 0.6f}, 0.03f, pal::kMetalDark, 1),
                  {x + s * 1.05f, 0.25f, kCourt.y + 2.6f});
  }
  props::place(scene, "Benches", props::share(benches.build(), 0.1f), {.at = {0, -0.3f, 0}});
  MeshBuilder houses;
  const std::array<glm::vec4, 4> walls{pal::kWallCream, pal::kWallBrick, pal::lighter(pal::kWallBrick, 0.3f),
                                       pal::kWallCream};
  for (int k = 0; k < 7; ++k) {
    const float x = -36 + 12 * float(k), h = 7 + 3 * float(k % 3);
    houses.add(eng::kit::roundedBox({9, h, 8}, 0.2f, walls[std::size_t(k % 4)]), {x, h / 2, 34});
    houses.add(
        eng::kit::extrusion({{-5, 0}, {5, 0}, {0, 3}}, 8.4f, k % 2 ? pal::kRoofRed : pal::kRoofSlate, 0.1f),
        {x, h, 34});
    for (int w = 0; w < 3; ++w)
      houses.add(eng::kit::roundedBox({1.4f, 1.6f, 0.1f}, 0.05f, pal::kGlass, 1),
                 {x - 3 + 3 * float(w), h - 2.5f, 29.95f});
  }
  props::place(scene, "Houses", props::share(houses.build(), 0.2f), {.at = {0, -0.3f, 0}});
  for (int k = 0; k < 14; ++k) {
    const float a = float(k) * 2.4f + 0.5f;
    const glm::vec3 at{std::cos(a) * (26 + float(k % 3) * 4), -0.3f, std::sin(a) * (18 + float(k % 4) * 3)};
    props::place(scene, "Tree", kit.tree(k % 3 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = at, .yaw = float(k * 37), .scale = 1.5f});
  }
  for (int k = 0; k < 4; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 41 % 120) - 60, 34 + float(k % 3) * 4, 80 + float(k * 17 % 40)}, .scale = 3});
}

}  // namespace

void buildBasketballCourt(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildCourt(scene, kit);
  buildPark(scene, kit);
  std::array<eng::Ref<eng::Object>, 4> arrows, rims, shotBalls;
  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    arrows[i] = buildHoop(scene, slot).ref();
    eng::Object& rim = scene.create(fmt::format("HoopRim_{}", game::colourWord(slot)));
    rim.setPosition(rimCentre(slot) + glm::vec3(0, 0.6f, 0));
    rims[i] = rim.ref();
    eng::Object& shot = buildBall(scene, {0, -40, 0}, fmt::format("ShotBall_{}", game::colourWord(slot)));
    shot.setActive(false);
    shotBalls[i] = shot.ref();
  }
  buildRacks(scene);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "Basketball";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::BasketballController>();
  };
  startFacingTheMiddle(recipe, 9.5f);
  recipe.sticks = true;
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = "basketball";
  recipe.matchSteps = 60;
  // Ten times a yard's figure, pushed ten times as hard: the bots' strengths are 450 to 550.
  recipe.bodyMass = 30;
  recipe.camera = {.anchor = {0, 0, 0.5f}, .tilt = 56, .distance = 32, .fieldOfView = 44};
  recipe.camera.framedAspect = match::kFramedForTheCorners;
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;
  yard.referee->scores = &match.older.basketball_Score;

  for (game::Slot slot : game::kSlots) {
    const std::size_t i = std::size_t(game::index(slot));
    auto& player = dynamic_cast<game::BasketballController&>(*yard.players[i]);
    player.soccerPlayerForceFactor = 500;  // a person pushes as a bot of normal strength
    player.scoreIndicator = arrows;
    player.releaseAnimatonPoint = rims;
    player.chickenPrefabObj = shotBalls;
    eng::Object& held = scene.create("CarriedBall", &player.object());
    held.setLocalPosition({0, 1.5f, 1});
    held.add<eng::MeshRenderer>(ballMesh());
    held.setActive(false);
    player.thisMoneyBag = held.ref();
    eng::Object& point = scene.create(fmt::format("ScorePoint_{}", game::colourWord(slot)));
    point.setPosition(hoopFoot(slot) + intoCourt(slot) * 2.4f);
    player.scorePoint[i] = point.ref();
  }
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.basketball");
}

}  // namespace scenes::older
