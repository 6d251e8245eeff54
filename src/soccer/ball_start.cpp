/*
 * Each frame places the shadow and picks the collider's bounciness from the ball's height; each
 * physics step caps the velocity and may then push the ball along z. A contact runs the numbered
 * rules in order: they read flags left by earlier contacts, may rescale the velocity, and record
 * the first contact and last tag at the end. The blink sequence resets the flags and the mass
 * while the body is kinematic, so a kick-off starts from a known state. Blue plays towards +z and
 * red towards -z, so each side's comparisons mirror the other's.
 */
#include "soccer/ball_start.h"

#include <cmath>

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/effect_controller.h"
#include "soccer/fps_display.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"
#include "soccer/player_ai.h"
#include "soccer/player_controller2.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

// The shadow slides towards -x and -z as the ball rises: at height 2 it lies 0.65 * 2 = 1.3 off on
// both axes.
constexpr float kShadowSlant = 0.65f, kShadowHeight = 0.02f;
constexpr float kHighBounce = 0.98f, kLowBounce = 0.86f;
constexpr float kBounceHeight = 0.52f, kBounceRise = 1;
constexpr float kGoalZone = 4.5f;
constexpr float kKeeperReach = 5;  // the keeper boosts a shot only this close behind its striker
constexpr float kBlinkStep = 0.16f;

/// Whether a contact's object is one of a side's right-leg parts (which pause the midfield rule).
bool isRightLeg(std::string_view name, bool blue) {
  for (const soccer::FootballerInfo& f : soccer::kFootballerInfo) {
    if (f.blue != blue) continue;
    for (const char* part : {"UpperLeg_Right_jnt", "LowerLeg_Right_jnt"})
      if (name == std::string(f.name) + part) return true;
  }
  return false;
}

PlayerController2* controllerOf(const eng::Ref<eng::Object>& o) {
  return o ? o->get<PlayerController2>() : nullptr;
}

}  // namespace

void ballStart::awake() { r = object().getRef<eng::RigidBody>(); }

void ballStart::start() {
  if (eng::Object* hub = scene().find(soccer::kHubObject)) m = hub->getRef<MainScript>();
  if (eng::Object* plugins = scene().find(soccer::kPluginObject)) p = plugins->getRef<Player_AI>();
  u = object().getRef<powerUps_>();
  if (r) r->setMaxAngularVelocity(kMaxAngularSpeed);
}

void ballStart::update() {
  const glm::vec3 b = object().position();
  if (_ballShadow)
    _ballShadow->setPosition({b.x - kShadowSlant * b.y, kShadowHeight, b.z - kShadowSlant * b.y});
  // The livelier bounce needs both a height above 0.52 and a vertical speed below 1: a ball
  // falling from above gets 0.98, one climbing at 3 gets 0.86, and so does one lying low.
  if (pmat && r)
    pmat->setBounce(b.y > kBounceHeight && r->velocity().y < kBounceRise ? kHighBounce : kLowBounce);
}

void ballStart::fixedUpdate() {
  // A kinematic ball is being held for the kick-off, so neither the caps nor the push may touch
  // its velocity.
  if (!r || r->isKinematic()) return;
  glm::vec3 v = r->velocity();
  if (v.y >= maxBallYVelo) r->setVelocity({v.x, maxBallYVelo, v.z});
  // Read again after each possible write, so the next cap keeps the last one's result. On y only
  // the upward speed is capped; a fall may be faster.
  v = r->velocity();
  if (v.z >= maxBallZVelo) r->setVelocity({v.x, v.y, maxBallZVelo});
  v = r->velocity();
  if (v.z <= -maxBallZVelo) r->setVelocity({v.x, v.y, -maxBallZVelo});

  const float z = object().position().z;
  bool aboveAll = true, belowAll = true;
  // The push needs the ball between the footballers on z. With them at -6, -2, 2 and 6, a ball at
  // 3 qualifies and one at 7 does not. Unset refs are skipped; with none set both tests stay true,
  // which also rules the push out.
  for (const eng::Ref<eng::Object>& f : {blue1, blue2, red1, red2}) {
    if (!f) continue;
    aboveAll = aboveAll && z > f->position().z;
    belowAll = belowAll && z < f->position().z;
  }
  ballCanMinZSync = !(aboveAll || belowAll);
  if (topYereCarpti && !ilkVurus && ballCanMinZSync) {
    cezaSahasiIcinde = z <= -kGoalZone || z >= kGoalZone;
    v = r->velocity();
    // A ball crawling at -2 is set to -5.5; one at exactly 0 is sent towards +z.
    if (std::abs(v.z) <= minBallZVelo && !cezaSahasiIcinde && ballMinZSync)
      r->setVelocity({v.x, v.y, v.z < 0 ? -minBallZVelo : minBallZVelo});
  }
}

void ballStart::onCollisionEnter(const eng::Collision& c) {
  if (!c.object || !r) return;
  const std::string& tag = c.object->tag();
  const std::string& name = c.object->name();
  const soccer::FootballerInfo* toucher = soccer::footballerByTag(tag);
  // Rules 8 and 9 judge by the state before this contact, which the last two statements of this
  // method overwrite.
  const bool firstContact = ilkCarpis;
  const std::string previousTag = balllastHitTagName;
  auto* ballSounds = soccer::findOnTag<effectControllerBall>(scene(), soccer::kEffectSourceBallTag);

  // 1. The side that touched it last.
  if (toucher && toucher->blue) {
    if (u) u->lastHit = "blue";
    ++sektirmeSayac;
    if (isRightLeg(name, true)) ballMinZSyncFunc();
  } else if (toucher) {
    if (u) u->lastHit = "red";
    sektirmeSayac = 0;
    if (isRightLeg(name, false)) ballMinZSyncFunc();
  }

  // 2. The ground.
  if (tag == soccer::kGroundTag) {
    if (ballSounds) ballSounds->PlayTopYereCarpma();
    // Only the first landing after a reset swaps the kick-off mass for the lighter playing mass;
    // the flag is also one of the conditions for the midfield push.
    if (!topYereCarpti) {
      r->setMass(ballGamePlayMass);
      topYereCarpti = true;
    }
  }

  const float ballZ = object().position().z;
  // With a positive factor the result never points down: at 1.5, a vertical speed of 2 or of -2
  // becomes 3.
  auto boosted = [](float vy, float factor) { return vy > 0 ? vy * factor : -vy * factor; };

  // 3. A striker's critical shot.
  if (externalEffectsStriker && toucher && !toucher->keeper && name != soccer::kHeadName) {
    const bool blue = toucher->blue;
    const eng::Ref<eng::Object>& striker = blue ? blue2 : red2;
    PlayerController2* sc = controllerOf(striker);
    if (sc && sc->shootForceEnableFlag && sc->isShootingNow && !sc->isStunnedKafaPunch &&
        (blue ? ballZ > striker->position().z : ballZ < striker->position().z)) {
      const glm::vec3 v = r->velocity();
      // The boost needs the ball already moving towards the goal this side attacks; the random
      // spin below is given even when it is not.
      if (blue ? v.z > 0 : v.z < 0) {
        r->setVelocity({v.x, boosted(v.y, strikerCritShootVector.y), v.z * strikerCritShootVector.z});
        sc->shootForceFuncChanger();
      }
      eng::Random& rnd = scene().random();
      const float t = ballShowTorque;
      const float tx = rnd.range(-t, t), ty = rnd.range(-t, t), tz = rnd.range(-t, t);
      r->addTorque({tx, ty, tz});
    }
  }

  // 4. A keeper's critical shot, from behind its striker.
  if (externalEffectsGK && toucher && toucher->keeper) {
    const bool blue = toucher->blue;
    const eng::Ref<eng::Object>& keeper = blue ? blue1 : red1;
    const eng::Ref<eng::Object>& striker = blue ? blue2 : red2;
    if (keeper && striker) {
      const float kz = keeper->position().z, sz = striker->position().z;
      // The ball is compared with the body part it touched, but the keeper's own position decides
      // the rest. A blue keeper at z -6 with its striker at -2 is 4 away at the least and may
      // boost; with the striker at 0 it is too far.
      const bool ahead = blue ? ballZ > c.object->position().z : ballZ < c.object->position().z;
      const bool behindStriker = blue ? kz < sz : kz > sz;
      if (ahead && behindStriker && glm::distance(keeper->position(), striker->position()) <= kKeeperReach) {
        const glm::vec3 v = r->velocity();
        if (blue ? v.z > 0 : v.z < 0) {
          r->setVelocity({v.x, boosted(v.y, gkCritShootVector.y), v.z * gkCritShootVector.z});
          if (PlayerController2* kc = controllerOf(keeper)) kc->shootForceFuncChanger();
        }
      }
    }
  }

  // 5, 6. Any footballer's touch.
  if (toucher) {
    ilkVurus = false;
    if (ballSounds) ballSounds->BallKickSound();
  }

  // 7. The crossbar.
  if (tag == soccer::kCrossbarTag) {
    if (ballSounds) {
      ballSounds->PlayTopDirek();
      ballSounds->PlayTopDirek();
    }
    if (auto* camera = soccer::findOn<FPSDisplay>(scene(), soccer::kMainCamera)) camera->ShakeCamDirek();
  }

  // 8. A hard ball on the head after another footballer's touch knocks it down.
  if (name == soccer::kHeadName && !firstContact && toucher) {
    // Null when the last thing touched was no footballer, so a ball that came off the ground
    // knocks nobody down, and neither does a footballer's own previous touch.
    const soccer::FootballerInfo* before = soccer::footballerByTag(previousTag);
    if (std::abs(r->velocity().z) > kafaPunchForce && before && before != toucher) {
      const eng::Ref<eng::Object>& who =
          toucher->blue ? (toucher->keeper ? blue1 : blue2) : (toucher->keeper ? red1 : red2);
      if (PlayerController2* pc = controllerOf(who)) pc->yikilFunc();
    }
  }

  // 9. The first contact after a kick-off, by the side that kicks off, ends the computer's wait.
  if (firstContact && toucher && m && p) {
    // A first touch by the other side matches neither branch, and since the flag is then cleared,
    // later touches do not get here until the next reset.
    if (!toucher->blue && m->flow.sira_Red) {
      p->stopSequence("startDelay");
      p->defence_FirstRedAttack();
    } else if (toucher->blue && !m->flow.sira_Red) {
      p->stopSequence("startDelay_");
      p->defence_FirstRedAttack_();
    }
  }

  // 10, 11.
  if (name != "awwwwwww") ilkCarpis = false;
  balllastHitTagName = tag;
}

void ballStart::startFade() {
  if (r) r->setKinematic(true);
  startSequence("startFading", startFading());
}

// Halts the blink where it is: unfreezing the ball and showing it again are steps of the sequence,
// so they do not happen here.
void ballStart::stopFade() { stopSequence("startFading"); }

void ballStart::setShown(bool on) {
  for (eng::MeshRenderer* look : object().getAllInChildren<eng::MeshRenderer>(true)) look->setEnabled(on);
}

eng::Sequence ballStart::startFading() {
  ilkVurus = true;
  ilkCarpis = true;
  topYereCarpti = false;
  if (r) r->setMass(ballStartMass);
  // Even steps hide the ball and odd ones show it, so the sixth leaves it visible. With the wait
  // after the loop that makes 7 * 0.16 = 1.12 seconds.
  for (int k = 0; k < 6; ++k) {
    co_await eng::seconds(kBlinkStep);
    setShown(k % 2 == 1);
  }
  co_await eng::seconds(kBlinkStep);
  if (r) r->setKinematic(false);
}

void ballStart::ballMinZSyncFunc() {
  // A leg contact while the flag is already down is ignored, so a run of touches does not prolong
  // the pause.
  if (ballMinZSync) startSequence("ballMinZSyncNum", ballMinZSyncNum());
}

eng::Sequence ballStart::ballMinZSyncNum() {
  ballMinZSync = false;
  co_await eng::seconds(0.2f);
  ballMinZSync = true;
}

}  // namespace game
