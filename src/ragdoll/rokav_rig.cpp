#include "ragdoll/rokav_rig.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "games/carry/steal_controller.h"
#include "ragdoll/feet_contact.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/stun_effect.h"

namespace game {
namespace {

// Measured on the prototype: friction is multiplied by the ground's (1). Feet grip harder than the
// prototype's 0.7, which trades a little top speed for a much shorter slide after a stop.
constexpr float kFootFriction = 2.0f;
constexpr float kPartFriction = 0.6f;
constexpr float kLinearDamping = 0.2f;
constexpr float kAngularDamping = 0.5f;
constexpr float kInertiaScale = 3, kInertiaFloor = 0.1f;
constexpr float kAngularSpeedCap = 50;  // radians per second; the default cap would slow the drives
constexpr float kRootErrorCap = 0.7f;   // keeps a half turn from opening the joints
/// The hat point: a local y of 0.015 reaches the crown of the head.
constexpr float kHatPointScale = 30;
constexpr float kStunStarsHeight = 0.8f;  // above the head body's centre

enum class Shape { Sphere, CapsuleX, CapsuleY, CapsuleZ };
enum class Frame { Body, Arm };  // arms: X up, Y right, Z back, on both sides alike

struct RigPart {
  const char* name;  // the right side's name for a part with a left twin
  int index;         // into Rokav_Parts, or -1 for a hand
  int parent;        // index of the parent part, -1 for the world (the root)
  Shape shape;
  float radius, length, mass;
  glm::vec3 centre, anchor;  // the right side, above the feet; the left is mirrored in x
  std::array<eng::AngleLimit, 3> limits;
  bool limb;  // PoseOn while standing (else the root's BalanceOn or the torso's own)
  Frame frame = Frame::Body;
  const char* leftName = nullptr;
  bool drive = true;
};

constexpr eng::AngleLimit kFree{};
constexpr eng::AngleLimit kLock{0, 0};
constexpr eng::AngleLimit sym(float d) { return {-d, d}; }
constexpr int kHand = -1;
// The hands hang on the forearms: a hand's parent is the forearm of its side.
constexpr int kRightHandParent = LowerRightArm;

/// The rig, in build order (parents first). Masses sum to 12.4; the head's top is at 3.85.
const RigPart kParts[] = {
    {"Rokav_Root",
     Root,
     -1,
     Shape::Sphere,
     .45f,
     0,
     3,
     {0, 1.75f, 0},
     {0, 1.75f, 0},
     {kFree, kFree, kFree},
     false},
    {"Body",
     Body,
     Root,
     Shape::CapsuleY,
     .5f,
     .2f,
     1.5f,
     {0, 2.45f, 0},
     {0, 2, 0},
     {sym(45), sym(45), sym(45)},
     false},
    {"Head",
     Head,
     Body,
     Shape::Sphere,
     .45f,
     0,
     .7f,
     {0, 3.4f, 0},
     {0, 3, 0},
     {sym(35), sym(35), sym(35)},
     true},
    {"UpperRightArm",
     UpperRightArm,
     Body,
     Shape::CapsuleX,
     .17f,
     .3f,
     .4f,
     {.85f, 2.75f, 0},
     {.55f, 2.75f, 0},
     {sym(110), sym(110), sym(100)},
     true,
     Frame::Arm,
     "UpperLeftArm"},
    {"LowerRightArm",
     LowerRightArm,
     UpperRightArm,
     Shape::CapsuleX,
     .16f,
     .3f,
     .4f,
     {1.45f, 2.75f, 0},
     {1.15f, 2.75f, 0},
     {eng::AngleLimit{-5, 120}, sym(50), sym(50)},
     true,
     Frame::Arm,
     "LowerLeftArm"},
    {"RightHand",
     kHand,
     kRightHandParent,
     Shape::Sphere,
     .22f,
     0,
     .4f,
     {1.9f, 2.75f, 0},
     {1.75f, 2.75f, 0},
     {kLock, kLock, kLock},
     false,
     Frame::Arm,
     "LeftHand",
     false},
    {"UpperRightLeg",
     UpperRightLeg,
     Root,
     Shape::CapsuleY,
     .22f,
     .3f,
     .8f,
     {.3f, 1.25f, 0},
     {.3f, 1.6f, 0},
     {eng::AngleLimit{-45, 70}, sym(20), sym(25)},
     true,
     Frame::Body,
     "UpperLeftLeg"},
    {"LowerRightLeg",
     LowerRightLeg,
     UpperRightLeg,
     Shape::CapsuleY,
     .19f,
     .27f,
     .8f,
     {.3f, .575f, 0},
     {.3f, .9f, 0},
     {eng::AngleLimit{-100, 0}, kLock, kLock},
     true,
     Frame::Body,
     "LowerLeftLeg"},
    {"RightFoot",
     RightFoot,
     LowerRightLeg,
     Shape::CapsuleZ,
     .2f,
     .5f,
     .8f,
     {.3f, .2f, .1f},
     {.3f, .25f, 0},
     {sym(30), kLock, kLock},
     true,
     Frame::Body,
     "LeftFoot"},
};

/// The left twin of a right-side index.
int leftOf(int index) {
  switch (index) {
    case UpperRightArm:
      return UpperLeftArm;
    case LowerRightArm:
      return LowerLeftArm;
    case UpperRightLeg:
      return UpperLeftLeg;
    case LowerRightLeg:
      return LowerLeftLeg;
    case RightFoot:
      return LeftFoot;
    default:
      return index;
  }
}

/// The arms' joint frame in the part's frame: columns X = up, Y = right, Z = back.
glm::quat armFrame() {
  return glm::quat_cast(glm::mat3(glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)));
}

eng::Collider& addShape(eng::Object& o, const RigPart& p) {
  switch (p.shape) {
    case Shape::Sphere:
      return o.add<eng::SphereCollider>(p.radius);
    case Shape::CapsuleX:
      return o.add<eng::CapsuleCollider>(p.radius, p.length, 0);
    case Shape::CapsuleY:
      return o.add<eng::CapsuleCollider>(p.radius, p.length, 1);
    case Shape::CapsuleZ:
      break;
  }
  return o.add<eng::CapsuleCollider>(p.radius, p.length, 2);
}

void setLayerBelow(eng::Object& o, int layer) {
  o.setLayer(layer);
  for (const auto& child : o.children()) setLayerBelow(*child, layer);
}

/// The per-map marker objects that other features hang on the root bone.
void addMarkers(eng::Scene& scene, eng::Object& rootBone, Slot slot) {
  scene.create("Other", &rootBone);
  eng::Object& steal = scene.create(fmt::format("Steal_{}", index(slot) + 1), &rootBone);
  scene.create("SI_ArrowIcon", &steal);
  scene.create("HudText", &steal);
  // The death effect waits, inactive, for the scene's dress to give it a look.
  scene.create("deathParticleFX", &steal).setActive(false);
}

}  // namespace

RokavController& buildRokavPlayer(eng::Scene& scene, Slot slot, glm::vec3 feet, const RokavDress& dress) {
  eng::Object& player = scene.create(fmt::format("Rokav_Player_{}", colourWord(slot)));
  player.setPosition(feet);
  eng::Object& onesie = scene.create("Onesie", &player);
  scene.create("Mesh", &onesie);
  eng::Object& armature = scene.create("Armature", &onesie);
  armature.setLocalPosition({0, kPelvisHeight, 0});  // so that a teleport to a tile lifts the body

  eng::PhysicsWorld* world = scene.services().physics;
  const int group = index(slot) + 1;
  std::array<eng::Object*, kPartCount> parts{};
  std::array<eng::Object*, 2> hands{};

  for (const RigPart& p : kParts) {
    for (bool left : {false, true}) {
      if (left && !p.leftName) continue;
      const glm::vec3 side(left ? -1 : 1, 1, 1);
      const int index = left ? leftOf(p.index) : p.index;
      const int parentIndex = left ? leftOf(p.parent) : p.parent;
      eng::Object* parent = parentIndex >= 0 ? parts[parentIndex] : &armature;
      eng::Object& o = scene.create(left ? p.leftName : p.name, parent);
      o.setPosition(feet + p.centre * side);
      o.setTag("CanBeGrabbed");

      const bool foot = p.index == RightFoot;
      addShape(o, p).setFriction(foot ? kFootFriction : kPartFriction);
      auto& body = o.add<eng::RigidBody>();
      body.setMass(p.mass);
      body.setDrag(kLinearDamping);
      body.setAngularDrag(kAngularDamping);
      body.setInertiaScale(kInertiaScale, kInertiaFloor);
      body.setContinuous(true);
      body.setMaxAngularVelocity(kAngularSpeedCap);
      if (world) world->setCollisionGroup(body, group);

      auto& joint = o.add<eng::DrivenJoint>();
      joint.drive = p.drive;
      joint.anchor = o.inverseTransformPoint(feet + p.anchor * side);
      joint.limits = p.limits;
      if (left && p.index == LowerRightArm) joint.limits[0] = {-120, 5};
      if (p.frame == Frame::Arm) joint.axes = armFrame();
      // The arms' rest pose hangs them down from the T of the build pose.
      if (p.index == UpperRightArm) joint.targetRotation = glm::quat(1, 0, 0, left ? 0.577f : -0.577f);
      if (parentIndex >= 0)
        joint.connectedBody = parts[parentIndex]->getRef<eng::RigidBody>();
      else
        joint.maxError = kRootErrorCap;

      if (p.index == kHand)
        hands[left ? 1 : 0] = &o;
      else
        parts[index] = &o;
    }
  }
  eng::Object& headPoint = scene.create("Head", parts[Head]);
  headPoint.setLocalScale(glm::vec3(kHatPointScale));
  addMarkers(scene, *parts[Root], slot);
  eng::Object& centreMarker = scene.create("COMP", &player);
  // The stun-effect template sits above the head; the scene's dress gives it its look.
  eng::Object& stars = scene.create("StunStars", parts[Head]);
  stars.setLocalPosition({0, kStunStarsHeight, 0});
  stars.add<StunEffect>();
  stars.setActive(false);
  player.add<eng::AudioSource>();
  setLayerBelow(player, layers::player(slot));

  // The controller comes last, with its body: on a live scene it wakes at once and reads the joints.
  RokavBody bodies;
  for (int i = 0; i < kPartCount; ++i) bodies.parts[i] = parts[i]->ref();
  bodies.rightHand = hands[0]->getRef<eng::RigidBody>();
  bodies.leftHand = hands[1]->getRef<eng::RigidBody>();
  bodies.centreMarker = centreMarker.ref();
  RokavController& c = player.add<RokavController>(std::move(bodies), std::string(colourWord(slot)));
  c.forwardIsCameraDirection = false;  // stick control
  // Step prediction compares world z, so a body left facing -z can march away for good.
  c.useStepPrediction = false;
  // The grab sensors come after their owner, whose stick and stun they read.
  const eng::Ref<RokavController> owner = player.getRef<RokavController>();
  hands[0]->add<HandContact>(owner, false);
  hands[1]->add<HandContact>(owner, true);
  for (eng::Object* hand : hands)
    hand->get<HandContact>()->calls.stunPlayer = [](RokavController& thrown, float seconds) {
      thrown.ragdollStunned(seconds);
    };
  for (eng::Object* p : parts) p->add<ImpactContact>(owner);
  for (int foot : {RightFoot, LeftFoot}) parts[foot]->add<FeetContact>(owner);
  c.stun.thisSunnedParticle = stars.ref();
  // The Steal object's controller, once there is a ragdoll for it to serve.
  eng::Object& steal = *parts[Root]->findChild(fmt::format("Steal_{}", index(slot) + 1));
  auto& companion = steal.add<StealController>(owner, std::string(colourWord(slot)));
  companion.deathParticleFX = steal.findChild("deathParticleFX")->ref();
  c.stealController = steal.getRef<StealController>();
  if (dress) dress(c);
  return c;
}

RokavController* rokavOf(const eng::Object& touched) {
  const eng::Object* top = &touched;
  while (top->parent()) top = top->parent();
  return top->get<RokavController>();
}

}  // namespace game
