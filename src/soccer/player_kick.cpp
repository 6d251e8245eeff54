// The footballer's kick: a press counts for the tap timing, jumps from a leg on the ground and
// swings the kicking leg by animating its joint's twist limits; a release swings it back. The
// body-part sensor reports ground contacts and the kicks that land on other footballers.
#include <array>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/player_controller2.h"

namespace game {
namespace {

constexpr float kGoalZone = 8.6f;        // |z| beyond which a footballer is in its own goal zone
constexpr float kTapWindow = 0.25f;      // presses this close count as tapping
constexpr float kHeldBackReach = 5;      // a tapping jump is held back with the ball this close along z
constexpr float kHeldBackHeight = 2.5f;  // and lower than this
constexpr float kJumpCooldown = 0.1f;
// The twist limits of the kicking leg: at rest, after a full swing, after a short one.
constexpr float kRestLow = -5, kRestHigh = 5;
// The window between the limits moves from -5..5 to 98..100 and narrows from 10 to 2, which is
// what carries the leg up.
constexpr float kSwingLow = 98, kSwingHigh = 100;
constexpr float kShortLow = 36, kShortHigh = 38;

effectController* sounds(const eng::Scene& scene) {
  return soccer::findOnTag<effectController>(scene, soccer::kEffectSourceTag);
}

}  // namespace

eng::DrivenJoint* PlayerController2::legJoint() const {
  return shooterLeg ? shooterLeg->get<eng::DrivenJoint>() : nullptr;
}

void PlayerController2::setTwistLimit(bool low, float value) {
  if (eng::DrivenJoint* joint = legJoint()) (low ? joint->limits[0].lower : joint->limits[0].upper) = value;
}

// Hold and release tweens drive the same two limits, so all four are killed before a new swing;
// one left running would fight the new pair. The limits stay where the tweens left them.
void PlayerController2::stopLegTweens() {
  if (eng::Tweens* tweens = scene().services().tweens)
    for (eng::TweenHandle* t : {&legShootTween2, &legShootTween1, &legReleaseTween2, &legReleaseTween1}) {
      tweens->kill(*t);
      *t = {};
    }
}

// Each tween gets a getter for the live limit and a target, not a fixed start value, so a swing
// can begin from wherever the last one was cut off. Handles and methods numbered 2 belong to the
// lower limit, those numbered 1 to the upper.
void PlayerController2::swingLeg(float low, float high, float duration, bool shooting) {
  eng::Tweens* tweens = scene().services().tweens;
  eng::DrivenJoint* joint = legJoint();
  if (!tweens || !joint) return;
  // The callbacks hold a Ref and test it on every call, because a tween may still run when the
  // component is gone.
  eng::Ref<PlayerController2> self = object().getRef<PlayerController2>();
  auto limit = [self](bool lowLimit) {
    return [self, lowLimit] {
      eng::DrivenJoint* j = self ? self->legJoint() : nullptr;
      return j ? (lowLimit ? j->limits[0].lower : j->limits[0].upper) : 0.0f;
    };
  };
  auto set = [self](bool lowLimit, bool shoot) {
    return [self, lowLimit, shoot](float v) {
      if (!self) return;
      if (lowLimit)
        shoot ? self->LegMethodShoot2(v) : self->LegMethodRelease2(v);
      else
        shoot ? self->LegMethodShoot1(v) : self->LegMethodRelease1(v);
    };
  };
  eng::TweenHandle& lowTween = shooting ? legShootTween2 : legReleaseTween2;
  eng::TweenHandle& highTween = shooting ? legShootTween1 : legReleaseTween1;
  lowTween = tweens->value(object().ref(), limit(true), set(true, shooting), low, duration);
  highTween = tweens->value(object().ref(), limit(false), set(false, shooting), high, duration);
}

// Three steps in order: tap timing, jump, leg swing. The swing does not depend on the jump, so a
// press in the air or during the cooldown still moves the leg; a knocked-down footballer gets
// neither.
void PlayerController2::KickHold() {
  const soccer::FootballerInfo* me = footballer();
  if (!jumpOnCD) {
    const float now = static_cast<float>(scene().clock().gameTime);
    // Presses fill the two times in turn, and each is compared with the one before. Presses at
    // 1.00, 1.20 and 1.60 s give no verdict, then tapping (0.20), then not tapping (0.40).
    if (isSpammingTurn1) {
      isSpammingTime1 = now;
      isSpammingTurn1 = false;
      isSpammingTurn2 = true;
      // On the very first press isSpammingTime2 is still 0, so a press at 0.1 s would pass for a
      // tap without this check.
      if (isSpamControlStarted) isSpamming = isSpammingTime1 - isSpammingTime2 <= kTapWindow;
    } else if (isSpammingTurn2) {
      isSpammingTime2 = now;
      isSpammingTurn1 = true;
      isSpammingTurn2 = false;
      isSpamControlStarted = true;
      isSpamming = isSpammingTime2 - isSpammingTime1 <= kTapWindow;
    }
  }

  if (!jumpOnCD && (leftLegOnGround || rightLegOnGround) && !isStunnedKafaPunch && me && r) {
    const glm::vec3 p = object().position();
    // With no ball, b equals p and ballAhead is false: nobody is held back, and a keeper outside
    // its goal zone takes the ball-behind jump.
    const glm::vec3 b = Top_ ? Top_->position() : p;
    const glm::vec3 up = object().up();
    const float zf = ziplama_factor, gk = ziplama_factorGK_;
    const float side = me->blue ? 1.0f : -1.0f;  // along the attack
    const bool inOwnGoal = me->blue ? p.z < -kGoalZone : p.z > kGoalZone;
    const bool ballAhead = me->blue ? b.z > p.z : b.z < p.z;
    // A tapping blue striker at z 1 with the ball at z 4 and height 1 is held back: 3 is within 5,
    // and 1 is below 2.5. The own-goal case is tested earlier, so it overrides this.
    const bool heldBack =
        isSpamming && ballAhead && std::abs(p.z - b.z) <= kHeldBackReach && b.y < kHeldBackHeight;
    std::optional<glm::vec3> force;
    if (me->keeper) {
      // In its own goal the keeper is pushed out along the attack whatever its lean: upright, with
      // the default factors, 8800 up and 9328 along z, negative for red. With the ball behind, it
      // jumps back towards its goal. Otherwise the sign of up.z, its lean, sets the direction.
      if (inOwnGoal)
        force = glm::vec3(0, std::abs(up.y) * gk, side * playerGoalAuterForce * gk);
      else if (!ballAhead)
        force = glm::vec3(0, std::abs(up.y) * zf, -side * std::abs(up.z * vector3UpY) * zf);
      else if (!heldBack)
        force = glm::vec3(0, std::abs(up.y) * zf, up.z * vector3UpY * zf);
    } else {
      if (inOwnGoal)
        force = glm::vec3(0, std::abs(up.y) * zf, side * playerGoalAuterForce * zf);
      else if (!heldBack)
        force = glm::vec3(0, std::abs(up.y) * zf, up.z * transformPower.z * zf);
    }
    if (force) {
      r->addForce(*force);
      groundController();
    }
    // The cooldown and the sound follow even when the jump was held back and no force was added.
    jumpOnCD = true;
    if (effectController* s = sounds(scene())) s->PlayJump();
    startSequence("PlayerControllerCD", jumpCooldown());
  }

  if (!me) return;
  if (isStunnedKafaPunch) {
    stopLegTweens();
    return;
  }
  stopLegTweens();
  const float a = pitch();
  // The two windows mirror each other around 360. A pitch of 280 gives red the short swing, in
  // half the time and without the sound, but gives blue the full one.
  const bool strongTilt = me->blue ? (65 < a && a < 90) : (270 < a && a < 295);
  if (strongTilt) {
    swingLeg(kShortLow, kShortHigh, legShootTime * 0.5f, true);
  } else {
    swingLeg(kSwingLow, kSwingHigh, legShootTime, true);
    if (effectController* s = sounds(scene())) s->playJumpUp();
  }
  // Other footballers' sensors read this flag: a touch by this leg counts as a kick only while it
  // is set.
  isShootingNow = true;
}

// While jumpOnCD is set, presses neither jump nor enter the tap timing.
eng::Sequence PlayerController2::jumpCooldown() {
  co_await eng::seconds(kJumpCooldown);
  jumpOnCD = false;
}

// The flag drops at once, not at the end of the tween, so a leg on its way back no longer lands
// kicks.
void PlayerController2::KickRelease() {
  stopLegTweens();
  swingLeg(kRestLow, kRestHigh, legReleaseTime, false);
  isShootingNow = false;
}

// Direction 1 is an opponent's kick: it throws the footballer back against its own attack and adds
// a tipping torque. Direction -1 is a team mate's: it pushes forward along z only. Force (0, 100,
// 300) with divisor 1 gives blue (0, -100, -300) or (0, 0, 300). The divisor must not be zero.
void PlayerController2::tekmeYedi(glm::vec3 force, float divisor, int direction) {
  if (!r) return;
  const bool blue = isBlue();
  if (direction == 1) {
    r->addForce(blue ? -force / divisor : force / divisor);
    r->addTorque({blue ? -tekmeTorque / divisor : tekmeTorque / divisor, 0, 0});
  } else if (direction == -1) {
    r->addForce({0, 0, blue ? force.z / divisor : -force.z / divisor});
  }
}

// Besides guarding the sound, this applies the kick's push. The flag blocks repeats for 0.2 s, so
// one kick that touches several body parts pushes once.
void PlayerController2::shootSoundFuncChanger() {
  if (!kickSoundEnableFlag) return;
  startSequence("shootSoundNumChanger", flagFor(kickSoundEnableFlag, 0.2f));
  balanceToKickFuncChanger();
  tekmeYedi(tekmeYemeFactor, 1, 1);
}

void PlayerController2::shootFriendSoundFuncChanger() {
  if (!kickFriendSoundEnableFlag) return;
  startSequence("shootFriendSoundNumChanger", flagFor(kickFriendSoundEnableFlag, 0.2f));
  tekmeYedi(tekmeYemeFactor, 1, -1);
}

// A second kick while the flag is down does not extend the 0.5 s.
void PlayerController2::balanceToKickFuncChanger() {
  if (balanceToBalance2) startSequence("balanceToKickNumChanger", flagFor(balanceToBalance2, 0.5f));
}

void PlayerController2::shootForceFuncChanger() {
  if (shootForceEnableFlag) startSequence("shootForceNumChanger", flagFor(shootForceEnableFlag, 1.5f));
}

// The sensor.

void CheckOnGorund::start() {
  // The part's tag leads to its owner: "player2_1" gives "RedPlayer1". With any other tag pc stays
  // unset, and the callbacks do nothing.
  if (const soccer::FootballerInfo* f = soccer::footballerByTag(object().tag())) {
    if (eng::Object* owner = scene().find(f->name)) {
      thisParent = owner->ref();
      pc = owner->getRef<PlayerController2>();
    }
  }
}

void CheckOnGorund::setGround(bool on) {
  if (!pc) return;
  if (isThisLeg)
    (thisLegName == "Left" ? pc->leftLegOnGround : pc->rightLegOnGround) = on;
  else if (isThisArm)
    (thisArmName == "Left" ? pc->leftArmOnGround : pc->rightArmOnGround) = on;
  else if (isThisSpine)
    pc->spineOnGround = on;
  else if (isThisHead)
    pc->headOnGround = on;
}

void CheckOnGorund::onCollisionEnter(const eng::Collision& c) {
  if (pc && c.object && c.object->tag() == soccer::kGroundTag) {
    setGround(true);
    if (isThisLeg) {
      pc->balanceFlagFuncChanger();
      // The first leg to land takes the flag, so the second leg plays no landing sound while it is
      // down.
      if (pc->isOnGroundCertainlyFlag) {
        pc->isOnGroundCertainly = true;
        pc->isOnGroundCertainlyFlag = false;
        if (effectController* s = sounds(scene())) s->playJumpDown();
      }
    }
  }
  // Called on entry only, so a leg that stays in contact is not counted again, and a touch that
  // began before the swing is no kick.
  kickDetection(c);
}

void CheckOnGorund::onCollisionStay(const eng::Collision& c) {
  // Leaving one ground object clears the leg's flag even if it still stands on another; this sets
  // it again.
  if (pc && isThisLeg && c.object && c.object->tag() == soccer::kGroundTag) setGround(true);
}

void CheckOnGorund::onCollisionExit(const eng::Collision& c) {
  if (pc && c.object && c.object->tag() == soccer::kGroundTag) setGround(false);
}

// Runs on the part that was hit; c.object is what hit it. A name matches one footballer's leg at
// most, so either the opponent check or the team mate check can succeed, not both.
void CheckOnGorund::kickDetection(const eng::Collision& c) {
  if (!pc || !c.object) return;
  const soccer::FootballerInfo* kicked = soccer::footballerByTag(object().tag());
  if (!kicked) return;
  MainScript* m = MainScript::of(scene());
  const std::string& by = c.object->name();
  // The kicking legs: blue's right lower legs, red's left ones; strikers are tested first.
  auto kickerOf = [&](bool blueKicker) -> PlayerController2* {
    using soccer::Footballer;
    // The red striker's kicking leg, for example, is "RedPlayer2LowerLeg_Left_jnt".
    const char* leg = blueKicker ? "LowerLeg_Right_jnt" : "LowerLeg_Left_jnt";
    for (Footballer f : blueKicker ? std::array{Footballer::BlueStriker, Footballer::BlueKeeper}
                                   : std::array{Footballer::RedStriker, Footballer::RedKeeper})
      if (by == std::string(soccer::info(f).name) + leg) return footballerController(scene(), f);
    return nullptr;
  };

  if (PlayerController2* kicker = kickerOf(!kicked->blue);
      kicker && pc->kickSoundEnableFlag && kicker->isShootingNow && m && m->flow.kickFlagEnable) {
    if (effectController* s = sounds(scene())) s->playPunch();
    if (m->objects.hitSmokeObj) {
      eng::Object& smoke = scene().instantiate(*m->objects.hitSmokeObj, c.point, glm::quat(1, 0, 0, 0));
      smoke.setActive(true);
    }
    pc->shootSoundFuncChanger();
    m->kickFlagFuncChanger();
  }

  if (!pc->FriendlyFireTekme) return;
  const bool keeper = kicked->keeper;
  const char* mateLeg = kicked->blue ? "LowerLeg_Right_jnt" : "LowerLeg_Left_jnt";
  const soccer::Footballer mate =
      kicked->blue ? (keeper ? soccer::Footballer::BlueStriker : soccer::Footballer::BlueKeeper)
                   : (keeper ? soccer::Footballer::RedStriker : soccer::Footballer::RedKeeper);
  if (by != std::string(soccer::info(mate).name) + mateLeg) return;
  PlayerController2* kicker = footballerController(scene(), mate);
  if (!kicker || !pc->kickFriendSoundEnableFlag || !kicker->isShootingNow || !m ||
      !m->flow.kickFriendFlagEnable)
    return;
  const float kickedZ = pc->object().position().z, kickerZ = kicker->object().position().z;
  // A team mate's kick counts only if the kicked one is ahead along the attack, the way the push
  // goes: blue at z 3 kicked from z 1 passes, equal positions do not.
  if (kicked->blue ? kickedZ <= kickerZ : kickedZ >= kickerZ) return;
  if (effectController* s = sounds(scene())) s->playPunch();
  pc->shootFriendSoundFuncChanger();
  m->kickFriendFlagFuncChanger();
}

}  // namespace game
