// The launchers of the courses: the ball cannon and its ball, and what the pieces share.
#include "scenes/courses/course_pieces.h"

#include <cmath>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "games/course/ball_cannon.h"
#include "games/course/destroy_particles.h"
#include "ragdoll/impact_contact.h"
#include "scenes/courses/course_pieces_kit.h"

namespace scenes::courses {

using namespace detail;
namespace kit = eng::kit;

namespace detail {

unsigned lockedOffTrack(glm::vec3 track) {
  constexpr float kAlong = 0.999f;
  unsigned axes = eng::kFreezeRotation | eng::kFreezePositionY;
  const glm::vec3 t = glm::normalize(track);
  if (std::abs(t.x) > kAlong) axes |= eng::kFreezePositionZ;
  if (std::abs(t.z) > kAlong) axes |= eng::kFreezePositionX;
  if (std::abs(t.y) > kAlong) axes = eng::kFreezeRotation | eng::kFreezePositionX | eng::kFreezePositionZ;
  return axes;
}

eng::RigidBody& trackBody(eng::Object& o, float mass, glm::vec3 track) {
  auto& body = o.add<eng::RigidBody>();
  body.setMass(mass);
  body.setUseGravity(false);
  body.setFreeze(lockedOffTrack(track));
  return body;
}

void addHum(eng::Object& o, const std::string& clip, float volume) {
  eng::Scene& scene = o.scene();
  auto& source = o.add<eng::AudioSource>();
  eng::Audio* audio = scene.services().audio;
  source.clip = audio ? audio->clip(clip) : nullptr;
  source.loop = true;
  source.volume = volume;
  const eng::Store* store = scene.services().store;
  source.playOnEnable = !store || store->get(game::keys::effectToggleStatus) == 0;
}

void setLayerBelow(eng::Object& o, int layer) {
  o.setLayer(layer);
  for (const auto& child : o.children()) setLayerBelow(*child, layer);
}

}  // namespace detail

namespace {

// The cannon, in its own frame: it fires along +z from a barrel this high.
constexpr float kBarrelHeight = 1.55f;
constexpr float kBarrelLength = 2.8f;
constexpr float kMuzzleZ = 1.75f;
// A course ball grows to this scale (a ball of radius 0.5 at scale 1) and flies this fast: it
// bowls a player over and rolls on, but does not hurl them off the course.
constexpr float kBallRadius = 0.5f;
constexpr float kCourseBallScale = 2.2f;
constexpr float kCourseThrowSpeed = 18;
constexpr float kBallMass = 6;
constexpr float kBallLifetime = 7;

eng::MeshPtr cannonMesh() {
  kit::MeshBuilder b;
  // The carriage: a wooden sledge on four wheels, with iron straps.
  b.add(kit::roundedBox({1.7f, 0.7f, 2.4f}, 0.12f, pal::kWood), {0, 0.65f, -0.1f});
  b.add(kit::roundedBox({1.78f, 0.16f, 0.2f}, 0.04f, kHazardBlack), {0, 0.95f, 0.6f});
  b.add(kit::roundedBox({1.78f, 0.16f, 0.2f}, 0.04f, kHazardBlack), {0, 0.95f, -0.8f});
  for (float x : {-0.95f, 0.95f})
    for (float z : {-0.8f, 0.6f}) {
      b.add(kit::cylinder(0.45f, 0.22f, pal::kWoodDark, 16, 0.05f), {x, 0.45f, z}, {0, 0, 90});
      b.add(kit::cylinder(0.14f, 0.28f, kHazardYellow, 10), {x, 0.45f, z}, {0, 0, 90});
    }
  // The barrel, banded in warning yellow, with a fat muzzle ring and a knob at the back.
  b.add(kit::cylinder(0.55f, kBarrelLength, kHazardBlack, 20, 0.1f), {0, kBarrelHeight, 0.35f}, {90, 0, 0});
  for (float z : {-0.6f, 0.5f})
    b.add(kit::cylinder(0.6f, 0.18f, kHazardYellow, 20, 0.04f), {0, kBarrelHeight, z}, {90, 0, 0});
  b.add(kit::cylinder(0.7f, 0.32f, kHazardBlack, 20, 0.08f), {0, kBarrelHeight, kMuzzleZ}, {90, 0, 0});
  b.add(kit::cylinder(0.42f, 0.05f, pal::rgb(20, 18, 26), 20), {0, kBarrelHeight, kMuzzleZ + 0.15f},
        {90, 0, 0});
  b.add(kit::sphere(0.3f, kHazardBlack, 10), {0, kBarrelHeight, -1.2f});
  b.add(kit::sphere(0.12f, kHazardYellow, 8), {0, kBarrelHeight, -1.5f});
  return share(b.build(), 0.25f);
}

eng::MeshPtr ballMesh() {
  kit::MeshBuilder b;
  b.add(kit::sphere(kBallRadius, kStrikeRed, 16));
  // Two white bands, so that its spin shows as it rolls.
  b.add(kit::cylinder(kBallRadius * 1.01f, 0.14f, pal::kGoalWhite, 24), {}, {0, 0, 0});
  b.add(kit::cylinder(kBallRadius * 1.01f, 0.14f, pal::kGoalWhite, 24), {}, {90, 0, 0});
  return share(b.build(), 0.15f);
}

/// A burst at the muzzle: a flash and a cloud of smoke that stay where the ball left.
void addMuzzleBurst(eng::Scene& scene, eng::Object& ball) {
  eng::Object& flash = scene.create("MuzzleFlash", &ball);
  auto& f = flash.add<eng::ParticleEmitter>();
  f.startColour = pal::rgb(255, 230, 120);
  f.endColour = pal::rgb(255, 120, 40, 0);
  f.startSize = 1.1f;
  f.endSize = 0.3f;
  f.speed = {2, 5};
  f.lifetime = {0.1f, 0.2f};
  f.spread = 70;
  f.burst = 10;
  f.duration = 0;
  eng::Object& smoke = scene.create("MuzzleSmoke", &ball);
  auto& s = smoke.add<eng::ParticleEmitter>();
  s.startColour = pal::rgb(236, 236, 240, 0.85f);
  s.endColour = pal::rgb(200, 200, 210, 0);
  s.startSize = 0.6f;
  s.endSize = 1.6f;
  s.speed = {0.5f, 2.5f};
  s.lifetime = {0.6f, 1.1f};
  s.spread = 80;
  s.gravity = -0.05f;
  s.burst = 14;
  s.duration = 0;
}

/// "BallPrefab": the inactive template of the cannon's balls, on the hazard layer, so that a
/// player it touches is bowled back and may be stunned. Each copy removes itself after a while.
eng::Object& ballTemplate(eng::Scene& scene, eng::Object& cannon, std::string_view name) {
  eng::Object& ball = scene.create(std::string(name), &cannon);
  ball.setActive(false);
  ball.setLayer(game::layers::kHazard);
  ball.add<eng::MeshRenderer>(ballMesh());
  auto& shape = ball.add<eng::SphereCollider>(kBallRadius);
  shape.setBounce(0.35f);
  shape.setFriction(0.5f);
  auto& body = ball.add<eng::RigidBody>();
  body.setMass(kBallMass);
  body.setDrag(0.05f);
  body.setContinuous(true);
  ball.add<game::BallLifetime>().lifetime = kBallLifetime;
  addMuzzleBurst(scene, ball);
  return ball;
}

}  // namespace

eng::Object& placeBallCannon(eng::Scene& scene, const Placement& where, std::string_view ballName) {
  eng::Object& root = pieceRoot(scene, "BallCannon", where);
  drawn(scene, "CannonBody", root, cannonMesh());
  auto& box = root.add<eng::BoxCollider>(glm::vec3(2.1f, 2.2f, 3.6f));
  box.setCentre({0, 1.1f, 0.2f});
  eng::Object& spawn = scene.create("BallSpawn", &root);
  spawn.setLocalPosition({0, kBarrelHeight, kMuzzleZ + kBallRadius * kCourseBallScale + 0.3f});

  auto& source = root.add<eng::AudioSource>();
  source.volume = 0.8f;
  auto& cannon = root.add<game::BallCannon>();
  cannon.ballPrefab = ballTemplate(scene, root, ballName).ref();
  cannon.spawnPoint = spawn.ref();
  cannon.maxScale = kCourseBallScale;
  cannon.throwSpeed = kCourseThrowSpeed;
  cannon.generateSpawnSoundFlag = true;
  cannon.generateSound = "cannonFire";
  return root;
}

}  // namespace scenes::courses
