/*
 * Drives a jointed boxer by setting hinge motor speeds and adding forces to its body. A key press
 * swings both arms, changes the mouth and, on the ground, hops; the release pulls the arms back.
 * The leg components write the two contact flags, which the end of each update merges into the one
 * that righting and hopping read in the next frame.
 */
#include "soccer/flat/flat_boxer.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr glm::vec2 kCentreOfMass{0, -3};
constexpr float kMaxSpin = 20;     // radians per second, either way
constexpr float kRighting = 70;    // torque per 10 degrees of lean
constexpr float kHopForce = 3000;  // the punch's push off the ground
constexpr std::size_t kRestingMouth = 1;

}  // namespace

void PlayerScript::start() {
  // A centre of mass well below the body's origin helps it swing back upright.
  if (auto* body = object().get<eng::RigidBody2D>()) body->setCentreOfMass(kCentreOfMass);
  normalMotor.maxTorque = 100;
  const auto child = [&](const char* path) {
    eng::Object* o = object().findChild(path);
    return o ? o->ref() : eng::Ref<eng::Object>();
  };
  rightUpperArm = child("RightArm");
  rightDownArm = child("RightArm/Leg1");
  leftUpperArm = child("LeftArm");
  leftDownArm = child("LeftArm/Leg1");
  mouth = child("Head/Mouth");
  // Only the right arm's joints have their motors switched on here; the left arm's keep the
  // setting they came with.
  for (const eng::Ref<eng::Object>* part : {&rightDownArm, &rightUpperArm})
    if (eng::Object* o = part->get())
      if (auto* joint = o->get<eng::HingeJoint2D>()) joint->useMotor = true;
  // The same directions as a pull, at a tenth of its speed, so the arms start drawn back gently.
  drive(rightDownArm, -100);
  drive(rightUpperArm, 100);
  drive(leftDownArm, -100);
  drive(leftUpperArm, 100);
}

void PlayerScript::update() {
  if (!sleepOnGraund) HaciYatmaz();
  const int change = rightArrow.poll(scene());
  if (change > 0) {
    if (!mouths.empty()) showMouth(std::size_t(scene().random().range(0, int(mouths.size()))));
    LeftHit();
    RightHit();
    punching = true;
    if (onGraound)
      if (auto* body = object().get<eng::RigidBody2D>()) {
        // The push follows the lean, and the absolute value keeps it upward even when upside down.
        // Turned by 30 degrees, up is (-0.5, 0.87), which gives a force of about (-1500, 2598).
        const glm::vec3 up = object().rotation() * glm::vec3(0, 1, 0);
        body->addForce({up.x * kHopForce, std::abs(up.y) * kHopForce});
        if (auto* fx = soccer::findOn<effectController>(scene(), soccer::kEffectSourceTag)) fx->PlayJump();
      }
  }
  if (change < 0) {
    RightPull();
    LeftPull();
    punching = false;
    showMouth(kRestingMouth);
  }
  onGraound = leftOnGraund || rightOnGraound;
}

void PlayerScript::HaciYatmaz() {
  spdlog::debug("boxer on the ground: {}", onGraound);
  auto* body = object().get<eng::RigidBody2D>();
  if (!body) return;
  // The angle runs from 0 to 360, so a lean the other way reads as just under 360. At 30 the
  // torque is 3 * -70 = -210; at 340 it is 2 * 70 = 140. Between 100 and 260 the boxer has toppled
  // too far and gets none.
  if (onGraound) {
    const float a = object().euler().z;
    if (a > 0 && a < 100) body->addTorque(a / 10 * -kRighting);
    if (a > 260 && a < 360) body->addTorque((360 - a) / 10 * kRighting);
  }
  body->setAngularVelocity(std::clamp(body->angularVelocity(), -kMaxSpin, kMaxSpin));
}

void PlayerScript::PunchArrived() {
  // While this is set, update skips HaciYatmaz altogether, so the spin limit is lifted along with
  // the righting.
  sleepOnGraund = true;
  startSequence("SleepCD", SleepCD());
}

eng::Sequence PlayerScript::SleepCD() {
  co_await eng::seconds(scene().random().range(1.0f, 3.0f));
  sleepOnGraund = false;
}

void PlayerScript::drive(const eng::Ref<eng::Object>& part, float speed) {
  eng::Object* o = part.get();
  auto* joint = o ? o->get<eng::HingeJoint2D>() : nullptr;
  if (!joint) return;
  // One motor value serves all the joints, so its speed must be set right before it is assigned. A
  // sign of -1 mirrors every swing.
  normalMotor.speed = speed * float(sign);
  joint->motor = normalMotor;
}

void PlayerScript::showMouth(std::size_t index) {
  eng::Object* o = mouth.get();
  auto* look = o ? o->get<eng::MeshRenderer>() : nullptr;
  if (look && index < mouths.size()) look->mesh = mouths[index];
}

void LegGraundCheck::tell(const eng::Collision2D& c, bool touching) {
  if (c.object->tag() != "ground") return;  // the boxer's ground, in lower case
  auto* boxer = object().getInParent<PlayerScript>();
  if (!boxer) return;
  (LeftOrLeg ? boxer->leftOnGraund : boxer->rightOnGraound) = touching;
}

void HeadCollider::onCollisionEnter2D(const eng::Collision2D& c) {
  // It only tells a touch of its own tag apart; nothing is done with it.
  [[maybe_unused]] const bool ownTag = c.object->tag() == tag;
}

}  // namespace game
