// The footballer's body: its set-up, the per-frame upkeep of masses and limits, the self-righting
// balance of every physics step, the tilt flags, the shadow, the knock-down, the reset and the
// freeze.
#include <cmath>

#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/player_controller2.h"

namespace game {
namespace {

constexpr float kKnockDownTime = 2;
constexpr float kKnockedAngular = 5;         // the angular limit while knocked down
constexpr float kAfterKnockAngular = 1.85f;  // and after a knock-down
constexpr float kDevTorque = 16500;

bool between(float a, glm::vec2 window) { return window.x < a && a < window.y; }

}  // namespace

PlayerController2* footballerController(const eng::Scene& scene, soccer::Footballer f) {
  return soccer::findOn<PlayerController2>(scene, soccer::info(f).name);
}

const soccer::FootballerInfo* PlayerController2::footballer() const {
  for (const soccer::FootballerInfo& i : soccer::kFootballerInfo)
    if (i.name == object().name()) return &i;
  return nullptr;
}

// Also false for an object missing from kFootballerInfo, which the side tests below then treat as
// red.
bool PlayerController2::isBlue() const {
  const soccer::FootballerInfo* f = footballer();
  return f && f->blue;
}

MainScript* PlayerController2::hub() const { return MainScript::of(scene()); }

float PlayerController2::pitch() const { return object().euler().x; }

void PlayerController2::awake() { r = object().getRef<eng::RigidBody>(); }

void PlayerController2::onEnable() {
  if (footballer() && r) r->setCentreOfMass({0, 0, 0});
}

void PlayerController2::start() {
  if (eng::Object* shadow = object().findChild("playerShadow_")) {
    shadow->setName("playerShadow_" + object().name());
    // Detached so that it does not turn and tumble with the body; update() places it from then on.
    // The new name keeps the footballers' shadows apart once they have no parent.
    shadow->setParent(nullptr);
    shadowProjector = shadow->ref();
  }
  shadowFollowEnabled = true;
  if (partsMassChange) {
    partsMassValue.resize(physicsParts_.size());
    for (std::size_t i = 0; i < physicsParts_.size(); ++i)
      if (auto* body = physicsParts_[i] ? physicsParts_[i]->get<eng::RigidBody>() : nullptr)
        partsMassValue[i] = body->mass();
  }
}

void PlayerController2::update() {
  if (!r) return;
  if (centerOffMassChange) r->setCentreOfMass(centerOffMass_);
  // Scales the masses noted in start(), not the current ones, so a massMultiplier of 2 stays
  // double instead of doubling every frame.
  if (partsMassChange2)
    for (std::size_t i = 0; i < partsMassValue.size() && i < physicsParts_.size(); ++i)
      if (auto* body = physicsParts_[i] ? physicsParts_[i]->get<eng::RigidBody>() : nullptr)
        body->setMass(massMultiplier * partsMassValue[i]);
  if (partsMassChange3)
    for (const eng::Ref<eng::Object>& part : physicsParts_)
      if (auto* body = part ? part->get<eng::RigidBody>() : nullptr) body->setMaxAngularVelocity(maxAng);
  r->setMaxAngularVelocity(maxAng);

  // Developer shortcuts: tip the blue striker over either way.
  if (const eng::Input* input = scene().services().input; input && object().name() == "BluePlayer2") {
    if (input->keyDown("Q")) r->addTorque({-kDevTorque, 0, 0});
    if (input->keyDown("W")) r->addTorque({kDevTorque, 0, 0});
  }

  const float a = pitch();
  // Within 10 degrees of upright, or from 90 to 270, neither flag is set. At a pitch of 30 blue
  // gets oneYatik and red arkayaYatik.
  const bool forwardTip = 10 < a && a < 90, backwardTip = 270 < a && a < 350;
  // Red attacks towards -z: its forward is blue's backward.
  oneYatik = isBlue() ? forwardTip : backwardTip;
  arkayaYatik = isBlue() ? backwardTip : forwardTip;

  if (shadowFollowEnabled && shadowProjector) {
    const glm::vec3 p = object().position();
    const glm::vec3& v = shadowProjectorFollowVector;
    // The shadow slides along x and z by the footballer's height: at (2, 1, 5) with a follow
    // vector of 0.5 in x and z it lies at (0.5, 0.01, 3.5).
    shadowProjector->setPosition({p.x - p.y - v.x, 0.01f, p.z - p.y - v.z});
  }
}

// The torque grows with the tilt: inside the windows, a pitch of 20 and one of 340 give the same
// size with opposite signs. balancePercentFactor divides, so it must not be zero.
void PlayerController2::applyBalance(float gain) {
  float a = pitch();
  if (between(a, balanceUpLimits)) r->addTorque({gain * balance_factor * a / balancePercentFactor, 0, 0});
  a = pitch();
  if (between(a, balanceDownLimits))
    r->addTorque({-(gain * balance_factor * (360 - a) / balancePercentFactor), 0, 0});
}

void PlayerController2::balance_to_balance() {
  if (!r || r->isKinematic()) return;
  if ((leftLegOnGround || rightLegOnGround) && balanceToBalance && balanceToBalance2 && balanceToBalance3)
    applyBalance(1);
  // Comes on top of the standing balance and needs neither ground contact nor the balance flags,
  // only the ball in front: greater z for blue, smaller for red.
  if (isSpamming && Top_) {
    const float ballZ = Top_->position().z, z = object().position().z;
    if (isBlue() ? ballZ > z : ballZ < z) applyBalance(spammingBalanceForce);
  }
  // The limits below are skipped while knocked down, so the knock's spin is not cut here.
  if (isStunnedKafaPunch) return;
  const glm::vec3 w = r->angularVelocity();
  // Clamping also clears the spin about y and z: at a limit of 1.85, (3, 1, 0) becomes (1.85, 0,
  // 0). The velocity clamp further down keeps x and y.
  if (w.x > maxAngular) r->setAngularVelocity({maxAngular, 0, 0});
  if (r->angularVelocity().x < -maxAngular) r->setAngularVelocity({-maxAngular, 0, 0});
  const glm::vec3 v = r->velocity();
  if (v.z > maxVelocity) r->setVelocity({v.x, v.y, maxVelocity});
  if (r->velocity().z < -maxVelocity) r->setVelocity({v.x, v.y, -maxVelocity});
}

// The flag is held by reference across the wait, so it must be a member, not a local of the
// caller. A run stopped early leaves it down.
eng::Sequence PlayerController2::flagFor(bool& flag, float seconds) {
  flag = false;
  co_await eng::seconds(seconds);
  flag = true;
}

void PlayerController2::balanceFlagFuncChanger() {
  // balanceToBalance3 must be up, so a pause already running is not started twice;
  // balanceToBalance4 keeps this off for 0.3 s after a reset.
  if (balanceToBalance3 && balanceToBalance4 && !oneYatik && !arkayaYatik)
    startSequence("balanceFlagNumChanger", flagFor(balanceToBalance3, 0.3f));
}

void PlayerController2::groundController() {
  isOnGroundCertainlyFlag = true;
  isOnGroundCertainly = false;
  if (footballer() && !oneYatik && !arkayaYatik) balanceFlagFuncChanger();
}

void PlayerController2::yikilFunc() {
  if (isStunnedKafaPunch) return;
  stopSequence("yikilNumerator");
  startSequence("yikilNumerator", knockDown());
}

eng::Sequence PlayerController2::knockDown() {
  if (auto* sounds = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag)) {
    sounds->PlaykafaPunch();
    sounds->PlaykafaPunch();
  }
  balanceToBalance = false;
  isStunnedKafaPunch = true;
  maxAngular = kKnockedAngular;
  // The sides face opposite ways along z, so opposite signs throw each the same way relative to
  // its own front.
  if (r) r->addTorque({isBlue() ? -kafaHeadShotTorq : kafaHeadShotTorq, 0, 0}, eng::ForceMode::Impulse);
  co_await eng::seconds(kKnockDownTime);
  maxAngular = kAfterKnockAngular;
  balanceToBalance = true;
  isStunnedKafaPunch = false;
}

// Leaves the body and its parts dynamic, so a reset also undoes freezePlayer(). The position is
// not touched.
void PlayerController2::resetPlayerPhysicsValues() {
  for (const eng::Ref<eng::Object>& part : physicsParts_)
    if (auto* body = part ? part->get<eng::RigidBody>() : nullptr) {
      body->setKinematic(true);
      body->setKinematic(false);
    }
  if (r) {
    r->setKinematic(true);
    r->setKinematic(false);
    r->setVelocity({0, 0, 0});
    r->setAngularVelocity({0, 0, 0});
  }
  object().setEuler({0, 0, 0});
  // A reset that cuts a knock-down short ends it as its own end would, limit included.
  if (isRunning("yikilNumerator")) maxAngular = kAfterKnockAngular;
  // Must follow the isRunning test, which a stopped sequence would fail. The lines below then set
  // the flags its end would have set.
  stopSequence("yikilNumerator");
  isStunnedKafaPunch = false;
  isSpammingTime1 = isSpammingTime2 = 0;
  balanceToBalance = true;
  isSpammingTurn1 = true;
  isSpammingTurn2 = false;
  isSpamControlStarted = false;
  isSpamming = false;
  startSequence("balanceFlag4NumChanger", flagFor(balanceToBalance4, 0.3f));
}

// balance_to_balance() returns early for a kinematic body, so the self-righting rests too. Freezes
// are not counted: one unfreezePlayer() ends them all.
void PlayerController2::freezePlayer() {
  for (const eng::Ref<eng::Object>& part : physicsParts_)
    if (auto* body = part ? part->get<eng::RigidBody>() : nullptr) body->setKinematic(true);
  if (r) r->setKinematic(true);
}

void PlayerController2::unfreezePlayer() {
  for (const eng::Ref<eng::Object>& part : physicsParts_)
    if (auto* body = part ? part->get<eng::RigidBody>() : nullptr) body->setKinematic(false);
  if (r) r->setKinematic(false);
}

}  // namespace game
