/*
 * Adds rocks, a heavier dead body and stored bot waits to the common arena player. A rock hit
 * throws the body and starts hitAiSetter(), which works the same stopTank() and moveTank() that a
 * button would. onDeath() and onRespawn() are a pair that share the saved mass.
 */
#include "games/arena/knock_out_controller.h"

#include <array>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr std::array<float, 3> kBotPush{50, 56, 60};  // strengths 0, 1, 2
constexpr float kDeadMassFactor = 3;
constexpr float kTakeOverMin = 0.75f, kTakeOverMax = 2.5f;

}  // namespace

void KnockOutController::setBotStrength(int strength) { SumoForwardSpeed = kBotPush[std::size_t(strength)]; }

float KnockOutController::botWait() {
  return storedWait("const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_1_25");
}

void KnockOutController::onCollisionEnter(const eng::Collision& collision) {
  MiniGamePlayer::onCollisionEnter(collision);
  if (!localGate() || !collision.object || collision.object->name() != kRock) return;
  eng::Object& rock = *collision.object;
  const glm::vec3 f = rock.forward();
  rock.setActive(false);
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    // The old motion is cleared first, so the throw does not depend on how fast the wrestler was
    // moving. It has no upward part.
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
    body->addForce({f.x * 2 * addKnockForceFactor, 0, f.z * 2 * addKnockForceFactor});
  }
  sumoHitObjectPlay();
  // A second rock during the wait starts the wait anew, so two take-overs never run side by side.
  stopSequence("hitAiSetter");
  startSequence("hitAiSetter", hitAiSetter());
}

eng::Sequence KnockOutController::hitAiSetter() {
  stopTank();
  canAiSetterWorks = false;
  co_await eng::seconds(scene().random().range(kTakeOverMin, kTakeOverMax));
  // Does nothing if the wrestler died during the wait, since moveTank() tests sumoActive.
  moveTank();
  canAiSetterWorks = true;
}

void KnockOutController::onDeath() {
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    massBeforeDeath_ = body->mass();
    body->setMass(body->mass() * kDeadMassFactor);
  }
  if (eng::Object* shadow = shadowIndicatorObj.get()) shadow->setActive(false);
}

void KnockOutController::onRespawn() {
  // A reset also reaches wrestlers that never died; their saved mass is still 0 and must not be
  // set.
  if (eng::RigidBody* body = m_Rigidbody.get(); body && massBeforeDeath_ > 0) body->setMass(massBeforeDeath_);
  if (eng::Object* shadow = shadowIndicatorObj.get()) shadow->setActive(true);
}

}  // namespace game
