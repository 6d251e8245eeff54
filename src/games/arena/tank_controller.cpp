/*
 * Runs tanks and war ships with one body of code, their differences being read from the table that
 * kind() returns. A press, moveTank(), fires and clears rotateAvailable; a release, stopTank(),
 * sets it again; at each physics step steerStep() drives or turns by that flag. The bot's routine
 * AI_() makes the same two calls, so it plays by the same rules as a person. sumoActive gates all
 * of this, and DestroyTank() clears it and hands the body over to physics.
 */
#include "games/arena/tank_controller.h"

#include <cmath>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/guns/loaded_bullet.h"
#include "games/guns/magazine.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr TankController::Kind kTank{.gameName = "Tank",
                                     .endWord = "tank",
                                     .joystickKey = "Tanks_JoystickController",
                                     .stepVolume = 0.5f,
                                     .chainsawsWreck = true,
                                     .developerKey = true,
                                     .wreckDropsCollider = false,
                                     .firstPressMin = 0,
                                     .firstPressMax = 0};
// The first press wait comes up in every round of the bot's routine, not just once a match, so a
// ship's bot fires less often than a tank's. A maximum of 0, as for the tank, means no such wait.
constexpr TankController::Kind kWarShip{.gameName = "WarShips",
                                        .endWord = "warShips",
                                        .joystickKey = "WarShips_JoystickController",
                                        .stepVolume = 0.15f,
                                        .chainsawsWreck = false,
                                        .developerKey = false,
                                        .wreckDropsCollider = true,
                                        .firstPressMin = 0.5f,
                                        .firstPressMax = 1.5f};

constexpr std::string_view kChainsaw = "Chainsaw";
// Also the wait of the step loop when there is no clip.
constexpr float kBotStepGap = 0.25f;  // a bot's steps, at most this often
constexpr float kDimmedAlpha = 0.07f;
constexpr int kWreckPush = 200;  // the wreck's kick and spin: each part uniform in [-200, 200)
constexpr float kWreckLift = 350;

// The bot: its reload for strengths 0, 1, 2, its driving speed, and the waits of its routine.
constexpr std::array<float, 3> kBotReload{1.25f, 1, 0.25f};
constexpr float kBotForwardSpeed = 13;
constexpr float kHoldMin = 0.5f, kHoldMax = 2.5f;
constexpr float kTapMin = 0.2f, kTapMax = 0.5f, kShortTapMin = 0.1f, kShortTapMax = 0.25f;
constexpr float kBurstTapMin = 0.1f, kBurstTapMax = 0.5f;
constexpr int kLongHoldChance = 35, kBurstChance = 65;  // in 100
constexpr float kPauseMin = 0.25f, kPauseMax = 1.5f;
constexpr float kRestMin = 0.1f, kRestMax = 0.4f;

}  // namespace

const TankController::Kind& TankController::kind() const { return kTank; }
const TankController::Kind& WarShipController::kind() const { return kWarShip; }

// Decides who is steered without the stored joystick switch.
bool TankController::isBotTank() const {
  const GameController* gm = match();
  return gm && gm->flags.isAI && gm->handOver.playerCount == 1 && isBotSlot();
}

// Not the opposite of isBotTank(): in a bot match whose player count is not 1, a colour other than
// Blue is neither. This one only chooses how the steps sound, and with no match at all it counts
// the tank as a person's.
bool TankController::isPersonTank() const {
  const GameController* gm = match();
  return !gm || !gm->flags.isAI || slot() == Slot::Blue;
}

void TankController::start() {
  m_Rigidbody = object().getRef<eng::RigidBody>();
  // Switches steering on for people: fixedUpdate() moves a person's tank only while this value is
  // 1. A bot's tank does not depend on it.
  scene().services().store->set(kind().joystickKey, 1);
  MiniGamePlayer::start();
}

void TankController::update() {
  if (!kind().developerKey || tankName != "Tank_1") return;
  if (const eng::Input* input = scene().services().input; input && input->keyDown("A")) DestroyTank();
}

void TankController::moveTank() {
  // No press after the end: a bot's routine may still be between two presses.
  if (!sumoActive || gameOver()) return;
  GameController* gm = match();
  if (gm && gm->flags.isTutorialOpen) gm->clickTutorialDone(thisPlayerColor);
  rotateAvailable = false;
  rotateDirection = !rotateDirection;
  eng::RigidBody* body = m_Rigidbody.get();
  // An empty magazine stops the shot, its sound and the step loop, but not the press itself: the
  // tank still drives and still gets the push below.
  if (currentAmmoCount > 0) {
    guns::fireLoadedBullet(object(), {bulletPrefab, tankBarrel.get(), shootParticle.get(), tankBulletScale,
                                      TankBulletShootPower});
    if (eng::AudioSource* source = s.get(); source && effectsOn()) source->playOneShot(tankFiring);
    // Spends the round just fired, so it belongs after the shot and inside the ammo test.
    updateAmmoUI();
    startSequence("TankMoveSound", TankMoveSound());
  }
  if (body) body->addForce(object().position() + object().forward() * TankShootBackForce);
}

// Unlike a press, a release is accepted after the end of the match; a tank held at that moment
// would otherwise go on driving.
void TankController::stopTank() {
  if (!sumoActive) return;
  rotateAvailable = true;
  stopSequence("TankMoveSound");
}

void TankController::fixedUpdate() {
  if (!sumoActive) return;
  if (isBotTank() || scene().services().store->getInt(kind().joystickKey) == 1)
    steerStep(eng::Clock::kPhysicsStep);
}

void TankController::steerStep(float dt) {
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  if (rotateAvailable) {
    idleTurn(*body, dt, TankRotationSpeed);
  } else {
    // Driven, not pushed: along its backward axis, the way its shells leave, TankForwardSpeed
    // units a second. As a velocity rather than a step of position, so that walls and the other
    // tanks stop it instead of being driven through.
    const glm::vec3 forward = body->rotation() * glm::vec3(0, 0, 1);
    // Facing (0, 0, 1) at a speed of 13, the tank moves at (0, y, -13). The body's own y is kept,
    // so driving does not cancel a fall.
    const glm::vec3 drive = -forward * TankForwardSpeed;
    body->setVelocity({drive.x, body->velocity().y, drive.z});
  }
}

// Undoes any tilt or lift that collisions gave in this frame. A wreck is left out by the
// sumoActive test, or it would be set upright on the ground again and could never tumble.
void TankController::lateUpdate() {
  if (!sumoActive) return;
  // On the ground plane, turned about the vertical only.
  const glm::vec3 f = object().forward();
  const glm::vec3 at = object().position();
  // The angle comes from the ground part of the forward axis: (0, 0, 1) gives 0 and (1, 0, 0) a
  // quarter turn. Body and object both get the result, so that neither brings the old pose back.
  const glm::quat upright = glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0, 1, 0));
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setPosition({at.x, 0, at.z});
    body->setRotation(upright);
  }
  object().setPosition({at.x, 0, at.z});
  object().setRotation(upright);
}

// One step of a loop that starts itself again while the button is held; a release ends it by
// stopping the sequence, and rotateAvailable ends it at the next round in any case.
eng::Sequence TankController::TankMoveSound() {
  if (!sumoActive || rotateAvailable) co_return;
  if (effectsOn()) {
    if (isPersonTank()) {
      play(tankWalkSound, kind().stepVolume);
    } else if (now() - lastButtonClick3 >= kBotStepGap) {
      play(tankWalkSound, kind().stepVolume);
      lastButtonClick3 = now();
    }
  }
  const eng::ClipPtr clip =
      scene().services().audio ? scene().services().audio->clip(tankWalkSound) : nullptr;
  co_await eng::seconds(clip ? clip->length() : kBotStepGap);
  startSequence("TankMoveSound", TankMoveSound());
}

void TankController::updateAmmoUI() { guns::spendRound(*this, sumoActive); }

eng::Sequence TankController::tankAmmoReload() { return guns::reloadRound(*this, sumoActive); }

void TankController::scoreTank() {
  if (effectsOn()) play(scoreTankSound);
}

// Wrecks the tank once: a shell and a chainsaw may both strike in the same moment, and the second
// call finds sumoActive cleared.
void TankController::DestroyTank() {
  if (!sumoActive) return;
  GameController* gm = match();
  if (gm) gm->clickTutorialDead(thisPlayerColor);
  // Cleared before the kick below, so that steering and the levelling in lateUpdate() no longer
  // work against it, and before the match is told of the failure.
  sumoActive = false;
  stopSequence("TankMoveSound");
  // A reload still under way must not give rounds to a wreck.
  stopSequence(guns::kReload);
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    eng::Random& random = scene().random();
    const auto part = [&] { return float(random.range(-kWreckPush, kWreckPush)); };
    // The wreck is left to physics: free to tumble.
    body->setFreeze(eng::kFreezeNone);
    body->addForce({part(), kWreckLift, part()});
    body->addTorque({part(), part(), part()});
  }
  for (const eng::Ref<eng::Object>& fx : {destroyedParticle_1, destroyedParticle_2, deathParticleFX})
    if (eng::Object* o = fx.get()) o->setActive(true);
  if (eng::AudioSource* source = s.get(); source && effectsOn()) source->playOneShot(tankBlownUp);
  scoreTank();
  // A sunk ship no longer blocks shells or other ships, while a tank's wreck stays solid.
  if (kind().wreckDropsCollider)
    if (auto* hull = object().get<eng::Collider>()) hull->setEnabled(false);
  dimButton(kDimmedAlpha, true);
  for (const eng::Ref<eng::Object>& pip : ammoUIs)
    if (eng::Object* o = pip.get()) o->setActive(false);
  if (gm) {
    gm->failIndicatorPlayer(thisPlayerColor);
    gm->ShakeCam();
  }
}

void TankController::onCollisionEnter(const eng::Collision& collision) {
  if (kind().chainsawsWreck && collision.object && collision.object->name() == kChainsaw) DestroyTank();
}

// One round of the bot's play: a wait, one long hold, then up to three more presses, and a pause.
// The round starts itself again at the end, until the bot is dead or the match is over.
eng::Sequence TankController::AI_() {
  eng::Random& random = scene().random();
  const GameController* gm = match();
  // Alive, after GO and before the end: no bot fires on the winner under the end panel.
  if (botMayAct() && gm && gm->flags.GAMESTARTED_ && !gameOver()) {
    // Set in each round, so a changed strength takes effect from the next one.
    tankAmmoReloadSpeed = kBotReload[std::size_t(botStrength())];
    TankForwardSpeed = kBotForwardSpeed;
    co_await eng::seconds(storedWait("const_Bot_RandomFactor_0_5", "const_Bot_RandomFactor_1_25"));
    if (kind().firstPressMax > 0)
      co_await eng::seconds(random.range(kind().firstPressMin, kind().firstPressMax));
    // Presses at once and returns the wait for which the button stays held; each use needs a
    // stopTank() after it. If the tank dies or the match ends during a wait, the presses that
    // follow are turned away by moveTank() itself.
    const auto tap = [&](float low, float high) -> eng::WaitAwaiter {
      moveTank();
      return eng::seconds(random.range(low, high));
    };
    co_await tap(kHoldMin, kHoldMax);
    stopTank();
    // Three equal choices: two short taps, perhaps a second long hold, or perhaps a burst of
    // three. With the opening hold a round has from one to four presses.
    switch (random.range(0, 3)) {
      case 0:
        co_await tap(kTapMin, kTapMax);
        stopTank();
        co_await tap(kShortTapMin, kShortTapMax);
        stopTank();
        break;
      case 1:
        // The roll runs from 0 to 99 and 1 to 35 count, which is 35 values in 100; a roll of 0
        // does nothing. The burst below is counted the same way, with 1 to 65.
        if (const int roll = random.range(0, 100); roll >= 1 && roll <= kLongHoldChance) {
          co_await tap(kHoldMin, kHoldMax);
          stopTank();
        }
        break;
      default:
        if (const int roll = random.range(0, 100); roll >= 1 && roll <= kBurstChance)
          for (int k = 0; k < 3; ++k) {
            co_await tap(kBurstTapMin, kBurstTapMax);
            stopTank();
          }
        break;
    }
    co_await eng::seconds(random.range(kPauseMin, kPauseMax));
  }
  // Reached also when the test at the top failed, so before GO the bot looks again every 0.1 to
  // 0.4 s. Without this wait it would restart itself with no pause at all.
  co_await eng::seconds(random.range(kRestMin, kRestMax));
  if (sumoActive && !gameOver()) startSequence("AI_", AI_());
}

void TankController::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  for (eng::Ref<eng::Object>* r :
       {&bulletPrefab, &tankBarrel, &shootParticle, &destroyedParticle_1, &destroyedParticle_2})
    map.remap(*r);
  // The pips are a list, so each entry is remapped; otherwise a clone's shots could change the
  // ammo display of the tank it was copied from.
  for (eng::Ref<eng::Object>& pip : ammoUIs) map.remap(pip);
  map.remap(s);
}

}  // namespace game
