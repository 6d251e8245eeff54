// Run: a long open colonnade across a meadow, with a floor and a roof and the runners between
// them. Each runs toward -x at the camera's pace, held to the floor or to the roof; its button
// flips it over to the other side to get past the crates stacked in the way. A runner held up by
// the crates drops back into the spiked roller at the left of the picture and is out; the first
// one through the chequered finish, or the last one still running, wins.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "games/arena/run_controller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "Run";

// The corridor: the floor's top at y = 0, the roof's underside at kRoof, the lanes along z.
constexpr float kBodyHeight = 10;  // a runner's body, from the floor to the roof's side of it
constexpr float kRoof = 14;
constexpr float kDeck = 1.2f;  // the floor's and the roof's thickness
constexpr float kNearEdge = -2.2f, kFarEdge = 11.2f;
constexpr std::array<float, 4> kLaneZ{0, 3, 6, 9};  // Blue nearest the camera
constexpr float kTrackStart = 70, kTrackEnd = -1070;
constexpr float kTileLength = 10;
constexpr float kChunk = 100;  // the floor's and the dressing's meshes, one per this length
// The camera: it starts with the runners at the left of the picture and travels 1000 units along
// -x, 20 a second, the runners' pace; the roller at its left rides along.
constexpr glm::vec3 kCameraAnchor{-16, 7, 4.5f};
constexpr float kCameraTravelTime = 50;
constexpr float kRunnerSpeed = 20;
constexpr float kDeadZoneAhead = 20;  // behind the picture's centre, at its left edge in 4:3
constexpr float kFinishX = -1012;     // where a runner at the camera's pace is as it stops
constexpr float kEndWallX = -1040;
// The crates in the way: a wall of four across the lanes, on the floor or under the roof.
constexpr float kCrateSide = 3.2f;
constexpr float kFirstCrates = -70, kLastCrates = -985;
constexpr float kWarning = 22;  // how far ahead of the crates a bot sees them
constexpr float kFigureScale = 3;
constexpr float kFigureHeight = 3.3f;

constexpr glm::vec4 kTileA = pal::rgb(240, 206, 150);
constexpr glm::vec4 kTileB = pal::rgb(222, 176, 118);
constexpr glm::vec4 kRoofTile = pal::rgb(120, 150, 196);
constexpr glm::vec4 kRoofTileDark = pal::rgb(96, 124, 172);
constexpr glm::vec4 kColumn = pal::rgb(246, 240, 228);
constexpr glm::vec4 kBoostPad = pal::rgb(255, 214, 64);
constexpr glm::vec4 kRoller = pal::rgb(120, 52, 62);

/// A fixed walk of the gaps and sides, the same for every match.
float gapAt(int k) { return 30 + float((k * 37) % 17); }
bool onRoof(int k) { return ((k * 5 + k / 3) % 7) % 2 == 1; }

/// Floor and roof: tiles in two colours, so that the run shows; one collider each.
void buildDecks(eng::Scene& scene) {
  for (float from = kTrackStart; from > kTrackEnd; from -= kChunk) {
    MeshBuilder floor, roof;
    for (float x = from; x > from - kChunk && x > kTrackEnd; x -= kTileLength) {
      const bool odd = int(std::round((kTrackStart - x) / kTileLength)) % 2 == 1;
      const float cx = x - kTileLength / 2, width = kFarEdge - kNearEdge;
      const float cz = (kFarEdge + kNearEdge) / 2;
      floor.add(eng::kit::roundedBox({kTileLength - 0.1f, kDeck, width}, 0.12f, odd ? kTileB : kTileA, 1),
                {cx, -kDeck / 2, cz});
      roof.add(
          eng::kit::roundedBox({kTileLength - 0.1f, kDeck, width}, 0.12f, odd ? kRoofTileDark : kRoofTile, 1),
          {cx, kRoof + kDeck / 2, cz});
      // A red and white kerb along the floor's near edge, and the roof's eave.
      floor.add(eng::kit::roundedBox({kTileLength / 2, 0.35f, 0.5f}, 0.08f,
                                     odd ? pal::kFlagRed : pal::kGoalWhite, 1),
                {cx, 0.1f, kNearEdge + 0.3f});
      roof.add(eng::kit::roundedBox({kTileLength, 0.5f, 0.6f}, 0.1f, pal::kRoofRed, 1),
               {cx, kRoof + kDeck + 0.2f, kNearEdge + 0.3f});
    }
    props::place(scene, "Floor", props::share(floor.build(), 0.1f));
    props::place(scene, "Roof", props::share(roof.build(), 0.1f));
  }
  const float length = kTrackStart - kTrackEnd, mid = (kTrackStart + kTrackEnd) / 2;
  const float cz = (kFarEdge + kNearEdge) / 2, width = kFarEdge - kNearEdge;
  for (const float y : {-kDeck / 2, kRoof + kDeck / 2}) {
    eng::Object& deck = scene.create(std::string(game::RunController::kTrack));
    deck.setStatic(true);
    deck.setPosition({mid, y, cz});
    deck.add<eng::BoxCollider>(glm::vec3(length, kDeck, width)).setFriction(0);
  }
}

/// The columns along the far side that hold the roof, with a lamp on every other one.
void buildColonnade(eng::Scene& scene) {
  for (float from = kTrackStart; from > kTrackEnd; from -= kChunk) {
    MeshBuilder b;
    int n = 0;
    for (float x = from - 8; x > from - kChunk && x > kTrackEnd; x -= 16, ++n) {
      const glm::vec3 at{x, 0, kFarEdge + 0.6f};
      b.add(eng::kit::cylinder(0.9f, 0.6f, pal::kStandStep, 14), at + glm::vec3(0, 0.3f, 0));
      b.add(eng::kit::cylinder(0.6f, kRoof - 1.2f, kColumn, 14), at + glm::vec3(0, kRoof / 2, 0));
      b.add(eng::kit::cylinder(0.9f, 0.6f, pal::kStandStep, 14), at + glm::vec3(0, kRoof - 0.3f, 0));
      if (n % 2 == 0)
        b.add(eng::kit::sphere(0.55f, pal::kLampLight, 10), at + glm::vec3(0, kRoof - 1.6f, -0.7f));
    }
    props::place(scene, "Colonnade", props::share(b.build(), 0.15f));
  }
}

/// One wall of crates across the lanes, its bot warning ahead of it.
void buildCrates(eng::Scene& scene, props::PropKit& kit, float x, bool roof) {
  const float y = roof ? kRoof - kCrateSide / 2 : kCrateSide / 2;
  const float width = kFarEdge - kNearEdge, cz = (kFarEdge + kNearEdge) / 2;
  eng::Object& block = scene.create(std::string(game::RunController::kBlock));
  block.setStatic(true);
  block.setPosition({x, y, cz});
  block.add<eng::BoxCollider>(glm::vec3(kCrateSide, kCrateSide, width)).setFriction(0);
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Crate", kit.crate(kCrateSide * 0.98f),
                 {.at = {0, -kCrateSide / 2, kNearEdge + kCrateSide * (float(k) + 0.5f) + 0.05f - cz},
                  .yaw = float(k % 2) * 90},
                 &block);
  eng::Object& warning = scene.create(std::string(game::RunController::kBlock), &block);
  warning.setLocalPosition({kCrateSide / 2 + kWarning / 2, 0, 0});
  warning.add<eng::BoxCollider>(glm::vec3(kWarning, kCrateSide, width)).setTrigger(true);
}

/// A boost pad on the floor or under the roof: yellow chevrons.
void buildBoost(eng::Scene& scene, float x, bool roof) {
  const float width = kFarEdge - kNearEdge, cz = (kFarEdge + kNearEdge) / 2;
  eng::Object& pad = scene.create(std::string(game::RunController::kBoost));
  pad.setStatic(true);
  pad.setPosition({x, roof ? kRoof - kCrateSide / 2 : kCrateSide / 2, cz});
  pad.add<eng::BoxCollider>(glm::vec3(2.5f, kCrateSide, width)).setTrigger(true);
  MeshBuilder b;
  const float face = roof ? kCrateSide / 2 - 0.04f : -kCrateSide / 2 + 0.04f;
  // Two chevrons pointing the way of the run (-x).
  for (int k = 0; k < 2; ++k)
    for (const float side : {-1.0f, 1.0f})
      b.add(eng::kit::roundedBox({0.5f, 0.08f, width / 2.2f}, 0.05f, kBoostPad),
            {-float(k) * 1.1f, face, side * width / 4}, {0, side * 35, 0});
  props::place(scene, "BoostChevrons", props::share(b.build(), 0), {}, &pad);
}

/// The course: crates all along it, a boost now and then, the finish and the wall after it.
void buildCourse(eng::Scene& scene, props::PropKit& kit) {
  int k = 0;
  for (float x = kFirstCrates; x > kLastCrates; x -= gapAt(k), ++k) {
    buildCrates(scene, kit, x, onRoof(k));
    if (k % 5 == 3) buildBoost(scene, x - gapAt(k) / 2, !onRoof(k + 1));
  }
  const float width = kFarEdge - kNearEdge, cz = (kFarEdge + kNearEdge) / 2;
  eng::Object& finish = scene.create(std::string(game::RunController::kWinZone));
  finish.setStatic(true);
  finish.setPosition({kFinishX, kRoof / 2, cz});
  finish.add<eng::BoxCollider>(glm::vec3(3, kRoof, width)).setTrigger(true);
  MeshBuilder flagLine;
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 12; ++c) {
      const glm::vec4 colour = (row + c) % 2 ? pal::kOutline : pal::kGoalWhite;
      const float z = kNearEdge + (float(c) + 0.5f) * width / 12;
      flagLine.add(eng::kit::roundedBox({1, 0.06f, width / 12}, 0.01f, colour),
                   {kFinishX + (float(row) - 0.5f), 0.03f, z});
      flagLine.add(eng::kit::roundedBox({1, 0.06f, width / 12}, 0.01f, colour),
                   {kFinishX + (float(row) - 0.5f), kRoof - 0.03f, z});
    }
  // The arch over the finish, in the four colours.
  for (int i = 0; i < 4; ++i)
    flagLine.add(
        eng::kit::roundedBox({0.8f, 1.6f, width / 4}, 0.1f, pal::player(game::kSlots[std::size_t(i)]).base),
        {kFinishX, kRoof + kDeck + 0.9f, kNearEdge + width * (float(i) + 0.5f) / 4});
  props::place(scene, "FinishLine", props::share(flagLine.build(), 0));

  eng::Object& wall = scene.create(std::string(game::RunController::kTrack));
  wall.setStatic(true);
  wall.setPosition({kEndWallX, kRoof / 2, cz});
  wall.add<eng::BoxCollider>(glm::vec3(2, kRoof, width));
  MeshBuilder look;
  look.add(eng::kit::roundedBox({2, kRoof, width}, 0.3f, pal::kWallBrick), glm::vec3(0));
  for (int i = 0; i < 4; ++i)
    look.add(eng::kit::roundedBox({0.3f, 3, 2}, 0.1f, pal::player(game::kSlots[std::size_t(i)]).base),
             {1.1f, 2, kNearEdge + width * (float(i) + 0.5f) / 4 - cz});
  props::place(scene, "EndWall", props::share(look.build(), 0.2f), {}, &wall);
}

/// The meadow on both sides, far hills and trees behind, bushes and rocks before the track.
void buildMeadow(eng::Scene& scene, props::PropKit& kit) {
  const float mid = (kTrackStart + kTrackEnd) / 2;
  props::place(scene, "Meadow", props::share(eng::kit::ground({1500, 500}, pal::kGrass, 60, 0.05f), 0),
               {.at = {mid, -kDeck, 120}});
  int n = 0;
  for (float from = kTrackStart + 60; from > kTrackEnd - 60; from -= 2 * kChunk) {
    MeshBuilder hills;
    for (float x = from; x > from - 2 * kChunk; x -= 45, ++n) {
      const float r = 26 + float((n * 13) % 17), h = 12 + float((n * 7) % 11);
      const std::vector<glm::vec2> mound{
          {0, 0}, {r, 0}, {r * 0.75f, h * 0.45f}, {r * 0.35f, h * 0.9f}, {0, h}};
      hills.add(eng::kit::lathe(mound, n % 2 ? pal::kGrassDark : pal::kPine, 16),
                {x, -kDeck, 95 + float((n * 11) % 30)});
    }
    props::place(scene, "Hills", props::share(hills.build(), 0.3f));
  }
  n = 0;
  for (float x = kTrackStart + 30; x > kTrackEnd - 40; x -= 11, ++n) {
    props::place(
        scene, "Tree", kit.tree(n % 3 == 0 ? props::TreeKind::Pine : props::TreeKind::Round, n),
        {.at = {x + float(n % 4), -kDeck, 24 + float((n * 7) % 16)}, .yaw = float(n * 41), .scale = 2});
    if (n % 2 == 0)
      props::place(scene, "Bush", kit.bush(n),
                   {.at = {x, -kDeck, -9 - float(n % 3) * 2}, .yaw = float(n * 23), .scale = 1.6f});
    else
      props::place(scene, "Rock", kit.rock(n),
                   {.at = {x + 3, -kDeck, -7 - float(n % 4)}, .yaw = float(n * 31), .scale = 1.3f});
  }
  for (int k = 0; k < 28; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {kTrackStart - float(k) * 42, 40 + float(k % 3) * 5, 110 + float((k * 17) % 40)}, .scale = 4});
}

/// The spiked roller at the left of the picture, and the dead zone with it: both ride with the
/// camera, so that a runner held back falls into what the player sees.
void buildDeadZone(eng::Scene& scene, eng::Object& camera) {
  const float width = kFarEdge - kNearEdge, cz = (kFarEdge + kNearEdge) / 2;
  const glm::vec3 at{kCameraAnchor.x + kDeadZoneAhead, kRoof / 2, cz};
  eng::Object& zone = scene.create(std::string(game::RunController::kDeadZone), &camera);
  zone.setPosition(at + glm::vec3(1.5f, 0, 0));
  zone.add<eng::BoxCollider>(glm::vec3(3, kRoof + 4, width + 4)).setTrigger(true);
  eng::Object& roller = scene.create("SpikedRoller", &camera);
  roller.setPosition(at);
  MeshBuilder b;
  b.add(eng::kit::cylinder(1.3f, kRoof, kRoller, 16), glm::vec3(0));
  for (int ring = 0; ring < 7; ++ring)
    for (int k = 0; k < 6; ++k) {
      const float a = 60.0f * float(k) + 30.0f * float(ring % 2);
      const glm::vec3 dir{std::cos(glm::radians(a)), 0, std::sin(glm::radians(a))};
      b.add(eng::kit::cone(0.45f, 1.1f, pal::kMetal, 8),
            dir * 1.5f + glm::vec3(0, -kRoof / 2 + 1 + float(ring) * 2, 0), {0, -a, -90});
    }
  roller.add<eng::MeshRenderer>(props::share(b.build(), 0.2f));
}

}  // namespace

void buildRun(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildDecks(scene);
  buildColonnade(scene);
  buildCourse(scene, kit);
  buildMeadow(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "Run";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& { return o.add<game::RunController>(); };
  for (int i = 0; i < 4; ++i) {
    recipe.starts[std::size_t(i)] = {0, 0, kLaneZ[std::size_t(i)]};
    recipe.startYaw[std::size_t(i)] = -90;  // facing -x, the way of the run
  }
  recipe.rule = game::ArenaReferee::Rule::RunRace;
  recipe.endWord = "run";
  recipe.timed = false;  // the course decides it
  recipe.bodyMass = 1;
  recipe.bodyDrag = 0.5f;
  recipe.bodySize = {1.6f, kBodyHeight, 1.6f};
  recipe.camera = {.anchor = kCameraAnchor, .tilt = 6, .distance = 40, .fieldOfView = 44};
  recipe.buttonText = "flip.button";
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;

  for (game::MiniGamePlayer* p : yard.players) {
    auto& runner = dynamic_cast<game::RunController&>(*p);
    runner.runSpeedFactor = kRunnerSpeed;  // along -x
    runner.ceilingHeight = kBodyHeight;
    runner.sumoGuyScale = glm::vec3(kFigureScale);
    runner.figureHeight = kFigureHeight;
    if (eng::RigidBody* body = runner.m_Rigidbody.get()) {
      body->setUseGravity(false);  // the runner's own force holds it
      body->setFreeze(eng::kFreezeRotation | eng::kFreezePositionZ);
    }
    if (auto* round = runner.object().get<eng::Collider>()) round->setFriction(0);
    if (eng::Object* shadow = runner.shadowIndicatorObj.get()) shadow->setActive(false);
    if (eng::Object* arrow = runner.arrowIndicatorObj.get())
      arrow->setLocalPosition({0, kFigureHeight + 0.9f, 0});  // as the runner keeps it
    // The press flips; nothing is bound to the release (the runner's stop is its death).
    if (eng::Object* button = runner.tankControlButton.get())
      if (auto* press = button->get<eng::Button>()) {
        const eng::Ref<game::RunController> ref = runner.object().getRef<game::RunController>();
        press->onPress.clear();
        press->onRelease.clear();
        press->onPress.push_back({"moveTank_2", [ref] {
                                    if (game::RunController* r = ref.get()) r->moveTank_2();
                                  }});
      }
  }

  // Nobody scores in a race: no badges.
  for (std::size_t i = 12; i < 16 && i < match.SumoObjects.size(); ++i)
    if (eng::Object* badge = match.SumoObjects[i].get()) badge->setActive(false);

  // The camera itself travels: nothing pulls it back to its anchor.
  eng::Object& camera = *yard.parts.camera;
  if (auto* follower = camera.get<game::CameraController>()) follower->followZRef = {};
  match.run.runCamera = camera.ref();
  match.run.runCamFloatTime = kCameraTravelTime;
  buildDeadZone(scene, camera);
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.run.older");
}

}  // namespace scenes::older
