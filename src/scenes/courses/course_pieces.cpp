// The launchers of the courses: the ball cannon and its ball, the jump pad, the bumper and the
// conveyor belt; and what all the pieces share.
#include "scenes/courses/course_pieces.h"

#include <cmath>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "games/course/ball_cannon.h"
#include "games/course/conveyor.h"
#include "games/course/destroy_particles.h"
#include "games/course/launch_pads.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_piece_sounds.h"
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
  b.add(kit::roundedBox({1.7f, 0.7f, 2.4f}, 0.12f, pal::kWood, 2), {0, 0.65f, -0.1f});
  b.add(kit::roundedBox({1.78f, 0.16f, 0.2f}, 0, kHazardBlack), {0, 0.95f, 0.6f});
  b.add(kit::roundedBox({1.78f, 0.16f, 0.2f}, 0, kHazardBlack), {0, 0.95f, -0.8f});
  for (float x : {-0.95f, 0.95f})
    for (float z : {-0.8f, 0.6f}) {
      b.add(kit::cylinder(0.45f, 0.22f, pal::kWoodDark, 12, 0.05f), {x, 0.45f, z}, {0, 0, 90});
      b.add(kit::cylinder(0.14f, 0.28f, kHazardYellow, 10), {x, 0.45f, z}, {0, 0, 90});
    }
  // The barrel, banded in warning yellow, with a fat muzzle ring and a knob at the back.
  b.add(kit::cylinder(0.55f, kBarrelLength, kHazardBlack, 16, 0.1f), {0, kBarrelHeight, 0.35f}, {90, 0, 0});
  for (float z : {-0.6f, 0.5f})
    b.add(kit::cylinder(0.6f, 0.18f, kHazardYellow, 16, 0.04f), {0, kBarrelHeight, z}, {90, 0, 0});
  b.add(kit::cylinder(0.7f, 0.32f, kHazardBlack, 16, 0.08f), {0, kBarrelHeight, kMuzzleZ}, {90, 0, 0});
  b.add(kit::cylinder(0.42f, 0.05f, pal::rgb(20, 18, 26), 16), {0, kBarrelHeight, kMuzzleZ + 0.15f},
        {90, 0, 0});
  b.add(kit::sphere(0.3f, kHazardBlack, 8), {0, kBarrelHeight, -1.2f});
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

// The launch pad's plate, and the volume above it that throws whoever steps in.
constexpr float kPadHeight = 0.15f;
constexpr float kZoneHeight = 1.0f;
constexpr float kCourseJumpForce = 16000;
// The bumper: a post that throws a player a few body lengths along the course.
constexpr float kBumperRadius = 0.8f;
constexpr float kBumperHeight = 1.9f;
constexpr float kCourseShootForce = 10000;
// The belt: a low deck whose push a walking player can beat, a standing one cannot.
constexpr float kBeltTop = 0.3f;
constexpr float kPushHeight = 1.2f;
constexpr float kBeltPush = 60;

/// Chevrons pointing along +u, the way the belt runs.
eng::TexturePtr chevrons() {
  constexpr int kSide = 16;
  auto t = std::make_shared<eng::Texture>(kSide, kSide, kBelt);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int tip = std::abs(y - kSide / 2);
      const int band = (x + tip) % kSide;
      if (band < 4) t->setPixel(x, y, kHazardYellow);
    }
  return t;
}

/// The round ends of a belt, front and back.
void addRollerEnd(kit::MeshBuilder& b, glm::vec2 size, float side) {
  b.add(kit::cylinder(kBeltTop * 0.5f + 0.05f, size.x + 0.4f, pal::kMetal, 14),
        {0, kBeltTop * 0.5f, side * size.y * 0.5f}, {0, 0, 90});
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

eng::Object& placeJumpZone(eng::Scene& scene, const Placement& where, glm::vec2 size) {
  eng::Object& root = pieceRoot(scene, "JumpZone", where);
  // A springboard: a base, a coil at each corner and a bright plate with a target ring on top.
  kit::MeshBuilder b;
  b.add(kit::roundedBox({size.x, 0.06f, size.y}, 0.03f, kFrameDark), {0, 0.03f, 0});
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      for (int ring = 0; ring < 3; ring++)
        b.add(kit::cylinder(0.22f, 0.025f, pal::kMetal, 12),
              {x * (size.x * 0.5f - 0.4f), 0.07f + 0.02f * float(ring), z * (size.y * 0.5f - 0.4f)});
  b.add(kit::roundedBox({size.x - 0.1f, 0.06f, size.y - 0.1f}, 0.03f, kPadCyan), {0, kPadHeight - 0.03f, 0});
  const float ring = std::min(size.x, size.y) * 0.4f;
  b.add(kit::cylinder(ring, 0.02f, kPadPink, 28), {0, kPadHeight + 0.005f, 0});
  b.add(kit::cylinder(ring * 0.7f, 0.025f, pal::kGoalWhite, 28), {0, kPadHeight + 0.01f, 0});
  b.add(kit::cylinder(ring * 0.4f, 0.03f, kPadPink, 28), {0, kPadHeight + 0.015f, 0});
  eng::Object& pad = drawn(scene, "JumpPad", root, share(b.build(), 0.15f));
  pad.setLayer(game::layers::kGround);
  pad.add<eng::BoxCollider>(glm::vec3(size.x, kPadHeight, size.y)).setCentre({0, kPadHeight * 0.5f, 0});
  eng::Object& zone = scene.create("JumpZoneVolume", &root);
  zone.setLocalPosition({0, kPadHeight + kZoneHeight * 0.5f, 0});
  zone.add<eng::BoxCollider>(glm::vec3(size.x - 0.2f, kZoneHeight, size.y - 0.2f)).setTrigger(true);
  zone.add<game::JumpZone>().jumpForce = kCourseJumpForce;
  return root;
}

eng::Object& placeBumper(eng::Scene& scene, const Placement& where, bool rightSide) {
  eng::Object& root = pieceRoot(scene, "Bumper", where);
  kit::MeshBuilder b;
  b.add(kit::cylinder(kBumperRadius + 0.15f, 0.3f, kFrameDark, 16, 0.08f), {0, 0.15f, 0});
  for (int i = 0; i < 4; ++i)
    b.add(kit::cylinder(kBumperRadius, 0.4f, i % 2 ? pal::kGoalWhite : kPadPink, 16, 0.12f),
          {0, 0.5f + 0.4f * float(i), 0});
  b.add(kit::sphere(kBumperRadius * 0.6f, kHazardYellow, 9), {0, kBumperHeight, 0}, {}, {1, 0.5f, 1});
  // Arrows on the front and back show which way it throws.
  const float along = rightSide ? -1.0f : 1.0f;
  for (float y : {0.9f, 1.5f})
    b.add(kit::cone(0.3f, 0.45f, pal::kGoalWhite, 3), {0, y, along * (kBumperRadius + 0.05f)},
          {along * 90, 0, 0}, {1, 1, 0.3f});
  eng::Object& bumper = drawn(scene, "BumperPost", root, share(b.build(), 0.15f));
  // In the sun's map the post is a plain drum of its height.
  bumper.get<eng::MeshRenderer>()->shadowMesh =
      share(kit::MeshBuilder()
                .add(kit::cylinder(kBumperRadius + 0.15f, kBumperHeight, kFrameDark, 12),
                     {0, kBumperHeight * 0.5f, 0})
                .build(),
            0);
  auto& shape = bumper.add<eng::CylinderCollider>(kBumperRadius, kBumperHeight, 1);
  shape.setCentre({0, kBumperHeight * 0.5f, 0});
  shape.setBounce(0.6f);
  auto& shooter = bumper.add<game::shooterScript>();
  shooter.rightSide = rightSide;
  shooter.shootForce = kCourseShootForce;
  return root;
}

eng::Object& placeConveyor(eng::Scene& scene, const Placement& where, glm::vec2 size) {
  eng::Object& root = pieceRoot(scene, "Conveyor", where);
  kit::MeshBuilder frame;
  frame.add(kit::roundedBox({size.x + 0.5f, kBeltTop, size.y}, 0.08f, kFrameDark), {0, kBeltTop * 0.5f, 0});
  for (float s : {-1.0f, 1.0f}) {
    addRollerEnd(frame, size, s);
    frame.add(kit::roundedBox({0.22f, 0.14f, size.y}, 0.04f, kHazardYellow, 1),
              {s * (size.x * 0.5f + 0.14f), kBeltTop + 0.03f, 0});
  }
  eng::Object& body = drawn(scene, "ConveyorFrame", root, share(frame.build(), 0.2f));
  body.setLayer(game::layers::kGround);
  body.add<eng::BoxCollider>(glm::vec3(size.x + 0.5f, kBeltTop, size.y)).setCentre({0, kBeltTop * 0.5f, 0});

  // The belt's surface, its texture running along +z, scrolled by the conveyor.
  eng::Object& belt = scene.create("ConveyorBelt", &root);
  belt.setLocalPosition({0, kBeltTop + 0.01f, 0});
  belt.setLocalEuler({0, 90, 0});
  eng::Material look;
  look.texture = chevrons();
  look.textureScale = {size.y / 1.5f, 1};
  belt.add<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(kit::ground({size.y, size.x}, glm::vec4(1))),
                              look);
  root.add<game::Conveyor>().conveyorTextures = {belt.ref()};

  eng::Object& push = scene.create("ConveyorPush", &root);
  push.setLocalPosition({0, kBeltTop + kPushHeight * 0.5f, 0});
  push.add<eng::BoxCollider>(glm::vec3(size.x, kPushHeight, size.y)).setTrigger(true);
  push.add<game::ConveyorObject>().speed = kBeltPush;
  addHum(push, "conveyor", 0.35f);
  return root;
}

}  // namespace scenes::courses
