// The race vehicles: a kart, a motocross bike and a monster truck. Each is a shell on its driver's
// pelvis with one rounded collider, turning wheels, back lights, an exhaust, dust at the wheels and
// an engine, and a wreck that waits, inactive, for a chainsaw.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/vehicles/racing_controller.h"
#include "match/game_controller.h"
#include "ragdoll/feet_contact.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/race_kit.h"

namespace scenes::race {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr glm::vec4 kTyre = pal::rgb(40, 40, 46);
constexpr glm::vec4 kRim = pal::rgb(214, 218, 226);
constexpr glm::vec4 kBackLight = pal::rgb(255, 40, 40);
constexpr glm::vec4 kSeat = pal::rgb(46, 48, 58);
constexpr glm::vec4 kCharred = pal::rgb(52, 46, 44);
constexpr glm::vec4 kRust = pal::rgb(120, 70, 44);

/// The shape of one kind of vehicle, in the driver's pelvis frame (the feet are 1.75 below).
struct Build {
  float shellRadius, shellLength;  // the one capsule, along the nose
  glm::vec3 shellCentre;
  float wheelRadius, wheelWidth;
  std::array<glm::vec3, 4> wheels;  // front right, front left, rear right, rear left
  glm::vec3 backLight;              // the right one; the left is mirrored
  glm::vec3 exhaust;
};

constexpr float kFeet = -game::kPelvisHeight;

Build buildOf(Vehicle v) {
  switch (v) {
    case Vehicle::Kart:
      return {0.9f,
              1.8f,
              {0, -0.7f, 0.1f},
              0.5f,
              0.45f,
              {{{1.05f, kFeet + 0.5f, 1.25f},
                {-1.05f, kFeet + 0.5f, 1.25f},
                {1.05f, kFeet + 0.5f, -1.15f},
                {-1.05f, kFeet + 0.5f, -1.15f}}},
              {0.5f, -0.65f, -1.62f},
              {-0.35f, -0.55f, -1.7f}};
    case Vehicle::Bike:
      return {0.65f,
              2.3f,
              {0, -0.65f, 0.1f},
              0.72f,
              0.3f,
              {{{0, kFeet + 0.72f, 1.55f},
                {0, kFeet + 0.72f, 1.55f},
                {0, kFeet + 0.72f, -1.35f},
                {0, kFeet + 0.72f, -1.35f}}},
              {0.16f, -0.25f, -1.55f},
              {0.3f, -0.8f, -1.25f}};
    case Vehicle::Truck:
      break;
  }
  return {1.05f,
          2.5f,
          {0, -0.45f, 0.1f},
          0.95f,
          0.8f,
          {{{1.6f, kFeet + 0.95f, 1.45f},
            {-1.6f, kFeet + 0.95f, 1.45f},
            {1.6f, kFeet + 0.95f, -1.35f},
            {-1.6f, kFeet + 0.95f, -1.35f}}},
          {0.85f, 0.05f, -2.05f},
          {-1.0f, 0.55f, -1.6f}};
}

using props::share;

/// A moving part: drawn, never batched with the scenery.
eng::Object& part(eng::Scene& scene, const std::string& name, eng::MeshPtr mesh, eng::Object& parent,
                  glm::vec3 at = glm::vec3(0)) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition(at);
  o.add<eng::MeshRenderer>(std::move(mesh));
  return o;
}

/// A wheel rolling about x: tyre, rim and spokes, so that its turning shows. A kart's and a bike's
/// are a dozen or so pixels across from the race's camera and turned in fewer sides than a
/// truck's, which is twice their size and seen from nearer.
eng::Mesh wheelMesh(float radius, float width, glm::vec4 hub, bool large) {
  constexpr float kBevel = 0.12f;
  MeshBuilder m;
  if (large) {
    m.add(eng::kit::cylinder(radius, width, kTyre, 18, kBevel), {0, 0, 0}, {0, 0, 90});
  } else {
    // The small tyre's rounded shoulder is a pixel wide: one step of it.
    const float h = width / 2;
    m.add(eng::kit::lathe(
              {{radius - kBevel, -h}, {radius, kBevel - h}, {radius, h - kBevel}, {radius - kBevel, h}},
              kTyre, 12),
          {0, 0, 0}, {0, 0, 90});
  }
  m.add(eng::kit::cylinder(radius * 0.55f, width + 0.04f, kRim, large ? 14 : 10), {0, 0, 0}, {0, 0, 90});
  for (int k = 0; k < 3; ++k)
    m.add(eng::kit::roundedBox({width + 0.08f, radius * 1.5f, radius * 0.18f}, 0, hub), {0, 0, 0},
          {60.0f * float(k), 0, 0});
  m.add(eng::kit::cylinder(radius * 0.2f, width + 0.1f, hub, large ? 10 : 6), {0, 0, 0}, {0, 0, 90});
  return m.build();
}

/// The body of each kind in its colour, around the driver's legs and below the chest; as a
/// `standIn` for the sun's map, every box of it sharp.
eng::Mesh bodyMesh(Vehicle v, const pal::PlayerShades& c, bool standIn = false) {
  // From the race's camera a round of a tenth of a unit or less is a pixel or two: sharp, it looks
  // the same. Up to a quarter of a unit it is a few pixels, and one step of it will do.
  const auto box = [standIn](glm::vec3 size, float radius, glm::vec4 colour) {
    const bool sharp = standIn || radius <= 0.1f;
    return eng::kit::roundedBox(size, sharp ? 0 : radius, colour, radius > 0.25f ? 3 : 1);
  };
  MeshBuilder m;
  switch (v) {
    case Vehicle::Kart:
      m.add(box({1.5f, 0.5f, 3.3f}, 0.2f, c.base), {0, kFeet + 0.55f, 0.05f});
      m.add(box({1.9f, 0.45f, 1.0f}, 0.2f, c.dark), {0, kFeet + 0.6f, 0.1f});       // side pods
      m.add(box({1.3f, 0.4f, 0.9f}, 0.18f, c.light), {0, kFeet + 0.75f, 1.35f});    // nose
      m.add(box({2.3f, 0.18f, 0.5f}, 0.08f, c.dark), {0, kFeet + 0.45f, 1.9f});     // bumper
      m.add(box({1.0f, 0.9f, 0.25f}, 0.1f, kSeat), {0, kFeet + 1.05f, -0.7f});      // seat back
      m.add(box({2.1f, 0.12f, 0.55f}, 0.05f, c.base), {0, kFeet + 1.65f, -1.45f});  // wing
      for (float x : {-0.7f, 0.7f}) m.add(box({0.1f, 0.8f, 0.3f}, 0.03f, c.dark), {x, kFeet + 1.25f, -1.45f});
      m.add(eng::kit::cylinder(0.35f, 0.08f, kSeat, 8), {0, kFeet + 1.35f, 0.85f},
            {60, 0, 0});  // steering wheel
      m.add(box({0.7f, 0.45f, 0.06f}, 0.05f, pal::kGoalWhite), {0, kFeet + 0.95f, 1.83f});
      break;
    case Vehicle::Bike:
      m.add(box({0.45f, 0.5f, 1.5f}, 0.2f, c.base), {0, kFeet + 1.25f, 0.35f});        // tank
      m.add(box({0.3f, 0.2f, 1.3f}, 0.08f, kSeat), {0, kFeet + 1.45f, -0.45f});        // seat
      m.add(box({0.35f, 0.45f, 1.6f}, 0.1f, pal::kMetalDark), {0, kFeet + 0.95f, 0});  // engine
      m.add(box({0.55f, 0.16f, 1.2f}, 0.06f, c.light), {0, kFeet + 1.55f, -1.35f});    // rear fender
      m.add(box({0.5f, 0.14f, 0.9f}, 0.06f, c.light), {0, kFeet + 1.6f, 1.6f});        // front fender
      for (float x : {-0.14f, 0.14f})
        m.add(eng::kit::capsule(0.06f, 1.3f, pal::kMetal, 4), {x, kFeet + 1.25f, 1.35f},
              {-25, 0, 0});  // fork
      m.add(eng::kit::capsule(0.05f, 1.7f, pal::kMetalDark, 4), {0, kFeet + 2.0f, 1.05f}, {0, 0, 90});  // bar
      m.add(box({0.6f, 0.45f, 0.08f}, 0.06f, pal::kGoalWhite), {0, kFeet + 1.75f, 1.3f});
      m.add(box({0.9f, 0.08f, 0.5f}, 0.03f, pal::kMetalDark), {0, kFeet + 0.65f, 0.2f});  // pegs
      break;
    case Vehicle::Truck:
      m.add(box({2.6f, 0.7f, 4.0f}, 0.3f, c.base), {0, -0.05f, 0.05f});       // body
      m.add(box({2.2f, 0.4f, 1.3f}, 0.2f, c.light), {0, 0.4f, 1.2f});         // bonnet
      m.add(box({2.8f, 0.3f, 0.4f}, 0.12f, pal::kMetal), {0, -0.45f, 2.2f});  // bull bar
      m.add(box({2.8f, 0.3f, 0.4f}, 0.12f, pal::kMetal), {0, -0.45f, -2.1f});
      m.add(box({1.6f, 0.6f, 2.4f}, 0.15f, pal::kMetalDark), {0, -0.75f, 0});  // chassis
      // The cage's bars and the lamps are a few pixels thick: eight sides round them will do.
      for (float x : {-1.0f, 1.0f}) {  // roll cage round the driver
        m.add(eng::kit::capsule(0.08f, 1.5f, pal::kMetalDark, 4), {x, 1.2f, -0.7f});
        m.add(eng::kit::capsule(0.08f, 1.5f, pal::kMetalDark, 4), {x, 1.1f, 0.4f}, {-20, 0, 0});
      }
      m.add(eng::kit::capsule(0.08f, 2.0f, pal::kMetalDark, 4), {0, 2.0f, -0.7f}, {0, 0, 90});
      for (float x : {-0.7f, 0.7f}) m.add(eng::kit::sphere(0.18f, pal::kLampLight, 4), {x, 0.45f, 2.0f});
      m.add(eng::kit::cylinder(0.16f, 1.0f, pal::kMetal, 8), {-1.0f, 0.9f, -1.6f});  // stack
      break;
  }
  return m.build();
}

/// The scorched shell that a chainsaw leaves; the wheels come off it.
eng::Mesh wreckMesh(Vehicle v) {
  const Build b = buildOf(v);
  MeshBuilder m;
  const float width = v == Vehicle::Bike ? 0.5f : (v == Vehicle::Truck ? 2.4f : 1.5f);
  const float length = b.shellLength + b.shellRadius * 1.6f;
  m.add(eng::kit::roundedBox({width, 0.6f, length}, 0.2f, kCharred), {0, 0, 0});
  m.add(eng::kit::roundedBox({width * 0.8f, 0.3f, length * 0.5f}, 0.1f, kRust), {0.05f, 0.35f, -0.2f},
        {6, 0, 8});
  return m.build();
}

/// Kicks up dust behind the wheels while the car moves, more the faster it goes.
class DustTrail : public eng::Cloneable<DustTrail> {
 public:
  eng::Ref<eng::RigidBody> body;
  std::vector<eng::Ref<eng::ParticleEmitter>> puffs;
  float perSpeed = 3;  // particles a second for each unit of speed
  void update() override {
    const eng::RigidBody* b = body.get();
    const float speed = b ? glm::length(glm::vec2(b->velocity().x, b->velocity().z)) : 0;
    for (auto& puff : puffs)
      if (eng::ParticleEmitter* e = puff.get()) e->rate = speed > 2 ? speed * perSpeed : 0;
  }
};

eng::ParticleEmitter& dustAt(eng::Scene& scene, eng::Object& car, glm::vec3 at, glm::vec4 colour,
                             float size) {
  eng::Object& o = scene.create("Dust", &car);
  o.setLocalPosition(at);
  o.setLocalEuler({-50, 0, 0});  // up and back
  auto& e = o.add<eng::ParticleEmitter>();
  e.startColour = colour;
  e.endColour = glm::vec4(glm::vec3(colour), 0);
  e.startSize = size;
  e.endSize = size * 2.4f;
  e.speed = {1, 2.5f};
  e.lifetime = {0.5f, 0.9f};
  e.spread = 35;
  e.gravity = -0.02f;
  e.burst = 0;
  e.rate = 0;
  e.looping = true;
  e.maxParticles = 60;
  return e;
}

/// The wreck template, inactive and outside the car: a body, and four wheels that fly off.
eng::Object& wreckTemplate(eng::Scene& scene, Vehicle v, game::Slot slot) {
  const Build b = buildOf(v);
  eng::Object& wreck = scene.create(fmt::format("Wreck_{}", game::colourWord(slot)));
  wreck.setPosition({0, -50, 0});
  wreck.add<eng::MeshRenderer>(share(wreckMesh(v)));
  wreck.add<eng::BoxCollider>(glm::vec3(v == Vehicle::Bike ? 0.6f : 1.6f, 0.6f, b.shellLength));
  wreck.add<eng::RigidBody>().setMass(3);
  const eng::MeshPtr wheel = share(wheelMesh(b.wheelRadius, b.wheelWidth, kCharred, v == Vehicle::Truck));
  for (int k = 0; k < 4; ++k) {
    eng::Object& w = part(scene, fmt::format("Wheel_{}", k + 1), wheel, wreck,
                          b.wheels[k] - b.shellCentre + glm::vec3(k % 2 ? -0.25f : 0.25f, 0.4f, 0));
    w.add<eng::SphereCollider>(b.wheelRadius * 0.8f);
    w.add<eng::RigidBody>().setMass(0.6f);
    w.setActive(false);
  }
  wreck.setActive(false);
  return wreck;
}

}  // namespace

VehicleLook vehicleLook(Vehicle v, game::Slot slot) {
  const pal::PlayerShades shades = pal::player(slot);
  const Build b = buildOf(v);
  VehicleLook look;
  look.body = share(bodyMesh(v, shades));
  look.bodyStandIn = share(bodyMesh(v, shades, true), 0);
  look.wheel = share(wheelMesh(b.wheelRadius, b.wheelWidth, shades.base, v == Vehicle::Truck));
  look.wheelStandIn = share(
      MeshBuilder().add(eng::kit::cylinder(b.wheelRadius, b.wheelWidth, kTyre, 8), {}, {0, 0, 90}).build(),
      0);
  look.wheels = b.wheels;
  look.wheelRadius = b.wheelRadius;
  look.feet = -kFeet;
  return look;
}

void seatInCar(eng::Scene& scene, game::RokavController& player, const RaceRecipe& recipe,
               const std::vector<eng::Object*>& checkpoints, game::GameController& match) {
  const game::Slot slot = *game::slotOf(player.thisPlayerColor);
  const pal::PlayerShades shades = pal::player(slot);
  const Vehicle v = recipe.vehicle;
  const Build b = buildOf(v);
  eng::Object& pelvis = player.part(game::Root);

  eng::Object& car = scene.create(fmt::format("Car_{}", game::colourWord(slot)), &pelvis);
  car.setLocalPosition(glm::vec3(0));
  car.setLayer(game::layers::player(slot));
  // One rounded shell, part of the pelvis: the car goes where its driver runs.
  auto& shell = car.add<eng::CapsuleCollider>(b.shellRadius, b.shellLength, 2);
  shell.setCentre(b.shellCentre);
  shell.setFriction(0.1f);
  car.add<eng::MeshRenderer>(share(bodyMesh(v, shades))).shadowMesh = share(bodyMesh(v, shades, true), 0);

  auto& racing = car.add<game::RacingController>();
  racing.GM = match.object().getRef<game::GameController>();
  racing.thisPlayerColor = player.thisPlayerColor;
  racing.carCrashSounds = {"carCrash_1", "carCrash_2", "carCrash_3"};

  const eng::MeshPtr wheel = share(wheelMesh(b.wheelRadius, b.wheelWidth, shades.base, v == Vehicle::Truck));
  // Its shadow is a dark blot under the car: a plain drum casts it.
  const eng::MeshPtr wheelStandIn = share(
      MeshBuilder().add(eng::kit::cylinder(b.wheelRadius, b.wheelWidth, kTyre, 8), {}, {0, 0, 90}).build(),
      0);
  const std::array<const char*, 4> names{"Wheel_FR", "Wheel_FL", "Wheel_RR", "Wheel_RL"};
  std::array<eng::Object*, 4> wheels{};
  for (int k = 0; k < 4; ++k) {
    // A bike's two wheels serve as both wheels of their axle.
    if (v == Vehicle::Bike && k % 2 == 1) {
      wheels[k] = wheels[k - 1];
      continue;
    }
    wheels[k] = &part(scene, names[k], wheel, car, b.wheels[k]);
    wheels[k]->get<eng::MeshRenderer>()->shadowMesh = wheelStandIn;
    auto& spin = wheels[k]->add<game::WheelSpin>();
    spin.degreesPerSecond = glm::degrees(player.moveSpeed / b.wheelRadius);
    spin.setEnabled(false);
  }
  racing.tankWheel_Front_Right = wheels[0]->ref();
  racing.tankWheel_Front_Left = wheels[1]->ref();
  racing.tankWheel_Rear_Right = wheels[2]->ref();
  racing.tankWheel_Rear_Left = wheels[3]->ref();

  // A back light is a few pixels across: sharp.
  const eng::MeshPtr light = share(eng::kit::roundedBox({0.3f, 0.16f, 0.08f}, 0, kBackLight), 0);
  const glm::vec3 mirror(-1, 1, 1);
  racing.backLight_R = part(scene, "BackLight_R", light, car, b.backLight).ref();
  racing.backLight_L = part(scene, "BackLight_L", light, car, b.backLight * mirror).ref();

  eng::Object& pipe =
      part(scene, "Exhaust", share(eng::kit::cylinder(0.1f, 0.35f, pal::kMetalDark, 8)), car, b.exhaust);
  pipe.setLocalEuler({-80, 0, 0});
  auto& smoke = pipe.add<eng::ParticleEmitter>();
  smoke.endColour = {0.3f, 0.3f, 0.3f, 0};
  smoke.endSize = 0.8f;
  smoke.speed = {0.6f, 1.2f};
  smoke.lifetime = {0.4f, 0.8f};
  smoke.spread = 15;
  smoke.burst = 0;
  smoke.rate = 6;
  smoke.looping = true;
  smoke.maxParticles = 20;
  racing.tankWheel_backSmoke_R = pipe.getRef<eng::ParticleEmitter>();

  auto& dust = car.add<DustTrail>();
  dust.body = pelvis.getRef<eng::RigidBody>();
  for (int k : {2, 3}) {
    const glm::vec3 at = b.wheels[k] + glm::vec3(0, -b.wheelRadius * 0.7f, -b.wheelRadius * 0.6f);
    dust.puffs.push_back(dustAt(scene, car, at, recipe.look.dust, v == Vehicle::Truck ? 0.9f : 0.6f)
                             .object()
                             .getRef<eng::ParticleEmitter>());
    if (v == Vehicle::Bike) break;
  }

  eng::Audio* audio = scene.services().audio;
  auto& engine = car.add<eng::AudioSource>();
  engine.clip = audio ? audio->clip("engineLoop") : nullptr;
  engine.loop = true;
  engine.volume = 0;
  engine.pitch = 0.5f;
  engine.playOnEnable = true;
  racing.st = car.getRef<eng::AudioSource>();

  for (eng::Object* cp : checkpoints) racing.checkPointsObj.push_back(cp->ref());
  racing.checkPoints.assign(checkpoints.size(), false);
  racing.thisCarBlownModelSource_ = wreckTemplate(scene, v, slot).ref();

  // The ragdoll drives: stick or bot, no hands, no punches.
  player.playerCarMode = true;
  player.forwardIsCameraDirection = false;
  player.thisCarPlayerObject = car.ref();
  player.canPunch2 = false;
  if (!checkpoints.empty()) player.thisPlayer_nextTarget = checkpoints.front()->ref();
  // A driver's feet make no footsteps: the engine is what a car sounds of, on every race map.
  for (game::FeetContact* foot : player.object().getAllInChildren<game::FeetContact>(true))
    foot->walkieSoundFlag = false;
  // A chainsaw on the shell reaches the pelvis's sensor; every sensor may report the death.
  for (game::ImpactContact* sensor : player.object().getAllInChildren<game::ImpactContact>(true))
    sensor->calls.playerDead = [](game::RokavController& c, std::string_view kind) { c.PlayerDead(kind); };
}

}  // namespace scenes::race
