/*
 * Moves a runner with two separate means: a stored constant force that holds it to one side of the
 * track, and an x velocity that is rewritten each physics step. moveTank() switches both on,
 * moveTank_2() changes sides, and stopBody() ends the run for a death and a win alike.
 * rotateDirection is the one record of the side: force, figure and marker are all derived from it.
 * A bot flips through the same moveTank_2(), either on the timer in update() or through the
 * reaction that reactToBlock() starts, and lastAIStatement keeps the two apart.
 */
#include "games/arena/run_controller.h"

#include <array>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kRunPose = 0.6f;                       // "Speed_f" while running
constexpr float kDeadAlpha = 0.07f;                    // a dead runner's button
constexpr float kBotDecisionGap = 4;                   // a bot's own flips, at most this often
constexpr int kBotFlipChance = 8;                      // in 10
// Positive, because fixedUpdate() negates the factor: 18 drives the body at -18 along x. The
// strength is used as an index unchecked, so it must be 0, 1 or 2.
constexpr std::array<float, 3> kBotSpeed{18, 20, 22};  // strengths 0, 1, 2
constexpr float kReactMin = 0.05f, kReactMax = 0.25f;
constexpr float kRestMin = 0.1f, kRestMax = 0.4f;
constexpr float kBoostEase = 2.25f;  // back to the speed before the boost
constexpr float kBoostLock = 2;      // no second boost sooner
constexpr float kStepGap = 0.1f;     // a step loop with no clip waits this long
constexpr float kMarkerGap = 0.9f;   // between the figure's head and its marker

// The length is tested first, which keeps name[4] in range and makes the match exact: "Run_3"
// passes, "Run_5" and "Run_12" do not.
bool isRunnerName(const std::string& name) {
  return name.size() == 5 && name.compare(0, 4, "Run_") == 0 && name[4] >= '1' && name[4] <= '4';
}

}  // namespace

void RunController::moveTank() {
  if (!localGate() || !sumoActive) return;
  startRunGame = true;
  constantForceOn = true;
  // Towards the floor, unless a press before the start has flipped the runner already: the force
  // follows the figure's side, so that the two never disagree.
  constantForce = {runSpeedFactorX, heldToFloor() ? runSpeedFactorY : -runSpeedFactorY, 0};
  setSpeed(kRunPose);
  stopSequence("TankMoveSound");
  startSequence("TankMoveSound", runStepSound());
}

// A press counts before the start too, since startRunGame is not asked for: the side and the
// stored force change, but fixedUpdate() applies the force only once moveTank() has set
// constantForceOn.
void RunController::moveTank_2() {
  if (!localGate() || !sumoActive || gameOver()) return;
  // Against bots only Blue's press closes the tutorial; the bots come through here as well and
  // must not close it.
  GameController* gm = match();
  if (gm && gm->flags.isTutorialOpen && (!gm->flags.isAI || slot() == Slot::Blue))
    gm->clickTutorialDone(thisPlayerColor);
  rotateDirection = !rotateDirection;
  if (gm) gm->playGameClick2(thisPlayerColor);
  // Only the part across the track changes sign. With the default factors a press on the floor
  // turns (-20, -50, 0) into (-20, 50, 0). This is done before the early returns below, so a
  // runner with no tweens or no model still changes sides.
  constantForce = {runSpeedFactorX, heldToFloor() ? runSpeedFactorY : -runSpeedFactorY, 0};

  eng::Tweens* tweens = scene().services().tweens;
  if (!tweens) return;
  // A press can come within the 0.05 s of the flip before it. Its tweens are killed first, or the
  // old and the new pair would pull the model to opposite sides at once.
  for (eng::TweenHandle* h : {&runAnimUpPart_1, &runAnimUpPart_2, &runAnimDownPart_1, &runAnimDownPart_2}) {
    tweens->kill(*h);
    *h = {};
  }
  // The marker over the figure's head goes over with it.
  if (eng::Object* arrow = arrowIndicatorObj.get()) {
    // With the defaults this is 3.3 + 0.9 = 4.2: the marker sits at 4.2 on the floor and at 10 -
    // 4.2 = 5.8 on the ceiling, just beyond the head of the figure hanging upside down.
    const float above = figureHeight + kMarkerGap;
    tweens->moveLocal(*arrow, {0, heldToFloor() ? above : ceilingHeight - above, 0}, runTurnFloatTime,
                      {.kind = "flipMarker"});
    tweens->rotateLocal(*arrow,
                        heldToFloor() ? glm::quat(1, 0, 0, 0) : glm::quat(glm::vec3(0, 0, glm::pi<float>())),
                        runTurnFloatTime, {.kind = "turnMarker"});
  }
  // Only the model turns and shifts inside the runner; the body itself is left to the force.
  eng::Object* model = lastCreatedDummySumo.get();
  if (!model) return;
  if (heldToFloor()) {
    runAnimDownPart_1 = tweens->rotateLocal(*model, glm::quat(1, 0, 0, 0), runTurnFloatTime);
    runAnimDownPart_2 = tweens->moveLocal(*model, glm::vec3(0), runTurnFloatTime);
  } else {
    // A half turn about z puts the head down, and the rise to ceilingHeight puts the feet where
    // the head room ended.
    runAnimUpPart_1 =
        tweens->rotateLocal(*model, glm::quat(glm::vec3(0, 0, glm::pi<float>())), runTurnFloatTime);
    runAnimUpPart_2 = tweens->moveLocal(*model, {0, ceilingHeight, 0}, runTurnFloatTime);
  }
}

void RunController::fixedUpdate() {
  if (!localGate() || !sumoActive) return;
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  if (constantForceOn) body->addForce(constantForce);
  // Only x is replaced, so a bump along the track lasts no longer than the next step, while y
  // stays with the force and z with physics. A factor of 20 gives an x velocity of -20.
  if (startRunGame) {
    const glm::vec3 v = body->velocity();
    body->setVelocity({-runSpeedFactor, v.y, v.z});
  }
}

// The bot's flips of its own accord. The time is noted whether or not the roll flips it, so a roll
// of 8 or 9 also costs the full 4 seconds before the next one.
void RunController::update() {
  const GameController* gm = match();
  if (!localGate() || !gm || !botMayAct() || !gm->flags.GAMESTARTED_) return;
  if (now() - lastAIStatement < kBotDecisionGap) return;
  if (scene().random().range(0, 10) < kBotFlipChance) moveTank_2();
  lastAIStatement = now();
}

void RunController::onCollisionEnter(const eng::Collision& collision) {
  if (!localGate() || !collision.object) return;
  const std::string& other = collision.object->name();
  const bool runner = isRunnerName(other);
  const bool block = other == kBlock;
  // Touching a block is silent until the run has started; the track and other runners are heard at
  // any time.
  if (other == kTrack || runner || (block && startRunGame)) sumoHitObjectPlay();
  if ((block || runner) && botMayAct() && stateAIEscape) reactToBlock();
}

void RunController::onTriggerEnter(eng::Collider& other) {
  if (!localGate() || !sumoActive) return;
  const std::string& name = other.object().name();
  if (name == kBlock) {
    if (botMayAct() && stateAIEscape) reactToBlock();
  } else if (name == kDeadZone) {
    stopTank();
  } else if (name == kWinZone) {
    // The first runner in sets the flag together with its colour, and later ones find the flag set
    // and leave the name alone. The sumoActive test above keeps a dead runner from being recorded.
    if (GameController* gm = match(); gm && !gm->run.runGameInstaWin) {
      gm->run.runGameInstaWin = true;
      gm->run.runGameInstaWinName = thisPlayerColor;
    }
  } else if (name == kBoost && canTakeFaster) {
    takeBoost();
  }
}

// Disarmed before the routine starts, since one block can report both a contact and a trigger, and
// each would start a reaction. botRest() arms it again.
void RunController::reactToBlock() {
  stateAIEscape = false;
  startBot();
}

// Doubles the speed at once and eases it back: 20 becomes 40 and returns to 20 over 2.25 s. The
// old speed is taken first because it is the tween's target, and the doubled one is stored before
// the tween can read it.
void RunController::takeBoost() {
  canTakeFaster = false;
  const float before = runSpeedFactor;
  runSpeedFactor = before * 2;
  if (eng::Tweens* tweens = scene().services().tweens) {
    // The tween holds a reference that it tests on each use, not a bare this, as the runner may be
    // destroyed before the ease ends.
    const eng::Ref<RunController> self = object().getRef<RunController>();
    tweens->value(
        object().ref(), [self] { return self ? self->runSpeedFactor : 0.0f; },
        [self](float v) {
          if (self) self->runSpeedFactor = v;
        },
        before, kBoostEase);
  }
  if (effectsOn()) {
    play(boostSound);
    play(boostSound);
  }
  stopSequence("takeFasterNum");
  startSequence("takeFasterNum", takeFasterNum());
}

eng::Sequence RunController::takeFasterNum() {
  co_await eng::seconds(kBoostLock);
  canTakeFaster = true;
}

// One step of a loop that starts itself again under the same name, so stopping "TankMoveSound"
// ends it. With effects off it runs on in silence, ready to be heard when they return.
eng::Sequence RunController::runStepSound() {
  if (!localGate() || gameOver()) co_return;
  if (effectsOn()) play(sumoWalkSound, stepVolume(false));
  const eng::ClipPtr clip =
      scene().services().audio ? scene().services().audio->clip(sumoWalkSound) : nullptr;
  co_await eng::seconds(clip ? clip->length() : kStepGap);
  startSequence("TankMoveSound", runStepSound());
}

// The part shared by death and win. Clearing sumoActive makes fixedUpdate() return early, so the
// velocities have to be zeroed here or the body would coast on with its last speed.
void RunController::stopBody() {
  startRunGame = false;
  setSpeed(0);
  if (GameController* gm = match()) gm->clickTutorialDead(thisPlayerColor);
  sumoActive = false;
  constantForceOn = false;
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
  }
}

// The sumoActive test makes a death count once, however often the dead zone is touched. stopBody()
// comes first, so runActive() is already false when the match is told of the failure.
void RunController::stopTank() {
  if (!localGate() || !sumoActive) return;
  stopBody();
  if (GameController* gm = match()) gm->failIndicatorPlayer(thisPlayerColor);
  if (effectsOn()) {
    play(hitHurtSound);
    play(hitHurtSound);
  }
  if (eng::Object* button = tankControlButton.get()) {
    if (auto* press = button->get<eng::Button>()) press->clickArea = false;
    if (auto* look = button->get<eng::Sprite>()) look->colour = {1, 1, 1, kDeadAlpha};
  }
  stopSequence("TankMoveSound");
}

// Leaves out what belongs to a loss: no fail indicator, no hurt sound, and the button keeps its
// look.
void RunController::stopTank_Win() {
  if (!sumoActive) return;
  stopBody();
  stopSequence("TankMoveSound");
}

void RunController::winAnimationPlay() {
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", true);
}

void RunController::exitcrouchAnimPlayer() {
  if (eng::Animator* animator = a.get()) animator->setBool("Crouch_b", false);
}

void RunController::entercrouchAnimPlayer() {
  if (eng::Animator* animator = a.get()) animator->setBool("Crouch_b", true);
}

// The bot's reaction to a block: a moment, a flip, its speed for the strength, a longer wait.
void RunController::setBotStrength(int strength) { botSpeed_ = kBotSpeed[std::size_t(strength)]; }

float RunController::botWait() { return scene().random().range(kReactMin, kReactMax); }

// The speed is set even if moveTank_2() turned the press away. reacted_ tells botRest() that the
// action was reached.
void RunController::botAction() {
  moveTank_2();
  runSpeedFactor = botSpeed_;
  reacted_ = true;
}

float RunController::botAfterAction() {
  return storedWait("const_Bot_RandomFactor_0_25", "const_Bot_RandomFactor_0_5");
}

float RunController::botRest() {
  // Re-armed whether the reaction ran or its gate failed (a touch in the countdown): a bot that
  // stays disarmed would never react to a block again.
  stateAIEscape = true;
  // A reaction also restarts the 4 second wait of update(); otherwise a timed flip could follow at
  // once and put the bot back in front of the block.
  if (reacted_) lastAIStatement = now();
  reacted_ = false;
  return scene().random().range(kRestMin, kRestMax);
}

}  // namespace game
