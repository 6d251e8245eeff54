// The guns the players carry on the combat and tanks maps: a toy blaster held at the chest, or a
// little tank worn round the waist, each with its barrel, loaded bullet, laser sight, death
// effects, and lives and ammunition floating over the head.
#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/course/destroy_particles.h"
#include "games/guns/combat_bullet.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/laser.h"
#include "games/guns/loaded_bullet.h"
#include "games/guns/wheel_spin.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/maps/guns_arena.h"

namespace scenes::guns {
namespace {

namespace pal = palette;
namespace kit = eng::kit;

/// Where a gun sits on the pelvis and how its parts lie in the gun's frame (-z ahead). The barrel
/// is placed so that its loaded bullet waits well clear of the shooter's own body.
struct GunPose {
  glm::vec3 onPelvis;
  glm::vec3 barrel;
  glm::vec3 senseCentre, senseSize;  // the box the laser sights look for
  glm::vec3 laser;
  float bulletMass;
};
constexpr GunPose kBlaster{{0, 0.5f, 0.75f},   {0, -0.6f, 0.08f}, {0, 0.3f, -0.6f},
                           {0.8f, 0.8f, 2.0f}, {0, 0.3f, -2.1f},  0.5f};
constexpr GunPose kTank{{0, 0.05f, 0.2f},   {0, -0.55f, -0.1f}, {0, 0, 0.1f},
                        {2.0f, 1.0f, 2.6f}, {0, 0.35f, -1.6f},  0.8f};

constexpr float kBulletRadius = 0.13f;
constexpr glm::vec3 kHudOverPelvis{0, 2.75f, 0};
/// The name tags rise above the lives and rounds.
constexpr glm::vec3 kNameOverAnchor{0, 4.4f, 0};
constexpr float kBlasterScale = 1.5f;

const glm::vec4 kGunMetal = pal::rgb(70, 76, 92);
const glm::vec4 kTankGreen = pal::rgb(104, 132, 74);
const glm::vec4 kTankDark = pal::rgb(62, 72, 52);
const glm::vec4 kTread = pal::rgb(46, 44, 48);
const glm::vec4 kBrass = pal::rgb(255, 196, 70);
const glm::vec4 kShell = pal::rgb(120, 110, 96);
const glm::vec4 kLifeGreen = pal::rgb(110, 230, 90);
const glm::vec4 kLifeLost = pal::rgb(236, 52, 52);

/// A cylinder along z (the kit's lie along y).
kit::MeshBuilder& tube(kit::MeshBuilder& b, float r, float length, glm::vec4 colour, glm::vec3 at) {
  return b.add(kit::cylinder(r, length, colour, 10, 0.02f), at, {90, 0, 0});
}

/// A toy a few dozen pixels long in play: two steps of round on its body, one on the thin parts.
eng::MeshPtr blasterMesh(game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  kit::MeshBuilder b;
  b.add(kit::roundedBox({0.34f, 0.38f, 1.0f}, 0.1f, c.base, 2), {0, 0.15f, -0.35f});
  b.add(kit::roundedBox({0.36f, 0.12f, 0.7f}, 0.05f, c.dark, 1), {0, 0.37f, -0.3f});
  tube(b, 0.11f, 0.7f, kGunMetal, {0, 0.2f, -1.0f});
  tube(b, 0.15f, 0.12f, c.light, {0, 0.2f, -1.3f});
  b.add(kit::roundedBox({0.2f, 0.42f, 0.24f}, 0.06f, kGunMetal, 1), {0, -0.12f, 0.02f}, {-15, 0, 0});
  b.add(kit::sphere(0.09f, kBrass, 4), {0, 0.45f, -0.65f});
  return shareMesh(b);
}

}  // namespace

eng::MeshPtr tankHullMesh(game::Slot slot) {
  const pal::PlayerShades c = pal::player(slot);
  kit::MeshBuilder b;
  b.add(kit::roundedBox({1.8f, 0.7f, 2.5f}, 0.22f, kTankGreen, 2), {0, -0.1f, 0.1f});
  b.add(kit::roundedBox({1.84f, 0.14f, 2.3f}, 0.06f, c.base, 1), {0, 0.2f, 0.1f});
  for (float side : {-1.0f, 1.0f})
    b.add(kit::roundedBox({0.34f, 0.5f, 2.7f}, 0.2f, kTread, 2), {side * 1.02f, -0.32f, 0.1f});
  b.add(kit::roundedBox({1.0f, 0.4f, 0.9f}, 0.18f, kTankDark, 2), {0, 0.35f, -0.75f});
  tube(b, 0.15f, 1.3f, kTankDark, {0, 0.35f, -1.5f});
  tube(b, 0.2f, 0.2f, c.base, {0, 0.35f, -2.1f});
  for (float side : {-0.55f, 0.55f}) tube(b, 0.09f, 0.3f, kGunMetal, {side, 0.15f, 1.4f});
  b.add(kit::sphere(0.14f, c.light, 4), {0, 0.6f, -0.75f});  // a hatch's knob, a few pixels
  return shareMesh(b);
}

/// The hull's outline for the sun's map: sharp boxes and a plain barrel.
eng::MeshPtr tankHullStandIn() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({1.8f, 0.7f, 2.5f}, 0, kTankGreen), {0, -0.1f, 0.1f});
  for (float side : {-1.0f, 1.0f})
    b.add(kit::roundedBox({0.34f, 0.5f, 2.7f}, 0, kTread), {side * 1.02f, -0.32f, 0.1f});
  b.add(kit::roundedBox({1.0f, 0.4f, 0.9f}, 0, kTankDark), {0, 0.35f, -0.75f});
  b.add(kit::cylinder(0.15f, 1.35f, kTankDark, 6), {0, 0.35f, -1.525f}, {90, 0, 0});
  return shareMesh(b, 0);
}

namespace {

/// Mostly hidden by the treads, and what shows turns: eight sides, and six for the hub.
eng::MeshPtr wheelMesh() {
  kit::MeshBuilder b;
  b.add(kit::cylinder(0.3f, 0.16f, kTread, 8, 0.04f), {0, 0, 0}, {0, 0, 90});
  b.add(kit::cylinder(0.16f, 0.18f, kGunMetal, 6), {0, 0, 0}, {0, 0, 90});
  b.add(kit::roundedBox({0.2f, 0.08f, 0.5f}, 0, kBrass), {0, 0, 0});  // a spoke that shows the spin
  return shareMesh(b, 0);
}

eng::MeshPtr bulletMesh(bool tankMode) {
  kit::MeshBuilder b;
  // Along local x: the loaded bullet's turn lays that along the barrel.
  b.add(kit::capsule(0.09f, 0.16f, tankMode ? kShell : kBrass, 8), {0, 0, 0}, {0, 0, 90});
  return shareMesh(b, 0);
}

/// Unlit and a few pixels across over a head: only its outline shows, and one step of round on
/// its corners reads as round.
eng::MeshPtr barMesh(glm::vec3 size) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox(size, 0.06f, glm::vec4(1), 1));
  return shareMesh(b, 0);
}

/// One burst of particles: its colours, size and growth, speed, life, count and cone.
struct Burst {
  glm::vec4 from, to;
  float size, grow;
  glm::vec2 speed, life;
  int count;
  float spread, gravity = 0;
};

eng::ParticleEmitter& emitBurst(eng::Object& o, const Burst& b) {
  auto& fx = o.add<eng::ParticleEmitter>();
  fx.startColour = b.from;
  fx.endColour = b.to;
  fx.startSize = b.size;
  fx.endSize = b.size * b.grow;
  fx.speed = b.speed;
  fx.lifetime = b.life;
  fx.spread = b.spread;
  fx.gravity = b.gravity;
  fx.burst = b.count;
  fx.duration = 0;
  return fx;
}

}  // namespace

/// A death effect under the gun, waiting inactive for the death to show it.
eng::Object& deathBurst(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec4 from,
                        glm::vec4 to, float size, glm::vec2 speed, int count) {
  eng::Object& o = scene.create(name, &parent);
  emitBurst(o, {from, to, size, 2.2f, speed, {0.6f, 1.3f}, count, 70, 0.15f});
  o.setActive(false);
  return o;
}

/// A short flash or puff that removes itself once played; an inactive template or child.
/// Its emitter is a child turned by `aim`, so that the puff may point while its own turn is set.
eng::Object& selfRemovingPuff(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec4 from,
                              glm::vec4 to, float size, glm::vec2 speed, int count, float spread,
                              glm::vec3 aim) {
  eng::Object& o = scene.create(name, &parent);
  eng::Object& emitter = scene.create("Particles", &o);
  emitter.setLocalEuler(aim);
  emitBurst(emitter, {from, to, size, 0.4f, speed, {0.15f, 0.4f}, count, spread});
  o.add<game::DestroyParticles>();
  o.setActive(false);
  return o;
}

namespace {

eng::Object& loadedBullet(eng::Scene& scene, eng::Object& barrel, game::CombatController& gun,
                          const GunPose& pose, const game::RokavController& owner) {
  eng::Object& bullet = scene.create(std::string(game::guns::kBulletName), &barrel);
  bullet.setLocalPosition(game::guns::kMuzzle);
  bullet.setLocalEuler(game::guns::kLoadedTurn);
  bullet.setLocalScale(gun.tankMode ? glm::vec3(3) : glm::vec3(1.85f));
  auto& look = bullet.add<eng::MeshRenderer>(bulletMesh(gun.tankMode));
  look.material.glow = gun.tankMode ? 0.1f : 0.35f;
  bullet.add<eng::SphereCollider>(kBulletRadius).setBounce(0.3f);
  auto& body = bullet.add<eng::RigidBody>();
  body.setMass(pose.bulletMass);
  body.setContinuous(true);
  auto& rules = bullet.add<game::CombatBullet>();
  rules.thisParent = owner.object().ref();
  rules.s = bullet.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  rules.impactSounds = {"bulletHit"};
  rules.bulletBlownUp = gun.tankMode ? "shellBlast" : "bulletBlast";
  // The puff where it strikes, left in the scene when it does.
  eng::Object& puff = gun.tankMode ? selfRemovingPuff(scene, bullet, "ImpactBlast", {1, 0.75f, 0.3f, 1},
                                                      {0.35f, 0.3f, 0.3f, 0}, 1.1f, {3, 8}, 26, 80)
                                   : selfRemovingPuff(scene, bullet, "ImpactDust", {1, 0.95f, 0.7f, 1},
                                                      {0.8f, 0.7f, 0.5f, 0}, 0.5f, {3, 7}, 18, 80);
  puff.setLocalScale(glm::vec3(1 / (gun.tankMode ? 3.0f : 1.85f)));
  rules.shootParticle = puff.ref();
  bullet.setActive(false);
  return bullet;
}

/// Three life bars and five rounds over the head, in a group that stays upright.
void addHud(eng::Scene& scene, game::CombatController& gun, game::RokavController& owner) {
  // Under the player object, so that an absent colour's goes with it.
  eng::Object& hud = scene.create(fmt::format("CombatHud_{}", owner.thisPlayerColor), &owner.object());
  auto& follow = hud.add<FollowPelvis>();
  follow.pelvis = owner.Rokav_Parts[game::Root];
  follow.offset = kHudOverPelvis;
  hud.setPosition(owner.part(game::Root).position() + kHudOverPelvis);
  hud.setEuler({-34, 0, 0});  // facing the camera
  const eng::MeshPtr bar = barMesh({0.7f, 0.34f, 0.3f});
  const eng::MeshPtr pip = barMesh({0.24f, 0.3f, 0.2f});
  for (int k = 0; k < game::CombatController::kLives; ++k) {
    eng::Object& b = scene.create(fmt::format("LifeBar_{}", k + 1), &hud);
    b.setLocalPosition({(k - 1) * 0.8f, 0.3f, 0});
    auto& r = b.add<eng::MeshRenderer>(bar);
    r.material.colour = kLifeGreen;
    r.material.unlit = true;
    r.castShadows = false;
    gun.lifeBars[static_cast<std::size_t>(k)] = b.ref();
  }
  gun.lifeBarRed.colour = kLifeLost;
  gun.lifeBarRed.unlit = true;
  for (int k = 0; k < game::CombatController::kMagazine; ++k) {
    eng::Object& p = scene.create(fmt::format("AmmoPip_{}", k + 1), &hud);
    p.setLocalPosition({(k - 2) * 0.36f, -0.2f, 0});
    auto& r = p.add<eng::MeshRenderer>(pip);
    r.material.colour = kBrass;
    r.material.unlit = true;
    r.castShadows = false;
    gun.ammoUIs[static_cast<std::size_t>(k)] = p.ref();
  }
}

void addTankParts(eng::Scene& scene, eng::Object& gunObject, game::CombatController& gun) {
  const eng::MeshPtr wheel = wheelMesh();
  const std::array<std::pair<const char*, glm::vec3>, 4> wheels{{{"WheelFrontRight", {-1.08f, -0.38f, -0.8f}},
                                                                 {"WheelFrontLeft", {1.08f, -0.38f, -0.8f}},
                                                                 {"WheelRearRight", {-1.08f, -0.38f, 0.9f}},
                                                                 {"WheelRearLeft", {1.08f, -0.38f, 0.9f}}}};
  std::array<eng::Ref<eng::Object>*, 4> slots{&gun.tank.tankWheel_Front_Right, &gun.tank.tankWheel_Front_Left,
                                              &gun.tank.tankWheel_Rear_Right, &gun.tank.tankWheel_Rear_Left};
  for (std::size_t k = 0; k < wheels.size(); ++k) {
    eng::Object& w = scene.create(wheels[k].first, &gunObject);
    w.setLocalPosition(wheels[k].second);
    w.add<eng::MeshRenderer>(wheel);
    w.add<game::guns::WheelSpin>().setEnabled(false);
    *slots[k] = w.ref();
  }
  for (auto [name, x, ref] : {std::tuple{"SmokeLeft", 0.55f, &gun.tank.tankWheel_backSmoke_L},
                              std::tuple{"SmokeRight", -0.55f, &gun.tank.tankWheel_backSmoke_R}}) {
    eng::Object& o = scene.create(name, &gunObject);
    o.setLocalPosition({x, 0.2f, 1.6f});
    o.setLocalEuler({50, 0, 0});  // up and back
    auto& smoke = emitBurst(
        o, {{0.5f, 0.5f, 0.5f, 0.8f}, {0.7f, 0.7f, 0.7f, 0}, 0.125f, 5.6f, {1, 2}, {0.6f, 1}, 0, 20});
    smoke.rate = 14;
    smoke.looping = true;
    *ref = o.ref();
  }
}

void arm(eng::Scene& scene, game::GameController& match, game::RokavController& owner, game::Slot slot,
         bool tankMode) {
  const GunPose& pose = tankMode ? kTank : kBlaster;
  const pal::PlayerShades colours = pal::player(slot);
  eng::Object& gunObject =
      scene.create(std::string(game::guns::kGunNames[static_cast<std::size_t>(game::index(slot))]),
                   &owner.part(game::Root));
  gunObject.setLocalPosition(pose.onPelvis);
  gunObject.setLocalEuler({0, 180, 0});  // the gun's -z is the player's facing
  gunObject.setLayer(game::guns::kGunLayer);
  auto& sense = gunObject.add<eng::BoxCollider>(pose.senseSize);
  sense.setCentre(pose.senseCentre);
  sense.setTrigger(true);

  auto& gun = gunObject.add<game::CombatController>();
  gun.GM = match.object().getRef<game::GameController>();
  gun.tankMode = tankMode;
  gun.tankName = gunObject.name();
  gun.thisPlayerColor = owner.thisPlayerColor;
  gun.thisRootRokavController = owner.object().getRef<game::RokavController>();
  gun.s = gunObject.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  gun.tankFiring = tankMode ? "tankShot" : "gunshot";
  gun.tankNoAmmo = "emptyClick";

  eng::Object& look = scene.create("GunLook", &gunObject);
  auto& drawn = look.add<eng::MeshRenderer>(tankMode ? tankHullMesh(slot) : blasterMesh(slot));
  if (tankMode) drawn.shadowMesh = tankHullStandIn();
  if (!tankMode) look.setLocalScale(glm::vec3(kBlasterScale));
  if (tankMode) addTankParts(scene, gunObject, gun);

  eng::Object& barrel = scene.create("Barrel", &gunObject);
  barrel.setLocalPosition(pose.barrel);
  gun.tankBarrel = barrel.ref();
  gun.bulletPrefab = loadedBullet(scene, barrel, gun, pose, owner).ref();
  // The muzzle flash, copied to the muzzle at each shot; it points out along the barrel.
  eng::Object& flash =
      selfRemovingPuff(scene, gunObject, "MuzzleFlash", {1, 0.95f, 0.55f, 1}, {1, 0.45f, 0.1f, 0},
                       tankMode ? 0.9f : 0.55f, {4, 9}, tankMode ? 22 : 14, 25, {-90, 0, 0});
  gun.shootParticle = flash.ref();

  eng::Object& laser = scene.create("Laser", &gunObject);
  laser.setLocalPosition(pose.laser);
  laser.setLocalEuler({0, 180, 0});  // the beam runs along its own +z
  auto& beam = laser.add<eng::LineRenderer>();
  beam.width = 0.05f;
  beam.colour = glm::vec4(glm::vec3(colours.light), 0.8f);
  auto& sight = laser.add<game::Laser_>();
  sight.GM = gun.GM;
  sight.combatController = gunObject.getRef<game::CombatController>();
  gun.laserParent = laser.ref();

  gun.destroyedParticle_1 = deathBurst(scene, gunObject, "DestroyedSmoke", {0.25f, 0.22f, 0.22f, 0.9f},
                                       {0.5f, 0.5f, 0.5f, 0}, 0.7f, {2, 5}, 40)
                                .ref();
  gun.destroyedParticle_2 = deathBurst(scene, gunObject, "DestroyedFire", {1, 0.8f, 0.3f, 1},
                                       {1, 0.3f, 0.1f, 0}, 0.45f, {5, 10}, 50)
                                .ref();
  gun.deathParticleFX = deathBurst(scene, gunObject, "DeathSparks", colours.light,
                                   glm::vec4(glm::vec3(colours.base), 0), 0.25f, {8, 14}, 40)
                            .ref();

  addHud(scene, gun, owner);
  owner.thisTankPlayerObject = gunObject.ref();
}

}  // namespace

void armPlayers(eng::Scene& scene, const match::MatchParts& parts, bool tankMode) {
  parts.match->hudLook.aboveAnchor = kNameOverAnchor;
  for (game::Slot slot : game::kSlots)
    arm(scene, *parts.match, *parts.players[static_cast<std::size_t>(game::index(slot))], slot, tankMode);
}

}  // namespace scenes::guns
