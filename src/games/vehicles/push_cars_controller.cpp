/*
 * Turns button presses, from the keyboard or the bot, into one move each of a shove, balloon-pump
 * or rope figure, chosen by the match's gameType. Both go through moveTank, which applies the push
 * or starts the pump and rearms checkSpammerFalse, the timer that halts the figure once the
 * presses stop. rotateAvailable is the shared "button is up" flag: moveTank clears it, stopTank
 * sets it, and the step sound and the friction in fixedUpdate read it. A pump only sets its start,
 * target and age; update then runs the ramp frame by frame. In the rope mode a touch of the line
 * leads to loseTugOfWar, which ends the match for both sides.
 */
#include "games/vehicles/push_cars_controller.h"

#include <algorithm>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kPushPose = 0.6f;     // "Speed_f" after a press
constexpr float kStepGap = 0.1f;      // steps sound no more often
constexpr float kCarSoundGap = 0.5f;  // car contacts sound no more often
constexpr float kCarSoundVolume = 0.35f;
constexpr float kPumpVolume = 0.35f;
constexpr float kPumpHalf = 0.1f;     // the pump goes down, then back up, in this each
constexpr float kPumpGrowth = 1.15f;  // per axis, a pump
constexpr float kPopVolume = 2.5f, kBurstVolume = 3;
constexpr float kNoMaterialFriction = 0.6f;  // a held figure's collider wears no material
constexpr float kDimmedAlpha = 0.35f;
constexpr float kJumpTime = 1.75f, kLandTime = 0.2f;  // the win dance
// The bot: a tap, or a hold by bot strength, each followed by a short rest.
constexpr float kTapMin = 0.12f, kTapMax = 0.175f;
constexpr float kTapRestMin = 0.1f, kTapRestMax = 0.125f;
constexpr float kHoldRestMin = 0.05f, kHoldRestMax = 0.1f;

/// The sides of the tug of war: slots 1 and 3 are "Blue", 2 and 4 "Red".
bool onBlueSide(Slot slot) { return slot == Slot::Blue || slot == Slot::Green; }

}  // namespace

PushCarsController::Mode PushCarsController::modeOf(std::string_view gameType) {
  if (gameType == "PushCars" || gameType == "Reflex") return Mode::Push;
  if (gameType == "PumpUp") return Mode::PumpUp;
  if (gameType == "PullTheRope") return Mode::Rope;
  // An unlisted game type gives None, and moveTank then drops the press before it changes
  // anything.
  return Mode::None;
}

float PushCarsController::pullFactor(int playerCount) {
  switch (playerCount) {
    // A lone player gets the pull of four, matching tieRope, which uses the four-figure rope for
    // one person as well as for four.
    case 1:
    case 4:
      return 1.75f;
    case 2:
      return 1.35f;
    case 3:
      return 1.55f;
    default:
      return 1;
  }
}

PushCarsController::Mode PushCarsController::mode() const {
  const GameController* gm = match();
  return gm ? modeOf(gm->handOver.gameType) : Mode::None;
}

void PushCarsController::start() {
  MiniGamePlayer::start();
  // Both scales start from the size set in the scene, so the first pump adds to that size and
  // update does not shrink the balloon to zero.
  if (mode() == Mode::PumpUp)
    if (eng::Object* balloon = thisBalloon.get()) thisBalloonScale = balloonTo_ = balloon->localScale();
  if (mode() == Mode::Rope) {
    if (eng::Animator* animator = a.get()) animator->setInt("WeaponType_int", 1);
    // Only the first figure does the tying, so the rope is switched on and the springs connected
    // once and not once per figure.
    if (object().name() == "PushCars_1") tieRope();
  }
}

void PushCarsController::tieRope() {
  GameController* gm = match();
  if (!gm) return;
  const int people = gm->handOver.playerCount;
  eng::Object* rope = nullptr;
  // Figures to tie, counted from the first slot. It differs from the player count only for one
  // person, where 4 are tied.
  int tied = 0;
  if (people == 2) {
    rope = Rope_2.get();
    tied = 2;
  } else if (people == 3) {
    rope = Rope_3.get();
    tied = 3;
  } else if (people == 1 || people == 4) {
    rope = Rope_1_4Player.get();
    tied = 4;
  }
  // Covers both a player count outside 1 to 4 and a rope that is not set: nothing is switched on
  // or tied.
  if (!rope) return;
  rope->setActive(true);
  auto* body = rope->get<eng::RigidBody>();
  // All the figures hang on the same body, which is how one side's pull reaches the other. An
  // empty slot or a figure without a spring is passed over.
  for (int i = 0; i < tied; ++i)
    if (MiniGamePlayer* p = gm->older.slots[std::size_t(i)].get())
      if (auto* spring = p->object().get<eng::SpringJoint>()) spring->connect(body);
}

void PushCarsController::moveTank() {
  if (!localGate() || !sumoActive) return;
  GameController* gm = match();
  if (!gm || gameOver()) return;
  const Mode m = mode();
  if (m == Mode::None) return;
  if (gm->flags.isTutorialOpen) gm->clickTutorialDone(thisPlayerColor);
  // Marks the button as held. This has to come before TankMoveSound is started, because that
  // sequence stays silent while the flag is true.
  rotateAvailable = false;
  if (m == Mode::PumpUp)
    startSequence("attackReflexNum", attackReflexNum());
  else
    startSequence("TankMoveSound", TankMoveSound());
  eng::RigidBody* body = m_Rigidbody.get();
  const glm::vec3 forward = object().rotation() * glm::vec3(0, 0, 1);
  if (m == Mode::Push && body) body->addForce(forward * SumoForwardSpeed);
  // The pull goes backward, against the way the figure faces. With two players the force is 1.35
  // times SumoForwardSpeed, with three 1.55 times.
  if (m == Mode::Rope && body)
    body->addForce(-forward * SumoForwardSpeed * pullFactor(gm->handOver.playerCount));
  if (m != Mode::PumpUp) setSpeed(kPushPose);
  // Dropping the pending stop before starting a new one makes the delay count from the latest
  // press. Without it, the timer of an earlier press would halt the figure in the middle of a
  // quick series.
  stopSequence("checkSpammerFalse");
  startSequence("checkSpammerFalse", checkSpammerFalse());
}

// Releasing the button ends the step sound and gives the grip back, but leaves the velocity alone;
// checkSpammerFalse takes that away when its delay runs out.
void PushCarsController::stopTank() {
  if (!localGate() || !sumoActive) return;
  rotateAvailable = true;
  stopSequence("TankMoveSound");
}

eng::Sequence PushCarsController::checkSpammerFalse() {
  co_await eng::seconds(pushTimeFactor);
  setSpeed(0);
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
  }
}

// Plays at most one step per press. lastButtonClick holds the time of the last step sound, so
// presses closer together than kStepGap stay silent.
eng::Sequence PushCarsController::TankMoveSound() {
  if (sumoActive && !rotateAvailable && now() - lastButtonClick >= kStepGap && effectsOn()) {
    play(sumoWalkSound, stepVolume(botMayAct()));
    lastButtonClick = now();
    const eng::ClipPtr clip =
        scene().services().audio ? scene().services().audio->clip(sumoWalkSound) : nullptr;
    // Waits out the clip, or the step gap if the clip can't be had.
    co_await eng::seconds(clip ? clip->length() : kStepGap);
  }
  co_await eng::nextFrame();
}

eng::Sequence PushCarsController::attackReflexNum() {
  if (mode() == Mode::PumpUp && effectsOn()) play(swooshSound, kPumpVolume);
  if (GameController* gm = match()) gm->playGameClick2(thisPlayerColor);
  // The ramp starts at the scale now shown, while the target grows from the previous target, so a
  // press during a pump neither jumps nor loses growth. From scale 1 the target is 2.15; a second
  // press 0.05 s later starts at 1.575 and aims for 3.3.
  balloonFrom_ = thisBalloonScale;
  balloonTo_ += glm::vec3(kPumpGrowth);
  pumpAge_ = 0;
  co_await eng::seconds(2 * kPumpHalf);
}

void PushCarsController::update() {
  if (const eng::Input* input = scene().services().input) {
    // Only the first two figures have a key. The others get an empty name, which the tests below
    // skip.
    const std::string_view key = object().name() == "PushCars_1"   ? "B"
                                 : object().name() == "PushCars_2" ? "C"
                                                                   : "";
    if (!key.empty() && input->keyDown(key)) moveTank();
    if (!key.empty() && input->keyUp(key)) stopTank();
  }
  if (pumpAge_ >= 0) {
    pumpAge_ += scene().clock().deltaTime();
    // Time in halves of the pump: 0 to 1 is the way down, 1 to 2 the way back up.
    const float t = pumpAge_ / kPumpHalf;
    // The pose runs 0, -1, 0: at t = 0.5 it is -0.5, at t = 1 it is -1, at t = 1.5 it is -0.5
    // again.
    reflexAttackFactor = t < 1 ? -t : t < 2 ? -(2 - t) : 0;
    // The balloon does all its growing in the first half. The clamp holds it at the target from
    // then on, and also keeps a long frame from overshooting.
    thisBalloonScale = glm::mix(balloonFrom_, balloonTo_, std::min(t, 1.0f));
    if (t >= 2) pumpAge_ = -1;
  }
  if (mode() != Mode::PumpUp) return;
  if (eng::Animator* animator = a.get()) {
    animator->setBool("Crouch_b", true);
    animator->setInt("WeaponType_int", 1);
    animator->setFloat("Body_Vertical_f", reflexAttackFactor);
  }
  if (eng::Object* balloon = thisBalloon.get()) balloon->setLocalScale(thisBalloonScale);
}

void PushCarsController::fixedUpdate() {
  if (!localGate() || !sumoActive) return;
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    const glm::vec3 v = body->velocity();
    // Caps only the run toward -x, and only before the slow line: at x = -100 a speed of -35
    // becomes -28, at x = -130 it stays. The y and z parts are kept, so falling and sideways
    // motion are not touched.
    if (object().position().x > kSlowLine && v.x <= -kTopSpeed) body->setVelocity({-kTopSpeed, v.y, v.z});
  }
  if (auto* collider = object().get<eng::Collider>())
    collider->setFriction(rotateAvailable ? pm : kNoMaterialFriction);
}

void PushCarsController::onCollisionEnter(const eng::Collision& collision) {
  if (!localGate() || !collision.object) return;
  const std::string& other = collision.object->name();
  // A car is dealt with here and returns even when its sound is held back by the gap, so it never
  // gets as far as the line test.
  if (std::ranges::find(kCars, other) != kCars.end()) {
    if (now() - lastHitSoundPlayed2 >= kCarSoundGap && effectsOn()) {
      play(sumoHitSumo, kCarSoundVolume);
      lastHitSoundPlayed2 = now();
    }
    return;
  }
  // The gameOver test keeps a second figure that touches the line afterwards from deciding the
  // match again.
  if (other == kLine && mode() == Mode::Rope && !gameOver()) loseTugOfWar();
}

void PushCarsController::onCollisionExit(const eng::Collision& collision) {
  if (!localGate() || !collision.object || !collision.body) return;
  // The car keeps half its speed when contact ends, so a shove at 10 leaves it rolling at 5.
  if (std::ranges::find(kCars, collision.object->name()) != kCars.end())
    collision.body->setVelocity(collision.body->velocity() * 0.5f);
}

void PushCarsController::loseTugOfWar() {
  GameController* gm = match();
  const std::optional<Slot> own = slot();
  if (!gm || !own) return;
  // The figure that runs this has touched the line, so the other side wins. If slot 2 touches it,
  // Blue wins: slots 1 and 3 dance, slots 2 and 4 are held still.
  const bool blueWins = !onBlueSide(*own);
  auto at = [&](Slot s) { return gm->older.slots[index(s)].get(); };
  auto active = [&](Slot s) { return at(s) && at(s)->object().activeInHierarchy(); };
  gm->timerFadeOutFunc();
  // The ropes are set on the first slot's controller, so they are hidden through it whichever
  // figure lost.
  if (auto* first = dynamic_cast<PushCarsController*>(at(Slot::Blue))) {
    first->hurtSoundPlay();
    for (eng::Ref<eng::Object>* rope : {&first->Rope_2, &first->Rope_3, &first->Rope_1_4Player})
      if (eng::Object* r = rope->get()) r->setActive(false);
  }
  gm->olderGameEnd("pushCars", blueWins ? "Blue" : "Red");
  const Slot winner1 = blueWins ? Slot::Blue : Slot::Red, winner2 = blueWins ? Slot::Green : Slot::Yellow;
  const Slot loser1 = blueWins ? Slot::Red : Slot::Blue, loser2 = blueWins ? Slot::Yellow : Slot::Green;
  if (auto* first = dynamic_cast<PushCarsController*>(at(winner1))) first->winAnimationPlay();
  if (auto* second = dynamic_cast<PushCarsController*>(at(winner2)); second && active(winner2))
    second->winAnimationPlay();
  // The losers let go where they stand: without a collider a moving body would drop through
  // the ground, so it is held still as well.
  for (Slot loser : {loser1, loser2})
    if (active(loser)) {
      if (auto* collider = at(loser)->object().get<eng::Collider>()) collider->setEnabled(false);
      if (eng::RigidBody* body = at(loser)->m_Rigidbody.get()) body->setKinematic(true);
    }
  // Only the side's first slot scores, so a win counts once and not once per figure.
  if (MiniGamePlayer* first = at(winner1)) first->scoreSumo();
  for (Slot s : kSlots) gm->clickTutorialDead(colourWord(s));
}

void PushCarsController::hurtSoundPlay() {
  if (effectsOn()) play(hurtSound);
}

// Plays the clip at the pop volume, then lets disappaerBalloon play it again at the burst volume
// and hide the balloon.
void PushCarsController::boomBalloonSoundPlay() {
  if (mode() != Mode::PumpUp) return;
  if (effectsOn()) play(boomBalloonSound, kPopVolume);
  disappaerBalloon();
}

void PushCarsController::disappaerBalloon() {
  if (mode() != Mode::PumpUp) return;
  if (effectsOn()) play(boomBalloonSound, kBurstVolume);
  // Only the renderers are switched off. The object stays active, so newBalloon can bring it back
  // by switching them on.
  if (eng::Object* balloon = thisBalloon.get())
    for (eng::MeshRenderer* mesh : balloon->getAllInChildren<eng::MeshRenderer>(true))
      mesh->setEnabled(false);
}

void PushCarsController::newBalloon(glm::vec3 scale) {
  thisBalloonScale = balloonTo_ = scale;
  // Cancels a pump still under way; otherwise update would go on with the old ramp and overwrite
  // the new scale.
  pumpAge_ = -1;
  reflexAttackFactor = 0;
  if (eng::Object* balloon = thisBalloon.get()) {
    balloon->setLocalScale(scale);
    for (eng::MeshRenderer* mesh : balloon->getAllInChildren<eng::MeshRenderer>(true)) mesh->setEnabled(true);
  }
}

void PushCarsController::winAnimationPlay() {
  // Stops a dance already running, so that two of them don't set "Jump_b" against each other.
  stopSequence("winAnimation");
  startSequence("winAnimation", winAnimation());
}

eng::Sequence PushCarsController::winAnimation() {
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", true);
  co_await eng::seconds(kJumpTime);
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", false);
  co_await eng::seconds(kLandTime);
  // Loops by starting itself anew under the same name, one round every 1.95 s, so stopping
  // "winAnimation" ends the dance.
  startSequence("winAnimation", winAnimation());
}

void PushCarsController::onDeath() { dimButton(kDimmedAlpha, /*white=*/true); }

// Seconds the bot keeps the button down: a random length from the stored range, times the factor
// of the chosen strength. It needs a match; AI_ calls it only after mayPress has found one.
float PushCarsController::botHold() const {
  const GameController* gm = match();
  const eng::Store& store = *scene().services().store;
  float factor = 0;
  switch (store.get(keys::currentSelectedBots_Status)) {
    case 0:
      factor = gm->botFactors.constBot_Easy_MultipleFactor;
      break;
    case 1:
      factor = gm->botFactors.constBot_Normal_MultipleFactor;
      break;
    case 2:
      factor = gm->botFactors.constBot_Hard_MultipleFactor;
      break;
    default:
      return 0;  // an unknown strength lets go at once
  }
  return scene().random().range(store.getFloat("const_Bot_RandomFactor_0_05"),
                                store.getFloat("const_Bot_RandomFactor_0_15")) *
         factor;
}

eng::Sequence PushCarsController::AI_() {
  auto mayPress = [this] {
    const GameController* gm = match();
    return sumoActive && gm && gm->flags.GAMESTARTED_ && !gameOver();
  };
  eng::Random& random = scene().random();
  // The upper bound is not included, so this draws 0 or 1 and picks tap or hold with even odds. A
  // tap and its rest last 0.22 to 0.3 s, less than the default stop delay of 0.4 s, so a run of
  // taps keeps the figure going.
  if (random.range(0, 2) == 1) {
    if (mayPress()) {
      moveTank();
      co_await eng::seconds(random.range(kTapMin, kTapMax));
      stopTank();
    }
    // The rest is taken even when no press was allowed. Before the start the bot thus checks again
    // after each rest and does not restart without a pause.
    co_await eng::seconds(random.range(kTapRestMin, kTapRestMax));
  } else {
    if (mayPress()) {
      moveTank();
      if (const float hold = botHold(); hold > 0) co_await eng::seconds(hold);
      stopTank();
    }
    co_await eng::seconds(random.range(kHoldRestMin, kHoldRestMax));
  }
  if (match() && !gameOver()) startSequence("AI_", AI_());
}

void PushCarsController::remapRefs(const eng::CloneMap& map) {
  // The base remaps its own references; each reference this class adds needs a line of its own
  // here.
  MiniGamePlayer::remapRefs(map);
  map.remap(thisBalloon);
  map.remap(Rope_2);
  map.remap(Rope_3);
  map.remap(Rope_1_4Player);
}

}  // namespace game
