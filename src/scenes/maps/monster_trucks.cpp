#include "scenes/maps/monster_trucks.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/racing_controller.h"
#include "ragdoll/impact_contact.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/race_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_12_MonsterTrucks";

// One long straight run from screen left to right (world -x) along a canyon rim; the camera rides
// along with the trucks. A straight road keeps every gate in sight of a truck sent back to the start.
constexpr glm::vec3 kRoadStart{230, 0, 0}, kRoadEnd{-250, 0, 0};
constexpr float kWidth = 16;
constexpr float kGrid = 8, kFinish = 440;  // along the road: some 30 s of driving for a bot
/// Along the road too; the last lies beyond the finish.
constexpr std::array<float, 6> kGates{75, 150, 225, 300, 375, 452};
constexpr float kCanyonFloor = -24;
constexpr float kScenery = 600;  // the desert's length along the road, past both ends

/// Saw blades by the road in three alleys, leaving the middle clear: (distance along, side offset).
constexpr std::array<glm::vec2, 12> kSaws{{{23, 6.2f},
                                           {33, -6.2f},
                                           {44, 6.2f},
                                           {55, -6.2f},
                                           {170, 6.2f},
                                           {181, -6.2f},
                                           {192, 6.2f},
                                           {203, -6.2f},
                                           {320, 6.2f},
                                           {331, -6.2f},
                                           {342, 6.2f},
                                           {353, -6.2f}}};
/// The grid's lanes lie inside the saws' reach: a bot closes on the middle only slowly, as its
/// facing swings less than its aim.
constexpr float kGridGap = 2.2f;
constexpr float kSawRadius = 1.6f;

constexpr glm::vec4 kMesa = pal::rgb(206, 120, 76);
constexpr glm::vec4 kMesaDark = pal::rgb(170, 90, 60);
constexpr glm::vec4 kMesaStripe = pal::rgb(228, 164, 110);
constexpr glm::vec4 kCactus = pal::rgb(84, 150, 84);
constexpr glm::vec4 kHazard = pal::rgb(250, 200, 40);

using props::share;

/// Some eighty of them line the canyon, thirty units and more from the camera: few rounds. Those
/// beyond the gorge are a few pixels wide, and their trunks are turned as coarsely as their arms.
eng::Mesh cactus(float height, bool far = false) {
  eng::kit::MeshBuilder m;
  m.add(eng::kit::capsule(0.45f, height, kCactus, far ? 4 : 6), {0, height / 2 + 0.45f, 0});
  m.add(eng::kit::capsule(0.3f, height * 0.35f, kCactus, 4), {0.9f, height * 0.6f, 0});
  m.add(eng::kit::capsule(0.3f, height * 0.3f, kCactus, 4), {-0.85f, height * 0.45f, 0});
  m.add(eng::kit::capsule(0.25f, 0.6f, kCactus, 4), {0.55f, height * 0.4f, 0}, {0, 0, 90});
  return m.build();
}

/// A butte of red rock in bands, standing on its scree, some 16 units tall and 23 across.
eng::Mesh butte() {
  constexpr int kFaces = 7;  // chunky, like the rest of the desert
  eng::kit::MeshBuilder m;
  m.add(eng::kit::lathe({{11.5f, 0}, {10, 3.5f}, {0, 3.5f}}, pal::kSandDark, kFaces));
  m.add(eng::kit::lathe({{10, 3.4f}, {9.2f, 8}, {0, 8}}, kMesa, kFaces));
  m.add(eng::kit::lathe({{9.3f, 7.9f}, {8.8f, 10}, {0, 10}}, kMesaStripe, kFaces));
  m.add(eng::kit::lathe({{8.8f, 9.9f}, {8.2f, 14}, {0, 14}}, kMesa, kFaces));
  m.add(eng::kit::lathe({{9, 13.9f}, {8.8f, 15.4f}, {0, 15.4f}}, kMesaDark, kFaces));
  return m.build();
}

/// The rim the road runs on, the canyon below with its river, mesas and cacti round about.
void dressCanyon(eng::Scene& scene, PropKit& kit) {
  // Desert on both sides, the gorge along the road between them.
  for (float z : {-125.0f, 125.0f})
    props::place(scene, "Desert", share(eng::kit::ground({kScenery, 220}, pal::kSand, 40, 0.22f), 0),
                 {.at = {0, -0.6f, z}});
  eng::kit::MeshBuilder rim;
  rim.add(eng::kit::roundedBox({kRoadStart.x - kRoadEnd.x + 6, 2.0f, kWidth + 2}, 0.4f, pal::kSandDark),
          {(kRoadStart.x + kRoadEnd.x) / 2, -1.05f, 0});
  // The rock under the road shows only below its edge, in the gorge's shade: one step of round,
  // and neither its top, inside the road's bed, nor its underside.
  const int rimPieces = static_cast<int>((kRoadStart.x - kRoadEnd.x) / 10.5f);
  for (int k = 0; k < rimPieces; ++k)
    rim.add(race::withoutFlat(eng::kit::roundedBox({10, 22, 6}, 1, k % 2 ? kMesaDark : kMesa, 1), true, true),
            {kRoadStart.x - 6 - 10.5f * float(k), -12, (k % 2 ? 1.0f : -1.0f) * 0.8f});
  props::place(scene, "Rim", share(rim.build(), 0.4f));
  props::place(scene, "CanyonFloor", share(eng::kit::ground({kScenery, 30}, pal::kSandDark, 20, 0.3f), 0),
               {.at = {0, kCanyonFloor, 0}});
  props::place(scene, "River", share(eng::kit::quad({kScenery, 9}, pal::kWater), 0),
               {.at = {0, kCanyonFloor + 0.1f, 6}});
  // Canyon walls dropping from the desert's edge to the floor, far below the camera: one step of
  // round on their edges.
  eng::kit::MeshBuilder walls;
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 20; ++k)
      walls.add(eng::kit::roundedBox({32, 24, 6}, 2, k % 2 ? kMesa : kMesaDark, 1),
                {-290 + 31.0f * float(k), kCanyonFloor + 11, side * (17 + 2.0f * float(k % 3))});
  props::place(scene, "CanyonWalls", share(walls.build(), 0.5f));

  // Buttes in bands of red rock on their scree, and the cacti between them: one mesh.
  int n = 0;
  eng::kit::MeshBuilder far;
  const glm::vec3 mesas[] = {{-70, 0, -60}, {-20, 0, -80},  {40, 0, -66},  {90, 0, -40},   {-110, 0, -30},
                             {150, 0, -55}, {-170, 0, -70}, {200, 0, -35}, {-230, 0, -45}, {260, 0, -70}};
  for (const glm::vec3& at : mesas) {
    const float height = 1 + 0.3f * float(n % 3);
    const glm::vec3 stretch{1.0f + 0.25f * float(n % 2), height, 0.8f + 0.2f * float((n + 1) % 3)};
    far.add(butte(), at + glm::vec3(0, -0.6f, 0), {0, 25.0f * float(n), 0}, stretch);
    ++n;
  }
  for (float x = -270; x <= 250; x += 11) {
    far.add(cactus(2.2f + float(n % 3), true), {x + 3.0f * float(n % 2), -0.6f, -30 - 6.0f * float(n % 3)},
            {0, 47.0f * float(n), 0});
    ++n;
  }
  props::place(scene, "Buttes", share(far.build(), 0.3f));
  for (float x = -280; x <= 260; x += 23)
    props::place(scene, "Rock", kit.rock(n % 3), {.at = {x, -0.6f, 32 + 4.0f * float(n % 2)}, .scale = 2.5f}),
        ++n;
  // The near side, under the camera, is dressed as thickly as the far one: tall cacti between the
  // rocks and low dry scrub nearer the rim.
  eng::kit::MeshBuilder near;
  for (float x = -268; x <= 250; x += 17) {
    near.add(cactus(3.0f + float(n % 3)), {x, -0.6f, 27 + 7.0f * float(n % 3)}, {0, 61.0f * float(n), 0},
             glm::vec3(1.3f));
    ++n;
  }
  props::place(scene, "Cacti", share(near.build()));
  for (float x = -275; x <= 255; x += 9)
    props::place(scene, "Scrub", kit.bush(n % 3),
                 {.at = {x + 2.0f * float(n % 3), -0.6f, 22 + 9.0f * float(n % 4)}, .scale = 0.9f}),
        ++n;
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 5),
                 {.at = {kRoadStart.x - 2, -0.6f, -13.0f - 2.5f * float(k)}});
  const glm::vec3 clouds[] = {{-230, 50, -150}, {-160, 46, -140}, {-60, 44, -150}, {30, 52, -170},
                              {100, 40, -130},  {170, 48, -160},  {240, 44, -140}};
  for (const glm::vec3& at : clouds) props::place(scene, "Cloud", kit.cloud(n++ % 3), {.at = at, .scale = 4});
}

/// Spinning saw blades on posts beside the road; touching one wrecks a truck.
void placeSaws(eng::Scene& scene, const race::Track& road) {
  eng::kit::MeshBuilder blade;
  blade.add(eng::kit::cylinder(kSawRadius, 0.12f, pal::kMetal, 20), {0, 0, 0}, {0, 0, 90});
  for (int k = 0; k < 12; ++k)
    blade.add(eng::kit::cone(0.25f, 0.45f, pal::kMetalDark, 4),
              glm::vec3(0, std::sin(glm::radians(30.0f * k)), std::cos(glm::radians(30.0f * k))) * kSawRadius,
              {30.0f * k - 90, 0, 0});
  blade.add(eng::kit::cylinder(0.3f, 0.3f, kHazard, 10), {0, 0, 0}, {0, 0, 90});
  const eng::MeshPtr bladeMesh = share(blade.build(), 0.1f);
  eng::kit::MeshBuilder post;
  // The post's and its foot's rounds are two or three pixels: one step of each.
  post.add(eng::kit::roundedBox({0.6f, 2.2f, 0.6f}, 0.1f, kHazard, 1), {0, 1.1f, 0});
  post.add(eng::kit::roundedBox({1.4f, 0.3f, 1.4f}, 0.1f, pal::kTextDark, 1), {0, 0.15f, 0});
  const eng::MeshPtr postMesh = share(post.build());
  for (const glm::vec2& saw : kSaws) {
    const race::TrackPoint p = race::pointAt(road, saw.x);
    const glm::vec3 at = p.at + p.side() * saw.y;
    eng::Object& danger = scene.create("carDestroyer_");
    danger.setStatic(true);
    danger.setLayer(game::layers::kHazard);
    danger.setPosition(at + glm::vec3(0, 2.3f, 0));
    danger.setEuler({0, glm::degrees(std::atan2(p.heading.x, p.heading.z)) + 90, 0});
    danger.add<eng::BoxCollider>(glm::vec3(0.5f, 2 * kSawRadius, 2 * kSawRadius));
    eng::Object& spinning = scene.create("SawBlade", &danger);
    spinning.add<eng::MeshRenderer>(bladeMesh);
    spinning.add<game::WheelSpin>().degreesPerSecond = 900;
    props::place(scene, "SawPost", postMesh, {.at = at});
  }
}

/// A barrier past the end of the road, so that a winner does not roll into the gorge.
void endBarrier(eng::Scene& scene) {
  eng::Object& wall = scene.create(std::string(game::RacingController::kWall));
  wall.setStatic(true);
  wall.setPosition(kRoadEnd + glm::vec3(0.5f, 1.2f, 0));
  wall.add<eng::BoxCollider>(glm::vec3(1.2f, 2.4f, kWidth + 2));
  eng::kit::MeshBuilder m;
  for (int k = 0; k < 8; ++k)
    m.add(eng::kit::roundedBox({1.2f, 1.4f, 2.1f}, 0.2f, k % 2 ? kHazard : pal::kTextDark, 1),
          {0, 0.7f, -kWidth / 2 - 0.1f + 2.3f * float(k)});
  props::place(scene, "EndBarrier", share(m.build()), {.at = kRoadEnd + glm::vec3(0.5f, 0, 0)});
}

}  // namespace

race::RaceRecipe monsterTrucksRecipe() {
  race::RaceRecipe r;
  r.game = kGame;
  r.hint = "hint.monstertrucks";
  r.vehicle = race::Vehicle::Truck;
  r.track = race::straightRoad(kRoadStart, kRoadEnd, kWidth);
  r.look = {.road = pal::kSandDark,
            .roadEdge = pal::kDirt,
            .kerbA = kHazard,
            .kerbB = pal::kTextDark,
            .wallA = kHazard,
            .wallB = pal::kTextDark,
            .wallHeight = 2.4f,
            .tyreWalls = false,
            .dust = pal::rgb(232, 200, 150, 0.8f)};
  r.checkpoints = kGates;
  r.grid = kGrid;
  r.gridGap = kGridGap;
  r.finish = kFinish;
  r.walls = false;  // the edges are falls
  // The camera rides along with the pack; Blue's marker follows Blue, for the end's turn to it.
  r.followPack = true;
  r.camera.anchor = (kRoadStart + kRoadEnd) / 2.0f;
  r.camera.followBlue = true;
  r.camera.floorHalfSize = {(kRoadStart.x - kRoadEnd.x) / 2, kWidth};
  r.camera.followInset = 0;
  r.camera.tilt = 40;
  r.camera.distance = 34;
  r.camera.fieldOfView = 44;
  return r;
}

void buildMonsterTrucks(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  eng::Sky& sky = scene.create("Sky").add<eng::Sky>();
  pal::apply(pal::kDesertFort, sky);
  // The camera backs far off when the trucks spread out: the haze starts beyond that.
  sky.fogStart = 160;
  sky.fogEnd = 560;
  PropKit kit;
  dressCanyon(scene, kit);
  const race::RaceRecipe recipe = monsterTrucksRecipe();
  placeSaws(scene, recipe.track);
  endBarrier(scene);
  race::buildRace(scene, recipe);
}

}  // namespace scenes
