/*
 * Runs one arena player, person or bot, from start through death to respawn. moveTank() and
 * stopTank() flip rotateAvailable, and fixedUpdate() turns that flag into a push or a turn in
 * place at each physics step, unless the game steers by stick. DestroyTank() clears sumoActive,
 * which stops steering, steps and the bot until resetSumoPlayer() sets it again. Movement, death
 * and respawn do nothing unless localGate() holds. The single games change the details through
 * overrides such as botWait(), onDeath() and releaseStopsBody().
 */
#include "games/arena/mini_game_player.h"

#include <glm/gtx/quaternion.hpp>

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

constexpr std::string_view kArena = "ColSphere";
constexpr std::string_view kBotStopFlag = "SumoAIStopFlag";
constexpr float kStepGap = 0.1f;      // a new step loop sounds no sooner after the last
constexpr float kBotStepGap = 0.25f;  // a bot's steps, at most this often
constexpr float kContactGap = 0.15f;  // contact sounds, at most this often
constexpr float kContactVolume = 0.35f;
constexpr float kPushPose = 0.6f;      // "Speed_f" while pushing
constexpr float kDimmedAlpha = 0.35f;  // a dead player's button
constexpr float kRestMin = 0.1f, kRestMax = 0.4f;
// The sumo bot: its push for strengths 0, 1, 2, and its turn in place before a charge.
constexpr std::array<float, 3> kSumoBotPush{45, 50, 55};
constexpr float kSumoTurnMin = 0.6f, kSumoTurnMax = 1.25f;

}  // namespace

bool MiniGamePlayer::gameOver() const {
  const GameController* gm = match();
  return gm && gm->olderGameOver(endWord());
}

// Reads the slot from the name: with the game name "KnockOut", "KnockOut_3" has the right prefix
// and one digit more, and gives kSlots[2]. Other lengths, prefixes or digits give no slot.
std::optional<Slot> MiniGamePlayer::slot() const {
  const std::string prefix = std::string(gameName()) + "_";
  if (tankName.size() != prefix.size() + 1 || tankName.compare(0, prefix.size(), prefix) != 0) return {};
  const char digit = tankName.back();
  if (digit < '1' || digit > '4') return {};
  return kSlots[digit - '1'];
}

// Tells only that the slot is not Blue's, which is also true of a second person; botMayAct() adds
// the test for a match with bots.
bool MiniGamePlayer::isBotSlot() const {
  const std::optional<Slot> s = slot();
  return s && *s != Slot::Blue;
}

bool MiniGamePlayer::botMayAct() const {
  const GameController* gm = match();
  return sumoActive && gm && gm->flags.isAI && isBotSlot();
}

GameController* MiniGamePlayer::match() const { return GM.get(); }

bool MiniGamePlayer::localGate() const { return scene().services().store->get(keys::isMultiplayer_) == 0; }

// The stored value is the other way round from the name: 0 means that effects sound.
bool MiniGamePlayer::effectsOn() const {
  return scene().services().store->get(keys::effectToggleStatus) == 0;
}

void MiniGamePlayer::play(const std::string& clip, float volume) {
  if (eng::AudioSource* source = st.get()) source->playOneShot(clip, volume);
}

float MiniGamePlayer::now() const { return float(scene().clock().gameTime); }

// The clamp keeps a stored value inside the three-entry push tables that it indexes.
int MiniGamePlayer::botStrength() const {
  return std::clamp(scene().services().store->get(keys::currentSelectedBots_Status), 0, 2);
}

float MiniGamePlayer::storedWait(std::string_view lowKey, std::string_view highKey) const {
  const eng::Store& store = *scene().services().store;
  const GameController* gm = match();
  const float factor = gm ? gm->botStrengthFactor() : 1;
  return scene().random().range(store.getFloat(lowKey), store.getFloat(highKey)) * factor;
}

// Keeps the starting pose, which resetSumoPlayer() returns to, so it must run before the player is
// moved.
void MiniGamePlayer::start() {
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    SumoStartPosition = body->position();
    SumoStartRotation = body->rotation();
  } else {
    SumoStartPosition = object().position();
    SumoStartRotation = object().rotation();
  }
  makeModelCopy();
}

// Replaces the figure with a fresh copy of the template, so that a respawned player does not keep
// the death pose. Without a template the present figure stays.
void MiniGamePlayer::makeModelCopy() {
  eng::Object* dummy = DummySumoObject.get();
  if (!dummy) return;
  if (eng::Object* old = lastCreatedDummySumo.get()) scene().destroy(*old);
  // The template is on only while it is copied, so it is not seen beside its copy.
  dummy->setActive(true);
  eng::Object& copy = scene().instantiate(*dummy, &object());
  dummy->setActive(false);
  copy.setName("SumoGuy");
  copy.setLocalScale(sumoGuyScale);
  copy.setLocalRotation(glm::quat(1, 0, 0, 0));
  copy.setLocalPosition(glm::vec3(0));
  lastCreatedDummySumo = copy.ref();
  // Points at the new copy's animator; the one before it went with the destroyed figure.
  a = copy.getRef<eng::Animator>();
}

void MiniGamePlayer::setSpeed(float speed) {
  if (eng::Animator* animator = a.get()) animator->setFloat("Speed_f", speed);
}

void MiniGamePlayer::moveTank() {
  if (!localGate() || !sumoActive) return;
  GameController* gm = match();
  // In a match with bots only Blue's press closes the tutorial; a bot's own move must not.
  if (gm && gm->flags.isTutorialOpen && (!gm->flags.isAI || slot() == Slot::Blue))
    gm->clickTutorialDone(thisPlayerColor);
  rotateAvailable = false;
  // Each press reverses the turn, so after the release the player turns the other way.
  rotateDirection = !rotateDirection;
  if (gm) gm->playGameClick2(thisPlayerColor);
  startStepSound();
}

void MiniGamePlayer::startStepSound() { startSequence("TankMoveSound", TankMoveSound()); }

void MiniGamePlayer::stopTank() {
  if (!localGate() || !sumoActive) return;
  rotateAvailable = true;
  // Where releaseStopsBody() is false, the body slides on with the speed it has.
  if (eng::RigidBody* body = m_Rigidbody.get(); body && releaseStopsBody()) {
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
  }
  stopSequence("TankMoveSound");
}

void MiniGamePlayer::fixedUpdate() {
  if (!localGate() || !sumoActive) return;
  if (steering() == Steering::Stick) {
    stickStep();
    return;
  }
  steerStep(eng::Clock::kPhysicsStep);
}

void MiniGamePlayer::steerStep(float dt) {
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  if (rotateAvailable) {
    idleTurn(*body, dt, SumoRotationSpeed);
    setSpeed(0);
  } else {
    // Pushes along the body's own forward, so the heading reached by the idle turn at the moment
    // of the press is the way of the charge.
    body->addForce(body->rotation() * glm::vec3(0, 0, 1) * SumoForwardSpeed);
    setSpeed(kPushPose);
  }
}

void MiniGamePlayer::idleTurn(eng::RigidBody& body, float dt, glm::vec3 speed) {
  // The speed is in degrees a second: 150 with a dt of 0.02 turns the body by 3 degrees a step.
  const float turn = glm::radians(speed.y * dt) * (rotateDirection ? 1.0f : -1.0f);
  body.moveRotation(body.rotation() * glm::angleAxis(turn, glm::vec3(0, 1, 0)));
}

void MiniGamePlayer::stickStep() {
  const std::optional<Slot> s = slot();
  eng::RigidBody* body = m_Rigidbody.get();
  if (!Joystick || !s || !body) return;
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(*s);
  const glm::vec3 stick{store.get(k.stickX()), 0, store.get(k.stickY())};
  if (store.get(k.pressed()) == 1 && !gameOver()) {
    body->addForce(stick * soccerPlayerForceFactor);
    // A centred stick has no direction and normalising it would divide by zero, so the body keeps
    // its heading. quatLookAt() turns -Z to the given direction while forward here is +Z, hence
    // the minus.
    if (glm::length(stick) > 1e-4f)
      body->moveRotation(glm::quatLookAt(-glm::normalize(stick), glm::vec3(0, 1, 0)));
    setSpeed(kPushPose);
    // The stored 1 is a request for one start of the step loop; setting it back to 0 keeps the
    // next physics step from starting it again.
    if (store.get(k.walkSound()) == 1) {
      startStepSound();
      store.set(k.walkSound(), 0);
    }
  } else {
    setSpeed(0);
    stopSequence("TankMoveSound");
  }
}

float MiniGamePlayer::stepVolume(bool /*bot*/) const {
  return scene().services().store->getFloat("globalSound_playerWalkSoundPlayFactor");
}

// Plays one step, waits for the clip's length and starts itself again. The loop ends when the
// player dies, when it is stopped by name, or when the button is let go in a game whose steps need
// a press.
eng::Sequence MiniGamePlayer::TankMoveSound() {
  if (!localGate()) co_return;
  const bool pushing = !stepsNeedPress() || !rotateAvailable;
  if (now() - lastButtonClick2 < kStepGap || !sumoActive || !pushing) co_return;
  const GameController* gm = match();
  if (effectsOn()) {
    const bool person = !gm || !gm->flags.isAI || slot() == Slot::Blue;
    // A person's step sounds on each round; a bot's is skipped until 0.25 s have passed since its
    // last one, while the loop itself runs on.
    if (person || now() - lastButtonClick3 >= kBotStepGap) {
      for (int copy = 0; copy < stepCopies(!person); ++copy) play(sumoWalkSound, stepVolume(!person));
      if (!person) lastButtonClick3 = now();
    }
  }
  const eng::ClipPtr clip =
      scene().services().audio ? scene().services().audio->clip(sumoWalkSound) : nullptr;
  // With no clip to measure, the gap stands in for its length, so the loop still waits between
  // rounds.
  co_await eng::seconds(clip ? clip->length() : kStepGap);
  startStepSound();
  // Stamped after the restart: were it done before, a run that begins at once would see no time
  // gone by and end at the kStepGap test.
  lastButtonClick2 = now();
}

void MiniGamePlayer::sumoHitObjectPlay() {
  // One bump can report several contacts; those within 0.15 s of the last sound stay silent.
  if (now() - lastButtonClick < kContactGap || !effectsOn()) return;
  play(sumoHitSumo, contactVolume());
  lastButtonClick = now();
}

float MiniGamePlayer::contactVolume() const { return kContactVolume; }

void MiniGamePlayer::playHurtSound() {
  if (!effectsOn()) return;
  play(hitHurtSound);
  play(hitHurtSound);
}

void MiniGamePlayer::scoreSumo() {
  if (effectsOn()) play(scoreSumoSound, pointVolume());
}

// Sounds only for another player of the same game, by the same name pattern that slot() reads.
void MiniGamePlayer::onCollisionEnter(const eng::Collision& collision) {
  if (!localGate() || !collision.object) return;
  const std::string& other = collision.object->name();
  const std::string prefix = std::string(gameName()) + "_";
  if (other.size() == prefix.size() + 1 && other.compare(0, prefix.size(), prefix) == 0 &&
      other.back() >= '1' && other.back() <= '4')
    sumoHitObjectPlay();
}

// A bot that reaches a stop flag lets go of its push and begins its routine from the start, so it
// turns before it charges again.
void MiniGamePlayer::onTriggerEnter(eng::Collider& other) {
  if (!localGate() || other.object().name() != kBotStopFlag) return;
  if (!botMayAct()) return;
  stopTank();
  startBot();
}

// Falling out is leaving the arena's collider, not touching something outside it.
void MiniGamePlayer::onTriggerExit(eng::Collider& other) {
  if (!localGate() || other.object().name() != kArena) return;
  DestroyTank();
  if (GameController* gm = match()) gm->clickTutorialDead(thisPlayerColor);
}

void MiniGamePlayer::DestroyTank() {
  if (!localGate() || !sumoActive) return;
  // Cleared before the rest, so a second call returns at the guard and the sounds, the shake and
  // onDeath() happen once for each life.
  sumoActive = false;
  stopSequence("TankMoveSound");
  if (eng::Animator* animator = a.get()) animator->setBool("Death_b", true);
  // Without its collider the fallen player no longer blocks the others; standUpAt() switches it on
  // again.
  if (auto* body = object().get<eng::Collider>()) body->setEnabled(false);
  if (eng::RigidBody* body = m_Rigidbody.get(); body && deathFreezesBody()) body->setKinematic(true);
  playHurtSound();
  if (eng::Object* fx = deathParticleFX.get()) fx->setActive(true);
  if (eng::Object* arrow = arrowIndicatorObj.get()) arrow->setActive(false);
  dimButton(kDimmedAlpha);
  onDeath();
  if (GameController* gm = match()) {
    gm->failIndicatorPlayer(thisPlayerColor);
    gm->ShakeCam();
  }
}

void MiniGamePlayer::dimButton(float alpha, bool white) {
  eng::Object* button = tankControlButton.get();
  if (!button) return;
  // The button stays visible but takes no presses until giveButtonBack().
  if (auto* press = button->get<eng::Button>()) press->clickArea = false;
  // See-through: the button's own look (untinted) or white, at the given alpha.
  if (auto* look = button->get<eng::Sprite>()) {
    if (white) look->colour = glm::vec4(1);
    look->colour.w = alpha;
  }
}

void MiniGamePlayer::giveButtonBack() {
  const GameController* gm = match();
  if (!gm) return;
  eng::Object* button = nullptr;
  // A person playing alone uses the match's first SumoObjects entry as the button, so that one is
  // restored rather than the player's own.
  if (gm->handOver.playerCount == 1) {
    if (slot() != Slot::Blue) return;  // a bot touches no button
    button = gm->SumoObjects.empty() ? nullptr : gm->SumoObjects[0].get();
  } else {
    button = tankControlButton.get();
  }
  if (!button) return;
  if (auto* press = button->get<eng::Button>()) press->clickArea = true;
  if (auto* look = button->get<eng::Sprite>()) look->colour.w = 1;
}

void MiniGamePlayer::standUpAt(glm::vec3 at) {
  if (eng::Object* fx = deathParticleFX.get()) fx->setActive(false);
  if (eng::Object* arrow = arrowIndicatorObj.get()) arrow->setActive(true);
  if (auto* body = object().get<eng::Collider>()) body->setEnabled(true);
  // Undoes the freeze of DestroyTank() and clears leftover speed, so the player does not drift off
  // from its starting place.
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setKinematic(false);
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
    body->setPosition(at);
    body->setRotation(SumoStartRotation);
  }
  // The object is placed as well as the body, so a player without a body returns too.
  object().setPosition(at);
  object().setRotation(SumoStartRotation);
}

// Brings back a fallen player and equally puts a living one back at its start, as a new round
// needs both.
void MiniGamePlayer::resetSumoPlayer() {
  if (!localGate()) return;
  makeModelCopy();
  standUpAt(SumoStartPosition);
  giveButtonBack();
  if (GameController* gm = match()) gm->resetFailIndicatorPlayer(thisPlayerColor);
  // Must be set before startBot(): the gate in AI_() asks botMayAct(), which refuses an inactive
  // player.
  sumoActive = true;
  rotateAvailable = true;
  onRespawn();
  if (restartsBot()) startBot();
}

void MiniGamePlayer::startBot() {
  if (!object().activeInHierarchy()) return;  // a hidden slot plays no part
  // Every respawn and stop flag restarts the routine: one run at a time, never one more.
  stopSequence("AI_");
  startSequence("AI_", AI_());
}

// One round of the bot: wait, act, rest, then start the next round. If the gate fails, for
// instance before GO, it still rests and tries again as long as botLoops() holds and the player is
// active.
eng::Sequence MiniGamePlayer::AI_() {
  const GameController* gm = match();
  const bool gate = localGate() && botMayAct() && gm && gm->flags.GAMESTARTED_ && !gameOver();
  if (gate) {
    // Read anew in each round, so a changed bot setting counts from the next one.
    setBotStrength(botStrength());
    co_await eng::seconds(botWait());
    // Tested again because the player may have died or the game ended during the wait.
    if (sumoActive && !gameOver()) {
      botAction();
      if (const float after = botAfterAction(); after > 0) co_await eng::seconds(after);
    }
  } else {
    botGateFailed();
  }
  co_await eng::seconds(botRest());
  // Death ends the routine here; resetSumoPlayer() starts a new one where restartsBot() allows it.
  if (!botLoops() || !match() || !sumoActive) co_return;
  if (gameOver()) {
    botGateFailed();  // for good: the routine ends with the game
    co_return;
  }
  startSequence("AI_", AI_());
}

// The strength is used as an index unchecked and must be 0 to 2, as botStrength() gives it.
void MiniGamePlayer::setBotStrength(int strength) { SumoForwardSpeed = kSumoBotPush[std::size_t(strength)]; }

// The bot turns in place while it waits, so the random wait picks the direction of its charge: at
// 100 degrees a second it turns by 60 to 125 degrees.
float MiniGamePlayer::botWait() { return scene().random().range(kSumoTurnMin, kSumoTurnMax); }

float MiniGamePlayer::botRest() { return scene().random().range(kRestMin, kRestMax); }

// Redirects a cloned player's references through the clone map. A new reference member has to be
// added here too, or the clone's would not be remapped.
void MiniGamePlayer::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(m_Rigidbody);
  map.remap(tankControlButton);
  map.remap(deathParticleFX);
  map.remap(arrowIndicatorObj);
  map.remap(shadowIndicatorObj);
  map.remap(DummySumoObject);
  map.remap(lastCreatedDummySumo);
  map.remap(st);
  map.remap(a);
  map.remap(Joystick);
}

}  // namespace game
