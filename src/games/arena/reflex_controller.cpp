/*
 * Turns a button press, or the bot's call of the same `moveTank`, into a strike and scores it by
 * the match controller's two catchable flags. A strike needs a store that is not empty and no
 * other strike under way, and it is spent even when no fish is up. Named sequences then end the
 * strike, refill the store, halt the player and clear the fail marker. `update` draws the pose
 * from `strikeAge_`, while `AI_` watches the flags and restarts itself until the game is over.
 */
#include "games/arena/reflex_controller.h"

#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kStrikeHalf = 0.1f;  // down to -1, then back to 0
constexpr float kFailMarkerTime = 1.25f;
constexpr float kBotPollMin = 0.035f, kBotPollMax = 0.05f;
constexpr float kBotAimMin = 0.1f, kBotAimMax = 0.55f;
// Nothing passes this way going faster to the left.
constexpr float kSlowLine = -125, kTopLeftSpeed = -28;

}  // namespace

bool ReflexController::fishUp() const {
  const GameController* gm = match();
  return gm && (gm->reflex.canFishCatchable || gm->reflex.canFishCatchable2);
}

void ReflexController::update() {
  // The pose runs in straight lines over two halves of 0.1 s: at age 0.05 t is 0.5 and the factor
  // -0.5, at age 0.15 t is 1.5 and the factor -0.5 again. From t = 2 it rests at 0.
  if (strikeAge_ >= 0) {
    strikeAge_ += scene().clock().deltaTime();
    const float t = strikeAge_ / kStrikeHalf;
    reflexAttackFactor = t < 1 ? -t : t < 2 ? -(2 - t) : 0;
    if (t >= 2) strikeAge_ = -1;
  }
  if (eng::Animator* animator = a.get()) {
    animator->setBool("Grounded", false);
    animator->setInt("WeaponType_int", 1);
    animator->setFloat("Body_Vertical_f", reflexAttackFactor);
  }
}

void ReflexController::fixedUpdate() {
  if (!localGate() || !reflexActive()) return;
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  const glm::vec3 v = body->velocity();
  // Right of x = -125 a leftward speed above 28 is cut to 28; y and z keep theirs.
  if (body->position().x > kSlowLine && v.x <= kTopLeftSpeed) body->setVelocity({kTopLeftSpeed, v.y, v.z});
}

void ReflexController::moveTank() {
  if (!localGate() || !reflexActive()) return;
  // This comes before the strike's own gates, so even a press that cannot strike puts off the
  // halt, which falls `pushTimeFactor` seconds after the last press.
  stopSequence("checkSpammerFalse");
  startSequence("checkSpammerFalse", checkSpammerFalse());
  if (currentAmmoCount == 0 || !canReflexPlayerAttack) return;
  GameController* gm = match();
  if (gm && gm->flags.isTutorialOpen) gm->clickTutorialDone(thisPlayerColor);
  canReflexPlayerAttack = false;
  startSequence("attackReflexNum", attackReflexNum());
  --currentAmmoCount;
  // A strike restarts the refill wait: strikes at 0 s and 0.3 s bring the first one back at 0.8 s,
  // not at 0.5 s.
  stopSequence("tankAmmoReload");
  startSequence("tankAmmoReload", tankAmmoReload());
  // Strikes after the end count nothing: the scores stand under the end panel.
  if (!gm || gameOver()) return;
  const bool good = gm->reflex.canFishCatchable, bad = gm->reflex.canFishCatchable2;
  // With both flags up neither branch runs: the strike is spent, nothing scores and the fish stay.
  if (good && !bad) {
    gm->reflexGameRoundPos(thisPlayerColor);
    gm->resetFishes();
  } else if (bad && !good) {
    gm->reflexGameRoundNeg(thisPlayerColor);
    stopSequence("resetFailUI");
    startSequence("resetFailUI", resetFailUI());
    gm->resetFishes();
  }
}

void ReflexController::stopTank() {
  if (localGate()) stopSequence("TankMoveSound");
}

eng::Sequence ReflexController::checkSpammerFalse() {
  co_await eng::seconds(pushTimeFactor);
  setSpeed(0);
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
  }
}

eng::Sequence ReflexController::attackReflexNum() {
  if (GameController* gm = match()) gm->playGameClick2(thisPlayerColor);
  strikeAge_ = 0;
  co_await eng::seconds(2 * kStrikeHalf);
  canReflexPlayerAttack = true;
}

eng::Sequence ReflexController::tankAmmoReload() {
  if (!reflexActive() || currentAmmoCount >= kMaxStrikes) co_return;
  co_await eng::seconds(tankAmmoReloadSpeed);
  ++currentAmmoCount;
  // Each run gives back one strike and starts the next, so a store of 3 is full after two runs,
  // about 1 s.
  if (currentAmmoCount >= 1 && currentAmmoCount < kMaxStrikes)
    startSequence("tankAmmoReload", tankAmmoReload());
}

eng::Sequence ReflexController::resetFailUI() {
  co_await eng::seconds(kFailMarkerTime);
  if (GameController* gm = match()) gm->resetFailIndicatorPlayer(thisPlayerColor);
}

float ReflexController::botReflexWait() {
  return storedWait("const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_0_25");
}

eng::Sequence ReflexController::AI_() {
  eng::Random& random = scene().random();
  const GameController* gm = match();
  if (reflexActive() && gm && gm->flags.GAMESTARTED_ && !gameOver() && fishUp()) {
    co_await eng::seconds(botReflexWait());
    // The flags are read again after each wait, because the fish may have gone meanwhile.
    if (fishUp()) {
      co_await eng::seconds(random.range(kBotAimMin, kBotAimMax));
      // A bad fish tempts it one time in six; a good one always.
      if (gm->reflex.canFishCatchable2 && random.range(0, 6) == 5) moveTank();
      if (gm->reflex.canFishCatchable) moveTank();
    } else if (random.range(0, 4) != 0) {
      moveTank();  // too late: the fish is gone, and the strike is spent
    }
    co_await eng::seconds(botReflexWait());
  }
  co_await eng::seconds(random.range(kBotPollMin, kBotPollMax));
  if (!gameOver()) startSequence("AI_", AI_());
}

}  // namespace game
