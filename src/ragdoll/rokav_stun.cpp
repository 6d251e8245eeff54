// The stun (limp for a time under a copy of the stun effect, then up again), the guard flags and
// the forced pushes that hazards, pads and bullets apply to the root body.
#include <spdlog/spdlog.h>

#include "engine/render/components.h"
#include "games/guns/combat_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kStunMin = 1, kStunMax = 2.25f;
constexpr float kBulletStunChance = 0.95f;
constexpr float kBulletPush = 10000;
constexpr float kPainDelay = 0.15f;
constexpr float kDizzyVolume = 2;

struct GuardWait {
  bool ImpactGuards::*flag;
  const char* sequence;
  float seconds;
};
constexpr GuardWait kGuardWaits[] = {
    {&ImpactGuards::ropeImpactFlag, "ropeImpactFlagNum", 1},
    {&ImpactGuards::slidingObjectImpactFlag, "slidingObjectImpactFlagNum", 1.5f},
    {&ImpactGuards::pendulumImpactFlag, "pendulumImpactFlagNum", 1.5f},
    {&ImpactGuards::giantBallImpactFlag, "giantBallFlagNum", 1.5f},
    {&ImpactGuards::boxingGloveImpactFlag, "boxingGloveFlagNum", 1.5f},
    {&ImpactGuards::bulletHurtImpactFlag, "bulletHurtImpactFlagNum", 1.5f},
    {&ImpactGuards::playerCanGetFamageImpactFlag, "playerCanGetFamageImpactFlagNum", 1.5f},
    {&ImpactGuards::carDeadImpactFlag, "carDeadImpactFlagNum", 2.5f},
    {&ImpactGuards::playerDeadImpactFlag, "playerDeadImpactFlagNum", 2.5f},
};

}  // namespace

void RokavController::ragdollStunned(float seconds) {
  spdlog::debug("Ragdoll Stunned");
  // A new stun replaces the running one, whose end steps then never run.
  stopSequence("ragdollStunnedNum");
  startSequence("ragdollStunnedNum", ragdollStunnedNum(seconds));
}

eng::Sequence RokavController::ragdollStunnedNum(float seconds) {
  ActivateRagdoll();
  startSequence("painSoundsPlayNum", painSoundsPlayNum());
  showStunEffect();
  if (effectsOn()) playClip(sounds.dizzySound, kDizzyVolume);
  isRagdollStunned = true;
  co_await eng::seconds(seconds);
  isRagdollStunned = false;
  if (stun.calls.resetFailIndicatorPlayer) stun.calls.resetFailIndicatorPlayer(thisPlayerColor);
  // A final death keeps the body down; a traffic death is undone here, by the get-up.
  if (stun.deadForGood) co_return;
  DeactivateRagdoll();
  playGetUpSound();
}

eng::Sequence RokavController::painSoundsPlayNum() {
  co_await eng::seconds(kPainDelay);
  playPainSound();
}

eng::Object* RokavController::copyStunEffect(eng::Object* parent) {
  eng::Object* effect = stun.thisSunnedParticle.get();
  if (!effect) return nullptr;
  eng::Object& copy = scene().instantiate(*effect, parent);
  copy.setLocalPosition(effect->localPosition());
  return &copy;
}

void RokavController::showStunEffect() {
  eng::Object* effect = stun.thisSunnedParticle.get();
  if (eng::Object* copy = effect ? copyStunEffect(effect->parent()) : nullptr) copy->setActive(true);
}

void RokavController::objectThrowingPhase(eng::Object& thrown) {
  eng::Object* copy = copyStunEffect(&thrown);
  if (!copy) return;
  copy->setLocalScale(copy->localScale() * 0.5f);
  copy->setActive(true);
}

void RokavController::guard(bool ImpactGuards::*flag) {
  for (const GuardWait& g : kGuardWaits) {
    if (g.flag != flag) continue;
    guards.*flag = false;
    startSequence(g.sequence, reopenAfter(guards.*flag, g.seconds));
    return;
  }
}

eng::Sequence RokavController::reopenAfter(bool& gate, float seconds) {
  co_await eng::seconds(seconds);
  gate = true;
}

// Each push is one plain force on the root body, then its sound.
void RokavController::forcedPush(glm::vec3 force, void (RokavController::*sound)()) {
  body(Root).addForce(force);
  (this->*sound)();
}

void RokavController::PlayerForcedJump(float up) {
  forcedPush({0, up, 0}, &RokavController::PlayJumpPadSound);
}
void RokavController::PlayerForcedShooter(glm::vec3 force) {
  forcedPush(force, &RokavController::PlayJumpPadSound);
}
void RokavController::PlayerForcedRoped(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedSlidingObject(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedPendulum(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedCarHit(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedBoxingGlove(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedBullet(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}
void RokavController::PlayerForcedGiantBall(glm::vec3 force) {
  forcedPush(force, &RokavController::playStunSound);
}

bool RokavController::takeDamageGuard() {
  if (!guards.playerCanGetFamageImpactFlag) return false;
  guard(&ImpactGuards::playerCanGetFamageImpactFlag);
  return true;
}

// Contract: the bullet has checked and guarded playerCanGetFamageImpactFlag, and the player has
// two or more lives. The contact point is not used.
void RokavController::playerHitByBullet(glm::vec3 /*contactPoint*/) {
  playPainSound();
  eng::Random& random = scene().random();
  if (guards.bulletHurtImpactFlag) {
    const glm::vec3 push(random.range(-1, 1), random.range(-1, 1), random.range(-1, 1));
    PlayerForcedBullet(push * kBulletPush);
    guard(&ImpactGuards::bulletHurtImpactFlag);
  }
  bool stunned = false;
  const float r = random.value();
  if (r >= 0 && r <= kBulletStunChance) {
    const float t = random.range(kStunMin, kStunMax);
    if (!isRagdollStunned) {
      ragdollStunned(t);
      stunned = true;
    }
  }
  playContactSound(stunned);
  // The lost life: its bar turns red, then the count goes down.
  eng::Object* gunObject = thisTankPlayerObject.get();
  if (CombatController* gun = gunObject ? gunObject->get<CombatController>() : nullptr) {
    const int life = gun->combatPlayerLife;
    if (life >= 1 && life <= CombatController::kLives)
      if (eng::Object* bar = gun->lifeBars[static_cast<std::size_t>(life - 1)].get())
        if (auto* look = bar->get<eng::MeshRenderer>()) look->material = gun->lifeBarRed;
    --gun->combatPlayerLife;
  }
}

}  // namespace game
