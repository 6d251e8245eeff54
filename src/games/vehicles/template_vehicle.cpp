/*
 * Carries a vehicle from input to wreck: the physics step turns a stick or a bot's direction into
 * force and heading, the frame sets the engine sound, and contacts are passed to hooks of the
 * derived game. The bot's thinking runs apart, in the AI_ sequence, which leaves a direction for
 * fixedUpdate to read. A wreck goes from deadSteal through DestroyTank and a wait to
 * resetSumoPlayer, and staysDead decides whether the vehicle returns.
 */
#include "games/vehicles/template_vehicle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::string_view kDerby = "Derby";
constexpr float kDrivePose = 0.6f;     // "Speed_f" while driving
constexpr float kDimmedAlpha = 0.35f;  // a dead vehicle's control
constexpr float kCrashGap = 0.15f;     // crash sounds, at most this often
constexpr int kCrashClips = 4;         // a crash picks one of the first four
constexpr float kThrottleRate = 0.5f;  // engine level a second, up or down
constexpr float kMaxEngine = 0.5f;
constexpr float kBasePitch = 0.5f;
constexpr float kBotPressing = 0.01f;  // a bot's direction beyond this, on either axis, drives
constexpr float kStepGap = 0.1f;       // a new move sound no sooner after the last
constexpr float kTimedDeath = 3;       // from a wreck to the respawn
constexpr float kBlinkStep = 0.125f;
constexpr int kBlinkSteps = 6;
constexpr float kScoreVolume = 0.25f, kGoalNetVolume = 2.5f, kCoinVolume = 2;

constexpr std::string_view kCheckPoint = "CheckPoint_";

// For the game "Racing" this accepts "Racing_3" but not "Racing_12", which is too long, nor
// "Racing_5", which is outside the four slots.
bool isNamedVehicle(std::string_view name, std::string_view game) {
  return name.size() == game.size() + 2 && name.substr(0, game.size()) == game && name[game.size()] == '_' &&
         name.back() >= '1' && name.back() <= '4';
}

}  // namespace

// The whole rest of the name must be a number: "CheckPoint_3" gives 3, while "CheckPoint_3b",
// "CheckPoint_" and a number too large for an int give 0. Callers therefore treat anything below 1
// as no match.
int numberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  int k = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  return error == std::errc() && end == digits.data() + digits.size() ? k : 0;
}

bool TemplateVehicle::isDerby() const {
  const GameController* gm = match();
  return gm && gm->handOver.gameType == kDerby;
}

void TemplateVehicle::start() {
  MiniGamePlayer::start();
  SumoLastPosition = SumoStartPosition;
  lastDirectionsFor_AI_Player = {};
  // A virtual call, so a derived game can choose another first target or none.
  pickFirstTarget();
}

void TemplateVehicle::pickFirstTarget() {
  if (!checkpointObjList.empty()) nextCheckpointObj = checkpointObjList.front();
}

void TemplateVehicle::playOn(std::string_view source, const std::string& clip, float volume) {
  // The source is looked up by name at each play; if it is not in the scene the sound is dropped.
  eng::Object* o = scene().find(source);
  if (eng::AudioSource* s = o ? o->get<eng::AudioSource>() : nullptr) s->playOneShot(clip, volume);
}

// The drive -------------------------------------------------------------------------------------

void TemplateVehicle::fixedUpdate() {
  // isStealDead holds the vehicle still from the wreck until deadStealNum has finished its wait.
  if (!localGate() || !Joystick || isStealDead) return;
  const GameController* gm = match();
  const std::optional<Slot> s = slot();
  if (!gm || !s) return;
  const eng::Store& store = *scene().services().store;
  const bool bots = gm->flags.isAI;
  // Before GO a match with bots stands still; people alone may drive through the countdown.
  if (bots && !gm->flags.GAMESTARTED_) return;
  // Blue is driven by a person even in a match with bots; the other slots take the direction that
  // aim() left for them.
  if (bots && *s != Slot::Blue) {
    if (gameOver())
      stopDriving();
    else
      drive(lastDirectionsFor_AI_Player[index(*s)]);
    return;
  }
  const keys::SlotKeys& k = keys::of(*s);
  // Letting go and the end of the match take the same path, so no force is added after the end
  // even with the stick held.
  if (store.get(k.pressed()) == 1 && !gameOver())
    drive({store.get(k.stickX()), store.get(k.stickY())});
  else
    stopDriving();
}

void TemplateVehicle::drive(glm::vec2 direction) {
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  // The stick's y becomes world z. The force keeps the stick's length, so half a push gives half
  // the force, while the heading needs a unit vector, which a zero direction cannot give.
  const glm::vec3 along{direction.x, 0, direction.y};
  body->addForce(along * soccerPlayerForceFactor);
  // No direction to look along: the vehicle keeps its heading.
  if (glm::length(along) > 1e-4f)
    body->moveRotation(glm::quatLookAt(-glm::normalize(along), glm::vec3(0, 1, 0)));
  setSpeed(kDrivePose);
  eng::Store& store = *scene().services().store;
  // The slot is used without a test here; fixedUpdate has already returned for a vehicle that has
  // none.
  const keys::SlotKeys& k = keys::of(*slot());
  if (store.get(k.walkSound()) == 1) {
    startStepSound();
    // The request is used up once served, so one request starts the move sound once and not at
    // every physics step.
    store.set(k.walkSound(), 0);
  }
}

void TemplateVehicle::stopDriving() {
  // Only the pose and the move sound stop. No braking force is added, so the body keeps the motion
  // it has.
  setSpeed(0);
  stopSequence("TankMoveSound");
}

// The engine --------------------------------------------------------------------------------------

void TemplateVehicle::update() {
  beforeEngineSound();
  engineSound(scene().clock().deltaTime());
  afterEngineSound();
  // Developer key N: the point sound, at any time.
  if (const eng::Input* input = scene().services().input; input && input->devKeys && input->keyDown("N"))
    scoreSumo();
}

void TemplateVehicle::engineSound(float dt) {
  eng::AudioSource* engine = st.get();
  const GameController* gm = match();
  const std::optional<Slot> s = slot();
  if (!engine || !gm || !s) return;
  const float pitch = kBasePitch + std::clamp(engineLevel, 0.0f, 1.0f);
  // Outside play the engine is silent but its level is left alone, so the throttle goes on from
  // the same value when play begins.
  if (!gm->flags.GAMESTARTED_ || gameOver()) {
    engine->volume = 0;
    engine->pitch = pitch;
    return;
  }
  const eng::Store& store = *scene().services().store;
  bool pressing = false;
  if (*s == Slot::Blue || !gm->flags.isAI) {
    pressing = store.get(keys::of(*s).pressed()) == 1;
  } else {
    // A bot drives while its direction leads towards +x or +z (each axis on its own).
    const glm::vec2 d = lastDirectionsFor_AI_Player[index(*s)];
    pressing = d.x > kBotPressing || d.y > kBotPressing;
  }
  // At 0.5 a second the level needs one second from 0 to full; a frame of 0.02 s moves it by 0.01.
  engineLevel = std::clamp(engineLevel + (pressing ? 1 : -1) * kThrottleRate * dt, 0.0f, kMaxEngine);
  // Muted effects mute the engine too.
  engine->volume = effectsOn() ? standardEngineSoundLevel + engineLevel / 10 : 0;
  // The level stays within 0 to 0.5, so the pitch runs from 0.5 to 1.0, and the throttle adds at
  // most 0.05 to the volume above.
  engine->pitch = kBasePitch + std::clamp(engineLevel, 0.0f, 1.0f);
}

// The bot -----------------------------------------------------------------------------------------

eng::Sequence TemplateVehicle::AI_() {
  const GameController* gm = match();
  // A closed gate skips only this pass. The sequence still restarts below, so a bot waiting for
  // the start begins by itself.
  const bool gate = localGate() && sumoActive && gm && gm->flags.isAI && botSteers() &&
                    gm->flags.GAMESTARTED_ && !gameOver();
  if (gate) {
    // The stored strength; any other value keeps the force and waits not at all.
    const int strength = scene().services().store->get(keys::currentSelectedBots_Status);
    // The range test also guards the index into the three forces.
    if (strength >= 0 && strength <= 2) {
      soccerPlayerForceFactor = botForces()[std::size_t(strength)];
      co_await eng::seconds(storedWait("const_Bot_RandomFactor_0_15", botWaitHighKey()));
    }
    // The aim comes after the wait, so it uses the positions of that moment and not those from
    // before it.
    aim();
  }
  // One frame always passes before the restart; without it, a pass that has no timed wait would
  // start the next one at once, without end.
  co_await eng::nextFrame();
  startSequence("AI_", AI_());
}

void TemplateVehicle::aim() {
  eng::Object* target = nextCheckpointObj.get();
  const std::optional<Slot> s = slot();
  // A target may be on its way out of the scene; the bot then keeps its last direction.
  if (!target || target->destroying() || !s) return;
  const glm::vec3 to = target->position() - object().position();
  if (glm::length(to) < 1e-4f) return;
  // The height difference is part of the length: an offset of (3, 0, 4) gives 0.6 and 0.8, but (3,
  // 12, 4) gives about 0.23 and 0.31 and so a weaker drive.
  const glm::vec3 d = glm::normalize(to);
  lastDirectionsFor_AI_Player[index(*s)] = {d.x, d.z};
  eng::Store& store = *scene().services().store;
  store.set(keys::of(*s).stickX(), d.x);
  store.set(keys::of(*s).stickY(), d.z);
}

void TemplateVehicle::passCheckpoint(std::string_view gate, std::size_t gates) {
  const int k = numberAfter(gate, kCheckPoint);
  // The number must fit both the game's gate count and the flag list, which also protects the
  // index below.
  if (k < 1 || std::size_t(k) > std::min(gates, checkPoints.size())) return;
  // Gates count in order: "CheckPoint_3" needs flag 1, the second gate's, and then sets flag 2.
  // The first gate needs nothing before it.
  if (k > 1 && !checkPoints[std::size_t(k - 2)]) return;
  checkPoints[std::size_t(k - 1)] = true;
  // Gate numbers start at 1 and the list at 0, so entry k is the gate after gate k. After the last
  // entry the target stays as it is.
  if (std::size_t(k) < checkpointObjList.size()) nextCheckpointObj = checkpointObjList[std::size_t(k)];
}

// Sounds ------------------------------------------------------------------------------------------

void TemplateVehicle::crash(float volume) {
  // Vehicle and wall crashes share this clock, so a car that hits both within 0.15 s is heard
  // once. The empty list is refused before the draw.
  if (now() - lastButtonClick < kCrashGap || !effectsOn() || carCrashSounds.empty()) return;
  // A list shorter than four draws among the clips it has.
  const int clips = std::min(kCrashClips, int(carCrashSounds.size()));
  const int pick = scene().looksRandom().range(0, clips);
  playOn(soundSourceName(), carCrashSounds[std::size_t(pick)], volume);
  lastButtonClick = now();
}

void TemplateVehicle::sumoHitObjectPlay() { crash(vehicleCrashVolume()); }
void TemplateVehicle::sumoHitObjectPlayCollider() { crash(wallCrashVolume()); }

void TemplateVehicle::scoreSumo() {
  if (effectsOn()) playOn(soundSourceName(), scoreSumoSound, kScoreVolume);
}
void TemplateVehicle::playScoreRacing() {
  if (effectsOn()) play(scoreSumoSound);
}
void TemplateVehicle::scoreSoccerWistle() {
  if (effectsOn()) play(scoreSoccerWistleSound);
}
void TemplateVehicle::scoreSoccerWistleEnd() {
  if (effectsOn()) play(scoreSoccerWistleEndSound);
}
void TemplateVehicle::scoreGoalNet() {
  if (effectsOn()) play(scoreGoalNetSound, kGoalNetVolume);
}

void TemplateVehicle::startStepSound() { startSequence("TankMoveSound", TankMoveSound()); }

eng::Sequence TemplateVehicle::TankMoveSound() {
  // The move sound belongs to online play; a local vehicle sounds of its engine alone.
  const bool online = scene().services().store->get(keys::isMultiplayer_) == 1;
  if (online && now() - lastButtonClick2 >= kStepGap && sumoActive && !rotateAvailable && effectsOn()) {
    play(sumoWalkSound);
    const eng::ClipPtr clip =
        scene().services().audio ? scene().services().audio->clip(sumoWalkSound) : nullptr;
    // Waiting out the clip keeps the move sound from overlapping itself; when the clip cannot be
    // found, the gap of 0.1 s stands in for its length.
    co_await eng::seconds(clip ? clip->length() : kStepGap);
    startStepSound();
    lastButtonClick2 = now();
  }
  co_await eng::nextFrame();
}

// Collisions and gates ----------------------------------------------------------------------------

void TemplateVehicle::onCollisionEnter(const eng::Collision& collision) {
  if (!localGate() || !collision.object) return;
  const std::string& other = collision.object->name();
  if (isNamedVehicle(other, gameName()))
    sumoHitObjectPlay();
  else if (other == kWalls)
    sumoHitObjectPlayCollider();
  // Called for every object hit, after the common sounds, so a derived game can add its own
  // effects to vehicles and walls as well.
  onHazard(collision);
}

void TemplateVehicle::onTriggerEnter(eng::Collider& other) {
  if (localGate()) onGate(other);
}

// Death and respawn -------------------------------------------------------------------------------

void TemplateVehicle::DestroyTank() {
  // sumoActive falls at once, so a second call during the same death does nothing.
  if (!localGate() || !sumoActive) return;
  sumoActive = false;
  if (staysDead())
    if (eng::Animator* animator = a.get()) animator->setBool("Death_b", true);
  // With its collider off, the wreck no longer blocks or crashes into others.
  if (auto* collider = object().get<eng::Collider>()) collider->setEnabled(false);
  // A kinematic body ignores forces, so a vehicle that is out for good stays where it was wrecked.
  if (eng::RigidBody* body = m_Rigidbody.get(); body && staysDead()) body->setKinematic(true);
  playHurtSound();
  if (eng::Object* fx = deathParticleFX.get()) fx->setActive(true);
  if (eng::Object* arrow = arrowIndicatorObj.get()) arrow->setActive(false);
  dimButton(kDimmedAlpha, true);
  showControlAt(kDimmedAlpha);
  if (GameController* gm = match()) {
    gm->failIndicatorPlayer(thisPlayerColor);
    gm->ShakeCam();
  }
  // A vehicle that stays dead keeps the place of its wreck and skips the rest; the others will
  // return to their start position.
  if (staysDead()) {
    SumoLastPosition = object().position();
    return;
  }
  SumoLastPosition = SumoStartPosition;
  // The bot's sequence restarts itself, so it has to be stopped here; resetSumoPlayer starts it
  // again.
  stopSequence("AI_");
  onDeath();
}

void TemplateVehicle::deadSteal() {
  // Further hits during the wait are ignored, so one wreck gives one death and one respawn.
  if (isStealDead) return;
  startSequence("deadStealNum", deadStealNum());
  isStealDead = true;
  leaveWreck();
}

eng::Sequence TemplateVehicle::deadStealNum() {
  const bool lostBag = staysDead() && isStealGotMoney;
  if (lostBag && effectsOn()) play(coinSpending, kCoinVolume);
  DestroyTank();
  // Only a vehicle that is out for good loses what it carries; one that respawns keeps both the
  // flag and the bag.
  if (staysDead()) {
    isStealGotMoney = false;
    if (eng::Object* bag = thisMoneyBag.get()) bag->setActive(false);
  }
  co_await eng::seconds(kTimedDeath);
  resetSumoPlayer();
  isStealDead = false;
}

void TemplateVehicle::resetSumoPlayer() {
  // For a vehicle that stays dead the timed reset ends here, leaving its collider off and
  // sumoActive false.
  if (!localGate() || staysDead()) return;
  if (eng::Object* fx = deathParticleFX.get()) fx->setActive(false);
  if (eng::Object* arrow = arrowIndicatorObj.get()) arrow->setActive(true);
  if (eng::Object* model = object().findChild(kModel)) model->setLocalPosition(glm::vec3(0));
  if (eng::Object* shadow = object().findChild(kShadow)) shadow->setLocalPosition(kShadowAt);
  onRespawn();
  if (auto* collider = object().get<eng::Collider>()) collider->setEnabled(true);
  if (eng::RigidBody* body = m_Rigidbody.get()) {
    body->setKinematic(false);
    // Without clearing both speeds, the vehicle would carry the motion of its crash into the
    // respawn.
    body->setVelocity(glm::vec3(0));
    body->setAngularVelocity(glm::vec3(0));
    body->setPosition(SumoLastPosition);
    body->setRotation(SumoStartRotation);
  }
  // The object is placed along with its body, so that the two agree at once.
  object().setPosition(SumoLastPosition);
  object().setRotation(SumoStartRotation);
  GameController* gm = match();
  // People get their control back; alone, the person's stays dimmed.
  if (gm && gm->handOver.playerCount >= 2 && gm->handOver.playerCount <= 4)
    if (eng::Object* control = tankControlButton.get()) {
      if (auto* look = control->get<eng::Sprite>()) look->colour = glm::vec4(1);
      if (auto* press = control->get<eng::Button>()) press->clickArea = true;
      showControlAt(1);
    }
  if (gm) gm->resetFailIndicatorPlayer(thisPlayerColor);
  sumoActive = true;
  rotateAvailable = true;
  // Started again because DestroyTank stopped the sequence.
  if (gm && gm->flags.isAI && isBotSlot()) startBot();
  scoreSumo();
}

void TemplateVehicle::showControlAt(float alpha) {
  // A stick has no sprite of its own to tint: the whole of it shows through instead. It still
  // steers (a dead vehicle's drive goes on).
  eng::Object* control = tankControlButton.get();
  if (!control || control->get<eng::Sprite>()) return;
  if (auto* widget = control->get<eng::Widget>()) widget->alpha = alpha;
}

// The blink ---------------------------------------------------------------------------------------

void TemplateVehicle::startScoreBlink() { startSequence("scoreAnimator", scoreAnimator()); }

eng::Sequence TemplateVehicle::scoreAnimator() {
  eng::Object* car = object().findChild(kBlinking);
  if (!car) co_return;
  // The blink lasts over several waits, so it keeps references and tests each one at every step in
  // case a part has gone.
  std::vector<eng::Ref<eng::MeshRenderer>> meshes;
  const std::string_view skipped = wheelParticleName();
  // The wheel particles are left out, so the blink never switches their renderer on or off.
  for (eng::MeshRenderer* mesh : car->getAllInChildren<eng::MeshRenderer>(true))
    if (mesh->object().name() != skipped) meshes.push_back(mesh->object().getRef<eng::MeshRenderer>());
  for (int step = 0; step < kBlinkSteps; ++step) {
    // Steps 0, 2 and 4 hide the car and 1, 3 and 5 show it. The even number of steps makes the
    // blink, 6 * 0.125 = 0.75 s, end with the car visible.
    const bool shown = step % 2 == 1;
    for (const eng::Ref<eng::MeshRenderer>& mesh : meshes)
      if (eng::MeshRenderer* m = mesh.get()) m->setEnabled(shown);
    co_await eng::seconds(kBlinkStep);
  }
}

void TemplateVehicle::remapRefs(const eng::CloneMap& map) {
  // The base class remaps its own references; this part covers those used here, including each
  // entry of the target list.
  MiniGamePlayer::remapRefs(map);
  map.remap(thisMoneyBag);
  map.remap(nextCheckpointObj);
  for (eng::Ref<eng::Object>& target : checkpointObjList) map.remap(target);
}

}  // namespace game
