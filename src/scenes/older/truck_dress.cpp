/*
 * Builds the monster trucks, walled floor, edge scenery and chainsaws of the older vehicle arenas
 * out of scene objects. A scene asks for a yard recipe, whose stored callbacks later add a truck
 * controller to an object and then hang the model, wheels, dust, driver and sounds on it. Sizes
 * pass through nested scales, so most truck measurements are divided by the wreck scale on the way
 * in. The floor builder hands its walls on to the block-wall builder, which also works alone for
 * other vehicle games. Looks and colliders are set up separately, and they often differ in size.
 */
#include "scenes/older/truck_dress.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "games/vehicles/monster_truck_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/maps/race_kit.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using game::MonsterTruckController;

constexpr float kTruckScale = 0.82f;  // the kit's truck, a little smaller in an arena of four
constexpr float kDriverScale = 1.7f;  // the toy figure in the cage
// One size serves the yard's body, the model's trigger box and, shrunk to 2.31 by 3.2, the dark
// underside, so changing it moves all three together.
constexpr glm::vec3 kTruckBody{3.3f, 2.4f, 4.0f};
constexpr float kTruckMass = 2.5f;
constexpr float kTruckDrag = 0.85f;  // nothing else caps the speed: some seven units a second
constexpr float kTruckFriction = 0.1f;
constexpr float kPeopleForce = 40;  // a person's stick, as hard as a bot of normal strength
constexpr float kWallHeight = 2.6f, kWallThickness = 1.6f;
constexpr glm::vec4 kUnderside = pal::rgb(44, 40, 40);
constexpr float kSawScale = 1.4f;
constexpr glm::vec4 kSawBody = pal::rgb(250, 128, 30);
constexpr glm::vec4 kSawBar = pal::rgb(200, 206, 214);
constexpr glm::vec4 kSawChain = pal::rgb(60, 60, 66);
constexpr glm::vec4 kHazard = pal::rgb(250, 214, 60);
constexpr glm::vec4 kChequerDark = pal::rgb(40, 40, 46);
constexpr glm::vec3 kDirtDust = glm::vec3(pal::rgb(196, 160, 116));

/// Shakes its object about its place, as a running motor does.
class Rattle : public eng::Cloneable<Rattle> {
 public:
  float amount = 0.04f;
  // The resting place is read once at the start, so the object must already stand where it belongs
  // by then; a later move is undone by the next update.
  void start() override { home_ = object().localPosition(); }
  void update() override {
    eng::Random& r = scene().looksRandom();
    // Each offset is measured from the resting place and not from the last position, so the
    // shaking cannot drift. It stays within the amount on x and y, and z is left alone.
    object().setLocalPosition(home_ + glm::vec3(r.range(-amount, amount), r.range(-amount, amount), 0));
  }

 private:
  glm::vec3 home_{0};
};

/// A body that goes with the truck and only falls when its wreck is let loose.
void kinematicTrigger(eng::Object& o, glm::vec3 size, glm::vec3 centre = glm::vec3(0)) {
  // Both the model and each wheel get their own body here, kept kinematic, and their boxes are
  // triggers so that they do not push against the truck's solid collider while they ride on it.
  o.add<eng::RigidBody>().setKinematic(true);
  auto& box = o.add<eng::BoxCollider>(size);
  box.setCentre(centre);
  box.setTrigger(true);
}

// The truck's controller must already sit on its object, and its box collider too, since the
// friction is set only on a box that is found. The parts form two branches: the model, with car
// and wheels below it, and the driver and underside directly on the truck, outside the model's
// scale.
void dressTruck(eng::Scene& scene, MonsterTruckController& truck, game::Slot slot) {
  eng::Object& o = truck.object();
  // Smooth underneath: the tyres' grip is the drag's, not the ground's.
  if (auto* box = o.get<eng::BoxCollider>()) box->setFriction(kTruckFriction);
  const scenes::race::VehicleLook look = race::vehicleLook(race::Vehicle::Truck, slot);
  // The model carries the wreck's scale; the kit's shape inside it is scaled to the arena's truck.
  eng::Object& model = scene.create(std::string(MonsterTruckController::kModel), &o);
  model.setLocalScale(glm::vec3(MonsterTruckController::kWreckScale));
  // Dividing by the wreck scale cancels the model's own scale, so the kit's shape ends up at 0.82
  // in the truck's space whatever the wreck scale is.
  const float s = kTruckScale / MonsterTruckController::kWreckScale;
  // This height is in the model's units, already shrunk by s; anything placed outside the model
  // has to multiply it by the wreck scale again.
  const float lift = look.feet * s;
  // The size is divided for the same reason, which leaves a box of 3.3 by 2.4 by 4 in the truck's
  // space. Its centre is half the height up, at 1.2, so the box stands on the truck's origin.
  kinematicTrigger(model, kTruckBody / MonsterTruckController::kWreckScale,
                   {0, kTruckBody.y / 2 / MonsterTruckController::kWreckScale, 0});

  eng::Object& car = scene.create(std::string(game::TemplateVehicle::kBlinking), &model);
  car.setLocalPosition({0, lift, 0});
  car.setLocalScale(glm::vec3(s));
  car.add<eng::MeshRenderer>(look.body).shadowMesh = look.bodyStandIn;

  // Front right, front left, rear right, rear left, as the kit lists them.
  constexpr std::array<int, 4> kKitWheel{1, 0, 3, 2};  // FL, FR, RL, RR
  auto& roll = o.add<WheelRoll>();
  // The roll turns distance covered in the world into an angle, so it needs the radius at the
  // truck's final scale and not the kit's; a wrong one makes the wheels slip or spin.
  roll.radius = look.wheelRadius * kTruckScale;
  for (int k = 0; k < 4; ++k) {
    eng::Object& w = scene.create(std::string(MonsterTruckController::kWheels[std::size_t(k)]), &model);
    // The wheels are siblings of the car and not its children, so they repeat its scale and lift
    // by hand. The index swaps left and right: k = 0 takes the kit's entry 1, the front left
    // wheel.
    w.setLocalPosition(look.wheels[std::size_t(kKitWheel[std::size_t(k)])] * s + glm::vec3(0, lift, 0));
    w.setLocalScale(glm::vec3(s));
    w.add<eng::MeshRenderer>(look.wheel).shadowMesh = look.wheelStandIn;
    // This size stays in kit units because the wheel's own scale shrinks it: the width of 0.8
    // becomes 0.656 in the truck's space.
    kinematicTrigger(w, glm::vec3(0.8f, 2 * look.wheelRadius, 2 * look.wheelRadius));
    roll.wheels[std::size_t(k)] = w.ref();
  }
  // These are the kit's own indices, used without the swap, since 2 and 3 are the two rear wheels
  // in either order.
  for (int k : {2, 3}) {
    const glm::vec3 at =
        look.wheels[std::size_t(k)] + glm::vec3(0, -look.wheelRadius * 0.7f, -look.wheelRadius);
    // The emitter hangs on the car, so the kit's wheel position needs no scale or lift here. The
    // roll keeps a reference to it and sets its rate from the truck's speed.
    roll.dust.push_back(wheelDust(scene, car, at, "MonsterTrucksWheelParticle", kDirtDust)
                            .object()
                            .getRef<eng::ParticleEmitter>());
  }

  // The dark underside between the wheels, which a wreck lifts away with the model.
  eng::Object& shadow = scene.create(std::string(MonsterTruckController::kShadow), &o);
  shadow.setLocalPosition(game::TemplateVehicle::kShadowAt);
  shadow.add<eng::MeshRenderer>(props::share(
      eng::kit::roundedBox({kTruckBody.x * 0.7f, 0.1f, kTruckBody.z * 0.8f}, 0.05f, kUnderside, 1), 0));

  // The driver in the cage: a direct child of the truck, in the slot's jersey.
  // The figure is the rig itself, so that its neck is where the hats look for it.
  eng::Object& driver = kit::toyFigure(scene, &o, std::string(MonsterTruckController::kDriver), slot,
                                       kit::storedJersey(*scene.services().store, slot));
  // The driver is outside the model, so the lift is brought back from the model's units to the
  // truck's before the figure is lowered by 0.95 into the cage.
  driver.setLocalPosition({0, lift * MonsterTruckController::kWreckScale - 0.95f, -0.1f});
  driver.setLocalScale(glm::vec3(kDriverScale));
  truck.a = driver.getRef<eng::Animator>();
  truck.lastCreatedDummySumo = driver.ref();

  fitSounds(scene, truck, "engineLoop");
  truck.soccerPlayerForceFactor = kPeopleForce;
}

}  // namespace

eng::ParticleEmitter& wheelDust(eng::Scene& scene, eng::Object& parent, glm::vec3 at, std::string_view name,
                                glm::vec3 colour) {
  eng::Object& o = scene.create(std::string(name), &parent);
  o.setLocalPosition(at);
  o.setLocalEuler({-50, 0, 0});  // up and back
  auto& e = o.add<eng::ParticleEmitter>();
  e.startColour = glm::vec4(colour, 0.8f);
  e.endColour = glm::vec4(colour, 0);
  e.startSize = 1.2f;
  e.endSize = 2.8f;
  e.speed = {1, 2.5f};
  e.lifetime = {0.5f, 0.9f};
  e.spread = 35;
  e.gravity = -0.02f;
  e.burst = 0;
  e.looping = true;
  // The rate follows speed times 2.5 and a particle lives at most 0.9 seconds, so at 7 units a
  // second about 16 are alive; the cap is only met above some 22 units a second.
  e.maxParticles = 50;
  return e;
}

eng::MeshPtr chequerBand(float width) {
  MeshBuilder b;
  constexpr float kSquare = 0.5f;
  // The count is cut down to whole squares laid from the -x edge, so the width should be a
  // multiple of 0.5. A width of 8 gives 16 squares; 7.3 gives 14, and the last 0.3 at the +x edge
  // stays bare.
  const int n = int(width / kSquare);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 2; ++j)
      b.add(
          eng::kit::roundedBox({kSquare, 0.03f, kSquare}, 0, (i + j) % 2 ? pal::kGoalWhite : kChequerDark, 1),
          {-width / 2 + kSquare * (float(i) + 0.5f), 0.015f, kSquare * (float(j) - 0.5f)});
  return props::share(b.build(), 0);
}

void fitSounds(eng::Scene& scene, game::TemplateVehicle& vehicle, std::string_view engineClip) {
  eng::Audio* audio = scene.services().audio;
  if (eng::AudioSource* engine = vehicle.st.get()) {
    // Without an audio service the clip is null, but the other settings are still made. The loop
    // starts on enable at volume 0, so it is already running when the volume is raised.
    engine->clip = audio ? audio->clip(std::string(engineClip)) : nullptr;
    engine->loop = true;
    engine->volume = 0;
    engine->pitch = 0.5f;
    engine->playOnEnable = true;
  }
  // The crash names are set even when the vehicle has no engine source.
  vehicle.carCrashSounds = {"carCrash_1", "carCrash_2", "carCrash_3", "carCrash_4"};
}

YardRecipe stickVehicleRecipe(std::string_view gameType, std::string_view objectName,
                              std::string_view endWord) {
  YardRecipe recipe;
  recipe.gameType = gameType;
  recipe.objectName = objectName;
  recipe.sticks = true;
  // With no scores the strict top score never finds a winner, so the rule below serves only to end
  // the match on time.
  recipe.scoreBadges = false;  // nothing scores
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = endWord;
  recipe.matchSteps = 60;
  return recipe;
}

YardRecipe truckYardRecipe(std::string_view gameType, std::string_view endWord) {
  YardRecipe recipe = stickVehicleRecipe(gameType, "MonsterTrucks", endWord);
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<MonsterTruckController>();
  };
  recipe.bodyMass = kTruckMass;
  recipe.bodyDrag = kTruckDrag;
  recipe.bodySize = kTruckBody;
  // The cast is unchecked and holds only because addController above adds this very type. Whoever
  // replaces that callback in the returned recipe must replace this one as well.
  recipe.dress = [](eng::Scene& s, game::MiniGamePlayer& p, game::Slot slot) {
    dressTruck(s, static_cast<MonsterTruckController&>(p), slot);
  };
  return recipe;
}

void buildTruckArena(eng::Scene& scene, props::PropKit& kit, glm::vec2 half, const ArenaLook& look) {
  pal::apply(look.sky, scene.create("Sky").add<eng::Sky>());
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 41 % 120) - 60, 34 + float(k % 3) * 4, 80 + float(k * 17 % 40)}, .scale = 3});
  scene.create(std::string(look.soundSource)).add<eng::AudioSource>();
  MeshBuilder floor;
  floor.add(eng::kit::roundedBox({2 * half.x, 0.4f, 2 * half.y}, 0.1f, look.floor), {0, -0.2f, 0});
  // Ruts where the trucks have gone round and round.
  for (int k = 0; k < (look.ruts ? 3 : 0); ++k) {
    const float r = 0.45f + 0.12f * float(k);
    // Each ring is a band half a unit wide, squeezed along z by the floor's proportions into an
    // oval. With a half-size of 20 by 12 the first reaches 9 along x and 5.4 along z. Each ring
    // sits 0.005 higher than the one before, which keeps their faces from lying in one plane.
    floor.add(eng::kit::lathe(
                  {{r * half.x - 0.5f, 0}, {r * half.x, 0}, {r * half.x, 0.02f}, {r * half.x - 0.5f, 0.02f}},
                  look.floorDark, 40),
              {0, 0.005f * float(k + 1), 0}, {0, 0, 0}, {1, 1, half.y / half.x});
  }
  eng::Object& ground = props::place(scene, "Ground", props::share(floor.build(), 0.05f));
  // The solid floor reaches 4 units past the inner half-size on every side, so it also carries the
  // walls, and its top is level with the visible one at y = 0.
  ground.add<eng::BoxCollider>(glm::vec3(2 * half.x + 8, 0.4f, 2 * half.y + 8)).setCentre({0, -0.2f, 0});

  buildBlockWalls(
      scene, half,
      {.height = kWallHeight, .thickness = kWallThickness, .block = 3, .a = look.wallA, .b = look.wallB});
}

void buildBlockWalls(eng::Scene& scene, glm::vec2 half, const BlockWalls& look) {
  // Blocks in two colours on every side, each side one solid "collider_".
  const float t = look.thickness;
  struct Side {
    glm::vec3 at;
    float length;
    float yaw;
  };
  // The two long sides include the corners and the other two fit between them, so no blocks
  // overlap there. Every side is built along x and then turned by its yaw.
  const Side sides[] = {{{0, 0, half.y + t / 2}, 2 * half.x + 2 * t, 0},
                        {{0, 0, -half.y - t / 2}, 2 * half.x + 2 * t, 0},
                        {{half.x + t / 2, 0, 0}, 2 * half.y, 90},
                        {{-half.x - t / 2, 0, 0}, 2 * half.y, 90}};
  for (const Side& side : sides) {
    MeshBuilder blocks;
    // The block length is only a wish and must be above zero: a side of 35.2 with blocks of 3
    // rounds to 12 blocks of 2.93 each, so they fill the side exactly. At least one block is laid
    // on a short side.
    const int count = std::max(1, int(std::round(side.length / look.block)));
    const float step = side.length / float(count);
    for (int k = 0; k < count; ++k)
      blocks.add(eng::kit::roundedBox({step - 0.12f, look.height, t}, 0.25f, k % 2 ? look.a : look.b, 2),
                 {-side.length / 2 + step * (float(k) + 0.5f), look.height / 2, 0});
    eng::Object& wall = props::place(scene, std::string(game::TemplateVehicle::kWalls),
                                     props::share(blocks.build(), 0.25f), {.at = side.at, .yaw = side.yaw});
    // The box is 2 units higher than the blocks and its centre rises with it, so its foot stays on
    // the floor: a wall of 2.6 stops vehicles up to 4.6.
    wall.add<eng::BoxCollider>(glm::vec3(side.length, look.height + 2, t))
        .setCentre({0, (look.height + 2) / 2, 0});
  }

  eng::Object& bounds = scene.create("ColSphere");
  bounds.setStatic(true);
  // The distance from the middle to an inner corner is the length of half, and the extra 6 takes
  // in the wall behind it. A half-size of 16 by 12 gives a radius of 26.
  bounds.add<eng::SphereCollider>(glm::length(half) + 6).setTrigger(true);
}

void buildArenaEdge(eng::Scene& scene, props::PropKit& kit, glm::vec2 half) {
  props::place(scene, "Stand", kit.stand(2 * half.x + 6, 7), {.at = {0, 0, half.y + 2.6f}});
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Floodlight", kit.lampPost(12), {.at = {side * (half.x + 3), 0, half.y + 3}});
    props::place(scene, "Floodlight", kit.lampPost(12), {.at = {side * (half.x + 3), 0, -half.y - 3}});
  }
  // Banners on the wall's far side, one in each player's colour.
  for (int k = 0; k < 4; ++k) {
    MeshBuilder banner;
    banner.add(
        eng::kit::roundedBox({6, 1.2f, 0.1f}, 0.05f, pal::player(game::kSlots[std::size_t(k)]).base, 1),
        {0, 0, 0});
    // The white stripe is 0.02 thicker than the banner, so it shows on the face instead of
    // flickering in the same plane.
    banner.add(eng::kit::roundedBox({5.4f, 0.25f, 0.12f}, 0.05f, pal::kGoalWhite, 1), {0, 0, 0});
    // The places are fixed at x = -15, -5, 5 and 15 and do not follow half, so the row needs a
    // wall reaching at least 18 to each side.
    props::place(scene, "Banner", props::share(banner.build(), 0.1f),
                 {.at = {-15 + 10.0f * float(k), 1.5f, half.y - 0.05f}});
  }
  // On the near side, beyond the low wall: the pit lane with tyres, barrels and cones.
  for (int k = 0; k < 10; ++k) {
    // The spacing is fixed too: the ten pieces span 37.8 units from 2 inside the -x edge, whatever
    // the arena's width.
    const float x = -half.x + 2 + 4.2f * float(k);
    props::place(scene, k % 3 == 0 ? "Barrel" : "Cone", k % 3 == 0 ? kit.barrel() : kit.trafficCone(),
                 {.at = {x, 0, -half.y - 3.2f}});
  }
}

eng::Object& buildChainsaw(eng::Scene& scene, glm::vec3 at, float yaw) {
  eng::Object& saw = scene.create(std::string(MonsterTruckController::kChainsaw));
  saw.setStatic(true);
  saw.setPosition(at);
  saw.setEuler({0, yaw, 0});
  saw.setLocalScale(glm::vec3(kSawScale));
  // The collider sits on the saw and not on the motor, so the rattling leaves it still. Before
  // scaling it runs from z = -1.7 to 2.9, just past the bar's tip at 2.8.
  saw.add<eng::BoxCollider>(glm::vec3(1.4f, 2.4f, 4.6f)).setCentre({0, 1.2f, 0.6f});
  MeshBuilder stand;
  stand.add(eng::kit::roundedBox({1.8f, 0.5f, 1.8f}, 0.15f, kHazard, 1), {0, 0.25f, -1.2f});
  stand.add(eng::kit::cylinder(0.22f, 1.1f, pal::kMetalDark, 10), {0, 0.9f, -1.2f});
  props::place(scene, "SawStand", props::share(stand.build(), 0.2f), {}, &saw);
  MeshBuilder body;
  body.add(eng::kit::roundedBox({1.0f, 1.0f, 1.5f}, 0.3f, kSawBody, 2), {0, 1.6f, -1.2f});
  body.add(eng::kit::roundedBox({0.3f, 0.5f, 0.9f}, 0.12f, kSawChain, 1), {0, 2.25f, -1.45f});  // handle
  body.add(eng::kit::roundedBox({0.14f, 0.5f, 3.6f}, 0.2f, kSawBar, 2), {0, 1.4f, 1.0f});       // bar
  // The chain's teeth along both edges of the bar.
  for (int k = 0; k < 14; ++k) {
    const float z = -0.6f + 0.25f * float(k);
    // The bar's edges lie at 1.15 and 1.65, so the teeth start just outside them; the lower row is
    // turned over to point down.
    for (float y : {1.12f, 1.68f})
      body.add(eng::kit::cone(0.1f, 0.2f, kSawChain, 4), {0, y, z}, {y < 1.4f ? 180.0f : 0.0f, 0, 0});
  }
  eng::Object& motor = scene.create("SawMotor", &saw);
  motor.add<eng::MeshRenderer>(props::share(body.build(), 0.15f));
  motor.add<Rattle>();
  // As a child of the motor the smoke shakes along with it.
  eng::Object& smoke = scene.create("SawSmoke", &motor);
  smoke.setLocalPosition({0.45f, 1.8f, -1.8f});
  auto& e = smoke.add<eng::ParticleEmitter>();
  e.startColour = {0.5f, 0.5f, 0.5f, 0.6f};
  e.endColour = {0.7f, 0.7f, 0.7f, 0};
  e.startSize = 0.3f;
  e.endSize = 0.9f;
  e.speed = {0.5f, 1.2f};
  e.lifetime = {0.6f, 1.0f};
  e.burst = 0;
  e.rate = 5;
  e.looping = true;
  e.maxParticles = 12;
  return saw;
}

}  // namespace scenes::older
