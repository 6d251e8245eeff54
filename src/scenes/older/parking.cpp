// Parking: the car park behind a row of shops, two rows of painted bays along the far and near
// kerbs and a double row of parked cars down the middle. A park-here sign stands over one bay;
// the first kart to stand inside all of its four triggers parks, the sign turns white for 1.5 s
// and moves to another bay. A park scores nothing: the match runs to time-out, a draw.
#include <array>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/racing_controller2.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/city_cars.h"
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

constexpr std::string_view kGame = "Parking";
constexpr glm::vec2 kHalf{20, 13};
constexpr float kBayWidth = 4.4f, kBayDepth = 5.2f;
constexpr int kBaysInRow = 8;
constexpr float kBayRowZ = kHalf.y - kBayDepth / 2;  // the far row's middles; the near row's at -z
constexpr float kPeopleForce = 27.5f;                // a person's stick, as hard as a bot of normal strength
constexpr float kKartMass = 1.6f;
constexpr float kParkedMass = 2;  // a kart's shoves and pushes move it, slowly
/// The sign's triggers, at the corners of a kart's footprint: one kart covers all four at once.
constexpr std::array<glm::vec2, 4> kTriggerAt{{{-0.4f, -1.1f}, {0.4f, -1.1f}, {-0.4f, 1.1f}, {0.4f, 1.1f}}};

constexpr glm::vec4 kTarmac = pal::rgb(92, 94, 102);
constexpr glm::vec4 kTarmacWorn = pal::rgb(82, 84, 92);
constexpr glm::vec4 kKerbGrey = pal::rgb(190, 188, 182);
constexpr glm::vec4 kKerbYellow = pal::rgb(238, 198, 60);
constexpr glm::vec4 kSignGreen = pal::rgb(60, 200, 90);
constexpr glm::vec4 kSignBlue = pal::rgb(40, 110, 220);
constexpr glm::vec4 kSignYellow = pal::rgb(255, 235, 4);

/// The middle of bay k: 0 .. 7 along the far row from the left, 8 .. 15 along the near one.
glm::vec3 bayAt(int k) {
  const float x = (float(k % kBaysInRow) - (kBaysInRow - 1) / 2.0f) * kBayWidth;
  return {x, 0, k < kBaysInRow ? kBayRowZ : -kBayRowZ};
}

/// The white lines between the bays of both rows and down the middle island's sides.
void paintBays(eng::Scene& scene) {
  MeshBuilder lines;
  for (float row : {kBayRowZ, -kBayRowZ})
    for (int k = 0; k <= kBaysInRow; ++k)
      lines.add(eng::kit::roundedBox({0.18f, 0.02f, kBayDepth - 0.4f}, 0, pal::kRoadLine, 1),
                {(float(k) - kBaysInRow / 2.0f) * kBayWidth, 0.01f, row});
  // Arrows along the two lanes, the way round.
  for (float lane : {-5.0f, 5.0f})
    for (float x : {-10.0f, 0.0f, 10.0f}) {
      const float way = lane < 0 ? 1.0f : -1.0f;
      lines.add(eng::kit::roundedBox({2.2f, 0.02f, 0.3f}, 0, pal::kRoadLine, 1), {x, 0.01f, lane});
      lines.add(eng::kit::cone(0.6f, 1.0f, pal::kRoadLine, 3), {x + way * 1.5f, 0.01f, lane},
                {0, 0, way * -90}, {1, 0.05f, 1});
    }
  props::place(scene, "BayLines", props::share(lines.build(), 0));
}

/// Six cars parked side by side down the middle, between kerbed planters with trees; each is
/// "CarCollider_", a body that a kart shoves.
void buildMiddleRow(eng::Scene& scene, props::PropKit& kit) {
  constexpr std::array<cars::Kind, 3> kKinds{cars::Kind::Sedan, cars::Kind::Van, cars::Kind::Pickup};
  constexpr std::array<glm::vec4, 4> kPaints{pal::rgb(176, 180, 188), pal::rgb(122, 84, 70),
                                             pal::rgb(226, 222, 210), pal::rgb(70, 96, 120)};
  for (int k = 0; k < 6; ++k) {
    const cars::Kind kind = kKinds[std::size_t(k % 3)];
    eng::Object& car = cars::build(scene, std::string(RacingController2::kParkedCar),
                                   {.kind = kind, .paint = kPaints[std::size_t((k * 3) % 4)]});
    car.setPosition({-9 + 3.6f * float(k), 0, 0});
    car.setEuler({0, k % 2 ? 0.0f : 180.0f, 0});
    const glm::vec3 size = cars::sizeOf(kind);
    auto& body = car.add<eng::RigidBody>();
    body.setMass(kParkedMass);
    body.setDrag(1.5f);
    body.setAngularDrag(4);
    body.setFreeze(eng::kFreezeRotationX | eng::kFreezeRotationZ);
    car.add<eng::BoxCollider>(glm::vec3(size.x, size.y - 0.4f, size.z)).setCentre({0, size.y / 2 + 0.2f, 0});
  }
  for (float x : {-14.0f, 14.0f}) {
    props::place(scene, "Planter",
                 props::share(eng::kit::roundedBox({3, 0.4f, 5}, 0.15f, kKerbGrey, 1), 0.05f),
                 {.at = {x, 0.2f, 0}});
    staticBox(scene, "collider_", {x, 1, 0}, {3, 2, 5});
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, int(x)),
                 {.at = {x, 0.4f, 0}, .scale = 0.9f});
  }
}

/// The sign: the bay's outline in its two looks, the post with its "P" board, and the four
/// triggers, all children of one moving body.
eng::Object& buildSign(eng::Scene& scene, RacingController2& first) {
  eng::Object& sign = scene.create("ParkHere");
  sign.setPosition(bayAt(4));
  sign.add<eng::RigidBody>().setKinematic(true);
  auto outline = [&](const std::string& name, glm::vec4 colour) -> eng::Object& {
    MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
      b.add(eng::kit::roundedBox({0.3f, 0.04f, kBayDepth - 0.6f}, 0, colour, 1), {side * 1.8f, 0.03f, 0});
      b.add(eng::kit::roundedBox({3.9f, 0.04f, 0.3f}, 0, colour, 1),
            {0, 0.03f, side * (kBayDepth / 2 - 0.45f)});
    }
    return props::place(scene, name, props::share(b.build(), 0), {}, &sign);
  };
  first.ParkHereChildGreen = outline("ParkHereGreen", kSignGreen).ref();
  eng::Object& white = outline("ParkHereWhite", pal::kGoalWhite);
  white.setActive(false);
  first.ParkHereChildWhite = white.ref();
  // The board stands high beside the bay, facing the street side, clear of the karts.
  MeshBuilder post;
  post.add(eng::kit::cylinder(0.15f, 4.4f, pal::kMetalDark, 8), {2.4f, 2.2f, 0});
  props::place(scene, "SignPost", props::share(post.build(), 0.1f), {}, &sign);
  eng::Object& board =
      props::place(scene, "SignBoard",
                   props::share(eng::kit::roundedBox({2.4f, 2.4f, 0.3f}, 0.15f, pal::kGoalWhite, 1), 0),
                   {.at = {2.4f, 5.2f, 0}}, &sign);
  board.get<eng::MeshRenderer>()->material.colour = kSignYellow;
  props::place(scene, "SignLetter",
               props::share(eng::kit::roundedBox({1.7f, 1.7f, 0.2f}, 0.15f, kSignBlue, 1), 0),
               {.at = {2.4f, 5.2f, -0.2f}}, &sign);
  first.parkHereObjs = {board.ref()};
  for (std::size_t k = 0; k < kTriggerAt.size(); ++k) {
    eng::Object& t = scene.create(fmt::format("{}{}", RacingController2::kParkTrigger, k + 1), &sign);
    t.setLocalPosition({kTriggerAt[k].x, 1, kTriggerAt[k].y});
    t.add<eng::BoxCollider>(glm::vec3(0.8f, 2, 0.8f)).setTrigger(true);
  }
  return sign;
}

/// Beyond the kerbs: shops along the far side, cottages and trees along the others.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Land", props::share(eng::kit::ground({400, 400}, pal::kGrassDark, 30, 0.1f), 0),
               {.at = {0, -0.3f, 0}});
  road(scene, "BackStreet", {0, 0, kHalf.y + 6}, 140, 2, 3.5f, true);
  houseRow(scene, kit, {-60, 0, kHalf.y + 12}, 0, 120, 3);
  road(scene, "SideStreet", {kHalf.x + 6, 0, -20}, 60, 2, 3.5f);
  houseRow(scene, kit, {kHalf.x + 12, 0, -kHalf.y - 20}, -90, 40, 5);
  houseRow(scene, kit, {-kHalf.x - 12, 0, kHalf.y + 2}, 90, 40, 7);
  for (int k = 0; k < 6; ++k) {
    props::place(scene, "Lamp", kit.lampPost(6), {.at = {-kHalf.x + 4 + 6.4f * float(k), 0, kHalf.y + 2}});
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, k),
                 {.at = {-kHalf.x + 2 + 7.2f * float(k), 0, -kHalf.y - 3}});
  }
}

/// At GO the sign takes its first place, and its board flashes white and back.
class ParkHereStart : public eng::Cloneable<ParkHereStart> {
 public:
  eng::Ref<game::GameController> GM;
  eng::Ref<RacingController2> first;
  void update() override {
    const game::GameController* gm = GM.get();
    RacingController2* car = first.get();
    if (started_ || !gm || !car || !gm->flags.GAMESTARTED_) return;
    started_ = true;
    car->startParkDestination();
    car->parkHereSignNum();
  }
  void remapRefs(const eng::CloneMap& map) override {
    map.remap(GM);
    map.remap(first);
  }

 private:
  bool started_ = false;
};

}  // namespace

void buildParking(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  props::PropKit kit;
  buildTruckArena(scene, kit, kHalf,
                  {.sky = pal::kCity,
                   .floor = kTarmac,
                   .floorDark = kTarmacWorn,
                   .wallA = kKerbGrey,
                   .wallB = kKerbYellow,
                   .soundSource = RacingController2::kSoundSource,
                   .ruts = false});
  paintBays(scene);
  buildMiddleRow(scene, kit);
  buildSurroundings(scene, kit);

  YardRecipe recipe = carYardRecipe(kGame, "parking", kPeopleForce, kKartMass);
  // In the two lanes at the left, heading along +x.
  recipe.starts = {glm::vec3{-12, 0, -5}, glm::vec3{-12, 0, 5}, glm::vec3{-17, 0, -5}, glm::vec3{-17, 0, 5}};
  recipe.startYaw = {90, 90, 90, 90};
  recipe.camera = {.anchor = {0, 0, -1}, .tilt = 62, .distance = 44, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  yard.referee->scores = &yard.parts.match->scores.player;
  auto& first = static_cast<RacingController2&>(*yard.players[0]);
  eng::Object& sign = buildSign(scene, first);
  first.parkHereObj = sign.ref();
  // Every bay but the near row's two corner ones, which the sticks cover on a wide screen.
  for (int k = 0; k < 2 * kBaysInRow; ++k) {
    if (k == kBaysInRow || k == 2 * kBaysInRow - 1) continue;
    eng::Object& place = scene.create(fmt::format("ParkDestination_{}", k + 1));
    place.setPosition(bayAt(k));
    first.possibleParkDestinations.push_back(place.ref());
  }
  for (game::MiniGamePlayer* p : yard.players)
    static_cast<RacingController2&>(*p).parkedTrigger.assign(kTriggerAt.size(), false);
  auto& starter = scene.create("ParkHereStart").add<ParkHereStart>();
  starter.GM = yard.parts.match->object().getRef<game::GameController>();
  starter.first = first.object().getRef<RacingController2>();
  maps::addHint(scene, yard.parts, "hint.parking.older");
  wearHats(scene, yard, kGame);
}

}  // namespace scenes::older
