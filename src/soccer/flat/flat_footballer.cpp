/*
 * Moves a hinged footballer with one key: holding it swings the kicking leg and arms and jumps
 * when allowed, and releasing it reverses the motors. The object's name decides the direction of
 * the swing and whether the arms are driven. The ground flags come from GroundCheck on the legs
 * and gate both the jump and the balancing torque. Freezing and resetting work on the parts found
 * by name, with the right leg handled apart.
 */
#include "soccer/flat/flat_footballer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr glm::vec2 kCentreOfMass{0.3f, -1};
constexpr float kMaxSpin = 7;          // radians per second, either way
constexpr float kSideways = 1.1f;      // share of the jump along a lean
constexpr float kArmSpeed = 1.4f;      // of the leg's speed
constexpr float kJumpCooldown = 0.1f;  // seconds
constexpr std::array<const char*, 4> kParts{"LeftLeg", "LeftArm", "RightArm", "Head"};

// An object with none of these four names can still jump, but KickHold and KickRelease leave its
// motors alone.
bool isRed(const std::string& name) { return name == "RedPlayer1" || name == "RedPlayer2"; }
bool isBlue(const std::string& name) { return name == "BluePlayer1" || name == "BluePlayer2"; }

}  // namespace

void PlayerController::onEnable() {
  if (auto* body = object().get<eng::RigidBody2D>()) body->setCentreOfMass(kCentreOfMass);
}

void PlayerController::start() {
  motor2d.maxTorque = 400;
  motor2del1.maxTorque = motor2del2.maxTorque = 70;
  // A press and release in quick succession gives the motors their resting speeds, which are
  // otherwise set only by a key change. The torques above must be in place first.
  startSequence("startfixer", startfixer());
}

eng::Sequence PlayerController::startfixer() {
  KickHold();
  co_await eng::seconds(0.05f);
  KickRelease();
}

void PlayerController::update() {
  const int change = space.poll(scene());
  if (change > 0) KickHold();
  if (change < 0) KickRelease();
}

void PlayerController::balance_to_balance() {
  auto* body = object().get<eng::RigidBody2D>();
  if (!body) return;
  if (leftOnGround || rightOnGround) {
    // Both leans are measured from upright: 20 gives 2 * balance_factor and 340 gives -2 *
    // balance_factor. The torque therefore rights the body only when the factor is negative; a
    // positive one tips it further.
    const float a = object().euler().z;
    if (a > 0 && a < 100) body->addTorque(balance_factor * a / 10);
    if (a > 260 && a < 360) body->addTorque(balance_factor * (360 - a) / -10);
  }
  body->setAngularVelocity(std::clamp(body->angularVelocity(), -kMaxSpin, kMaxSpin));
}

void PlayerController::KickHold() {
  auto* body = object().get<eng::RigidBody2D>();
  // The cooldown and the ground check hold back only the jump; the motors below swing on every
  // press, in the air too.
  if (body && !jumpOnCD && (leftOnGround || rightOnGround)) {
    const glm::vec3 up = object().rotation() * glm::vec3(0, 1, 0);
    body->addForce({up.x * kSideways * ziplama_factor, std::abs(up.y) * ziplama_factor});
    // Set before the sequence that clears it, so a second press within 0.1 seconds cannot add the
    // force again.
    jumpOnCD = true;
    if (auto* fx = soccer::findOn<effectController>(scene(), soccer::kEffectSourceTag)) fx->PlayJump();
    startSequence("PlayerControllerCD", PlayerControllerCD());
  }
  const std::string& name = object().name();
  // Red and blue mirror each other, with the arms against the leg. At a guc_factor of 100, red
  // gets -100 for the leg and 140 for the arms, blue 100 and -140.
  if (isRed(name)) setMotors(-guc_factor, guc_factor * kArmSpeed);
  if (isBlue(name)) setMotors(guc_factor, guc_factor * -kArmSpeed);
}

void PlayerController::KickRelease() {
  const std::string& name = object().name();
  if (isRed(name)) setMotors(guc_factor, guc_factor * -kArmSpeed);
  if (isBlue(name)) setMotors(-guc_factor, guc_factor * kArmSpeed);
}

void PlayerController::setMotors(float leg, float arms) {
  motor2d.speed = leg;
  motor2del1.speed = motor2del2.speed = arms;
  const std::string& name = object().name();
  // Only the first player of each side drives its arms, through the joints on its own object, told
  // apart by the part they connect to. The kicking leg is driven for both players, through the
  // joint on tekmebacak.
  if (name == "RedPlayer1" || name == "BluePlayer1") {
    hingeJoints = object().getAll<eng::HingeJoint2D>();
    for (eng::HingeJoint2D* joint : hingeJoints) {
      if (joint->connectedName() == "LeftArm") joint->motor = motor2del1;
      if (joint->connectedName() == "RightArm") joint->motor = motor2del2;
    }
  }
  if (eng::Object* leg = tekmebacak.get())
    if (auto* joint = leg->get<eng::HingeJoint2D>()) joint->motor = motor2d;
}

eng::Sequence PlayerController::PlayerControllerCD() {
  co_await eng::seconds(kJumpCooldown);
  jumpOnCD = false;
}

void PlayerController::setFrozen(bool frozen) {
  // The right leg is stilled by the switch alone (which zeroes its velocities here).
  std::vector<eng::RigidBody2D*> stilled, switched;
  const auto bodyOf = [&](const char* part) -> eng::RigidBody2D* {
    eng::Object* o = object().findChild(part);
    return o ? o->get<eng::RigidBody2D>() : nullptr;
  };
  for (const char* part : kParts)
    if (auto* b = bodyOf(part)) stilled.push_back(b);
  if (auto* b = object().get<eng::RigidBody2D>()) stilled.push_back(b);
  // The copy is made before the right leg is added, so that leg gets the kinematic switch but is
  // left out of the explicit stilling.
  switched = stilled;
  if (auto* b = bodyOf("RightLeg")) switched.push_back(b);
  // Done when unfreezing as well, so these parts set off again from rest, not with the speed they
  // had before.
  for (eng::RigidBody2D* b : stilled) b->setVelocity({0, 0}), b->setAngularVelocity(0);
  for (eng::RigidBody2D* b : switched) b->setKinematic(frozen);
}

// Straightens the footballer on the spot: the parts turn back relative to their parent, the body
// relative to the world, and no position changes. The right leg is not in kParts and keeps its
// rotation and velocities. In glm the quaternion's first number is w, so (1, 0, 0, 0) means no
// rotation.
void PlayerController::resetPlayerPhysicsValues() {
  for (const char* part : kParts) {
    eng::Object* o = object().findChild(part);
    if (!o) continue;
    o->setLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* b = o->get<eng::RigidBody2D>()) b->setVelocity({0, 0}), b->setAngularVelocity(0);
  }
  if (auto* b = object().get<eng::RigidBody2D>()) b->setVelocity({0, 0}), b->setAngularVelocity(0);
  object().setRotation(glm::quat(1, 0, 0, 0));
}

void GroundCheck::tell(const eng::Collider2D& other, bool touching) {
  // Contacts with anything else must not count, or leaving another player would clear the flag of
  // a leg still on the ground.
  if (other.object().tag() != soccer::kGroundTag) return;
  auto* player = object().getInParent<PlayerController>();
  if (!player) return;
  (isLeft ? player->leftOnGround : player->rightOnGround) = touching;
}

}  // namespace game
