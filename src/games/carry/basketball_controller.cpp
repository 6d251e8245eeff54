/*
 * Runs either a ball or a player, depending on `isThisChicken`: for a ball the frame, physics and
 * contact callbacks return at once, and for a player they add to or forward to ZoneCarrier. A
 * carry begins in onCollisionEnter, which marks and destroys the touched ball and starts the
 * dribble sequence. It ends in releaseChicken, which launches a shot ball at the hoop and stops
 * that sequence by name. Bots read the same taken mark through the ball list gathered in start, so
 * that list must be filled before they search.
 */
#include "games/carry/basketball_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::array<float, 3> kBotForce{450, 500, 550};  // strengths 0, 1, 2
constexpr float kShotBallLife = 3;
constexpr float kDribbleGap = 1.25f;
constexpr float kTakeVolume = 2, kDribbleVolume = 0.75f, kShotVolume = 1.25f, kBasketVolume = 0.75f;
constexpr float kContactVolume = 0.2f, kLoudContactVolume = 0.35f, kContactGap = 0.15f;

}  // namespace

void BasketballController::remapRefs(const eng::CloneMap& map) {
  ZoneCarrier::remapRefs(map);
  for (eng::Ref<eng::Object>& indicator : scoreIndicator) map.remap(indicator);
  for (eng::Ref<eng::Object>& point : releaseAnimatonPoint) map.remap(point);
}

// A ball only notes its starting pose and skips the base's start. A player clears its list before
// filling it, so a repeated start can't list a ball twice.
void BasketballController::start() {
  if (isThisChicken) {
    SumoStartPosition = object().position();
    SumoStartRotation = object().rotation();
    return;
  }
  ZoneCarrier::start();
  BasketballBalls_.clear();
  for (eng::Object* ball : scene().findAllWithTag(kBall)) BasketballBalls_.push_back(ball->ref());
}

// The indicator is set from the flag every frame, so code that changes the flag need not touch the
// indicator. Without a slot nothing is shown or hidden.
void BasketballController::update() {
  if (isThisChicken) return;
  if (const std::optional<Slot> s = slot())
    if (eng::Object* indicator = scoreIndicator[std::size_t(index(*s))].get())
      indicator->setActive(isStealGotMoney);
}

void BasketballController::fixedUpdate() {
  if (!isThisChicken) ZoneCarrier::fixedUpdate();
}

void BasketballController::onTriggerStay(eng::Collider& other) {
  if (!isThisChicken) ZoneCarrier::onTriggerStay(other);
}

void BasketballController::onTriggerExit(eng::Collider& other) {
  if (!isThisChicken) ZoneCarrier::onTriggerExit(other);
}

void BasketballController::onCollisionEnter(const eng::Collision& collision) {
  if (isThisChicken) return;
  // This comes before the gate and the take's conditions, so the base still handles contacts that
  // take no ball.
  MiniGamePlayer::onCollisionEnter(collision);  // another player: the contact sound
  if (!localGate() || !collision.object || collision.object->name() != kBall || !mayTake()) return;
  // Two players touching one ball in one step: the first takes it, the mark keeps the other off.
  auto* ball = collision.object->get<BasketballController>();
  if (!ball || ball->isThisChickenGrabbed) return;
  // The mark is set before the destroy call, so a second contact or a bot's search that still
  // reaches this ball sees it as taken.
  ball->isThisChickenGrabbed = true;
  scene().destroy(*collision.object);
  startCarrying();
  BasketballerGrabBall();
}

void BasketballController::reportPoint(GameController& gm, std::string_view colour) {
  gm.basketballGameRound(colour);
}

// The colour names the hoop, not the shooter, and its index picks both the prefab and the release
// point. An unknown colour returns before the lock and the sounds. A missing hoop or a failed
// launch costs only the visible ball: the rest of the shot goes on.
void BasketballController::releaseChicken(std::string_view colour) {
  const std::optional<Slot> hoop = slotOf(colour);
  if (!hoop) return;
  const std::size_t i = std::size_t(index(*hoop));
  if (const eng::Object* at = releaseAnimatonPoint[i].get())
    if (eng::Object* shot = launch(chickenPrefabObj[i], at->position(), {0, basketballShootYFactor, 0}))
      scene().destroy(*shot, kShotBallLife);
  lockAfterDelivery();
  BasketballerShoot();
  stopSequence("BasketballerGrabBallLoopNum");
  rumble();
}

// Takes the first free ball in list order, not the nearest. Refs whose ball is gone give null and
// are passed over. When nothing is found, the previous target stays as it was, so callers must
// heed the result.
bool BasketballController::Find_UngrabbedChicken() {
  const GameController* gm = match();
  if (!isBotSlot() || !gm || !gm->flags.isAI) return false;
  for (const eng::Ref<eng::Object>& ball : BasketballBalls_) {
    const eng::Object* o = ball.get();
    const auto* b = o ? o->get<BasketballController>() : nullptr;
    if (b && !b->isThisChickenGrabbed) {
      thisPlayer_TargetChicken = ball;
      return true;
    }
  }
  return false;
}

void BasketballController::BasketballerShoot() {
  if (!effectsOn()) return;
  play(basketballerShootSound, kShotVolume);
  play(basketScoreSumo, kShotVolume);
}

// With effects off at the take, this returns before the loop starts, so switching them on later in
// the carry brings no dribble from this call.
void BasketballController::BasketballerGrabBall() {
  if (!effectsOn()) return;
  play(basketballerGrabBallSound, kTakeVolume);
  BasketballerGrabBallLoop();
}

// Stopping the old run first keeps one dribble going, with its full gap ahead of it, when the loop
// is started again.
void BasketballController::BasketballerGrabBallLoop() {
  stopSequence("BasketballerGrabBallLoopNum");
  startSequence("BasketballerGrabBallLoopNum", BasketballerGrabBallLoopNum());
}

eng::Sequence BasketballController::BasketballerGrabBallLoopNum() {
  co_await eng::seconds(kDribbleGap);
  if (effectsOn()) play(basketballerGrabBallSound, kDribbleVolume);
  // Each bounce starts the next run under the same name, so stopping that name ends the dribble at
  // whatever bounce it has reached. The run goes on while effects are off, and only its sound is
  // skipped.
  startSequence("BasketballerGrabBallLoopNum", BasketballerGrabBallLoopNum());
}

void BasketballController::BasketballerBasketSound() {
  if (effectsOn()) play(basketballerShootSound, kBasketVolume);
}

void BasketballController::sumoHitObjectPlay2() {
  // The time is stored only when the sound plays: after one at 10.00 s, a contact at 10.10 s is
  // silent and does not extend the gap, and one at 10.20 s plays.
  if (now() - lastButtonClick4 < kContactGap || !effectsOn()) return;
  play(sumoHitSumo, kLoudContactVolume);
  lastButtonClick4 = now();
}

float BasketballController::contactVolume() const { return kContactVolume; }

void BasketballController::onDeath() {
  // However it dies, the dribble stops with it.
  stopSequence("BasketballerGrabBallLoopNum");
}

glm::vec3 BasketballController::respawnPosition() const {
  const eng::RigidBody* body = m_Rigidbody.get();
  return body ? body->position() : object().position();
}

glm::quat BasketballController::respawnRotation() const {
  const eng::RigidBody* body = m_Rigidbody.get();
  return body ? body->rotation() : object().rotation();
}

// `strength` indexes the table directly and must be 0, 1 or 2; 2 gives a force of 550.
void BasketballController::setBotStrength(int strength) {
  soccerPlayerForceFactor = kBotForce[std::size_t(strength)];
}

float BasketballController::firstWait() { return scene().random().range(0.1f, 0.2f); }

float BasketballController::botWait() {
  return storedWait("const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_0_5");
}

float BasketballController::carryWait() { return scene().random().range(0.1f, 0.25f); }

float BasketballController::botAfterAction() {
  return storedWait("const_Bot_RandomFactor_0_25", "const_Bot_RandomFactor_0_5");
}

}  // namespace game
